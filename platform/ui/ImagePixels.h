#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <string>

// What the app does with an image's pixels rather than its size: resample it, draw it onto a canvas, crop it and
// encode it as a file. Work on any thread: images never change once made.
namespace ImagePixels {

// The image's pixels at its own size in pixels (size × scale): its decoded or kept pixels, resampled when the
// image was drawn at another size; a colour's fill; a view's snapshot rendered now (main thread only for that
// kind). An empty bitmap for an image of none of these.
Bitmap pixelsOf(const UIImage& image);
// The picture resampled to exactly width × height pixels (a filter over every source pixel, so a large
// picture shrinks smoothly); empty for an empty picture or size.
Bitmap resampled(const Bitmap& picture, int width, int height);
// A new image of `size` points at `scale` filled with the colour (not premultiplied, so black at 5 % stays black
// at alpha 13), with the image drawn over it into `rect` (points). nullptr for an empty size.
Ref<UIImage> imageOnCanvas(
    const Ref<UIColor>& colour, CGSize size, const UIImage& image, const CGRect& rect, double scale = 1);
// The part of the image inside the rect, in the image's pixels, cut to the image; nullptr when nothing is left.
Ref<UIImage> croppedImage(const UIImage& image, const CGRect& pixelRect);

}

// The image as a JPEG file's bytes at the quality from 0 to 1 (× 100, clamped to 1 … 100), or as a PNG file's;
// empty when the image has no pixels.
std::string UIImageJPEGRepresentation(const UIImage& image, double compressionQuality);
std::string UIImagePNGRepresentation(const UIImage& image);
