/*
 * Keeps one label per segment in _segments, in order from left to right, beside the index of the
 * selected one. Inserting, removing and selecting keep that index in range or at noSegment. Layout
 * and hit testing divide the bounds by the same segment width, so a touch picks the label drawn
 * under it. A touch that ends inside is turned into an index, stored, and only then announced with
 * ValueChanged, so handlers read the new selection.
 */
#include "platform/ui/UISegmentedControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UISegmentedControl)

void UISegmentedControl::initWithItems(const std::vector<std::string>& titles)
{
    initWithFrame(CGRectZero);
    for (auto& title : titles)
        insertSegmentWithTitle(title, numberOfSegments());
}

void UISegmentedControl::insertSegmentWithTitle(const std::string& title, long index, bool)
{
    index = std::clamp(index, 0L, numberOfSegments());
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    // A label that took touches would be hit in place of the control, which does the tracking.
    label->userInteractionEnabled = false;
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextAlignment(NSTextAlignment::Center);
    label->setText(title);
    _segments.insert(_segments.begin() + index, label);
    insertSubview(label, index);
    // With segment 1 selected, inserting at 0 or 1 moves the index to 2, which is the same segment
    // as before. noSegment lies below every clamped index and so stays as it is.
    if (_selectedSegmentIndex >= index)
        ++_selectedSegmentIndex;
    setNeedsLayout();
}

void UISegmentedControl::removeSegmentAtIndex(long index, bool)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    _segments[index]->removeFromSuperview();
    _segments.erase(_segments.begin() + index);
    if (_selectedSegmentIndex == index)
        _selectedSegmentIndex = noSegment;
    else if (_selectedSegmentIndex > index)
        --_selectedSegmentIndex;
    setNeedsLayout();
}

void UISegmentedControl::removeAllSegments()
{
    for (auto& segment : _segments)
        segment->removeFromSuperview();
    _segments.clear();
    _selectedSegmentIndex = noSegment;
}

void UISegmentedControl::setTitle(const std::string& title, long index)
{
    if (index >= 0 && index < numberOfSegments())
        _segments[index]->setText(title);
}

std::string UISegmentedControl::titleForSegmentAtIndex(long index) const
{
    if (index < 0 || index >= numberOfSegments())
        return {};
    return _segments[index]->text();
}

void UISegmentedControl::setSelectedSegmentIndex(long index)
{
    _selectedSegmentIndex = (index >= 0 && index < numberOfSegments()) ? index : noSegment;
}

long UISegmentedControl::segmentIndexAtPoint(CGPoint point) const
{
    auto bounds = this->bounds();
    if (_segments.empty() || bounds.size.width <= 0 || !CGRectContainsPoint(bounds, point))
        return noSegment;
    auto segmentWidth = bounds.size.width / numberOfSegments();
    // With three segments over a width of 300, x = 150 gives 150 / 100, floored to 1.
    auto index = static_cast<long>(std::floor((point.x - bounds.origin.x) / segmentWidth));
    // Rounding near the right edge could give an index one past the last, which the clamp takes
    // back.
    return std::clamp(index, 0L, numberOfSegments() - 1);
}

void UISegmentedControl::layoutSubviews()
{
    UIControl::layoutSubviews();
    if (_segments.empty())
        return;
    auto bounds = this->bounds();
    auto segmentWidth = bounds.size.width / numberOfSegments();
    for (size_t index = 0; index < _segments.size(); ++index) {
        _segments[index]->setFrame(CGRectMake(bounds.origin.x + segmentWidth * static_cast<CGFloat>(index),
            bounds.origin.y, segmentWidth, bounds.size.height));
    }
}

void UISegmentedControl::endTrackingWithTouch(UITouch* touch, const UIEvent* event)
{
    UIControl::endTrackingWithTouch(touch, event);
    if (!touch || !isTouchInside())
        return;
    auto index = segmentIndexAtPoint(touch->locationInView(self<UIView>()));
    if (index == noSegment || index == _selectedSegmentIndex)
        return;
    _selectedSegmentIndex = index;
    sendActionsForControlEvents(UIControlEvents::ValueChanged);
}
