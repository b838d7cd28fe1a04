/*
 * Turns pictures into the encoded bytes a share sends: a JPEG no wider than a given width, or a
 * PNG of a picture object. The JPEG path decodes to three bytes a pixel, scales down when needed
 * and encodes into a string; the PNG path takes the cheapest source that works, from file bytes to
 * a fresh drawing. Both refuse pictures above one pixel limit, and failure is an empty string.
 */
#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/NSFileManager.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageDecoder.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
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

// The JPEG writer hands over its output in pieces, so each call appends to the string passed as
// the context.
void appendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

struct Decoded {
    std::vector<unsigned char> pixels; // Three bytes a pixel: the alpha dropped.
    int width { 0 };
    int height { 0 };
};

Decoded decode(const std::string& data)
{
    // The header gives the size before any pixels are unpacked, so a huge picture is refused
    // without the memory being spent. 5000 by 3000 is 15,000,000 pixels and passes; the limit is
    // 16,777,216. The product is taken in 64 bits so that it cannot overflow an int.
    auto size = ImageDecoder::headerSize(data);
    if (!size || static_cast<long long>(size->width) * size->height > shareMaxPixels)
        return {};
    auto bitmap = ImageDecoder::decode(data);
    if (!bitmap)
        return {};
    Decoded decoded { {}, bitmap->width(), bitmap->height() };
    decoded.pixels.resize(static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height) * 3);
    const unsigned char* from = bitmap->data();
    // The bitmap has four bytes a pixel and the copy three, so pixel 2 moves from offset 8 to
    // offset 6.
    for (size_t i = 0, count = decoded.pixels.size() / 3; i < count; ++i)
        std::copy_n(from + i * 4, 3, decoded.pixels.begin() + static_cast<std::ptrdiff_t>(i * 3));
    return decoded;
}

}

int shareImageWidth(const std::string& data)
{
    // Reads only the header; 0 means that the size could not be read.
    auto size = ImageDecoder::headerSize(data);
    return size ? size->width : 0;
}

std::string shareShrunkJPEG(const std::string& data, int maxWidth, int quality)
{
    auto image = decode(data);
    if (image.pixels.empty())
        return {};
    int width = image.width;
    int height = image.height;
    std::vector<unsigned char> shrunk;
    const unsigned char* pixels = image.pixels.data();
    if (width > maxWidth) {
        // The smaller of the two ratios, in single precision, as the platform's drawing does.
        float factor = static_cast<float>(maxWidth) / static_cast<float>(width);
        // The sizes are cut to whole pixels and kept at 1 or more: 1600 by 3 at a maximum of 400
        // gives 400 by 0.75, which becomes 400 by 1.
        int newWidth = std::max(1, static_cast<int>(static_cast<float>(width) * factor));
        int newHeight = std::max(1, static_cast<int>(static_cast<float>(height) * factor));
        shrunk.resize(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 3);
        if (!stbir_resize_uint8(pixels, width, height, 0, shrunk.data(), newWidth, newHeight, 0, 3))
            return {};
        width = newWidth;
        height = newHeight;
        // Points into shrunk, which is declared outside this block so that it lives until the
        // encoding is done.
        pixels = shrunk.data();
    }
    std::string encoded;
    if (!stbi_write_jpg_to_func(appendBytes, &encoded, width, height, 3, pixels, quality))
        return {};
    return encoded;
}

std::string sharePNGData(const Ref<UIImage>& picture)
{
    if (!picture)
        return {};
    auto& image = *picture;
    if (!image.path().empty()) {
        auto bytes = FileIO::readFile(image.path()).value_or("");
        // A PNG file carries these letters at bytes 1 to 3 and can be sent as it is. A file of
        // another format goes on to be encoded from its pixels.
        if (bytes.size() > 8 && bytes.compare(1, 3, "PNG") == 0)
            return bytes;
    }
    auto scale = image.scale() > 0 ? image.scale() : 1;
    // The size is in points, so 100 by 50 at scale 2 is checked as 200 by 100 pixels.
    auto width = static_cast<long long>(image.size().width * scale);
    auto height = static_cast<long long>(image.size().height * scale);
    if (width <= 0 || height <= 0 || width * height > shareMaxPixels)
        return {};
    // A picture downloaded or drawn has no file behind it: its own pixels are what the person saw.
    if (auto pixels = image.decodedPixels(); pixels && !pixels->isEmpty())
        return pixels->pngData();
    // A colour or a snapshot keeps no pixels: it is drawn as an image view of its size would show it.
    auto view = std::make_shared<UIImageView>();
    view->initWithImage(picture);
    view->setFrame(CGRectMake(0, 0, image.size().width, image.size().height));
    auto drawn = LayerRenderer::renderView(*view, scale);
    return drawn.isEmpty() ? std::string() : drawn.pngData();
}
