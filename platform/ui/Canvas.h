#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

// A colour to paint with: components from 0 to 1, not multiplied by the alpha.
struct Paint {
    float red { 0 };
    float green { 0 };
    float blue { 0 };
    float alpha { 1 };
};

enum class FillRule { NonZero, EvenOdd };

// A closed outline, corners in device pixels; the last corner joins the first.
using Outline = std::vector<CGPoint>;

// Paints into a bitmap, in device pixels: filled outlines with smooth edges, pictures and glyph coverage, all
// through the current clip. Source over destination, colours not premultiplied.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    Bitmap& target() { return _target; }

    // The clip is a stack: save keeps the current one, restore returns to it.
    void save();
    void restore();
    // Narrows the clip to what the outlines cover. A single rectangle along the axes narrows it without a mask.
    void clip(const std::vector<Outline>& outlines, FillRule rule = FillRule::NonZero);
    // True when nothing can be painted any more.
    bool isClippedOut() const;
    // The pixels the clip leaves, as a rectangle of whole pixels.
    CGRect clipBounds() const;

    void fill(const std::vector<Outline>& outlines, FillRule rule, const Paint& paint);
    // Draws the picture so that its pixel (u, v) lands where `pictureToDevice` takes it, smoothed between pixels;
    // `alpha` scales its opacity.
    void drawBitmap(const Bitmap& picture, const CGAffineTransform& pictureToDevice, float alpha);
    // Paints the colour through a coverage mask (0 to 255 a pixel, `width` × `height`, rows of `stride` bytes)
    // whose top-left corner lands on the device pixel (x, y).
    void drawCoverage(const uint8_t* coverage, int width, int height, int stride, int x, int y, const Paint& paint);
    // The same through a transform of the mask's pixels to the device.
    void drawCoverage(const uint8_t* coverage, int width, int height, int stride, const CGAffineTransform& maskToDevice,
        const Paint& paint);

    // Softens what is already painted inside the rect (device pixels, within the clip's rectangle) as frosted glass
    // does: each pixel becomes a weighted mean of those within about `radius` pixels, taken from inside the rect
    // only, so nothing outside it bleeds in or changes.
    void blur(const CGRect& rect, int radius);
    // The picture at half its width and height, each pixel the mean of four: drawn much smaller than its size, a
    // picture reads better from a halved copy than from every fourth pixel.
    static Bitmap halved(const Bitmap& picture);

private:
    struct Mask {
        int left { 0 };
        int top { 0 };
        int width { 0 };
        int height { 0 };
        std::vector<uint8_t> values;
    };
    struct Clip {
        int left { 0 };
        int top { 0 };
        int right { 0 };
        int bottom { 0 };
        std::shared_ptr<const Mask> mask;
    };

    // The clip's share of the pixel, 0 to 1, for a pixel inside the clip's rectangle.
    float clipAt(int x, int y) const;
    // An outline that is a rectangle along the axes, filled without sampling.
    void fillRectangle(double minX, double minY, double maxX, double maxY, const Paint& paint);
    void blend(uint8_t* pixel, const Paint& paint, float coverage) const;

    Bitmap& _target;
    Clip _clip;
    std::vector<Clip> _saved;
};
