/*
 * Paints a tree of layers, and the views that own them, into a canvas of device pixels. paintLayer
 * is the recursive heart: it draws a layer's background, contents, special layer kinds and view
 * content, then its sublayers, then its border, composing transforms and multiplying opacities on
 * the way down. Shapes become polygons in points through the outline helpers, and fillIn takes
 * them to device pixels as it hands them to the canvas. Images go through picture, which picks a
 * decode or a halved copy kept between pictures, and text goes from a finished TextLayout through
 * paintText to paintGlyph. The sets _painting and _leftOut decide which views are skipped, and
 * saves and restores of the canvas have to pair up so that a clip ends with the layer that set it.
 */
#include "platform/ui/LayerPainter.h"

#include "platform/core/Saturating.h"
#include "platform/ui/CAGradientLayer.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CATextLayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>

namespace LayerPainting {

namespace {
    constexpr double twoPi = 2 * std::numbers::pi;
    // Layers fainter than this leave no visible pixel.
    constexpr float faintestOpacity = 0.004f;
    // Tiles of a pattern colour beyond this many are painted as the pattern's first pixel.
    constexpr int mostPatternTiles = 400;
    // How much of a disabled button's picture shows when it has none of its own for being disabled.
    constexpr float disabledImageOpacity = 0.45f;

}

// The order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, while moving first and
// then scaling takes it to 26. Chains below therefore read from the innermost coordinates
// outwards.
CGAffineTransform then(const CGAffineTransform& first, const CGAffineTransform& second)
{
    return CGAffineTransformConcat(first, second);
}

// From a layer's own coordinates (its bounds) to its superlayer's.
// A layer is drawn where it rests: a finished animation that holds its last frame moves it there.
CGAffineTransform layerToSuperlayer(const CALayer& layer)
{
    // The anchor is given as a fraction of the size and is counted from the bounds' origin, so
    // scrolled bounds shift what is drawn. With bounds at (0, 100) of 200 by 400 and an anchor of
    // (0.5, 0.5), the point (100, 300) is the one that lands on the layer's position.
    CGPoint anchor { layer.bounds.origin.x + layer.anchorPoint.x * layer.bounds.size.width,
        layer.bounds.origin.y + layer.anchorPoint.y * layer.bounds.size.height };
    // The transform and the position have to come from the same resting state; the transform is
    // applied about the anchor, which is why the anchor is moved to zero before it.
    auto rest = layer.atRest();
    return then(
        then(CGAffineTransformMakeTranslation(-anchor.x, -anchor.y), CATransform3DGetAffineTransform(rest.transform)),
        CGAffineTransformMakeTranslation(rest.position.x, rest.position.y));
}

namespace {

    // Exact zeros are asked for, so a turn of a quarter fails as much as a slight tilt. Mirrored
    // or uneven scales pass, which is why paintGlyph also checks the sign and the equality of the
    // two scales.
    bool keepsAxes(const CGAffineTransform& transform) { return transform.b == 0 && transform.c == 0; }

    // Points per pixel along the transform, on average.
    double scaleOf(const CGAffineTransform& transform)
    {
        // The root of the area that a unit square covers after the transform: a scale of 2 by 2
        // gives 2, and so does 1 by 4. Turning or mirroring leaves it unchanged, and a transform
        // that flattens everything gives 0. Callers multiply lengths in points by it to get
        // pixels.
        return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    }

    // Opacity goes into the alpha alone; the colour components are passed on unmultiplied.
    Paint paintOf(const UIColor& colour, float opacity)
    {
        return { static_cast<float>(colour.red()), static_cast<float>(colour.green()),
            static_cast<float>(colour.blue()), static_cast<float>(colour.alpha()) * opacity };
    }

    // Bytes become fractions of 1: an alpha of 128 at an opacity of 0.5 gives about 0.25.
    Paint paintOf(RGBA colour, float opacity)
    {
        return { colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, colour.alpha / 255.0f * opacity };
    }

}

Outline transformed(const Outline& outline, const CGAffineTransform& transform)
{
    Outline result;
    result.reserve(outline.size());
    for (auto& point : outline)
        result.push_back(CGPointApplyAffineTransform(point, transform));
    return result;
}

namespace {

    // Segments for a curve of that radius in pixels: fine enough that no corner shows. A radius beyond every pixel
    // (1e99, an infinity) takes the most and NaN the fewest; the sweep is at most a turn, or NaN.
    int segmentsFor(double radiusInPixels, double sweep)
    {
        // The count for a whole turn grows with the root of the radius: 25 pixels give 5 * 8 = 40
        // segments, and from 1024 pixels on the limit of 256 holds.
        int full = std::clamp(saturatingCast<int>(std::ceil(std::sqrt(std::max(radiusInPixels, 0.0)) * 8)), 12, 256);
        // An arc takes its share of the whole turn, so a quarter of those 40 is 10. Two is the
        // least, which keeps even a tiny sweep from collapsing into a single chord.
        return std::max(2, saturatingCast<int>(std::ceil(full * std::abs(sweep) / twoPi)));
    }

    // Adds to the outline without clearing it, so that successive arcs are joined by the straight
    // line from the last point of one to the first of the next. Both ends are included, which
    // makes one more point than there are segments.
    void appendArc(Outline& outline, CGPoint centre, double radiusX, double radiusY, double start, double sweep,
        double pixelsPerPoint)
    {
        int segments = segmentsFor(std::max(radiusX, radiusY) * pixelsPerPoint, sweep);
        for (int i = 0; i <= segments; ++i) {
            double angle = start + sweep * i / segments;
            outline.push_back({ centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle) });
        }
    }

}

// The points stay in the rect's own coordinates; pixelsPerPoint only decides how finely the
// corners are cut.
Outline roundedRect(const CGRect& rect, double radius, double pixelsPerPoint)
{
    // Negative sizes are turned round first, since the clamp below needs an upper limit that is
    // not under zero.
    CGRect box = CGRectStandardize(rect);
    double x = box.origin.x;
    double y = box.origin.y;
    double w = box.size.width;
    double h = box.size.height;
    // A radius larger than half the shorter side is cut to it: a rect of 100 by 20 asked for 50
    // gets 10 and becomes a pill.
    radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // Square corners need just four points and never look at pixelsPerPoint, so callers that pass
    // a radius of 0 may give any scale.
    if (radius <= 0)
        return { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } };
    Outline outline;
    constexpr double pi = std::numbers::pi;
    // With y growing downwards, -pi / 2 points up. The corners follow clockwise on the screen from
    // the top right, each starting in the direction where the one before ended, so the sides of
    // the rect arise from joining them.
    appendArc(outline, { x + w - radius, y + radius }, radius, radius, -pi / 2, pi / 2, pixelsPerPoint);
    appendArc(outline, { x + w - radius, y + h - radius }, radius, radius, 0, pi / 2, pixelsPerPoint);
    appendArc(outline, { x + radius, y + h - radius }, radius, radius, pi / 2, pi / 2, pixelsPerPoint);
    appendArc(outline, { x + radius, y + radius }, radius, radius, pi, pi / 2, pixelsPerPoint);
    return outline;
}

namespace {

    Outline ellipse(const CGRect& rect, double pixelsPerPoint)
    {
        CGRect box = CGRectStandardize(rect);
        Outline outline;
        appendArc(outline, { CGRectGetMidX(box), CGRectGetMidY(box) }, box.size.width / 2, box.size.height / 2, 0,
            twoPi, pixelsPerPoint);
        // A whole turn ends on the point it began with; the repeated point is dropped because the
        // outline closes by itself.
        outline.pop_back();
        return outline;
    }

    // The sweep from start to end in the direction given, as the platform draws an arc: clockwise on the screen is
    // growing angles, since y grows downwards.
    double arcSweep(double start, double end, bool clockwise)
    {
        double sweep = end - start;
        // An angle range of a turn or more is one full circle, never several laps over each other.
        if (std::abs(sweep) >= twoPi)
            return clockwise ? twoPi : -twoPi;
        // The difference is under a turn here, so adding one turn is enough to correct the
        // direction. From 3 pi / 2 to pi / 2 clockwise, -pi becomes pi.
        if (clockwise && sweep < 0)
            sweep += twoPi;
        // The mirror case: from 0 to pi / 2 anticlockwise goes the long way round, a sweep of -3
        // pi / 2. Equal angles stay a sweep of 0 in both directions.
        if (!clockwise && sweep > 0)
            sweep -= twoPi;
        return sweep;
    }

