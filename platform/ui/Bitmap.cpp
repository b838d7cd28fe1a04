#include "platform/ui/Bitmap.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// The PNG writer's own deflate is some ten times slower than zlib's at a smaller file; a screen's picture after every
// command of a walk spent most of its time there. The writer frees what this returns with free().
unsigned char* deflateWithZlib(unsigned char* data, int length, int* outLength, int /*quality*/)
{
    auto bound = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (!out)
        return nullptr;
    uLongf written = bound;
    if (compress2(out, &written, data, static_cast<uLong>(length), Z_DEFAULT_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(written);
    return out;
}

}

#define STBIW_ZLIB_COMPRESS deflateWithZlib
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

namespace {

// One filter for every row (Paeth, which suits flat screens and pictures alike) rather than each row tried with all
// five, which cost the writer more than the compression itself. Set before any thread can write a picture.
[[maybe_unused]] const bool isPNGFilterChosen = (stbi_write_force_png_filter = 4, true);

}

Bitmap::Bitmap(int width, int height)
    : Bitmap(width, height, RGBA {})
{
}

Bitmap::Bitmap(int width, int height, RGBA colour)
    : _width(std::max(0, width))
    , _height(std::max(0, height))
    , _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), colour)
{
}

Bitmap::Bitmap(int width, int height, const uint8_t* pixels)
    : _width(std::max(0, width))
    , _height(std::max(0, height))
{
    auto* first = reinterpret_cast<const RGBA*>(pixels);
    _pixels.assign(first, first + static_cast<size_t>(_width) * static_cast<size_t>(_height));
}

RGBA Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Bitmap::setPixel(int x, int y, RGBA colour)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    _pixels[static_cast<size_t>(y) * _width + x] = colour;
}

void Bitmap::fill(RGBA colour) { std::fill(_pixels.begin(), _pixels.end(), colour); }

std::string Bitmap::pngData() const
{
    std::string png;
    if (isEmpty())
        return png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, _width, _height, 4, data(), stride()))
        png.clear();
    return png;
}

std::string Bitmap::jpegData(int quality) const
{
    std::string jpeg;
    if (isEmpty())
        return jpeg;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_jpg_to_func(append, &jpeg, _width, _height, 4, data(), std::clamp(quality, 1, 100)))
        jpeg.clear();
    return jpeg;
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
