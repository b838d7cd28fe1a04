/*
 * Draws a row of equal slots, one per page, and turns taps on either half of the row into page
 * steps. Two page numbers are kept: the current page, which callers read and taps step from, and
 * the displayed page, which drawing highlights; they differ only while a deferred change waits for
 * updateCurrentPageDisplay. The measured slot size and the margin feed sizeForNumberOfPages, on
 * which both the drawing position and the tap boundary rest, so the two stay in step. Setters that
 * affect the picture end by requesting a redraw.
 */
#include "src/ui/controls/TLCSPageControl.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITouch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLCSPageControl)

namespace {

// What the banner hands over for a dot: an image, the name of a bundle image or a colour.
struct DotLook {
    Ref<UIImage> image;
    Ref<UIColor> color;
};

// Fills at most one of the two members, trying image, then colour, then string. A string is taken
// as an image name, not as a colour code; when neither member is set, the caller falls back to its
// default colour.
DotLook dotLookOf(const Value& object)
{
    if (auto image = object.objectAs<UIImage>())
        return { image, nullptr };
    if (auto color = object.objectAs<UIColor>())
        return { nullptr, color };
    if (auto* json = object.json(); json && json->is_string())
        return { UIImage::imageNamed(json->get<std::string>()), nullptr };
    return {};
}

constexpr double minimumFittingHeight = 36;
constexpr double rightInset = 20;
constexpr double leftInset = 10;

}

void TLCSPageControl::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    initialize();
}

void TLCSPageControl::awakeFromNib() { initialize(); }

// Shared by both ways of creating the control. It resets the count, metrics, alignment and
// per-page images, but leaves the current page, default images, tint colours and flags as they
// are.
void TLCSPageControl::initialize()
{
    _numberOfPages = 0;
    setBackgroundColor(UIColor::clearColor());
    _measuredIndicatorWidth = 6;
    _measuredIndicatorHeight = 6;
    _indicatorDiameter = 6;
    _indicatorMargin = 10;
    alignment = Center;
    verticalAlignment = Middle;
    _pageImages.clear();
    _currentPageImages.clear();
    setNeedsDisplay();
}

void TLCSPageControl::initWithPageControlActiveImage(
    const Value& activeObject, const Value& inactiveObject, CGSize size)
{
    // Only the height of the size is used; its width has no effect.
    _indicatorDiameter = size.height;
    auto active = dotLookOf(activeObject);
    if (active.image)
        activeImage = active.image;
    else
        currentPageIndicatorTintColor = active.color ? active.color : UIColor::whiteColor();
    auto inactive = dotLookOf(inactiveObject);
    if (inactive.image)
        unActiveImage = inactive.image;
    else
        pageIndicatorTintColor = inactive.color ? inactive.color : UIColor::colorWithWhite(1, 0.3);
    // With the margin at 10, an image 16 wide raises it to 16, while one 8 wide leaves it alone.
    // The image for the other dots is not considered.
    if (activeImage && activeImage->size().width > _indicatorMargin)
        _indicatorMargin = activeImage->size().width;
    setNeedsDisplay();
}

void TLCSPageControl::setNumberOfPages(long numberOfPages)
{
    // Clamped before the comparison, so passing −3 to a control without pages counts as no change.
    numberOfPages = std::max(0L, numberOfPages);
    if (numberOfPages == _numberOfPages)
        return;
    _numberOfPages = numberOfPages;
    setNeedsDisplay();
}

void TLCSPageControl::setCurrentPage(long page) { setCurrentPage(page, false, false); }