    // Part of a circle, with angles in radians. The sweep is signed, as arcSweep returns it, so
    // start + sweep is the end and no separate direction is needed.
    struct ArcSegment {
        CGPoint centre;
        double radius { 0 };
        double start { 0 };
        double sweep { 0 };
    };

    // The band a stroke of that width paints along the arc.
    Outline strokedArc(const ArcSegment& arc, double width, double pixelsPerPoint)
    {
        // Runs along the outer edge and back along the inner one. For a full circle the two edges
        // wind in opposite directions and cancel in the middle, so the hole stays open under
        // either fill rule. The ends of a partial arc are cut straight.
        Outline outline;
        double outer = arc.radius + width / 2;
        // A stroke wider than the circle's diameter has no hole: a radius of 10 and a width of 4
        // give edges at 12 and 8, but a width of 30 gives 25 and 0, a solid sector.
        double inner = std::max(0.0, arc.radius - width / 2);
        appendArc(outline, arc.centre, outer, outer, arc.start, arc.sweep, pixelsPerPoint);
        Outline back;
        appendArc(back, arc.centre, inner, inner, arc.start, arc.sweep, pixelsPerPoint);
        outline.insert(outline.end(), back.rbegin(), back.rend());
        return outline;
    }

    // The quadrilateral a stroke of that width paints along one straight segment.
    Outline strokedSegment(CGPoint a, CGPoint b, double width)
    {
        double dx = b.x - a.x;
        double dy = b.y - a.y;
        double length = std::hypot(dx, dy);
        // A segment without length has no direction to put the width across, and the divisions
        // below would be by zero. Callers get an empty outline for it.
        if (length <= 0)
            return {};
        // Half the width, at right angles to the segment. From (0, 0) to (10, 0) with a width of 2
        // the offset is (0, 1), giving a band from y = -1 to y = 1 that ends flush with both
        // points.
        double nx = -dy / length * width / 2;
        double ny = dx / length * width / 2;
        return { { a.x + nx, a.y + ny }, { b.x + nx, b.y + ny }, { b.x - nx, b.y - ny }, { a.x - nx, a.y - ny } };
    }

    // The first code point of the UTF-16 units at the index.
    char32_t codePointAt(const std::u16string& text, size_t index)
    {
        // Zero stands for nothing to draw: isInvisibleCharacter counts it as invisible, so an
        // index past the end paints no glyph.
        if (index >= text.size())
            return 0;
        char32_t unit = text[index];
        // A high and a low surrogate make one code point: D83D and DE00 give 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. Half a pair on its own is returned as it stands.
        if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00
            && text[index + 1] <= 0xDFFF)
            return 0x10000 + ((unit - 0xD800) << 10) + (text[index + 1] - 0xDC00);
        return unit;
    }

    // Characters that need no glyph lookup. Their advance still counts, and paintText still draws
    // an underline or a strikethrough across them.
    bool isInvisibleCharacter(char32_t character)
    {
        return character == ' ' || character == '\t' || character == 0x3000 || character < 0x20;
    }

    GlyphCache::Style styleOf(const UIFont& font)
    {
        // Bold is asked first, so a font that is both bold and italic is drawn as Bold. Italics
        // are known just by the font's name, with capitals as written here.
        if (font.isBold())
            return GlyphCache::Style::Bold;
        auto& name = font.fontName();
        if (name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos)
            return GlyphCache::Style::Italic;
        return GlyphCache::Style::Regular;
    }

    long integerAttribute(const Value& value)
    {
        // An attribute that is absent or holds no JSON number counts as 0, which for underline and
        // strikethrough means no line.
        auto* json = value.json();
        return json ? JsonNumber::integerOr<long>(*json, 0) : 0;
    }

}

// Settles how the character at an index is drawn, and sets the range over which the answer holds
// so that paintText need not ask again for each glyph. The font and the colour are always set on
// return; the underline and strikethrough colours may be null, meaning the text's own colour.
CharacterLook TextSource::lookAt(size_t index, NSRange* range) const
{
    CharacterLook look;
    *range = { index, 1 };
    // Without attributed text the range stays one unit long and the look comes from the defaults
    // alone.
    if (text) {
        auto attributes = text->attributesAtIndex(index, range);
        auto read = [&](const char* name) {
            auto found = attributes.find(name);
            return found == attributes.end() ? Value() : found->second;
        };
        look.font = read(NSFontAttributeName).objectAs<UIFont>();
        look.colour = read(NSForegroundColorAttributeName).objectAs<UIColor>();
        look.underline = integerAttribute(read(NSUnderlineStyleAttributeName));
        look.underlineColour = read(NSUnderlineColorAttributeName).objectAs<UIColor>();
        look.strikethrough = integerAttribute(read(NSStrikethroughStyleAttributeName));
        look.strikethroughColour = read(NSStrikethroughColorAttributeName).objectAs<UIColor>();
    }
    // The fallback font has to be in place before the swap below, since text that names no font
    // takes the default one and must be swapped with it.
    if (!look.font)
        look.font = defaultFont ? defaultFont : UIFont::systemFontOfSize(12);
    // Text in a label's set font is drawn in the font the label really shows, while a run with a
    // different font of its own keeps it.
    if (fontShownFor && shownFont && sameFont(look.font, fontShownFor))
        look.font = shownFont;
    if (!look.colour)
        look.colour = defaultColour ? defaultColour : UIColor::blackColor();
    // Last, because it beats both the run's colour and the default. Lines under or through the
    // text follow it too, unless they carry a colour of their own.
    if (overridingColour)
        look.colour = overridingColour;
    return look;
}

namespace {

    // Halved copies of kept decodes, by the decode: pictures taken one after another halve the same images again.
    // A decode no longer kept takes its halvings with it.
    class RecentHalvings {
    public:
        // Level 1 is half the decode, level 2 a quarter and so on; the level must be at least 1.
        // The pointer returned belongs to this cache and lasts until the entry is cleared or
        // dropped.
        const Bitmap* halved(const std::shared_ptr<const Bitmap>& full, int level)
        {
            auto& entry = _entries[full.get()];
            // Compares ownership, not addresses: a new decode may sit at the address of one that
            // is gone, and its halvings would then be of another picture. A fresh entry has an
            // empty source, so it differs as well and is filled in here.
            if (entry.source.owner_before(full) || full.owner_before(entry.source)) {
                entry.source = full;
                entry.halves.clear();
            }
            // Each size is made from the one before, so asking for level 3 of a decode after level
            // 2 costs one more halving, not three.
            while (static_cast<int>(entry.halves.size()) < level) {
                const Bitmap& larger = entry.halves.empty() ? *full : entry.halves.back();
                entry.halves.push_back(Canvas::halved(larger));
            }
            return &entry.halves[level - 1];
        }

        // Between pictures: drops the halvings of decodes nobody keeps any more.
        void forgetGone()
        {
            std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
        }

    private:
        struct Entry {
            // Weak, so that keeping the halvings does not keep the full decode alive; forgetGone
            // can then see that it has gone.
            std::weak_ptr<const Bitmap> source;
            // A deque leaves its elements where they are when it grows at the end. The loop above
            // reads one element while adding the next, and callers hold pointers to earlier
            // levels.
            std::deque<Bitmap> halves;
        };
        // The address serves as a key only and is not followed, since the decode behind it may no
        // longer exist.
        std::map<const Bitmap*, Entry> _entries;
    };

    RecentHalvings& recentHalvings()
    {
        // One cache for all painters, which is what lets the halvings outlast the painter of a
        // single picture.
        static RecentHalvings halvings;
        return halvings;
    }

}

void LayerPainter::forgetGoneHalvings() { recentHalvings().forgetGone(); }

// The transform here takes the view's own bounds to device pixels. The position and transform of
// the view's own layer are not applied, as they are for sublayers, so a caller can place the view
// wherever it likes.
void LayerPainter::paintView(UIView& view, const CGAffineTransform& toDevice, float opacity)
{
    paintLayer(*view.layer(), &view, toDevice, opacity);
}

