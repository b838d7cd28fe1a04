/*
 * Draws filled outlines, pictures and coverage masks into a bitmap of four bytes per pixel, within
 * a clip made of a pixel rectangle and an optional mask. Fills and pictures first cut their bounds
 * to the clip rectangle, then work out a coverage for each pixel, which blend() mixes in after the
 * mask has scaled it. Both clip() and fill() take the coverage of shapes other than upright
 * rectangles from scanOutlines(). Colours are stored without being multiplied by alpha, so steps
 * that average pixels weight them by alpha first and divide it out afterwards.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Saturating.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rows are sampled this many times each; across a row the coverage is exact.
constexpr int canvasSubRows = 4;

// The pixel a device coordinate lies in (below) or the first pixel edge at or after it (above). Geometry from
// outside can lie beyond every pixel (a frame 1e99 points wide, an infinity): it is held at the int range's end,
// which every clip cuts back, and NaN, which lies nowhere, at 0.
int pixelBelow(double coordinate) { return saturatingCast<int>(std::floor(coordinate)); }
// Serves as an exclusive end: 3.2 gives 4 and 3.0 gives 3, so a span from 1.5 to 3.2 touches the
// pixels 1, 2 and 3.
int pixelAbove(double coordinate) { return saturatingCast<int>(std::ceil(coordinate)); }

// One side of an outline, stored with y0 < y1. The direction remembers which way the side ran
// before its ends were put in order, 1 for growing y and -1 for falling, because the winding count
// depends on it.
struct CanvasEdge {
    double x0 { 0 };
    double y0 { 0 };
    double x1 { 0 };
    double y1 { 0 };
    int direction { 1 };
};

// Where a sample line meets an edge, with the edge's direction to add to the winding.
struct CanvasCrossing {
    double x { 0 };
    int direction { 1 };
};

// Coordinates are compared exactly, so a slightly turned rectangle, or one that repeats its first
// point as a fifth, is scanned like any other shape. The two tests stand for a first side that is
// level or upright; a NaN coordinate fails both.
bool isAxisAlignedRectangle(const std::vector<Outline>& outlines)
{
    if (outlines.size() != 1 || outlines[0].size() != 4)
        return false;
    auto& p = outlines[0];
    bool horizontalFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    bool verticalFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    return horizontalFirst || verticalFirst;
}

// Calls span(y, from, to, coverage) for each pixel row the outlines touch within [left, right) × [top, bottom),
// with coverage[x - left] from 0 to 1 (more where outlines overlap under the non-zero rule; callers clamp) for
// x in [from, to).
template <class Span>
void scanOutlines(
    const std::vector<Outline>& outlines, FillRule rule, int left, int top, int right, int bottom, Span&& span)
{
    std::vector<CanvasEdge> edges;
    double minY = INFINITY;
    double maxY = -INFINITY;
    for (auto& outline : outlines) {
        size_t count = outline.size();
        if (count < 3)
            continue;
        for (size_t i = 0; i < count; ++i) {
            CGPoint a = outline[i];
            // The modulo joins the last point to the first, so outlines count as closed whether or
            // not they repeat their start.
            CGPoint b = outline[(i + 1) % count];
            // A level side never crosses a level sample line, and its zero height would be the
            // divisor when the crossing is computed.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) || a.y == b.y)
                continue;
            CanvasEdge edge;
            edge.direction = a.y < b.y ? 1 : -1;
            if (a.y > b.y)
                std::swap(a, b);
            edge.x0 = a.x;
            edge.y0 = a.y;
            edge.x1 = b.x;
            edge.y1 = b.y;
            edges.push_back(edge);
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, b.y);
        }
    }
    if (edges.empty() || left >= right)
        return;
    int firstRow = std::max(top, pixelBelow(minY));
    int endRow = std::min(bottom, pixelAbove(maxY));
    std::sort(edges.begin(), edges.end(), [](const CanvasEdge& a, const CanvasEdge& b) { return a.y0 < b.y0; });

    std::vector<float> coverage(static_cast<size_t>(right - left) + 1, 0);
    std::vector<const CanvasEdge*> rowEdges;
    std::vector<CanvasCrossing> crossings;
    size_t nextEdge = 0;
    std::vector<const CanvasEdge*> active;
    for (int y = firstRow; y < endRow; ++y) {
        // Edges are sorted by their top, so one index passes over them once. An edge joins at the
        // row that its top lies in, or at the first row if it starts higher, and leaves when its
        // bottom is at or above the row's top.
        while (nextEdge < edges.size() && edges[nextEdge].y0 < y + 1)
            active.push_back(&edges[nextEdge++]);
        std::erase_if(active, [y](const CanvasEdge* edge) { return edge->y1 <= y; });
        if (active.empty())
            continue;
        int from = right;
        int to = left;
        for (int sub = 0; sub < canvasSubRows; ++sub) {
            // The sample lines lie at 0.125, 0.375, 0.625 and 0.875 of the row, each standing for
            // a quarter of its height.
            double sampleY = y + (sub + 0.5) / canvasSubRows;
            crossings.clear();
            for (auto* edge : active) {
                // The top end belongs to the edge and the bottom end does not, so a sample line
                // through the point where two edges follow each other downwards counts one
                // crossing, not two.
                if (sampleY < edge->y0 || sampleY >= edge->y1)
                    continue;
                double x = edge->x0 + (sampleY - edge->y0) * (edge->x1 - edge->x0) / (edge->y1 - edge->y0);
                crossings.push_back({ x, edge->direction });
            }
            std::sort(crossings.begin(), crossings.end(),
                [](const CanvasCrossing& a, const CanvasCrossing& b) { return a.x < b.x; });
            int winding = 0;
            // The winding is constant between neighbouring crossings. Two nested squares running
            // the same way give 1, 2, 1: the non-zero rule fills all three stretches, even-odd
            // leaves the middle one empty. Comparing k + 1 with the size also keeps an empty list
            // from wrapping below zero.
            for (size_t k = 0; k + 1 < crossings.size(); ++k) {
                winding += crossings[k].direction;
                bool inside = rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
                if (!inside)
                    continue;
                // A stretch wholly outside the region collapses to a == b and is skipped, so the
                // indexes below stay inside the coverage buffer.
                double a = std::clamp(crossings[k].x, static_cast<double>(left), static_cast<double>(right));
                double b = std::clamp(crossings[k + 1].x, static_cast<double>(left), static_cast<double>(right));
                // NaN, from an outline with a point nowhere, crosses nothing.
                if (!(a < b))
                    continue;
                constexpr float weight = 1.0f / canvasSubRows;
                int ia = pixelBelow(a);
                int ib = pixelBelow(b);
                from = std::min(from, ia);
                to = std::max(to, std::min(right, ib + 1));
                if (ia == ib) {
                    coverage[ia - left] += static_cast<float>(b - a) * weight;
                    continue;
                }
                // A stretch from 2.25 to 4.5 adds 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel
                // 4, each times the quarter weight.
                coverage[ia - left] += static_cast<float>(ia + 1 - a) * weight;
                for (int x = ia + 1; x < ib; ++x)
                    coverage[x - left] += weight;
                // A stretch that ends exactly on the right limit has ib one past the last pixel,
                // with nothing to add there.
                if (ib < right)
                    coverage[ib - left] += static_cast<float>(b - ib) * weight;
            }
        }
        if (from < to) {
            span(y, from, to, coverage.data());
            // The buffer must be all zero when a row begins; clearing just the touched part saves
            // wiping the full width each time.
            std::fill(coverage.begin() + (from - left), coverage.begin() + (to - left), 0.0f);
        }
    }
}

// Mixes four neighbouring pixels, first along each row by fx, then between the rows by fy. The
// result stays on the 0 to 255 scale of the bytes.
float sampleChannel(const uint8_t* row0, const uint8_t* row1, int x0, int x1, float fx, float fy, int channel)
{
    float top = row0[x0 * 4 + channel] * (1 - fx) + row0[x1 * 4 + channel] * fx;
    float bottom = row1[x0 * 4 + channel] * (1 - fx) + row1[x1 * 4 + channel] * fx;
    return top * (1 - fy) + bottom * fy;
}

// The device pixels a transformed rectangle of `width` × `height` may touch.
void transformedBounds(
    const CGAffineTransform& transform, double width, double height, int& left, int& top, int& right, int& bottom)
{
    // For a turned rectangle this is the upright box around it, which also holds pixels outside
    // the shape; callers therefore test each pixel again through the inverse transform.
    CGRect box = CGRectApplyAffineTransform(CGRectMake(0, 0, width, height), transform);
    left = pixelBelow(box.origin.x);
    top = pixelBelow(box.origin.y);
    right = pixelAbove(box.origin.x + box.size.width);
    bottom = pixelAbove(box.origin.y + box.size.height);
}

}

Canvas::Canvas(Bitmap& target)
    : _target(target)
{
    // The clip's far limits begin at the bitmap's size and clip() only lowers them, so the drawing
    // loops need no further check against the right and bottom of the target.
    _clip.right = target.width();
    _clip.bottom = target.height();
}

// Copies the limits and shares the mask, which is cheap because a mask is not changed once it has
// become part of the clip.
void Canvas::save() { _saved.push_back(_clip); }

void Canvas::restore()
{
    // A restore without a matching save leaves the clip as it is.
    if (_saved.empty())
        return;
    _clip = _saved.back();
    _saved.pop_back();
}

bool Canvas::isClippedOut() const { return _clip.left >= _clip.right || _clip.top >= _clip.bottom; }

CGRect Canvas::clipBounds() const
{
    if (isClippedOut())
        return CGRectZero;
    return CGRectMake(_clip.left, _clip.top, _clip.right - _clip.left, _clip.bottom - _clip.top);
}

// The share of a pixel that the mask lets through, 0 to 1. It does not test the clip rectangle:
// without a mask it gives 1 everywhere, so callers must have cut their loops to the rectangle
// already.
float Canvas::clipAt(int x, int y) const
{
    if (!_clip.mask)
        return 1;
    auto& mask = *_clip.mask;
    int mx = x - mask.left;
    int my = y - mask.top;
    // The mask spans only the area it was made for, and beyond that nothing is let through.
    if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height)
        return 0;
    return mask.values[static_cast<size_t>(my) * mask.width + mx] * (1.0f / 255);
}

void Canvas::clip(const std::vector<Outline>& outlines, FillRule rule)
{
    if (isClippedOut())
        return;
    double minX = INFINITY;
    double minY = INFINITY;
    double maxX = -INFINITY;
    double maxY = -INFINITY;
    for (auto& outline : outlines) {
        for (auto& point : outline) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    // Outlines without points leave the minimum at infinity and the maximum at minus infinity, so
    // they fail here like a shape with no width or height. The clip is then closed, and stays
    // closed until restore() brings back an earlier one.
    if (!(minX < maxX) || !(minY < maxY)) {
        _clip.right = _clip.left;
        return;
    }
    // An edge at 10.4 moves to 10 and one at 10.6 to 11. A mask set earlier stays in force: it has
    // its own origin, so narrower limits simply read a smaller part of it.
    if (isAxisAlignedRectangle(outlines)) {
        // Edges between pixels fall on the nearer pixel boundary, so nested frames keep whole pixels.
        _clip.left = std::max(_clip.left, saturatingCast<int>(std::round(minX)));
        _clip.top = std::max(_clip.top, saturatingCast<int>(std::round(minY)));
        _clip.right = std::min(_clip.right, saturatingCast<int>(std::round(maxX)));
        _clip.bottom = std::min(_clip.bottom, saturatingCast<int>(std::round(maxY)));
        return;
    }
    // The new limits are gathered in a copy, because clipAt() must still read the old clip while
    // the scan runs.
    Clip narrowed = _clip;
    narrowed.left = std::max(_clip.left, pixelBelow(minX));
    narrowed.top = std::max(_clip.top, pixelBelow(minY));
    narrowed.right = std::min(_clip.right, pixelAbove(maxX));
    narrowed.bottom = std::min(_clip.bottom, pixelAbove(maxY));
    if (narrowed.left >= narrowed.right || narrowed.top >= narrowed.bottom) {
        _clip.right = _clip.left;
        return;
    }
    // A new mask each time rather than a change to the old one, which clips on the save stack may
    // share and need unchanged.
    auto mask = std::make_shared<Mask>();
    mask->left = narrowed.left;
    mask->top = narrowed.top;
    mask->width = narrowed.right - narrowed.left;
    mask->height = narrowed.bottom - narrowed.top;
    // Pixels that the scan does not report keep this 0 and so lie outside the clip.
    mask->values.assign(static_cast<size_t>(mask->width) * mask->height, 0);
    scanOutlines(outlines, rule, narrowed.left, narrowed.top, narrowed.right, narrowed.bottom,
        [&](int y, int from, int to, const float* coverage) {
            uint8_t* row = mask->values.data() + static_cast<size_t>(y - mask->top) * mask->width;
            for (int x = from; x < to; ++x) {
                // Multiplying by the old mask intersects the two clips. Half coverage under no
                // mask is stored as 127.5 + 0.5 = 128; a second clip that half covers the same
                // pixel leaves 64.
                float value = std::min(1.0f, coverage[x - narrowed.left]) * clipAt(x, y);
                row[x - mask->left] = static_cast<uint8_t>(value * 255 + 0.5f);
            }
        });
    narrowed.mask = std::move(mask);
    _clip = std::move(narrowed);
}

void Canvas::blend(uint8_t* pixel, const Paint& paint, float coverage) const
{
    float alpha = paint.alpha * coverage;
    // An alpha of 0.002 moves a channel by about half a step of 255 at most, so fainter paint is
    // skipped. This also keeps the divisor below above zero.
    if (alpha <= 0.002f)
        return;
    alpha = std::min(alpha, 1.0f);
    float red = paint.red * 255;
    float green = paint.green * 255;
    float blue = paint.blue * 255;
    // An opaque pixel stays opaque, so each channel just moves towards the paint: from 100 to 200
    // at alpha 0.5 gives 150.5 with the rounding, stored as 150.
    if (pixel[3] == 255) {
        pixel[0] = static_cast<uint8_t>(pixel[0] + (red - pixel[0]) * alpha + 0.5f);
        pixel[1] = static_cast<uint8_t>(pixel[1] + (green - pixel[1]) * alpha + 0.5f);
        pixel[2] = static_cast<uint8_t>(pixel[2] + (blue - pixel[2]) * alpha + 0.5f);
        return;
    }
    // What the old pixel still contributes once the paint lies over it. Dividing by the joint
    // alpha takes the weighting back out of the colours: paint at alpha 0.5 on a clear pixel has
    // below 0 and result 0.5, which stores the paint's own colour with alpha 128.
    float below = pixel[3] / 255.0f * (1 - alpha);
    float result = alpha + below;
    pixel[0] = static_cast<uint8_t>((red * alpha + pixel[0] * below) / result + 0.5f);
    pixel[1] = static_cast<uint8_t>((green * alpha + pixel[1] * below) / result + 0.5f);
    pixel[2] = static_cast<uint8_t>((blue * alpha + pixel[2] * below) / result + 0.5f);
    pixel[3] = static_cast<uint8_t>(result * 255 + 0.5f);
}

// Works out coverage directly as the covered share of a pixel's width times that of its height, so
// fractional edges are exact both ways and no edge list or sample lines are needed.
void Canvas::fillRectangle(double minX, double minY, double maxX, double maxY, const Paint& paint)
{
    int left = std::max(_clip.left, pixelBelow(minX));
    int top = std::max(_clip.top, pixelBelow(minY));
    int right = std::min(_clip.right, pixelAbove(maxX));
    int bottom = std::min(_clip.bottom, pixelAbove(maxY));
    if (left >= right || top >= bottom)
        return;
    // How much of a pixel from `from` to `from + 1` the span [low, high) covers.
    auto share = [](int from, double low, double high) {
        // With low at 10.25, pixel 10 gets 0.75 if the span runs on past it, and 0.5 if the span
        // ends at 10.75. The outer maximum turns a span that misses the pixel into 0.
        return static_cast<float>(std::max(0.0, std::min<double>(from + 1, high) - std::max<double>(from, low)));
    };
    std::vector<float> columns(static_cast<size_t>(right - left));
    for (int x = left; x < right; ++x)
        columns[x - left] = share(x, minX, maxX);
    // Solid paint over a whole pixel replaces what was there, so the bytes can be copied. A mask
    // rules this out, since it may let only a part through.
    bool isOpaque = paint.alpha >= 1 && !_clip.mask;
    uint8_t colour[4] = { static_cast<uint8_t>(paint.red * 255 + 0.5f), static_cast<uint8_t>(paint.green * 255 + 0.5f),
        static_cast<uint8_t>(paint.blue * 255 + 0.5f), 255 };
    uint8_t* pixels = _target.data();
    int stride = _target.stride();
    // Most pixels of a picture of the screen are filled here, so the loop keeps to plain pointers and copies: a call
    // per pixel costs more than the pixel.
    const float* columnShares = columns.data();
    bool isMasked = _clip.mask != nullptr;
    for (int y = top; y < bottom; ++y) {
        float rowShare = share(y, minY, maxY);
        uint8_t* pixel = pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(left) * 4;
        for (int x = left; x < right; ++x, pixel += 4) {
            float coverage = rowShare * columnShares[x - left];
            if (isOpaque && coverage >= 1) {
                std::memcpy(pixel, colour, 4);
                continue;
            }
            if (coverage > 0)
                blend(pixel, paint, isMasked ? coverage * clipAt(x, y) : coverage);
        }
    }
}

void Canvas::fill(const std::vector<Outline>& outlines, FillRule rule, const Paint& paint)
{
    if (isClippedOut() || paint.alpha <= 0)
        return;
    if (isAxisAlignedRectangle(outlines)) {
        // Three corners are enough: the first and third are opposite each other, so together they
        // hold both x and both y positions.
        double minX = std::min({ outlines[0][0].x, outlines[0][1].x, outlines[0][2].x });
        double maxX = std::max({ outlines[0][0].x, outlines[0][1].x, outlines[0][2].x });
        double minY = std::min({ outlines[0][0].y, outlines[0][1].y, outlines[0][2].y });
        double maxY = std::max({ outlines[0][0].y, outlines[0][1].y, outlines[0][2].y });
        // A rectangle with an infinite or NaN side draws nothing.
        if (std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY))
            fillRectangle(minX, minY, maxX, maxY, paint);
        return;
    }
    uint8_t* pixels = _target.data();
    int stride = _target.stride();
    scanOutlines(outlines, rule, _clip.left, _clip.top, _clip.right, _clip.bottom,
        [&](int y, int from, int to, const float* coverage) {
            uint8_t* row = pixels + static_cast<size_t>(y) * stride;
            for (int x = from; x < to; ++x) {
                // The coverage buffer begins at the clip's left limit, while the row pointer
                // begins at the bitmap's first column.
                float value = std::min(1.0f, coverage[x - _clip.left]);
                if (value > 0)
                    blend(row + x * 4, paint, value * clipAt(x, y));
            }
        });
}

void Canvas::drawBitmap(const Bitmap& picture, const CGAffineTransform& pictureToDevice, float alpha)
{
    if (isClippedOut() || picture.isEmpty() || alpha <= 0)
        return;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    transformedBounds(pictureToDevice, picture.width(), picture.height(), left, top, right, bottom);
    left = std::max(left, _clip.left);
    top = std::max(top, _clip.top);
    right = std::min(right, _clip.right);
    bottom = std::min(bottom, _clip.bottom);
    // The loop runs over target pixels and maps each centre back into the picture, so enlarging
    // leaves no gaps and no target pixel is blended twice.
    auto inverse = CGAffineTransformInvert(pictureToDevice);
    int width = picture.width();
    int height = picture.height();
    const uint8_t* source = picture.data();
    int sourceStride = picture.stride();
    uint8_t* pixels = _target.data();
    int stride = _target.stride();
    for (int y = top; y < bottom; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(y) * stride;
        for (int x = left; x < right; ++x) {
            double centreX = x + 0.5;
            double centreY = y + 0.5;
            double atX = inverse.a * centreX + inverse.c * centreY + inverse.tx;
            double atY = inverse.b * centreX + inverse.d * centreY + inverse.ty;
            // Asked this way round, a point at NaN (a transform from geometry beyond every pixel) is outside too.
            if (!(atX >= 0 && atY >= 0 && atX < width && atY < height))
                continue;
            // Picture pixels have their centres at halves, so the shift makes whole numbers mean
            // centres. A point at 2.75 becomes 2.25 and mixes pixel 2 with 0.25 of pixel 3.
            float u = static_cast<float>(atX) - 0.5f;
            float v = static_cast<float>(atY) - 0.5f;
            // Within half a pixel of the picture's border one neighbour would lie outside. The
            // clamps repeat the edge pixel instead, so indexes stay in range: a point at 0.2 gives
            // -0.3, which reads pixel 0 with fx 0.
            int x0 = std::clamp(pixelBelow(u), 0, width - 1);
            int y0 = std::clamp(pixelBelow(v), 0, height - 1);
            int x1 = std::min(x0 + 1, width - 1);
            int y1 = std::min(y0 + 1, height - 1);
            float fx = std::clamp(u - x0, 0.0f, 1.0f);
            float fy = std::clamp(v - y0, 0.0f, 1.0f);
            const uint8_t* row0 = source + static_cast<size_t>(y0) * sourceStride;
            const uint8_t* row1 = source + static_cast<size_t>(y1) * sourceStride;
            // The bitwise and of four bytes is 255 only if all of them are 255. Opaque neighbours
            // then need no weighting by alpha.
            if ((row0[x0 * 4 + 3] & row0[x1 * 4 + 3] & row1[x0 * 4 + 3] & row1[x1 * 4 + 3]) == 255) {
                Paint paint { sampleChannel(row0, row1, x0, x1, fx, fy, 0) / 255.0f,
                    sampleChannel(row0, row1, x0, x1, fx, fy, 1) / 255.0f,
                    sampleChannel(row0, row1, x0, x1, fx, fy, 2) / 255.0f, alpha };
                blend(row + x * 4, paint, clipAt(x, y));
                continue;
            }
            float a = sampleChannel(row0, row1, x0, x1, fx, fy, 3);
            // Nearly clear samples add nothing visible, and stopping here keeps the division by a
            // away from zero.
            if (a <= 0.5f)
                continue;
            // Colours are weighed by their alpha, so a transparent neighbour does not darken an edge.
            auto weighed = [&](int channel) {
                float topRow = row0[x0 * 4 + channel] * row0[x0 * 4 + 3] * (1 - fx)
                    + row0[x1 * 4 + channel] * row0[x1 * 4 + 3] * fx;
                float bottomRow = row1[x0 * 4 + channel] * row1[x0 * 4 + 3] * (1 - fx)
                    + row1[x1 * 4 + channel] * row1[x1 * 4 + 3] * fx;
                return (topRow * (1 - fy) + bottomRow * fy) / a;
            };
            // Halfway between opaque red and a clear black pixel, a is 127.5 and the weighed red
            // is 255 * 255 * 0.5 / 127.5 = 255: full red at half alpha, not a dark red.
            Paint paint { weighed(0) / 255.0f, weighed(1) / 255.0f, weighed(2) / 255.0f, a / 255.0f * alpha };
            blend(row + x * 4, paint, clipAt(x, y));
        }
    }
}

// Lays the mask down pixel for pixel with its top left corner at (x, y), without resampling. Each
// byte is a coverage from 0 to 255, and rows begin `stride` bytes apart.
void Canvas::drawCoverage(const uint8_t* coverage, int width, int height, int stride, int x, int y, const Paint& paint)
{
    if (isClippedOut() || width <= 0 || height <= 0)
        return;
    int left = std::max(x, _clip.left);
    int top = std::max(y, _clip.top);
    int right = std::min(x + width, _clip.right);
    int bottom = std::min(y + height, _clip.bottom);
    uint8_t* pixels = _target.data();
    int targetStride = _target.stride();
    for (int row = top; row < bottom; ++row) {
        // Rows and columns count in target pixels, so the mask's own position is subtracted; x and
        // y may be negative, as the loops start inside the clip.
        const uint8_t* source = coverage + static_cast<size_t>(row - y) * stride;
        uint8_t* target = pixels + static_cast<size_t>(row) * targetStride;
        for (int column = left; column < right; ++column) {
            uint8_t value = source[column - x];
            if (value)
                blend(target + column * 4, paint, value * (1.0f / 255) * clipAt(column, row));
        }
    }
}

void Canvas::drawCoverage(const uint8_t* coverage, int width, int height, int stride,
    const CGAffineTransform& maskToDevice, const Paint& paint)
{
    if (isClippedOut() || width <= 0 || height <= 0)
        return;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    transformedBounds(maskToDevice, width, height, left, top, right, bottom);
    left = std::max(left, _clip.left);
    top = std::max(top, _clip.top);
    right = std::min(right, _clip.right);
    bottom = std::min(bottom, _clip.bottom);
    // Same backward mapping as in drawBitmap(), but the source has one byte per pixel and gives
    // only a coverage; the colour comes from the paint.
    auto inverse = CGAffineTransformInvert(maskToDevice);
    uint8_t* pixels = _target.data();
    int targetStride = _target.stride();
    for (int y = top; y < bottom; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(y) * targetStride;
        for (int x = left; x < right; ++x) {
            double centreX = x + 0.5;
            double centreY = y + 0.5;
            double atX = inverse.a * centreX + inverse.c * centreY + inverse.tx;
            double atY = inverse.b * centreX + inverse.d * centreY + inverse.ty;
            if (!(atX >= 0 && atY >= 0 && atX < width && atY < height))
                continue;
            float u = static_cast<float>(atX) - 0.5f;
            float v = static_cast<float>(atY) - 0.5f;
            int x0 = std::clamp(pixelBelow(u), 0, width - 1);
            int y0 = std::clamp(pixelBelow(v), 0, height - 1);
            int x1 = std::min(x0 + 1, width - 1);
            int y1 = std::min(y0 + 1, height - 1);
            float fx = std::clamp(u - x0, 0.0f, 1.0f);
            float fy = std::clamp(v - y0, 0.0f, 1.0f);
            const uint8_t* row0 = coverage + static_cast<size_t>(y0) * stride;
            const uint8_t* row1 = coverage + static_cast<size_t>(y1) * stride;
            // Coverage carries no colour, so a plain mix of the four neighbours is enough, without
            // any weighting.
            float value = (row0[x0] * (1 - fx) + row0[x1] * fx) * (1 - fy) + (row1[x0] * (1 - fx) + row1[x1] * fx) * fy;
            if (value > 0)
                blend(row + x * 4, paint, value / 255.0f * clipAt(x, y));
        }
    }
}

namespace {

// One pass of a running mean over `count` values `step` apart, the ends held at the edge values.
void boxPass(float* values, int count, int step, int radius, std::vector<float>& scratch)
{
    // Results gather here first, because the window still has to subtract original values that lie
    // up to `radius` places behind the current one.
    scratch.resize(static_cast<size_t>(count));
    float sum = 0;
    auto at = [&](int index) { return values[static_cast<ptrdiff_t>(std::clamp(index, 0, count - 1)) * step]; };
    for (int index = -radius; index <= radius; ++index)
        sum += at(index);
    float width = static_cast<float>(2 * radius + 1);
    for (int index = 0; index < count; ++index) {
        scratch[static_cast<size_t>(index)] = sum / width;
        // Sliding the window costs one addition and one subtraction whatever the radius. With
        // radius 1, the values 0 0 9 0 0 have the sums 0 9 9 9 0 and become 0 3 3 3 0.
        sum += at(index + radius + 1) - at(index - radius);
    }
    for (int index = 0; index < count; ++index)
        values[static_cast<ptrdiff_t>(index) * step] = scratch[static_cast<size_t>(index)];
}

}

// Blurs the part of the target inside both the rectangle and the clip limits. Pixels beyond that
// area are not read: the running means repeat the area's edge values instead, so surrounding
// colours do not bleed in.
void Canvas::blur(const CGRect& rect, int radius)
{
    if (isClippedOut() || radius <= 0)
        return;
    int left = std::max(_clip.left, pixelBelow(CGRectGetMinX(rect)));
    int top = std::max(_clip.top, pixelBelow(CGRectGetMinY(rect)));
    int right = std::min(_clip.right, pixelAbove(CGRectGetMaxX(rect)));
    int bottom = std::min(_clip.bottom, pixelAbove(CGRectGetMaxY(rect)));
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, _target.width());
    bottom = std::min(bottom, _target.height());
    int width = right - left;
    int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    // Colours weighted by their alpha, so that a clear pixel lends no colour to its neighbours.
    std::vector<float> channels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto pixel = _target.pixel(left + x, top + y);
            float* value
                = &channels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            float alpha = pixel.alpha / 255.0f;
            value[0] = pixel.red * alpha;
            value[1] = pixel.green * alpha;
            value[2] = pixel.blue * alpha;
            value[3] = pixel.alpha;
        }
    }
    // Three running means each way come close to a gaussian of the same reach.
    int passRadius = std::max(1, radius / 2);
    std::vector<float> scratch;
    // A mean along the rows followed by one along the columns equals a mean over a square, at far
    // less cost. Steps of 4 and width * 4 pick one channel out of the interleaved values in either
    // direction.
    for (int pass = 0; pass < 3; ++pass) {
        for (int channel = 0; channel < 4; ++channel) {
            for (int y = 0; y < height; ++y)
                boxPass(
                    &channels[static_cast<size_t>(y) * static_cast<size_t>(width) * 4 + static_cast<size_t>(channel)],
                    width, 4, passRadius, scratch);
            for (int x = 0; x < width; ++x)
                boxPass(&channels[static_cast<size_t>(x) * 4 + static_cast<size_t>(channel)], height, width * 4,
                    passRadius, scratch);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float* value
                = &channels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            RGBA pixel;
            // Running sums of floats can drift slightly past the ends of the range, and the cast
            // to a byte would not hold such a value.
            pixel.alpha = static_cast<uint8_t>(std::clamp(std::lround(value[3]), 0L, 255L));
            // Undoes the weighting by alpha. Where no alpha is left there is nothing to divide by,
            // and the colour keeps its default.
            if (value[3] > 0) {
                float alpha = value[3] / 255.0f;
                pixel.red = static_cast<uint8_t>(std::clamp(std::lround(value[0] / alpha), 0L, 255L));
                pixel.green = static_cast<uint8_t>(std::clamp(std::lround(value[1] / alpha), 0L, 255L));
                pixel.blue = static_cast<uint8_t>(std::clamp(std::lround(value[2] / alpha), 0L, 255L));
            }
            _target.setPixel(left + x, top + y, pixel);
        }
    }
}

// Averages blocks of two by two pixels into a picture half the size. An odd last column or row is
// left out, so a width of 5 gives 2, but a side of 1 stays 1.
Bitmap Canvas::halved(const Bitmap& picture)
{
    int width = std::max(1, picture.width() / 2);
    int height = std::max(1, picture.height() / 2);
    Bitmap half(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The limits matter for a side of 1, where the second column or row does not exist and
            // the first is read twice.
            RGBA corners[4] = { picture.pixel(2 * x, 2 * y),
                picture.pixel(std::min(2 * x + 1, picture.width() - 1), 2 * y),
                picture.pixel(2 * x, std::min(2 * y + 1, picture.height() - 1)),
                picture.pixel(std::min(2 * x + 1, picture.width() - 1), std::min(2 * y + 1, picture.height() - 1)) };
            int alpha = 0;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (auto& corner : corners) {
                alpha += corner.alpha;
                red += corner.red * corner.alpha;
                green += corner.green * corner.alpha;
                blue += corner.blue * corner.alpha;
            }
            RGBA mean;
            // Adding half the divisor rounds to the nearest value. One opaque red pixel among
            // three clear ones gives alpha (255 + 2) / 4 = 64 and red (65025 + 127) / 255 = 255,
            // so the colour does not fade towards black.
            mean.alpha = static_cast<uint8_t>((alpha + 2) / 4);
            if (alpha > 0) {
                mean.red = static_cast<uint8_t>((red + alpha / 2) / alpha);
                mean.green = static_cast<uint8_t>((green + alpha / 2) / alpha);
                mean.blue = static_cast<uint8_t>((blue + alpha / 2) / alpha);
            }
            half.setPixel(x, y, mean);
        }
    }
    return half;
}
