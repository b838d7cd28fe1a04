/*
 * Makes an opaque grey copy of an image by weighing each pixel's colour, or one fill colour when
 * there are no pixels to decode. An image with neither gives a plain black copy of the same size.
 */
#include "platform/ui/UIImage.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIColor.h"

#include <algorithm>
#include <cmath>

namespace {

// The luma of a colour (ITU-R BT.601 weights), drawn over black: a transparent pixel turns black.
uint8_t lumaOverBlack(double red, double green, double blue, double alpha)
{
    // The weights add up to 1, so opaque white stays 255; opaque pure red gives 0.299 * 255 =
    // 76.2, stored as 76.
    double luma = (0.299 * red + 0.587 * green + 0.114 * blue) * alpha;
    return static_cast<uint8_t>(std::lround(std::clamp(luma, 0.0, 255.0)));
}

}

Ref<UIImage> UIImage::grayscaleImage() const
{
    int width = static_cast<int>(std::lround(_size.width * _scale));
    int height = static_cast<int>(std::lround(_size.height * _scale));
    if (width <= 0 || height <= 0)
        return nullptr;
    Bitmap grey(width, height, RGBA { 0, 0, 0, 255 });
    if (auto pixels = decodedPixels()) {
        for (int y = 0; y < height; ++y) {
            // Integer division keeps the source column in range: 6 source pixels over a width of 3
            // read columns 0, 2 and 4.
            for (int x = 0; x < width; ++x) {
                // The source's pixels stretched over the copy, as drawing it into the whole bitmap does.
                auto source = pixels->pixel(x * pixels->width() / width, y * pixels->height() / height);
                auto value = lumaOverBlack(source.red, source.green, source.blue, source.alpha / 255.0);
                grey.setPixel(x, y, RGBA { value, value, value, 255 });
            }
        }
    } else if (_fillColor) {
        double red = 0, green = 0, blue = 0, alpha = 0;
        _fillColor->getRed(&red, &green, &blue, &alpha);
        auto value = lumaOverBlack(red * 255, green * 255, blue * 255, alpha);
        grey.fill(RGBA { value, value, value, 255 });
    }
    // Going through PNG bytes gives the copy encoded data of its own, like any image made from
    // data.
    auto image = imageWithBytes(std::make_shared<const std::string>(grey.pngData()), _scale);
    if (!image)
        return nullptr;
    image->_name = _name;
    image->_path = _path;
    image->_grayscaleSource = self<UIImage>();
    return image;
}