// All the outlines go to the canvas as one fill. That lets two nested outlines under EvenOdd leave
// a ring, which is how borders and strokes are drawn throughout.
void LayerPainter::fillIn(
    const std::vector<Outline>& outlines, const CGAffineTransform& toDevice, const Paint& paint, FillRule rule)
{
    std::vector<Outline> device;
    device.reserve(outlines.size());
    for (auto& outline : outlines)
        device.push_back(transformed(outline, toDevice));
    _canvas.fill(device, rule, paint);
}

// Fills the outlines with a plain colour or with a repeated pattern. The area matters for patterns
// alone: its origin is where the first tile sits and its size decides how many are needed.
void LayerPainter::paintColour(const Ref<UIColor>& colour, const std::vector<Outline>& outlines, const CGRect& area,
    const CGAffineTransform& toDevice, float opacity)
{
    if (!colour)
        return;
    auto& pattern = colour->patternImage();
    if (!pattern) {
        if (colour->alpha() > 0)
            fillIn(outlines, toDevice, paintOf(*colour, opacity));
        return;
    }
    CGSize tile = pattern->size();
    if (tile.width <= 0 || tile.height <= 0)
        return;
    // Rounded up so that the last tile covers the remainder: 100 points of 30-point tiles take 4
    // columns, and the clip cuts off the 20 points too many.
    long columns = static_cast<long>(std::ceil(area.size.width / tile.width));
    long rows = static_cast<long>(std::ceil(area.size.height / tile.height));
    auto* pixels = picture(*pattern, tile.width * scaleOf(toDevice));
    // Tiny tiles over a large area would mean a very long row of image draws; 25 by 17 tiles, 425
    // in all, already fall back to one flat fill. If the pattern cannot be decoded, nothing is
    // painted.
    if (columns * rows > mostPatternTiles) {
        if (pixels)
            fillIn(outlines, toDevice, paintOf(pixels->pixel(0, 0), opacity));
        return;
    }
    // The tiles are whole rectangles, so the clip is what gives them the shape's edge, such as
    // rounded corners. It must be undone after the last tile.
    _canvas.save();
    std::vector<Outline> device;
    for (auto& outline : outlines)
        device.push_back(transformed(outline, toDevice));
    _canvas.clip(device);
    for (long row = 0; row < rows; ++row) {
        for (long column = 0; column < columns; ++column) {
            paintImage(*pattern,
                CGRectMake(
                    area.origin.x + column * tile.width, area.origin.y + row * tile.height, tile.width, tile.height),
                toDevice, opacity);
        }
    }
    _canvas.restore();
}

// Returns the pixels best suited to a width on the device, or null if the image gives no pixels.
// The bitmap is owned by the decode held in _pictures or by the shared halvings, not by the
// caller.
const Bitmap* LayerPainter::picture(const UIImage& image, double pixelsAcross)
{
    // A reference into the map, so the assignment below stores the decode for later uses of the
    // same image. A failed decode leaves an empty entry, and the next call tries again.
    auto& full = _pictures[&image];
    if (!full) {
        full = image.keptDecodedPixels();
        if (!full)
            return nullptr;
        // Held for the picture, so no other image takes its address meanwhile.
        _images.push_back(image.self<UIImage>());
    }
    const Bitmap* chosen = full.get();
    // Halves as long as the result is still at least as wide as asked. For 120 pixels across, a
    // decode 1000 wide goes to 500, 250 and 125 and stops there, because 62.5 would be too few. An
    // image drawn larger than its decode keeps the full one.
    for (int level = 1; chosen->width() > 1 && pixelsAcross > 0 && chosen->width() / 2.0 >= pixelsAcross; ++level)
        chosen = recentHalvings().halved(full, level);
    return chosen;
}

// Draws a part of the picture, given in its pixels, over a rect given in points. Empty parts are
// passed over, which the nine-part drawing in paintImage relies on.
void LayerPainter::paintPicture(
    const Bitmap& picture, const CGRect& source, const CGRect& rect, const CGAffineTransform& toDevice, float opacity)
{
    if (source.size.width <= 0 || source.size.height <= 0 || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    const Bitmap* part = &picture;
    Bitmap cut;
    // The whole picture is drawn without a copy; just a true part is cut out into a bitmap of its
    // own.
    if (source.origin.x != 0 || source.origin.y != 0 || source.size.width != picture.width()
        || source.size.height != picture.height()) {
        // The part is rounded to whole pixels but keeps at least one in each direction, so a thin
        // seam does not vanish.
        int left = static_cast<int>(std::lround(source.origin.x));
        int top = static_cast<int>(std::lround(source.origin.y));
        int width = std::max(1, static_cast<int>(std::lround(source.size.width)));
        int height = std::max(1, static_cast<int>(std::lround(source.size.height)));
        cut = Bitmap(width, height);
        // The start and the size are rounded apart and can together pass the edge: in a picture 5
        // wide, a part from 2.5 of width 2.5 becomes 3 pixels from 3. The last column or row is
        // then repeated instead of read beyond.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                cut.setPixel(x, y,
                    picture.pixel(std::min(left + x, picture.width() - 1), std::min(top + y, picture.height() - 1)));
        }
        part = &cut;
    }
    // The scale uses the size of the bitmap really drawn, after rounding, so the part still fills
    // its rect exactly and neighbours meet without a gap.
    auto pictureToPoints
        = then(CGAffineTransformMakeScale(rect.size.width / part->width(), rect.size.height / part->height()),
            CGAffineTransformMakeTranslation(rect.origin.x, rect.origin.y));
    _canvas.drawBitmap(*part, then(pictureToPoints, toDevice), opacity);
}

// Three kinds of image come through here: one that is a single colour, one that stands for a view
// and is painted from that view, and one with pixels, stretched whole or in nine parts.
void LayerPainter::paintImage(
    const UIImage& image, const CGRect& rect, const CGAffineTransform& toDevice, float opacity)
{
    if (rect.size.width <= 0 || rect.size.height <= 0 || opacity <= faintestOpacity)
        return;
    if (auto& colour = image.fillColor()) {
        fillIn({ roundedRect(rect, 0, _scale) }, toDevice, paintOf(*colour, opacity));
        return;
    }
    if (auto view = image.snapshotView()) {
        if (view->bounds().size.width <= 0 || view->bounds().size.height <= 0)
            return;
        // A snapshot of a view that holds this picture (a sheet shows its host's snapshot behind its panel) shows the
        // view as it was before the picture's branch was laid over it: that branch, being painted now, is left out.
        bool isOwnAncestor = _painting.erase(view.get()) > 0;
        // Moves the view's bounds to zero before scaling and places the result at the rect last. A
        // view of 200 by 400 with its origin at (0, 50), shown in a rect of 100 by 200, is moved
        // up by 50 and then halved.
        auto bounds = view->bounds();
        auto viewToRect = then(CGAffineTransformMakeTranslation(-bounds.origin.x, -bounds.origin.y),
            CGAffineTransformMakeScale(rect.size.width / bounds.size.width, rect.size.height / bounds.size.height));
        viewToRect = then(viewToRect, CGAffineTransformMakeTranslation(rect.origin.x, rect.origin.y));
        // The view may have content reaching outside its bounds, which must not spill out of the
        // image's rect.
        _canvas.save();
        _canvas.clip({ transformed(roundedRect(rect, 0, _scale), toDevice) });
        paintView(*view, then(viewToRect, toDevice), opacity);
        // paintLayer took the view out of _painting when it finished. The outer walk is still busy
        // with that view, so it is put back to keep a later snapshot from being treated wrongly.
        if (isOwnAncestor)
            _painting.insert(view.get());
        _canvas.restore();
        return;
    }
    CGSize size = image.size();
    double pixelsAcross = rect.size.width * scaleOf(toDevice);
    auto caps = image.capInsets();
    bool hasCaps = caps.left > 0 || caps.top > 0 || caps.right > 0 || caps.bottom > 0;
    // A picture with caps keeps them at full size: the halving is chosen for the picture's own size.
    auto* pixels = picture(image, hasCaps ? size.width * scaleOf(toDevice) : pixelsAcross);
    if (!pixels || size.width <= 0 || size.height <= 0)
        return;
    if (!hasCaps) {
        paintPicture(*pixels, CGRectMake(0, 0, pixels->width(), pixels->height()), rect, toDevice, opacity);
        return;
    }
    // Nine parts: the corners at their size, the edges stretched along, the centre both ways.
    double perPointX = pixels->width() / size.width;
    double perPointY = pixels->height() / size.height;
    // Caps that meet (half the picture each, a common way to ask for a stretched middle) leave one pixel at the seam
    // to stretch, so that the middle is drawn rather than left as a gap between the corners.
    double pixelX = 1 / perPointX;
    double pixelY = 1 / perPointY;
    // Traced for a 20-point image at 2 pixels per point with caps of 10 and 10: a pixel is 0.5
    // points, left stays 10, and right is held to 20 - 10 - 0.5 = 9.5. The half point between them
    // is the pixel that stretches.
    double left = std::clamp(caps.left, 0.0, std::max(0.0, size.width - pixelX));
    double right = std::clamp(caps.right, 0.0, std::max(0.0, size.width - left - pixelX));
    double top = std::clamp(caps.top, 0.0, std::max(0.0, size.height - pixelY));
    double bottom = std::clamp(caps.bottom, 0.0, std::max(0.0, size.height - top - pixelY));
    double sourceX[4] = { 0, left, size.width - right, size.width };
    double sourceY[4] = { 0, top, size.height - bottom, size.height };
    // A rect too small for its caps shrinks them together: caps of 10 and 10 in 15 points get a
    // factor of 0.75, so 7.5 each and no middle. The tiny lower limit avoids dividing by zero when
    // there are caps in the other direction only.
    double fitX = std::min(1.0, rect.size.width / std::max(left + right, 1e-9));
    double fitY = std::min(1.0, rect.size.height / std::max(top + bottom, 1e-9));
    double targetX[4]
        = { rect.origin.x, rect.origin.x + left * fitX, CGRectGetMaxX(rect) - right * fitX, CGRectGetMaxX(rect) };
    double targetY[4]
        = { rect.origin.y, rect.origin.y + top * fitY, CGRectGetMaxY(rect) - bottom * fitY, CGRectGetMaxY(rect) };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Sources are in pixels of the chosen bitmap and targets in points, so the same grid
            // index names the same part in both.
            CGRect source = CGRectMake(sourceX[column] * perPointX, sourceY[row] * perPointY,
                (sourceX[column + 1] - sourceX[column]) * perPointX, (sourceY[row + 1] - sourceY[row]) * perPointY);
            CGRect target = CGRectMake(
                targetX[column], targetY[row], targetX[column + 1] - targetX[column], targetY[row + 1] - targetY[row]);
            paintPicture(*pixels, source, target, toDevice, opacity);
        }
    }
}

