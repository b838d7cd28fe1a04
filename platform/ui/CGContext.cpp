/*
 * Turns drawing calls into a list of commands instead of pixels. The CGContext functions build a
 * command or change the state, and both end in record(), which stamps the present colours and line
 * width on the command, so it can be read later without replaying those before it. One stack holds
 * the pushed contexts: UIRectFill and the image functions work on its top, while the CGContext
 * functions use the context passed in. An image has to be taken before the end call, which drops
 * the stack's hold on its context.
 */
#include "platform/ui/CGContext.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>
#include <utility>

TULO_REGISTER_CLASS(CGContext)

namespace {

// Built on first use and shared by the UIGraphics functions; an entry keeps its context alive
// until it is popped.
std::vector<CGContextRef>& contextStack()
{
    static std::vector<CGContextRef> stack;
    return stack;
}

std::string colorText(const Ref<UIColor>& color)
{
    if (!color)
        return "none";
    char buffer[96];
    // %g drops trailing zeros, so a half-transparent red reads "1 0 0 0.5".
    std::snprintf(buffer, sizeof buffer, "%g %g %g %g", color->red(), color->green(), color->blue(), color->alpha());
    return buffer;
}

CGDrawCommand commandOfKind(CGDrawCommand::Kind kind)
{
    CGDrawCommand command;
    command.kind = kind;
    return command;
}

CGDrawCommand commandWithRect(CGDrawCommand::Kind kind, const CGRect& rect)
{
    auto command = commandOfKind(kind);
    command.rect = rect;
    return command;
}

std::string number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}

std::string CGDrawCommand::description() const
{
    switch (kind) {
    case Kind::SetFillColor:
        return "setFillColor " + colorText(fillColor);
    case Kind::SetStrokeColor:
        return "setStrokeColor " + colorText(strokeColor);
    case Kind::SetLineWidth:
        return "setLineWidth " + number(lineWidth);
    case Kind::FillRect:
        return "fillRect " + NSStringFromCGRect(rect) + " fill " + colorText(fillColor);
    case Kind::StrokeRect:
        return "strokeRect " + NSStringFromCGRect(rect) + " stroke " + colorText(strokeColor);
    case Kind::FillEllipse:
        return "fillEllipse " + NSStringFromCGRect(rect) + " fill " + colorText(fillColor);
    case Kind::StrokeEllipse:
        return "strokeEllipse " + NSStringFromCGRect(rect) + " stroke " + colorText(strokeColor);
    case Kind::MoveToPoint:
        return "moveTo " + NSStringFromCGPoint(center);
    case Kind::AddLineToPoint:
        return "lineTo " + NSStringFromCGPoint(center);
    case Kind::AddArc:
        return "addArc " + NSStringFromCGPoint(center) + " r " + number(radius) + " from " + number(startAngle) + " to "
            + number(endAngle) + (clockwise ? " clockwise" : " anticlockwise");
    case Kind::StrokePath:
        return "strokePath stroke " + colorText(strokeColor) + " width " + number(lineWidth);
    case Kind::FillPath: {
        // Each corner ends in a space, so two corners read "fillPath {0, 0} {5, 0} fill ..." and a
        // command without corners reads "fillPath fill ...".
        std::string corners;
        for (auto& point : points)
            corners += NSStringFromCGPoint(point) + " ";
        return "fillPath " + corners + "fill " + colorText(fillColor);
    }
    case Kind::DrawImage:
        return "drawImage " + (image ? image->name() : std::string("-")) + " " + NSStringFromCGRect(rect);
    case Kind::DrawText:
        return "drawText \"" + text + "\" " + NSStringFromCGRect(rect);
    }
    // Reached only by a value outside the enum's names, as every case above returns.
    return "?";
}

// Black goes straight into the fields, so a new context starts with no command recorded.
CGContext::CGContext()
    : _fillColor(UIColor::blackColor())
    , _strokeColor(UIColor::blackColor())
{
}

std::vector<CGDrawCommand> CGContext::drawingCommands() const
{
    std::vector<CGDrawCommand> drawing;
    for (auto& command : _commands) {
        switch (command.kind) {
        case CGDrawCommand::Kind::SetFillColor:
        case CGDrawCommand::Kind::SetStrokeColor:
        case CGDrawCommand::Kind::SetLineWidth:
            break;
        // Path-building calls count as drawing too, as would a kind added to the enum later.
        default:
            drawing.push_back(command);
        }
    }
    return drawing;
}

// Overwrites the state the caller left in the command. With line width 3 in force, a StrokeRect
// built with the default width 1 is kept with 3.
void CGContext::record(CGDrawCommand command)
{
    // DrawText brings its own colour and keeps it; its stroke colour and line width are still
    // replaced.
    command.fillColor = command.kind == CGDrawCommand::Kind::DrawText ? command.fillColor : fillColor();
    command.strokeColor = strokeColor();
    command.lineWidth = _lineWidth;
    _commands.push_back(std::move(command));
}

void CGContext::setFillColor(const Ref<UIColor>& color)
{
    // The field changes before the recording because record() copies it: the other way round, the
    // SetFillColor command would carry the old colour. The two setters below rely on the same
    // order.
    _fillColor = color;
    record(commandOfKind(CGDrawCommand::Kind::SetFillColor));
}

