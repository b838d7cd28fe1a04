#pragma once

#include "platform/core/Forward.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayerRenderer.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CAGradientLayer;
class CAShapeLayer;
class CATextLayer;

// The renderer's painting of view trees into one picture, shared with the painters of what lies over the app's
// windows (the keyboard, the system alerts). Main thread only.
namespace LayerPainting {

CGAffineTransform then(const CGAffineTransform& first, const CGAffineTransform& second);
// From a layer's own coordinates (its bounds) to its superlayer's.
CGAffineTransform layerToSuperlayer(const CALayer& layer);
Outline transformed(const Outline& outline, const CGAffineTransform& transform);
// The rectangle with its corners rounded, clockwise on the screen from the top-left, in the rect's coordinates.
Outline roundedRect(const CGRect& rect, double radius, double pixelsPerPoint);

// How one character of a laid-out text looks.
struct CharacterLook {
    Ref<UIFont> font;
    Ref<UIColor> colour;
    long underline { 0 };
    Ref<UIColor> underlineColour;
    long strikethrough { 0 };
    Ref<UIColor> strikethroughColour;
};

struct TextSource {
    TextSource() = default;
    TextSource(Ref<NSAttributedString> text, Ref<UIFont> font, Ref<UIColor> colour)
        : text(std::move(text))
        , defaultFont(std::move(font))
        , defaultColour(std::move(colour))
    {
    }

    Ref<NSAttributedString> text;
    Ref<UIFont> defaultFont;
    Ref<UIColor> defaultColour;
    // A label shrinks its own font to fit: characters in that font show in the shrunk one.
    Ref<UIFont> fontShownFor;
    Ref<UIFont> shownFont;
    // A highlighted label shows every character in one colour.
    Ref<UIColor> overridingColour;

    // The look of the character at the index, and through `range` the characters that share it.
    CharacterLook lookAt(size_t index, NSRange* range) const;
};

class LayerPainter {
public:
    LayerPainter(Bitmap& target, double scale, LayerRenderer::Texts texts = LayerRenderer::Texts::Drawn,
        const std::vector<const UIView*>& leftOut = {})
        : _canvas(target)
        , _scale(scale)
        , _paintsTexts(texts == LayerRenderer::Texts::Drawn)
        , _leftOut(leftOut.begin(), leftOut.end())
    {
    }

    // Between pictures: drops the halved copies of decodes nobody keeps any more.
    static void forgetGoneHalvings();

    // `toDevice` takes the view's bounds coordinates to device pixels.
    void paintView(UIView& view, const CGAffineTransform& toDevice, float opacity);

    double scale() const { return _scale; }
    Canvas& canvas() { return _canvas; }
    void paintText(const TextLayout& layout, const TextSource& source, CGPoint origin,
        const CGAffineTransform& toDevice, float opacity);
    void fillIn(const std::vector<Outline>& outlines, const CGAffineTransform& toDevice, const Paint& paint,
        FillRule rule = FillRule::NonZero);

private:
    void paintLayer(CALayer& layer, UIView* view, const CGAffineTransform& toDevice, float opacity);
    void paintViewContent(UIView& view, const CGAffineTransform& toDevice, float opacity);
    void paintShape(CAShapeLayer& layer, const CGAffineTransform& toDevice, float opacity);
    // Bands of the colours blended top to bottom, fine enough that no step shows at scale 2.
    void paintGradient(CAGradientLayer& layer, const CGAffineTransform& toDevice, float opacity);
    void paintTextLayer(CATextLayer& layer, const CGAffineTransform& toDevice, float opacity);
    void paintCommands(UIView& view, const CGContext& context, const CGAffineTransform& toDevice, float opacity);
    void paintLabelText(UILabel& label, const CGRect& rect, const CGAffineTransform& toDevice, float opacity);
    void paintTextField(UITextField& field, const CGAffineTransform& toDevice, float opacity);
    void paintActivityIndicator(UIActivityIndicatorView& indicator, const CGAffineTransform& toDevice, float opacity);
    void paintSwitch(UISwitch& control, const CGAffineTransform& toDevice, float opacity);
    void paintPageControl(UIPageControl& control, const CGAffineTransform& toDevice, float opacity);
    void paintGlyph(char32_t character, const UIFont& font, double x, double baseline, double advance,
        const Paint& paint, const CGAffineTransform& toDevice);
    // The image stretched over the rect (its caps kept at their size).
    void paintImage(const UIImage& image, const CGRect& rect, const CGAffineTransform& toDevice, float opacity);
    void paintPicture(const Bitmap& picture, const CGRect& source, const CGRect& rect,
        const CGAffineTransform& toDevice, float opacity);
    void paintColour(const Ref<UIColor>& colour, const std::vector<Outline>& outlines, const CGRect& area,
        const CGAffineTransform& toDevice, float opacity);
    // Decoded pixels of an image, at the halving that suits `pixelsAcross` device pixels for its width.
    const Bitmap* picture(const UIImage& image, double pixelsAcross);

    Canvas _canvas;
    double _scale;
    bool _paintsTexts;
    // Decoded pixels by image, for the one picture.
    std::map<const void*, std::shared_ptr<const Bitmap>> _pictures;
    std::vector<Ref<const UIImage>> _images;
    // Views being painted now: a snapshot of a view that holds the snapshot is not painted into itself.
    std::set<const UIView*> _painting;
    // Views not painted at all, with what they hold.
    std::set<const UIView*> _leftOut;
};

}