void LayerPainter::paintLayer(CALayer& layer, UIView* view, const CGAffineTransform& toDevice, float parentOpacity)
{
    // Opacity is passed down as a factor and not applied to a finished group: 0.5 inside 0.5
    // paints at 0.25, and overlapping sublayers show through one another.
    float opacity = parentOpacity * static_cast<float>(layer.atRest().opacity);
    // A view already being painted further out is reached again only through a snapshot of its ancestor.
    if (layer.hidden || opacity <= faintestOpacity || _canvas.isClippedOut()
        || (view && (_painting.contains(view) || _leftOut.contains(view))))
        return;
    CGRect bounds = layer.bounds;
    // A layer wholly outside the clip paints nothing of its own (its sublayers may still reach inside, unless it
    // clips them).
    bool isInside = CGRectIntersectsRect(CGRectApplyAffineTransform(bounds, toDevice), _canvas.clipBounds());
    // Nothing below such a layer can show either, so the whole branch is skipped.
    if (!isInside && layer.masksToBounds)
        return;
    // Used three times: for the background, for the clip and as the outer edge of the border, so
    // that all three follow the same curve.
    Outline shape = roundedRect(bounds, layer.cornerRadius, scaleOf(toDevice));
    // Paired with the restore at the end; between them there must be no early return, or this
    // layer's clip would cut its later siblings.
    _canvas.save();
    if (isInside) {
        paintColour(layer.backgroundColor, { shape }, bounds, toDevice, opacity);
        // Set after the background, which has the shape already, and before everything else, so
        // that contents, view content, sublayers and border are all held inside it.
        if (layer.masksToBounds)
            _canvas.clip({ transformed(shape, toDevice) });
        if (layer.contents)
            paintImage(*layer.contents, bounds, toDevice, opacity);
        if (auto* shapeLayer = dynamic_cast<CAShapeLayer*>(&layer))
            paintShape(*shapeLayer, toDevice, opacity);
        if (auto* gradientLayer = dynamic_cast<CAGradientLayer*>(&layer))
            paintGradient(*gradientLayer, toDevice, opacity);
        if (auto* textLayer = dynamic_cast<CATextLayer*>(&layer))
            paintTextLayer(*textLayer, toDevice, opacity);
    }
    if (view) {
        // Entered even when the layer is outside the clip, because its sublayers are still walked
        // and one of them may show a snapshot that leads back here.
        _painting.insert(view);
        if (isInside)
            paintViewContent(*view, toDevice, opacity);
    }

    // Sublayers in order, those further forward (zPosition) later; a subview's layer is painted with its view.
    std::map<const CALayer*, UIView*> views;
    // Subviews are found by their layers, so each is painted in the place its layer has among the
    // sublayers, including those that have no view.
    if (view) {
        for (auto& subview : view->subviews())
            views[subview->layer().get()] = subview.get();
    }
    // A copy, so sorting leaves the layer's own order alone. The sort must be stable: layers with
    // equal zPosition keep the order they were added in.
    auto sublayers = layer.sublayers();
    std::stable_sort(sublayers.begin(), sublayers.end(),
        [](const Ref<CALayer>& a, const Ref<CALayer>& b) { return a->zPosition < b->zPosition; });
    for (auto& sublayer : sublayers) {
        auto found = views.find(sublayer.get());
        // A layer borrowed from a view that is no subview (a toolbar's frosting under a blur view) is painted with
        // the view it belongs to.
        auto* subview = found == views.end() ? sublayer->view() : found->second;
        paintLayer(*sublayer, subview, then(layerToSuperlayer(*sublayer), toDevice), opacity);
    }

    // The border lies over the content and the sublayers, inside the bounds.
    if (isInside && layer.borderWidth > 0) {
        auto colour = layer.effectiveBorderColor();
        if (colour && colour->alpha() > 0) {
            // A border cannot be wider than half the shorter side. On a layer of 10 by 40 a width
            // of 8 becomes 5, the inner rect has no width left, and the border fills the layer.
            double width = std::min(layer.borderWidth, std::min(bounds.size.width, bounds.size.height) / 2);
            Outline inner
                = roundedRect(CGRectInset(bounds, width, width), std::max(0.0, layer.cornerRadius - width), _scale);
            fillIn({ shape, inner }, toDevice, paintOf(*colour, opacity), FillRule::EvenOdd);
        }
    }
    if (view)
        _painting.erase(view);
    _canvas.restore();
}

// Built from 64 flat bands laid from the top edge to the bottom, with the colours spread evenly
// over the height.
void LayerPainter::paintGradient(CAGradientLayer& layer, const CGAffineTransform& toDevice, float opacity)
{
    auto& colours = layer.colors;
    if (colours.empty())
        return;
    CGRect bounds = layer.bounds;
    constexpr int bands = 64;
    double bandHeight = bounds.size.height / bands;
    for (int band = 0; band < bands; ++band) {
        // The band's middle, measured in steps between colours. With three colours, band 40 is at
        // 40.5 / 64 * 2 = 1.27, so it mixes the second and third colours with 0.27 of the third. A
        // single colour stays at position 0 and mixes with itself.
        double position = colours.size() < 2 ? 0 : (band + 0.5) / bands * static_cast<double>(colours.size() - 1);
        auto index = std::min(static_cast<size_t>(position), colours.size() - 1);
        auto next = std::min(index + 1, colours.size() - 1);
        double fraction = position - static_cast<double>(index);
        // A band next to a missing colour is left unpainted; the others are not affected.
        if (!colours[index] || !colours[next])
            continue;
        auto& from = *colours[index];
        auto& to = *colours[next];
        auto blend = [fraction](double a, double b) { return a + (b - a) * fraction; };
        auto colour = UIColor::colorWithRed(blend(from.red(), to.red()), blend(from.green(), to.green()),
            blend(from.blue(), to.blue()), blend(from.alpha(), to.alpha()));
        // A band reaches 0.01 points into the next, so that rounding leaves no line of background
        // between them.
        CGRect area
            = CGRectMake(bounds.origin.x, bounds.origin.y + band * bandHeight, bounds.size.width, bandHeight + 0.01);
        paintColour(colour, { roundedRect(area, 0, scaleOf(toDevice)) }, area, toDevice, opacity);
    }
}

