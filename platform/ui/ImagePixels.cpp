/*
 * Turns an image of whatever kind into a plain bitmap and builds resampling, composing, cropping
 * and file encoding on that one step. The other functions that take an image start from pixelsOf,
 * which settles the size in pixels first and then tries decoded pixels, a colour fill and a view
 * snapshot in that order. Sizes in points become pixels through one rounding helper, so the same
 * length and scale give the same count everywhere. Failure travels as an empty bitmap, or as
 * nullptr where an image is returned.
 */
#include "platform/ui/ImagePixels.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

namespace {

// Clamped before the cast, so a component outside 0 to 1 cannot wrap round in the byte: 1.2 gives
// 255, and 0.05 gives 12.75, rounded to 13.
uint8_t unitToByte(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

RGBA pixelOfColour(const UIColor& colour)
{
    return { unitToByte(colour.red()), unitToByte(colour.green()), unitToByte(colour.blue()),
        unitToByte(colour.alpha()) };
}

// Rounds to the nearest pixel rather than cutting off: 10.3 points at scale 2 are 20.6, so 21
// pixels. It serves positions as well as lengths, so the result may be negative.
int pixelCountAlong(double points, double scale) { return static_cast<int>(std::lround(points * scale)); }

}

namespace ImagePixels {

Bitmap pixelsOf(const UIImage& image)
{
    int width = pixelCountAlong(image.size().width, image.scale());
    int height = pixelCountAlong(image.size().height, image.scale());
    if (width <= 0 || height <= 0)
        return {};
    if (auto pixels = image.decodedPixels()) {
        if (pixels->width() == width && pixels->height() == height)
            return *pixels;
        // The image may claim another size than its pixels have; callers can rely on getting size
        // × scale.
        return resampled(*pixels, width, height);
    }
    if (auto& fill = image.fillColor())
        return Bitmap(width, height, pixelOfColour(*fill));
    if (auto view = image.snapshotView()) {
        // The view is rendered at its own present size, which need not be the image's, hence the
        // same check and resampling as for decoded pixels.
        auto picture = LayerRenderer::renderView(*view, image.scale());
        if (picture.width() == width && picture.height() == height)
            return picture;
        return resampled(picture, width, height);
    }
    return {};
}

Bitmap resampled(const Bitmap& picture, int width, int height)
{
    if (picture.isEmpty() || width <= 0 || height <= 0)
        return {};
    Bitmap result(width, height);
    // Four channels with alpha as the fourth (index 3): with no flags set, stb weights colours by
    // alpha while filtering, so the colour hidden in transparent pixels does not bleed into
    // visible edges. The linear colour space averages the bytes as they are, with no sRGB
    // conversion. A zero result means failure, and the half-made bitmap is dropped.
    if (!stbir_resize_uint8_generic(picture.data(), picture.width(), picture.height(), picture.stride(), result.data(),
            width, height, result.stride(), 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
            nullptr))
        return {};
    return result;
}

Ref<UIImage> imageOnCanvas(
    const Ref<UIColor>& colour, CGSize size, const UIImage& image, const CGRect& rect, double scale)
{
    int width = pixelCountAlong(size.width, scale);
    int height = pixelCountAlong(size.height, scale);
    if (width <= 0 || height <= 0)
        return nullptr;
    auto canvas = std::make_shared<Bitmap>(width, height, colour ? pixelOfColour(*colour) : RGBA {});
    auto picture = pixelsOf(image);
    // An image without pixels, or a rect without area, still gives the canvas with its fill alone.
    if (!picture.isEmpty() && rect.size.width > 0 && rect.size.height > 0) {
        // Origin and size are rounded separately, so the drawn size does not depend on where the
        // rect lies: x 0.4 and width 10.4 at scale 1 give left 0 and width 10.
        int left = pixelCountAlong(rect.origin.x, scale);
        int top = pixelCountAlong(rect.origin.y, scale);
        int drawnWidth = pixelCountAlong(rect.size.width, scale);
        int drawnHeight = pixelCountAlong(rect.size.height, scale);
        if (drawnWidth != picture.width() || drawnHeight != picture.height())
            picture = resampled(picture, drawnWidth, drawnHeight);
        // Whole pixels land on whole pixels: source over the canvas, pixel for pixel, with no smoothing at the
        // edges.
        Canvas painter(*canvas);
        painter.drawBitmap(picture, CGAffineTransformMakeTranslation(left, top), 1);
    }
    return UIImage::imageWithBitmap(std::move(canvas), scale);
}

Ref<UIImage> croppedImage(const UIImage& image, const CGRect& pixelRect)
{
    auto picture = pixelsOf(image);
    // Rounds outwards, so a pixel the rect only touches is kept: x 1.5 with width 2 covers pixels
    // 1 to 3, three columns. The limits then cut it to the picture: x -2 with width 5 leaves
    // columns 0 to 2. An empty picture ends at nullptr below, since its right and bottom are at
    // most 0.
    int left = std::max(0, static_cast<int>(std::floor(pixelRect.origin.x)));
    int top = std::max(0, static_cast<int>(std::floor(pixelRect.origin.y)));
    int right = std::min(picture.width(), static_cast<int>(std::ceil(pixelRect.origin.x + pixelRect.size.width)));
    int bottom = std::min(picture.height(), static_cast<int>(std::ceil(pixelRect.origin.y + pixelRect.size.height)));
    if (right <= left || bottom <= top)
        return nullptr;
    auto cropped = std::make_shared<Bitmap>(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        std::copy_n(picture.data() + (static_cast<size_t>(y) * picture.width() + left) * 4,
            static_cast<size_t>(right - left) * 4, cropped->data() + static_cast<size_t>(y - top) * cropped->stride());
    return UIImage::imageWithBitmap(std::move(cropped), image.scale());
}

}

std::string UIImageJPEGRepresentation(const UIImage& image, double compressionQuality)
{
    auto pixels = ImagePixels::pixelsOf(image);
    // NaN passes through std::clamp unchanged and has no valid conversion to int, so it must be
    // stopped here; infinities are refused too.
    if (pixels.isEmpty() || !std::isfinite(compressionQuality))
        return {};
    // The cast drops the fraction: 0.755 becomes quality 75, while 0 is raised to 1.
    return pixels.jpegData(static_cast<int>(std::clamp(compressionQuality * 100, 1.0, 100.0)));
}

std::string UIImagePNGRepresentation(const UIImage& image) { return ImagePixels::pixelsOf(image).pngData(); }
