/*
 * Turns a picture upright by copying its pixels one by one into a new bitmap. The orientation
 * decides where each pixel lands and whether the sides are swapped.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UIImageRotate.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"

namespace UIImageRotate {

Ref<UIImage> rotateImage(const Ref<UIImage>& image, UIImageOrientation orientation)
{
    // A null picture is handed back as null, and an upright one without a copy.
    if (!image || orientation == UIImageOrientation::Up)
        return image;
    const auto source = ImagePixels::pixelsOf(*image);
    const int width = source.width();
    const int height = source.height();
    // These four turn the picture by a quarter, so a source of 4 by 3 needs a bitmap of 3 by 4.
    const bool isSideways = orientation == UIImageOrientation::Left || orientation == UIImageOrientation::Right
        || orientation == UIImageOrientation::LeftMirrored || orientation == UIImageOrientation::RightMirrored;
    auto upright = std::make_shared<Bitmap>(isSideways ? height : width, isSideways ? width : height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int toX = x;
            int toY = y;
            switch (orientation) {
            case UIImageOrientation::Down:
                toX = width - 1 - x;
                toY = height - 1 - y;
                break;
            // A quarter turn counterclockwise: in a source of 4 by 3 the top left pixel (0, 0)
            // goes to (0, 3), the bottom left.
            case UIImageOrientation::Left:
                toX = y;
                toY = width - 1 - x;
                break;
            // A quarter turn clockwise: the same pixel goes to (2, 0), the top right.
            case UIImageOrientation::Right:
                toX = height - 1 - y;
                toY = x;
                break;
            case UIImageOrientation::UpMirrored:
                toX = width - 1 - x;
                break;
            case UIImageOrientation::DownMirrored:
                toY = height - 1 - y;
                break;
            case UIImageOrientation::LeftMirrored:
                toX = height - 1 - y;
                toY = width - 1 - x;
                break;
            // Swaps the two axes only, which mirrors the picture along its main diagonal.
            case UIImageOrientation::RightMirrored:
                toX = y;
                toY = x;
                break;
            case UIImageOrientation::Up:
                break;
            }
            // Each mapping is one to one, so no pixel of the new bitmap is left unset or written
            // twice.
            upright->setPixel(toX, toY, source.pixel(x, y));
        }
    }
    return UIImage::imageWithBitmap(upright, image->scale());
}

}