void CGContext::setStrokeColor(const Ref<UIColor>& color)
{
    _strokeColor = color;
    record(commandOfKind(CGDrawCommand::Kind::SetStrokeColor));
}

void CGContext::setLineWidth(double width)
{
    _lineWidth = width;
    record(commandOfKind(CGDrawCommand::Kind::SetLineWidth));
}

CGContextRef UIGraphicsGetCurrentContext() { return contextStack().empty() ? nullptr : contextStack().back(); }

void UIGraphicsPushContext(const CGContextRef& context) { contextStack().push_back(context); }

// Takes off the top context of whichever kind, and does nothing on an empty stack. Pushes and pops
// must pair, or later drawing lands in the wrong context.
void UIGraphicsPopContext()
{
    if (!contextStack().empty())
        contextStack().pop_back();
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale)
{
    auto context = std::make_shared<CGContext>();
    context->isImageContext = true;
    context->imageSize = size;
    // Zero and negative scales both mean the screen's.
    context->imageScale = scale > 0 ? scale : UIScreen::mainScreen()->scale();
    context->imageOpaque = opaque;
    UIGraphicsPushContext(context);
}

Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext()
{
    auto context = UIGraphicsGetCurrentContext();
    if (!context || !context->isImageContext)
        return nullptr;
    // Passes the full list with its state changes and leaves the context current, so a later call
    // gives an image that has the further drawing as well.
    return UIImage::imageWithDrawRecord(context->imageSize, context->imageScale, context->commands());
}

void UIGraphicsEndImageContext()
{
    // A plain context pushed above the image context must be popped first: while it is on top,
    // this call changes nothing.
    auto context = UIGraphicsGetCurrentContext();
    if (context && context->isImageContext)
        UIGraphicsPopContext();
}

void CGContextSetFillColorWithColor(const CGContextRef& context, const Ref<UIColor>& color)
{
    if (context)
        context->setFillColor(color);
}

void CGContextSetStrokeColorWithColor(const CGContextRef& context, const Ref<UIColor>& color)
{
    if (context)
        context->setStrokeColor(color);
}

void CGContextSetRGBFillColor(const CGContextRef& context, double red, double green, double blue, double alpha)
{
    // The colour is made even for a null context; the null check is in the function called.
    CGContextSetFillColorWithColor(context, UIColor::colorWithRed(red, green, blue, alpha));
}

void CGContextSetLineWidth(const CGContextRef& context, double width)
{
    if (context)
        context->setLineWidth(width);
}

void CGContextFillRect(const CGContextRef& context, const CGRect& rect)
{
    if (context)
        context->record(commandWithRect(CGDrawCommand::Kind::FillRect, rect));
}

void CGContextStrokeRect(const CGContextRef& context, const CGRect& rect)
{
    if (context)
        context->record(commandWithRect(CGDrawCommand::Kind::StrokeRect, rect));
}

void CGContextFillEllipseInRect(const CGContextRef& context, const CGRect& rect)
{
    if (context)
        context->record(commandWithRect(CGDrawCommand::Kind::FillEllipse, rect));
}

void CGContextStrokeEllipseInRect(const CGContextRef& context, const CGRect& rect)
{
    if (context)
        context->record(commandWithRect(CGDrawCommand::Kind::StrokeEllipse, rect));
}

namespace {

// Points go into the command list one by one and no path is gathered in the context, so a reader
// has to join the moves, lines and arcs that come before a stroke or fill.
void recordPathPoint(const CGContextRef& context, CGDrawCommand::Kind kind, double x, double y)
{
    if (!context)
        return;
    auto command = commandOfKind(kind);
    command.center = { x, y };
    context->record(std::move(command));
}

}

void CGContextMoveToPoint(const CGContextRef& context, double x, double y)
{
    recordPathPoint(context, CGDrawCommand::Kind::MoveToPoint, x, y);
}

void CGContextAddLineToPoint(const CGContextRef& context, double x, double y)
{
    recordPathPoint(context, CGDrawCommand::Kind::AddLineToPoint, x, y);
}

void CGContextAddArc(
    const CGContextRef& context, double x, double y, double radius, double startAngle, double endAngle, int clockwise)
{
    if (!context)
        return;
    auto command = commandOfKind(CGDrawCommand::Kind::AddArc);
    command.center = { x, y };
    command.radius = radius;
    command.startAngle = startAngle;
    command.endAngle = endAngle;
    // Inverted: 0 is stored as true and any other value as false, so that the field tells the
    // direction seen on the screen.
    command.clockwise = clockwise == 0;
    context->record(std::move(command));
}

void CGContextStrokePath(const CGContextRef& context)
{
    // The colour and width that description() shows are those in force here, not when the points
    // were added: a width set to 4 after the lines still gives "width 4".
    if (context)
        context->record(commandOfKind(CGDrawCommand::Kind::StrokePath));
}

void CGContextFillPath(const CGContextRef& context)
{
    if (context)
        context->record(commandOfKind(CGDrawCommand::Kind::FillPath));
}

// With no current context the null check in CGContextFillRect makes this do nothing.
void UIRectFill(const CGRect& rect) { CGContextFillRect(UIGraphicsGetCurrentContext(), rect); }
