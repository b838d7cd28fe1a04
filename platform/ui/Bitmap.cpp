#include "platform/ui/Bitmap.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <fstream>

Bitmap::Bitmap(int width, int height)
    : _width(std::max(0, width))
    , _height(std::max(0, height))
    , _bytes(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0)
{
}

RGBA Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    const uint8_t* p = _bytes.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return { p[0], p[1], p[2], p[3] };
}

void Bitmap::setPixel(int x, int y, RGBA colour)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    uint8_t* p = _bytes.data() + (static_cast<size_t>(y) * _width + x) * 4;
    p[0] = colour.red;
    p[1] = colour.green;
    p[2] = colour.blue;
    p[3] = colour.alpha;
}

void Bitmap::fill(RGBA colour)
{
    for (size_t i = 0; i < _bytes.size(); i += 4) {
        _bytes[i] = colour.red;
        _bytes[i + 1] = colour.green;
        _bytes[i + 2] = colour.blue;
        _bytes[i + 3] = colour.alpha;
    }
}

std::string Bitmap::pngData() const
{
    std::string png;
    if (isEmpty())
        return png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, _width, _height, 4, _bytes.data(), stride()))
        png.clear();
    return png;
}

Status Bitmap::writePNG(const std::string& path) const
{
    if (isEmpty())
        return Error { ErrorKind::InvalidInput, "an empty picture has no PNG" };
    auto png = pngData();
    if (png.empty())
        return Error { ErrorKind::Io, "the picture could not be encoded" };
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return Error { ErrorKind::Io, "cannot write " + path };
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!file.flush())
        return Error { ErrorKind::Io, "cannot write " + path };
    return {};
}