// Fills the path first and strokes over it, so the inner half of the stroke covers the edge of the
// fill.
void LayerPainter::paintShape(CAShapeLayer& layer, const CGAffineTransform& toDevice, float opacity)
{
    if (!layer.path)
        return;
    auto& path = *layer.path;
    double pixelsPerPoint = scaleOf(toDevice);
    std::vector<Outline> outlines;
    // Filled here only so that the stroke below can tell an arc standing alone and reuse it.
    std::vector<ArcSegment> arcs;
    for (auto& shape : path.shapes()) {
        switch (shape.kind) {
        case UIBezierPath::ShapeKind::Rect:
            outlines.push_back(roundedRect(shape.rect, 0, pixelsPerPoint));
            break;
        case UIBezierPath::ShapeKind::RoundedRect:
            outlines.push_back(roundedRect(shape.rect, shape.cornerRadius, pixelsPerPoint));
            break;
        case UIBezierPath::ShapeKind::Oval:
            outlines.push_back(ellipse(shape.rect, pixelsPerPoint));
            break;
        case UIBezierPath::ShapeKind::Arc: {
            // The arc is stored as the rect of its circle: the centre is the rect's middle and the
            // radius half its width.
            ArcSegment arc { { CGRectGetMidX(shape.rect), CGRectGetMidY(shape.rect) }, shape.rect.size.width / 2,
                shape.startAngle, arcSweep(shape.startAngle, shape.endAngle, shape.clockwise) };
            arcs.push_back(arc);
            Outline outline;
            // Filling closes the arc with a straight line between its ends, so it covers the part
            // of the circle cut off by that line, not a wedge to the centre.
            appendArc(outline, arc.centre, arc.radius, arc.radius, arc.start, arc.sweep, pixelsPerPoint);
            outlines.push_back(outline);
            break;
        }
        }
    }
    for (auto& outline : path.outlines())
        outlines.push_back(outline);
    // Shapes and free outlines are filled in one go, so the fill rule works across all of them and
    // one can cut a hole in another.
    auto fill = layer.effectiveFillColor();
    if (fill && fill->alpha() > 0)
        fillIn(outlines, toDevice, paintOf(*fill, opacity),
            layer.fillRule == kCAFillRuleEvenOdd ? FillRule::EvenOdd : FillRule::NonZero);

    if (!layer.strokeColor || layer.strokeColor->alpha() <= 0 || layer.lineWidth <= 0)
        return;
    double from = std::clamp(layer.strokeStart, 0.0, 1.0);
    double to = std::clamp(layer.strokeEnd, 0.0, 1.0);
    if (to <= from)
        return;
    auto paint = paintOf(*layer.strokeColor, opacity);
    std::vector<Outline> strokes;
    // An arc alone (a progress ring) strokes the part between strokeStart and strokeEnd; other shapes whole.
    if (path.shapes().size() == 1 && !arcs.empty() && path.outlines().empty()) {
        auto arc = arcs.front();
        // The start has to move before the sweep is shortened, as it needs the full sweep. A whole
        // turn from -pi / 2 with strokeStart 0.25 and strokeEnd 0.75 starts at 0 and sweeps pi.
        arc.start += arc.sweep * from;
        arc.sweep *= to - from;
        strokes.push_back(strokedArc(arc, layer.lineWidth, pixelsPerPoint));
        fillIn(strokes, toDevice, paint);
        return;
    }
    for (auto& shape : path.shapes()) {
        if (shape.kind == UIBezierPath::ShapeKind::Arc) {
            strokes.push_back(
                strokedArc({ { CGRectGetMidX(shape.rect), CGRectGetMidY(shape.rect) }, shape.rect.size.width / 2,
                               shape.startAngle, arcSweep(shape.startAngle, shape.endAngle, shape.clockwise) },
                    layer.lineWidth, pixelsPerPoint));
            continue;
        }
        double half = layer.lineWidth / 2;
        double radius = shape.kind == UIBezierPath::ShapeKind::RoundedRect ? shape.cornerRadius : 0;
        if (shape.kind == UIBezierPath::ShapeKind::Oval) {
            // Each closed shape is stroked by a fill of its own: under EvenOdd, the bands of two
            // overlapping shapes in one fill would cancel where they cross.
            fillIn({ ellipse(CGRectInset(shape.rect, -half, -half), pixelsPerPoint),
                       ellipse(CGRectInset(shape.rect, half, half), pixelsPerPoint) },
                toDevice, paint, FillRule::EvenOdd);
            continue;
        }
        // The stroke straddles the edge, half outside and half inside, and the radii follow: a
        // corner of 5 with a line of 4 has 7 outside and 3 inside. A plain Rect starts from 0, so
        // its outer corners come out rounded by half the line width.
        fillIn({ roundedRect(CGRectInset(shape.rect, -half, -half), radius + half, pixelsPerPoint),
                   roundedRect(CGRectInset(shape.rect, half, half), std::max(0.0, radius - half), pixelsPerPoint) },
            toDevice, paint, FillRule::EvenOdd);
    }
    for (auto& outline : path.outlines()) {
        // Strokes between neighbouring points only. The last point is not joined to the first, so
        // an outline meant to be closed has to repeat its first point.
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            auto segment = strokedSegment(outline[i], outline[i + 1], layer.lineWidth);
            if (!segment.empty())
                strokes.push_back(segment);
        }
    }
    if (!strokes.empty())
        fillIn(strokes, toDevice, paint);
}

namespace {

    // A disabled button that was given no picture of its own for the state shows its normal one drawn lighter, as the
    // platform draws it, so that a person sees it will not answer.
    bool isDimmedWhenDisabled(const UIButton& button, Ref<UIImage> (UIButton::*pictureForState)(UIControlState) const)
    {
        // The member pointer lets one test serve both the image and the background image. It holds
        // when the current state's picture is the very one for Normal; a button with no picture
        // gives false.
        if (button.isEnabled() || !button.adjustsImageWhenDisabled)
            return false;
        auto shown = (button.*pictureForState)(button.state());
        return shown && shown == (button.*pictureForState)(UIControlState::Normal);
    }

}

// Finds where an image of that size goes in the bounds. The result may reach outside them, and
// nothing is clipped here.
CGRect rectForContentMode(UIViewContentMode mode, const CGRect& bounds, CGSize image)
{
    // An image without a size would mean dividing by zero below, so it simply gets the bounds.
    if (image.width <= 0 || image.height <= 0)
        return bounds;
    double x = bounds.origin.x;
    double y = bounds.origin.y;
    double w = bounds.size.width;
    double h = bounds.size.height;
    switch (mode) {
    case UIViewContentMode::ScaleToFill:
    case UIViewContentMode::Redraw:
        return bounds;
    case UIViewContentMode::ScaleAspectFit:
    case UIViewContentMode::ScaleAspectFill: {
        // Fit takes the smaller ratio and fill the larger. An image of 200 by 100 in bounds of 100
        // by 100 fits at 100 by 50, starting 25 down, and fills at 200 by 100, starting 50 to the
        // left of the bounds.
        double fit = mode == UIViewContentMode::ScaleAspectFit ? std::min(w / image.width, h / image.height)
                                                               : std::max(w / image.width, h / image.height);
        double width = image.width * fit;
        double height = image.height * fit;
        return CGRectMake(x + (w - width) / 2, y + (h - height) / 2, width, height);
    }
    default:
        break;
    }
    // The remaining modes keep the image's size. It starts centred both ways, and the switch below
    // changes only the direction its mode names, so Top stays centred across and Center passes
    // through unchanged.
    double left = x + (w - image.width) / 2;
    double top = y + (h - image.height) / 2;
    switch (mode) {
    case UIViewContentMode::Top:
        top = y;
        break;
    case UIViewContentMode::Bottom:
        top = y + h - image.height;
        break;
    case UIViewContentMode::Left:
        left = x;
        break;
    case UIViewContentMode::Right:
        left = x + w - image.width;
        break;
    case UIViewContentMode::TopLeft:
        left = x;
        top = y;
        break;
    case UIViewContentMode::TopRight:
        left = x + w - image.width;
        top = y;
        break;
    case UIViewContentMode::BottomLeft:
        left = x;
        top = y + h - image.height;
        break;
    case UIViewContentMode::BottomRight:
        left = x + w - image.width;
        top = y + h - image.height;
        break;
    default:
        break;
    }
    return CGRectMake(left, top, image.width, image.height);
}

