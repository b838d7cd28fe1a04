#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

// One call a view made while it drew, with the context's state at that moment. Nothing is painted headless:
// the draw pass records what would have been painted, in order, for tests and the UI driver to read.
struct CGDrawCommand {
    enum class Kind {
        SetFillColor,
        SetStrokeColor,
        SetLineWidth,
        FillRect,
        StrokeRect,
        FillEllipse,
        StrokeEllipse,
        AddArc,
        MoveToPoint,
        AddLineToPoint,
        StrokePath,
        FillPath,
        DrawImage,
        DrawText,
    };

    Kind kind { Kind::FillRect };
    // FillRect, StrokeRect, FillEllipse; the rect DrawImage fills (at the image's own size for a point) and the
    // rect DrawText lays its text out in.
    CGRect rect;
    // MoveToPoint and AddLineToPoint: the point, in `center`.
    // AddArc: the centre, the radius and the angles in radians (0 at three o'clock); clockwise as the eye sees
    // it on the screen.
    CGPoint center;
    double radius { 0 };
    double startAngle { 0 };
    double endAngle { 0 };
    bool clockwise { false };
    Ref<UIImage> image;
    // FillPath of a path's straight outline: its corners in order (empty for a path built by the functions below).
    std::vector<CGPoint> points;
    std::string text;
    Ref<UIFont> font;
    // The state in force: the colour set for fills and for strokes, the line width; or the colour SetFillColor,
    // SetStrokeColor and DrawText set or use.
    Ref<UIColor> fillColor;
    Ref<UIColor> strokeColor;
    double lineWidth { 1 };

    // A short line for failure messages: "fillRect {{0, 0}, {50, 10}} fill 1 0 0 1".
    std::string description() const;
};

// A recording graphics context: the current one while a view draws (UIView::drawRect), and any a caller makes
// for itself. Main thread only.
class CGContext final : public NSObject {
    TULO_OBJECT(CGContext, NSObject)
public:
    CGContext();

    const std::vector<CGDrawCommand>& commands() const { return _commands; }
    // The drawing calls alone, the state changes left out.
    std::vector<CGDrawCommand> drawingCommands() const;

    const Ref<UIColor>& fillColor() const { return _fillColor; }
    const Ref<UIColor>& strokeColor() const { return _strokeColor; }
    double lineWidth() const { return _lineWidth; }

    // For the drawing functions below.
    void record(CGDrawCommand command);
    void setFillColor(const Ref<UIColor>& color);
    void setStrokeColor(const Ref<UIColor>& color);
    void setLineWidth(double width);

    // Set for the context of UIGraphicsBeginImageContextWithOptions: the image's size in points and its scale.
    bool isImageContext { false };
    CGSize imageSize;
    double imageScale { 1 };
    bool imageOpaque { false };

private:
    std::vector<CGDrawCommand> _commands;
    // Black until set, as on the platform.
    Ref<UIColor> _fillColor;
    Ref<UIColor> _strokeColor;
    double _lineWidth { 1 };
};

using CGContextRef = Ref<CGContext>;

// The context that drawing goes to now: the innermost pushed one; nullptr outside a draw pass.
CGContextRef UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(const CGContextRef& context);
void UIGraphicsPopContext();

// An image context of the size in points at the scale (0: the screen's), made the current context until
// UIGraphicsEndImageContext. What is drawn into it is kept as the image's draw record.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale);
// An image of the current image context's size and scale holding what was drawn into it so far; nullptr when the
// current context is no image context.
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Ends the current image context; nothing when the current context is none.
void UIGraphicsEndImageContext();

// The platform's drawing functions. A null context records nothing.
void CGContextSetFillColorWithColor(const CGContextRef& context, const Ref<UIColor>& color);
void CGContextSetStrokeColorWithColor(const CGContextRef& context, const Ref<UIColor>& color);
void CGContextSetRGBFillColor(const CGContextRef& context, double red, double green, double blue, double alpha);
void CGContextSetLineWidth(const CGContextRef& context, double width);
void CGContextFillRect(const CGContextRef& context, const CGRect& rect);
void CGContextStrokeRect(const CGContextRef& context, const CGRect& rect);
void CGContextFillEllipseInRect(const CGContextRef& context, const CGRect& rect);
void CGContextStrokeEllipseInRect(const CGContextRef& context, const CGRect& rect);
// Path points, stroked or filled by the calls below.
void CGContextMoveToPoint(const CGContextRef& context, double x, double y);
void CGContextAddLineToPoint(const CGContextRef& context, double x, double y);
// `clockwise` as Core Graphics counts it in the flipped coordinates of a view: 0 draws clockwise on the screen.
void CGContextAddArc(
    const CGContextRef& context, double x, double y, double radius, double startAngle, double endAngle, int clockwise);
void CGContextStrokePath(const CGContextRef& context);
void CGContextFillPath(const CGContextRef& context);
// Fills the rect with the current fill colour of the current context.
void UIRectFill(const CGRect& rect);
