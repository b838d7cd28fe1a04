#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/NSFileManager.h"

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#include <stb/stb_image.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <memory>
#include <vector>

namespace {

// Pictures come from the network: nothing larger than this is decoded.
constexpr long long shareMaxPixels = 4096LL * 4096LL;

void appendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

struct Decoded {
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels { nullptr, stbi_image_free };
    int width { 0 };
    int height { 0 };
};

Decoded decode(const std::string& data)
{
    Decoded decoded;
    int components = 0;
    auto* bytes = reinterpret_cast<const stbi_uc*>(data.data());
    int size = static_cast<int>(data.size());
    if (data.empty() || !stbi_info_from_memory(bytes, size, &decoded.width, &decoded.height, &components)
        || static_cast<long long>(decoded.width) * decoded.height > shareMaxPixels)
        return {};
    decoded.pixels.reset(stbi_load_from_memory(bytes, size, &decoded.width, &decoded.height, &components, 3));
    return decoded;
}

}

int shareImageWidth(const std::string& data)
{
    int width = 0;
    int height = 0;
    int components = 0;
    if (data.empty()
        || !stbi_info_from_memory(
            reinterpret_cast<const stbi_uc*>(data.data()), static_cast<int>(data.size()), &width, &height, &components))
        return 0;
    return width;
}

std::string shareShrunkJPEG(const std::string& data, int maxWidth, int quality)
{
    auto image = decode(data);
    if (!image.pixels || image.width <= 0 || image.height <= 0)
        return {};
    int width = image.width;
    int height = image.height;
    std::vector<stbi_uc> shrunk;
    const stbi_uc* pixels = image.pixels.get();
    if (width > maxWidth) {
        // The smaller of the two ratios, in single precision, as the platform's drawing does.
        float factor = static_cast<float>(maxWidth) / static_cast<float>(width);
        int newWidth = std::max(1, static_cast<int>(static_cast<float>(width) * factor));
        int newHeight = std::max(1, static_cast<int>(static_cast<float>(height) * factor));
        shrunk.resize(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 3);
        if (!stbir_resize_uint8(pixels, width, height, 0, shrunk.data(), newWidth, newHeight, 0, 3))
            return {};
        width = newWidth;
        height = newHeight;
        pixels = shrunk.data();
    }
    std::string encoded;
    if (!stbi_write_jpg_to_func(appendBytes, &encoded, width, height, 3, pixels, quality))
        return {};
    return encoded;
}

std::string sharePNGData(const std::string& sourcePath, int width, int height)
{
    if (!sourcePath.empty()) {
        auto bytes = FileIO::readFile(sourcePath).value_or("");
        if (bytes.size() > 8 && bytes.compare(1, 3, "PNG") == 0)
            return bytes;
    }
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > shareMaxPixels)
        return {};
    std::vector<stbi_uc> white(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 255);
    std::string encoded;
    if (!stbi_write_png_to_func(appendBytes, &encoded, width, height, 3, white.data(), width * 3))
        return {};
    return encoded;
}