// Draws what a view shows beyond its layer. The first class that matches decides, and then
// whatever the view draws itself is replayed on top.
void LayerPainter::paintViewContent(UIView& view, const CGAffineTransform& toDevice, float opacity)
{
    CGRect bounds = view.bounds();
    if (auto* imageView = dynamic_cast<UIImageView*>(&view)) {
        if (auto image = imageView->displayedImage()) {
            // A button's picture is painted by its image view, so the dimming for a disabled
            // button has to be found from here through the superview.
            auto* button = dynamic_cast<UIButton*>(view.superview().get());
            bool isButtonImage = button && button->imageView().get() == imageView;
            if (isButtonImage && isDimmedWhenDisabled(*button, &UIButton::imageForState))
                opacity *= disabledImageOpacity;
            paintImage(*image, rectForContentMode(view.contentMode, bounds, image->size()), toDevice, opacity);
        }
    } else if (auto* button = dynamic_cast<UIButton*>(&view)) {
        if (auto background = button->currentBackgroundImage()) {
            float dimmed = isDimmedWhenDisabled(*button, &UIButton::backgroundImageForState) ? disabledImageOpacity : 1;
            paintImage(*background, bounds, toDevice, opacity * dimmed);
        }
    } else if (auto* field = dynamic_cast<UITextField*>(&view)) {
        paintTextField(*field, toDevice, opacity);
    } else if (auto* textView = dynamic_cast<UITextView*>(&view)) {
        // The font and colour given are fallbacks for runs that set none.
        TextSource source(textView->attributedText(), textView->font(), textView->textColor());
        paintText(textView->currentLayout(), source, textView->textOrigin(), toDevice, opacity);
    } else if (auto* indicator = dynamic_cast<UIActivityIndicatorView*>(&view)) {
        paintActivityIndicator(*indicator, toDevice, opacity);
    } else if (auto* control = dynamic_cast<UISwitch*>(&view)) {
        paintSwitch(*control, toDevice, opacity);
    } else if (auto* pageControl = dynamic_cast<UIPageControl*>(&view)) {
        paintPageControl(*pageControl, toDevice, opacity);
    } else if (auto* toolbar = dynamic_cast<UIToolbar*>(&view)) {
        // The bar's frosted background: its tint, else the platform's light grey. Through a translucent bar what
        // lies under it shows only as soft patches of its colours, blurred and then veiled by the tint.
        auto colour = toolbar->barTintColor ? toolbar->barTintColor : UIColor::colorWithRed(0.97, 0.97, 0.97, 1);
        if (toolbar->translucent) {
            constexpr double frostRadius = 10; // Points.
            // The blur works on what is already on the canvas, so it must come before the tint and
            // relies on the views beneath having been painted earlier.
            _canvas.blur(CGRectApplyAffineTransform(bounds, toDevice),
                static_cast<int>(std::lround(frostRadius * scaleOf(toDevice))));
            // An opaque tint becomes 0.85, letting 15 percent of the blurred patches through.
            colour = colour->colorWithAlphaComponent(colour->alpha() * 0.85);
        } else {
            colour = colour->colorWithAlphaComponent(1);
        }
        paintColour(colour, { roundedRect(bounds, 0, scaleOf(toDevice)) }, bounds, toDevice, opacity);
    }
    // A fresh draw pass, as the screen draws a view anew before showing it: a label resized since its last pass
    // would otherwise show its old rect.
    view.setNeedsDisplay();
    auto context = view.displayIfNeeded();
    if (context && !context->commands().empty())
        paintCommands(view, *context, toDevice, opacity);
}

// Replays the drawing a view recorded, in order. Arcs and lines are gathered until a command
// paints them.
void LayerPainter::paintCommands(
    UIView& view, const CGContext& context, const CGAffineTransform& toDevice, float opacity)
{
    double pixelsPerPoint = scaleOf(toDevice);
    std::vector<ArcSegment> path;
    // The straight lines of the path: each run of points from a move-to.
    std::vector<std::vector<CGPoint>> lines;
    for (auto& command : context.commands()) {
        switch (command.kind) {
        // Nothing to do: each painting command carries the colours and the line width it uses.
        case CGDrawCommand::Kind::SetFillColor:
        case CGDrawCommand::Kind::SetStrokeColor:
        case CGDrawCommand::Kind::SetLineWidth:
            break;
        case CGDrawCommand::Kind::FillRect:
            paintColour(
                command.fillColor, { roundedRect(command.rect, 0, pixelsPerPoint) }, command.rect, toDevice, opacity);
            break;
        case CGDrawCommand::Kind::StrokeRect:
            if (command.strokeColor) {
                double half = command.lineWidth / 2;
                fillIn({ roundedRect(CGRectInset(command.rect, -half, -half), 0, pixelsPerPoint),
                           roundedRect(CGRectInset(command.rect, half, half), 0, pixelsPerPoint) },
                    toDevice, paintOf(*command.strokeColor, opacity), FillRule::EvenOdd);
            }
            break;
        case CGDrawCommand::Kind::FillEllipse:
            if (command.fillColor)
                fillIn({ ellipse(command.rect, pixelsPerPoint) }, toDevice, paintOf(*command.fillColor, opacity));
            break;
        case CGDrawCommand::Kind::StrokeEllipse:
            if (command.strokeColor) {
                double half = command.lineWidth / 2;
                fillIn({ ellipse(CGRectInset(command.rect, -half, -half), pixelsPerPoint),
                           ellipse(CGRectInset(command.rect, half, half), pixelsPerPoint) },
                    toDevice, paintOf(*command.strokeColor, opacity), FillRule::EvenOdd);
            }
            break;
        case CGDrawCommand::Kind::MoveToPoint:
            lines.push_back({ command.center });
            break;
        case CGDrawCommand::Kind::AddLineToPoint:
            // A line with no move before it starts a run at its point. A run of one point has no
            // segment and strokes nothing.
            if (lines.empty())
                lines.push_back({ command.center });
            else
                lines.back().push_back(command.center);
            break;
        case CGDrawCommand::Kind::AddArc:
            path.push_back({ command.center, command.radius, command.startAngle,
                arcSweep(command.startAngle, command.endAngle, command.clockwise) });
            break;
        case CGDrawCommand::Kind::StrokePath:
            if (command.strokeColor) {
                std::vector<Outline> bands;
                // Arcs and line segments go into one list of bands and are painted by a single
                // fill.
                for (auto& arc : path)
                    bands.push_back(strokedArc(arc, command.lineWidth, pixelsPerPoint));
                for (auto& line : lines)
                    for (size_t i = 1; i < line.size(); ++i)
                        bands.push_back(strokedSegment(line[i - 1], line[i], command.lineWidth));
                fillIn(bands, toDevice, paintOf(*command.strokeColor, opacity));
            }
            path.clear();
            lines.clear();
            break;
        case CGDrawCommand::Kind::FillPath:
            if (command.fillColor) {
                std::vector<Outline> outlines;
                // Straight-sided shapes come with the fill command as points; arcs come from the
                // ones gathered so far.
                if (!command.points.empty())
                    outlines.push_back(command.points);
                for (auto& arc : path) {
                    Outline outline;
                    appendArc(outline, arc.centre, arc.radius, arc.radius, arc.start, arc.sweep, pixelsPerPoint);
                    outlines.push_back(outline);
                }
                fillIn(outlines, toDevice, paintOf(*command.fillColor, opacity));
            }
            path.clear();
            break;
        case CGDrawCommand::Kind::DrawImage:
            if (command.image)
                paintImage(*command.image, command.rect, toDevice, opacity);
            break;
        case CGDrawCommand::Kind::DrawText:
            // A label's own text goes through its laid-out lines; a subclass that draws its text itself, in a font
            // of its own, is drawn as it recorded it (a label's font would cut a text measured in another).
            if (auto* label = dynamic_cast<UILabel*>(&view);
                label && command.text == label->text() && command.font && *command.font == *label->displayedFont()) {
                paintLabelText(*label, command.rect, toDevice, opacity);
            } else {
                TextLayout::Options options;
                options.width = command.rect.size.width;
                options.height = command.rect.size.height;
                TextLayout layout(command.text, command.font, options);
                // Recorded text has no attributes, so its font and colour come entirely from the
                // command.
                paintText(layout, TextSource(NSAttributedString::create(command.text), command.font, command.fillColor),
                    command.rect.origin, toDevice, opacity);
            }
            break;
        }
    }
}