void TLCSPageControl::setCurrentPage(long page, bool sendEvent, bool canDefer)
{
    // With no pages every index is rejected, and a rejected page sends no event either.
    if (page < 0 || page >= _numberOfPages)
        return;
    _currentPage = page;
    if (!(defersCurrentPageDisplay && canDefer)) {
        _displayedPage = page;
        setNeedsDisplay();
    }
    // Sent after both page numbers are settled, so a listener reads the new page. Choosing the
    // page that is already current sends it too.
    if (sendEvent)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

void TLCSPageControl::updateCurrentPageDisplay()
{
    _displayedPage = _currentPage;
    setNeedsDisplay();
}

void TLCSPageControl::setIndicatorMargin(double margin)
{
    if (margin == _indicatorMargin)
        return;
    _indicatorMargin = margin;
    setNeedsDisplay();
}

void TLCSPageControl::setIndicatorDiameter(double diameter)
{
    if (diameter == _indicatorDiameter)
        return;
    _indicatorDiameter = diameter;
    updateMeasuredIndicatorSizes();
    setNeedsDisplay();
}

void TLCSPageControl::setactiveImage(const Ref<UIImage>& image)
{
    if (image == activeImage)
        return;
    activeImage = image;
    updateMeasuredIndicatorSizes();
    setNeedsDisplay();
}

void TLCSPageControl::setunActiveImage(const Ref<UIImage>& image)
{
    if (image == unActiveImage)
        return;
    unActiveImage = image;
    updateMeasuredIndicatorSizes();
    setNeedsDisplay();
}

void TLCSPageControl::updateMeasuredIndicatorSizes()
{
    _measuredIndicatorWidth = _indicatorDiameter;
    _measuredIndicatorHeight = _indicatorDiameter;
    // The current dot's image decides when both exist.
    for (auto& image : { unActiveImage, activeImage }) {
        if (!image)
            continue;
        // Each image is compared with the diameter, not with the previous result, so the last one
        // present wins even if smaller. With diameter 6, a 12 × 12 image for the other dots and an
        // 8 × 4 one for the current dot, the slot becomes 8 × 6.
        _measuredIndicatorWidth = std::max(_indicatorDiameter, image->size().width);
        _measuredIndicatorHeight = std::max(_indicatorDiameter, image->size().height);
    }
}

void TLCSPageControl::setImage(const Ref<UIImage>& image, long page)
{
    if (page < 0 || page >= _numberOfPages)
        return;
    // A null image is stored as well and makes drawing fall back to the default image or colour.
    _pageImages[page] = image;
    setNeedsDisplay();
}

void TLCSPageControl::setCurrentImage(const Ref<UIImage>& image, long page)
{
    if (page < 0 || page >= _numberOfPages)
        return;
    _currentPageImages[page] = image;
    setNeedsDisplay();
}

Ref<UIImage> TLCSPageControl::imageForPage(long page) const
{
    // Lowering the page count does not erase stored images; this check hides them, and they show
    // again once the count grows back.
    if (page < 0 || page >= _numberOfPages)
        return nullptr;
    auto found = _pageImages.find(page);
    return found == _pageImages.end() ? nullptr : found->second;
}

Ref<UIImage> TLCSPageControl::currentImageForPage(long page) const
{
    if (page < 0 || page >= _numberOfPages)
        return nullptr;
    auto found = _currentPageImages.find(page);
    return found == _currentPageImages.end() ? nullptr : found->second;
}

CGSize TLCSPageControl::sizeForNumberOfPages(long count) const
{
    // Five pages with margin 10 and slot width 6 give 4 × 10 + 5 × 6 = 70. The clamp keeps a count
    // of 0 from yielding a negative width.
    double width = std::max(count - 1, 0L) * _indicatorMargin + count * _measuredIndicatorWidth;
    return { width, _measuredIndicatorHeight };
}

CGRect TLCSPageControl::rectForPageIndicator(long page) const
{
    if (page < 0 || page >= _numberOfPages)
        return CGRectZero;
    // The row up to and including this page, less one slot, gives the slot's left edge. For page 2
    // of five, centred in a control 200 wide: 65 + 38 − 6 = 97, the same x that drawRect reaches
    // after two steps of 16.
    double x = leftOffset() + sizeForNumberOfPages(page + 1).width - _measuredIndicatorWidth;
    return CGRectMake(x, 0, _measuredIndicatorWidth, _measuredIndicatorWidth);
}

void TLCSPageControl::sizeToFit()
{
    auto size = sizeForNumberOfPages(_numberOfPages);
    size.height = std::max(size.height, minimumFittingHeight);
    auto current = frame();
    setFrame({ current.origin, size });
}

void TLCSPageControl::updatePageNumberForScrollView(const UIScrollView& scrollView)
{
    // A scroll view without a width has no pages to count, and dividing by zero would give a value
    // that cannot be converted to long.
    double width = scrollView.bounds().size.width;
    if (width <= 0)
        return;
    // At width 320 an offset of 639 is still page 1. Rounding down turns an offset of −10 into
    // page −1, which setCurrentPage ignores. No event is sent.
    setCurrentPage(static_cast<long>(std::floor(scrollView.contentOffset().x / width)));
}

Ref<UIImage> TLCSPageControl::imageWithColor(const Ref<UIColor>& color, CGSize size)
{
    return UIImage::imageWithColor(color, size);
}

// For a row 70 wide in bounds 200 wide this gives 200 − 70 − 20 = 110 for Right, 100 − 35 = 65 for
// Center and 10 for Left or an unknown value.
double TLCSPageControl::leftOffset() const
{
    auto rect = bounds();
    double rowWidth = sizeForNumberOfPages(_numberOfPages).width;
    switch (alignment) {
    case Right:
        return CGRectGetMaxX(rect) - rowWidth - rightInset;
    case Center:
        return CGRectGetMidX(rect) - rowWidth / 2;
    default:
        return leftInset;
    }
}

double TLCSPageControl::topOffset() const
{
    auto rect = bounds();
    switch (verticalAlignment) {
    case Bottom:
        return CGRectGetMaxY(rect) - _measuredIndicatorHeight;
    case Middle:
        return CGRectGetMidY(rect) - _measuredIndicatorHeight / 2;
    default:
        return 0;
    }
}

// The passed rectangle is ignored and the whole row drawn. For each dot a per-page image goes
// before the default image, and that before a filled ellipse in the tint colour.
void TLCSPageControl::drawRect(const CGRect&)
{
    if (_numberOfPages <= 1 && hidesForSinglePage)
        return;
    auto context = UIGraphicsGetCurrentContext();
    double x = leftOffset();
    double top = topOffset();
    for (long page = 0; page < _numberOfPages; ++page) {
        bool isCurrent = page == _displayedPage;
        Ref<UIColor> color;
        Ref<UIImage> image;
        if (isCurrent) {
            color = currentPageIndicatorTintColor ? currentPageIndicatorTintColor : UIColor::grayColor();
            image = currentImageForPage(page);
            if (!image)
                image = activeImage;
        } else {
            color = pageIndicatorTintColor ? pageIndicatorTintColor : UIColor::colorWithWhite(1, 0.3);
            image = imageForPage(page);
            if (!image)
                image = unActiveImage;
        }
        CGContextSetFillColorWithColor(context, color);
        if (image)
            image->drawAtPoint({ x, top });
        else
            CGContextFillEllipseInRect(context, CGRectMake(x, top, _measuredIndicatorWidth, _measuredIndicatorHeight));
        x += _measuredIndicatorWidth + _indicatorMargin;
    }
}

void TLCSPageControl::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // Holds a reference for the whole method, since a ValueChanged handler may drop the last
    // outside one.
    auto protectedSelf = self<TLCSPageControl>();
    UIControl::touchesEnded(touches, event);
    if (touches.empty())
        return;
    auto point = touches.front()->locationInView(protectedSelf);
    double middle = leftOffset() + sizeForNumberOfPages(_numberOfPages).width / 2;
    // Steps start from the current page, not the displayed one, so quick taps add up while the
    // display is deferred. At either end the step leaves the valid range and is ignored.
    if (point.x < middle)
        setCurrentPage(_currentPage - 1, true, true);
    else
        setCurrentPage(_currentPage + 1, true, true);
}
