#include "platform/ui/UIBezierPath.h"

#include "platform/ui/CGContext.h"

void UIBezierPath::moveToPoint(CGPoint point)
{
    _outlines.push_back({ point });
    _isOutlineOpen = true;
}

void UIBezierPath::addLineToPoint(CGPoint point)
{
    // A line without a move starts at the origin, as a new path's current point is.
    if (!_isOutlineOpen) {
        _outlines.push_back({ CGPoint { 0, 0 } });
        _isOutlineOpen = true;
    }
    _outlines.back().push_back(point);
}

void UIBezierPath::closePath() { _isOutlineOpen = false; }

void UIBezierPath::fill() const
{
    auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return;
    for (auto& outline : _outlines) {
        CGDrawCommand command;
        command.kind = CGDrawCommand::Kind::FillPath;
        command.points = outline;
        context->record(std::move(command));
    }
}