void LayerPainter::paintTextLayer(CATextLayer& layer, const CGAffineTransform& toDevice, float opacity)
{
    if (layer.string.empty())
        return;
    TextLayout::Options options;
    options.width = layer.bounds.size.width;
    options.height = layer.bounds.size.height;
    const auto& mode = layer.alignmentMode;
    // Any mode other than these three, an unset one included, is laid out from the left.
    options.alignment = mode == kCAAlignmentCenter ? NSTextAlignment::Center
        : mode == kCAAlignmentRight                ? NSTextAlignment::Right
        : mode == kCAAlignmentJustified            ? NSTextAlignment::Justified
                                                   : NSTextAlignment::Left;
    auto font = UIFont::systemFontOfSize(layer.fontSize);
    TextLayout layout(layer.string, font, options);
    // The text starts at the top of the layer, as the platform draws it.
    paintText(layout, TextSource(NSAttributedString::create(layer.string), font, layer.effectiveForegroundColor()),
        layer.bounds.origin, toDevice, opacity);
}

void LayerPainter::paintLabelText(UILabel& label, const CGRect& rect, const CGAffineTransform& toDevice, float opacity)
{
    // The label's own layout is used, so the lines break and truncate just as the label measured
    // them.
    auto layout = label.layoutInBounds();
    TextSource source;
    source.text = label.attributedText();
    source.defaultFont = label.font();
    source.defaultColour = label.textColor();
    // The two fonts differ when the label shows its text in another font than the one set;
    // TextSource::lookAt then swaps one for the other.
    source.fontShownFor = label.font();
    source.shownFont = label.displayedFont();
    if (label.highlighted && label.highlightedTextColor)
        source.overridingColour = label.highlightedTextColor;
    // The label centres its text vertically in the rect it draws in.
    double top = rect.origin.y + (rect.size.height - std::ceil(layout.size().height)) / 2;
    // The height is rounded up before centring: in a rect 40 high, text of 19.2 counts as 20 and
    // starts 10 down. Text taller than the rect sticks out equally above and below.
    paintText(layout, source, CGPointMake(rect.origin.x, top), toDevice, opacity);
}

// Draws the border or background first, then one line of text: the placeholder, the bullets or the
// text itself.
void LayerPainter::paintTextField(UITextField& field, const CGAffineTransform& toDevice, float opacity)
{
    CGRect bounds = field.bounds();
    double pixelsPerPoint = scaleOf(toDevice);
    switch (field.borderStyle) {
    case UITextBorderStyle::None:
        // A background image is drawn for this style alone. A disabled field uses its disabled
        // background if it has one, else the ordinary one.
        if (auto background
            = field.isEnabled() || !field.disabledBackground ? field.background : field.disabledBackground)
            paintImage(*background, bounds, toDevice, opacity);
        break;
    case UITextBorderStyle::Line:
        fillIn({ roundedRect(bounds, 0, pixelsPerPoint), roundedRect(CGRectInset(bounds, 1, 1), 0, pixelsPerPoint) },
            toDevice, { 0, 0, 0, opacity }, FillRule::EvenOdd);
        break;
    case UITextBorderStyle::Bezel:
    case UITextBorderStyle::RoundedRect: {
        // Bezel and RoundedRect share a white face with a light grey edge half a point wide; they
        // differ only in the corner radius.
        double radius = field.borderStyle == UITextBorderStyle::RoundedRect ? 5 : 0;
        fillIn({ roundedRect(bounds, radius, pixelsPerPoint) }, toDevice, { 1, 1, 1, opacity });
        fillIn({ roundedRect(bounds, radius, pixelsPerPoint),
                   roundedRect(CGRectInset(bounds, 0.5, 0.5), std::max(0.0, radius - 0.5), pixelsPerPoint) },
            toDevice, { 0.8f, 0.8f, 0.8f, opacity }, FillRule::EvenOdd);
        break;
    }
    }

    CGRect rect = field.textRectForBounds(bounds);
    TextSource source(nullptr, field.font(), field.textColor());
    // The placeholder's grey is a default, so a placeholder with a colour of its own keeps it.
    if (field.text().empty()) {
        source.text = field.attributedPlaceholder();
        source.defaultColour = UIColor::colorWithWhite(0.7, 1);
    } else if (field.displayedText() != field.text()) {
        // Secure entry shows a bullet for each character.
        source.text = NSAttributedString::create(field.displayedText());
    } else {
        source.text = field.attributedText();
    }
    // Covers an empty field without a placeholder as well as one whose placeholder is empty.
    if (!source.text || !source.text->length())
        return;
    TextLayout::Options options;
    options.width = rect.size.width;
    options.numberOfLines = 1;
    options.lineBreakMode = NSLineBreakMode::ByTruncatingTail;
    options.overrideLineBreakMode = true;
    options.alignment = field.textAlignment;
    options.defaultFont = field.font();
    // Typed into and longer than its box, the field shows the end being typed, its beginning run out of the box's
    // left edge and cut there, never its tail truncated away from the caret.
    double scrolled = field.textScrollOffset();
    // With a box of 100 and an offset of 30, the line is laid out 130 wide and drawn 30 further
    // left, so its last 100 points fall in the box. Left alignment keeps that offset the only
    // shift.
    if (scrolled > 0) {
        options.width = rect.size.width + scrolled;
        options.lineBreakMode = NSLineBreakMode::ByClipping;
        options.alignment = NSTextAlignment::Left;
    }
    TextLayout layout(*source.text, options);
    double top = rect.origin.y + (rect.size.height - layout.size().height) / 2;
    if (scrolled <= 0) {
        paintText(layout, source, CGPointMake(rect.origin.x, top), toDevice, opacity);
        return;
    }
    // The part run out to the left would otherwise be painted over whatever stands beside the box.
    _canvas.save();
    _canvas.clip({ transformed(roundedRect(rect, 0, pixelsPerPoint), toDevice) });
    paintText(layout, source, CGPointMake(rect.origin.x - scrolled, top), toDevice, opacity);
    _canvas.restore();
}

void LayerPainter::paintActivityIndicator(
    UIActivityIndicatorView& indicator, const CGAffineTransform& toDevice, float opacity)
{
    if (!indicator.isAnimating() && indicator.hidesWhenStopped())
        return;
    CGRect bounds = indicator.bounds();
    Ref<UIColor> colour = indicator.color;
    if (!colour)
        colour = indicator.activityIndicatorViewStyle() == UIActivityIndicatorViewStyle::Gray ? UIColor::grayColor()
                                                                                              : UIColor::whiteColor();
    CGPoint centre { CGRectGetMidX(bounds), CGRectGetMidY(bounds) };
    double radius = std::min(bounds.size.width, bounds.size.height) / 2;
    constexpr int spokes = 12;
    for (int i = 0; i < spokes; ++i) {
        // The first spoke points straight up and the rest follow clockwise, 30 degrees apart.
        double angle = twoPi * i / spokes - std::numbers::pi / 2;
        CGPoint inner { centre.x + radius * 0.45 * std::cos(angle), centre.y + radius * 0.45 * std::sin(angle) };
        CGPoint outer { centre.x + radius * 0.95 * std::cos(angle), centre.y + radius * 0.95 * std::sin(angle) };
        auto spoke = strokedSegment(inner, outer, std::max(1.0, radius * 0.18));
        // Spokes fade in the order they are drawn: the first has the full opacity, the seventh
        // 0.625 of it and the last about 0.31.
        auto paint = paintOf(*colour, opacity * static_cast<float>(0.25 + 0.75 * (spokes - i) / spokes));
        fillIn({ spoke }, toDevice, paint);
    }
}

