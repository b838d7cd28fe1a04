/*
 * Keeps a page count and a current page inside it, and turns a tap into a step of one page. Both
 * the count setter and the tap go through setCurrentPage, whose clamp holds the range.
 */
#include "platform/ui/UIPageControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UITouch.h"

#include <algorithm>

TULO_REGISTER_CLASS(UIPageControl)

void UIPageControl::setNumberOfPages(long numberOfPages)
{
    _numberOfPages = std::max(0L, numberOfPages);
    // Clamps again: on page 2 of 3 pages, a new count of 2 moves to page 1.
    setCurrentPage(_currentPage);
}

void UIPageControl::setCurrentPage(long currentPage)
{
    // The inner max keeps the upper bound at 0 with no pages, as std::clamp needs bounds in order.
    _currentPage = std::clamp(currentPage, 0L, std::max(0L, _numberOfPages - 1));
}

bool UIPageControl::showsIndicators() const
{
    return _numberOfPages > 1 || (_numberOfPages == 1 && !hidesForSinglePage);
}

void UIPageControl::endTrackingWithTouch(UITouch* touch, const UIEvent* event)
{
    UIControl::endTrackingWithTouch(touch, event);
    if (!touch || !isTouchInside())
        return;
    auto location = touch->locationInView(self<UIView>());
    auto page = location.x < CGRectGetMidX(bounds()) ? _currentPage - 1 : _currentPage + 1;
    auto previous = _currentPage;
    setCurrentPage(page);
    // On the last page a right tap is clamped back to the same page and sends nothing.
    if (_currentPage != previous)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}