void LayerPainter::paintSwitch(UISwitch& control, const CGAffineTransform& toDevice, float opacity)
{
    CGRect bounds = control.bounds();
    double pixelsPerPoint = scaleOf(toDevice);
    // Half the height as radius makes both ends of the track round.
    double radius = bounds.size.height / 2;
    if (control.isOn()) {
        auto tint = control.onTintColor ? control.onTintColor : UIColor::colorWithRed(0.3, 0.85, 0.39, 1);
        paintColour(tint, { roundedRect(bounds, radius, pixelsPerPoint) }, bounds, toDevice, opacity);
    } else {
        fillIn({ roundedRect(bounds, radius, pixelsPerPoint),
                   roundedRect(CGRectInset(bounds, 1.5, 1.5), radius - 1.5, pixelsPerPoint) },
            toDevice, { 0.9f, 0.9f, 0.9f, opacity }, FillRule::EvenOdd);
    }
    // The knob keeps 2 points of track around it. In bounds of 51 by 31 it is 27 across and starts
    // at 22 when on and at 2 when off.
    double knob = bounds.size.height - 4;
    double x = control.isOn() ? CGRectGetMaxX(bounds) - 2 - knob : bounds.origin.x + 2;
    CGRect knobRect = CGRectMake(x, bounds.origin.y + 2, knob, knob);
    // A faint dark disc half a point larger, drawn before the knob, leaves just a thin rim visible
    // around it.
    fillIn({ ellipse(CGRectInset(knobRect, -0.5, -0.5), pixelsPerPoint) }, toDevice, { 0, 0, 0, 0.15f * opacity });
    auto thumb = control.thumbTintColor ? control.thumbTintColor : UIColor::whiteColor();
    fillIn({ ellipse(knobRect, pixelsPerPoint) }, toDevice, paintOf(*thumb, opacity));
}

void LayerPainter::paintPageControl(UIPageControl& control, const CGAffineTransform& toDevice, float opacity)
{
    if (!control.showsIndicators())
        return;
    CGRect bounds = control.bounds();
    constexpr double dot = 7;
    constexpr double pitch = 16;
    long count = control.numberOfPages();
    // The row is centred by its full width, from the first dot's left edge to the last one's
    // right. Three pages take 2 * 16 + 7 = 39 points, so in bounds 320 wide they start at 140.5.
    double left = CGRectGetMidX(bounds) - (pitch * (count - 1) + dot) / 2;
    double top = CGRectGetMidY(bounds) - dot / 2;
    auto others = control.pageIndicatorTintColor ? control.pageIndicatorTintColor : UIColor::colorWithWhite(1, 0.35);
    auto current
        = control.currentPageIndicatorTintColor ? control.currentPageIndicatorTintColor : UIColor::whiteColor();
    for (long page = 0; page < count; ++page) {
        auto& colour = page == control.currentPage() ? current : others;
        fillIn({ ellipse(CGRectMake(left + page * pitch, top, dot, dot), scaleOf(toDevice)) }, toDevice,
            paintOf(*colour, opacity));
    }
}

// Draws one character from its coverage mask, with x and the baseline in points. The mask is made
// for the size in pixels, so a 17-point font at 3 pixels per point asks for 51.
void LayerPainter::paintGlyph(char32_t character, const UIFont& font, double x, double baseline, double advance,
    const Paint& paint, const CGAffineTransform& toDevice)
{
    double pixelsPerPoint = scaleOf(toDevice);
    auto* glyph = GlyphCache::shared().glyph(character, font.pointSize() * pixelsPerPoint, styleOf(font));
    // A character the font cannot give, or one without ink, paints nothing.
    if (!glyph || glyph->coverage.empty())
        return;
    // The font's own design is centred in the advance the metrics give, so drawing and measuring agree.
    double pen = x + (advance - glyph->advance / pixelsPerPoint) / 2;
    // Upright text at an even scale needs no resampling: its mask is copied pixel for pixel at
    // whole positions, which keeps it sharp.
    if (keepsAxes(toDevice) && toDevice.a > 0 && std::abs(toDevice.a - toDevice.d) < 1e-9) {
        CGPoint device = CGPointApplyAffineTransform(CGPointMake(pen, baseline), toDevice);
        // The mask's top counts upwards from the baseline while rows grow downwards, so it is
        // subtracted: with the baseline on row 100 and a top of 12, the mask starts on row 88.
        int left = static_cast<int>(std::lround(device.x)) + glyph->left;
        int top = static_cast<int>(std::lround(device.y)) - glyph->top;
        _canvas.drawCoverage(glyph->coverage.data(), glyph->width, glyph->height, glyph->width, left, top, paint);
        return;
    }
    // For turned, mirrored or unevenly scaled text the mask is first shrunk back to points, a
    // 30-pixel mask at 2 pixels per point becoming 15 wide, and then goes through the same
    // transform as everything else.
    auto maskToPoints = then(CGAffineTransformMakeScale(1 / pixelsPerPoint, 1 / pixelsPerPoint),
        CGAffineTransformMakeTranslation(pen + glyph->left / pixelsPerPoint, baseline - glyph->top / pixelsPerPoint));
    _canvas.drawCoverage(
        glyph->coverage.data(), glyph->width, glyph->height, glyph->width, then(maskToPoints, toDevice), paint);
}

// Draws a finished layout with its top left at the origin. The source must hold the text the
// layout was made from, since glyphs refer to it by index.
void LayerPainter::paintText(const TextLayout& layout, const TextSource& source, CGPoint origin,
    const CGAffineTransform& toDevice, float opacity)
{
    if (!_paintsTexts)
        return;
    // Lives on after the call, so the reference below always has a string to refer to when there
    // is no text.
    static const std::u16string none;
    const std::u16string& units = source.text ? source.text->utf16() : none;
    std::u16string plain;
    CGRect visible = _canvas.clipBounds();
    CharacterLook look;
    // An empty range contains no index, so the first glyph is sure to read its look and set the
    // paint.
    NSRange lookRange { 0, 0 };
    Paint paint;
    for (auto& line : layout.lines()) {
        CGRect box = CGRectOffset(line.rect, origin.x, origin.y);
        // Glyphs overhang their line box a little (italics, emboldening).
        if (!CGRectIntersectsRect(
                CGRectApplyAffineTransform(CGRectInset(box, -box.size.height, -box.size.height), toDevice), visible))
            continue;
        double baseline = origin.y + line.baseline;
        for (auto& glyph : line.glyphs) {
            // Runs of one look are read once, not for every glyph.
            if (glyph.range.location < lookRange.location || glyph.range.location >= NSMaxRange(lookRange)) {
                look = source.lookAt(glyph.range.location, &lookRange);
                paint = paintOf(*look.colour, opacity);
            }
            double x = origin.x + line.rect.origin.x + glyph.x;
            // The ellipsis of a truncated line is not in the text, so its character is given here;
            // the glyph's range still supplies the look.
            char32_t character = glyph.isEllipsis ? U'\u2026' : codePointAt(units, glyph.range.location);
            if (!isInvisibleCharacter(character))
                paintGlyph(character, *look.font, x, baseline, glyph.advance, paint, toDevice);
            double size = look.font->pointSize();
            // A sixteenth of the font size, but at least one device pixel: 32-point text gets 2
            // points, while 6-point text at one pixel per point gets 1 and not 0.375.
            double thickness = std::max(1 / scaleOf(toDevice), size / 16);
            // A line is drawn glyph by glyph over each advance, so the pieces meet into one and
            // can change colour with the run.
            auto rule = [&](double y, const Ref<UIColor>& colour) {
                auto rulePaint = colour ? paintOf(*colour, opacity) : paint;
                fillIn({ roundedRect(CGRectMake(x, y - thickness / 2, glyph.advance, thickness), 0, 1) }, toDevice,
                    rulePaint);
            };
            // Y grows downwards, so at 20 points the strikethrough lies 6 above the baseline and
            // the underline 2.4 below it.
            if (look.strikethrough)
                rule(baseline - size * 0.3, look.strikethroughColour);
            if (look.underline)
                rule(baseline + size * 0.12, look.underlineColour);
        }
    }
}

}
