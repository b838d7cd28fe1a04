/*
 * Couples a title bar with a paging scroll view, so that either one can lead. A tap on a title
 * starts an animated scroll, while scrolling moves the bar's selection through
 * automaticScrollDivider, which does not report back, so the two cannot call each other in a loop.
 * When the scroll comes to rest, pageDidSettle compares the page with intIndex, notifies the
 * delegate and adds the page's view if it is not there yet. Page i sits at x = i * fltControllerW.
 */
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLCategaryScrollBar)

TLCategaryScrollBar::TLCategaryScrollBar() = default;

TLCategaryScrollBar::~TLCategaryScrollBar() = default;

Ref<TLCategaryScrollBar> TLCategaryScrollBar::categaryScrollBar()
{
    auto bar = std::make_shared<TLCategaryScrollBar>();
    bar->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    return bar;
}

void TLCategaryScrollBar::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    isShowCategaryBar = true;
    auto pages = std::make_shared<UIScrollView>();
    pages->initWithFrame(
        CGRectMake(0, TLCategaryBar::barHeight, frame.size.width, frame.size.height - TLCategaryBar::barHeight));
    // Page positions, offsets and the content size are computed from this width, and addPageView
    // uses the height for pages reached later.
    fltControllerW = pages->frame().size.width;
    fltControllerH = pages->frame().size.height;
    pages->setDelegate(self<TLCategaryScrollBar>());
    pages->showsHorizontalScrollIndicator = false;
    pages->showsVerticalScrollIndicator = false;
    // Without bouncing, a drag cannot pull the area beyond its first or last page.
    pages->bounces = false;
    pages->setContentInset(UIEdgeInsetsZero);
    pages->pagingEnabled = true;
    addSubview(pages);
    // Only a weak reference is kept; the subview list owns the area, so users of scrv() check it
    // for null.
    _scrv = pages;
}

// The setters call this before framing their first page, because that page takes its height from
// the paging area, which may grow here.
void TLCategaryScrollBar::applyFewerThanTwoRule(size_t count)
{
    if (count > 1) {
        isShowCategaryBar = true;
        return;
    }
    isShowCategaryBar = false;
    fltControllerH = bounds().size.height;
    if (auto pages = scrv())
        pages->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), fltControllerH));
}

void TLCategaryScrollBar::categaryBarTitle(const std::vector<std::string>& titles, bool isEqualBtn)
{
    // Stored first, since categaryBar builds the bar from maryTitle.
    maryTitle = titles;
    applyFewerThanTwoRule(titles.size());
    categaryBar(isEqualBtn);
}

void TLCategaryScrollBar::categaryBar(bool isEqualBtn)
{
    if (categaryBar())
        return;
    auto bar = TLCategaryBar::categaryBarWithArrayTitle(maryTitle, isEqualBtn);
    // A bar as wide as the screen places itself at y 64. Inside this container it belongs at the
    // top, so the frame is set again.
    bar->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), TLCategaryBar::barHeight));
    bar->delegateCategary = self<TLCategaryScrollBar>();
    _categaryBar = bar;
    addSubview(bar);
}

long TLCategaryScrollBar::pageCount() const
{
    // Child screens take precedence: the plain views count only while there are no screens.
    return static_cast<long>(maryVC.empty() ? maryView.size() : maryVC.size());
}

void TLCategaryScrollBar::delegateFromController(const Ref<UIViewController>& controller)
{
    // A screen that does not implement the delegate interface casts to null, which clears the
    // delegate. A delegate set earlier through setDelegate is replaced as well.
    delegate = std::dynamic_pointer_cast<TLCategaryScrollBarDelegate>(controller);
}

void TLCategaryScrollBar::setMaryVC(const std::vector<Ref<UIViewController>>& controllers)
{
    maryVC = controllers;
    applyFewerThanTwoRule(controllers.size());
    auto pages = scrv();
    if (controllers.empty() || !pages)
        return;
    // Only the first screen's view is fetched here; the others wait until pageDidSettle reaches
    // their page.
    auto view = controllers.front()->view();
    view->setFrame(CGRectMake(0, 0, fltControllerW, pages->frame().size.height));
    pages->addSubview(view);
    delegateFromController(controllers.front());
    // Three pages of 320 give a content width of 960. The height of 0 leaves nothing to scroll
    // vertically.
    pages->setContentSize(CGSizeMake(fltControllerW * static_cast<double>(controllers.size()), 0));
}

void TLCategaryScrollBar::setMaryVC(const std::vector<Ref<UIViewController>>& controllers, long firstShowIndex)
{
    maryVC = controllers;
    applyFewerThanTwoRule(controllers.size());
    auto pages = scrv();
    if (controllers.empty() || !pages)
        return;
    // An index outside the list falls back to the first page instead of being ignored.
    long index = firstShowIndex >= 0 && firstShowIndex < static_cast<long>(controllers.size()) ? firstShowIndex : 0;
    auto& controller = controllers[static_cast<size_t>(index)];
    auto view = controller->view();
    view->setFrame(
        CGRectMake(static_cast<double>(index) * fltControllerW, 0, fltControllerW, pages->frame().size.height));
    pages->addSubview(view);
    delegateFromController(controller);
    // pageDidSettle returns early for this page from now on, which fits, as its view and delegate
    // are already in place.
    intIndex = index;
    pages->setContentSize(CGSizeMake(fltControllerW * static_cast<double>(controllers.size()), 0));
}

void TLCategaryScrollBar::setMaryView(const std::vector<Ref<UIView>>& views)
{
    maryView = views;
    applyFewerThanTwoRule(views.size());
    auto pages = scrv();
    if (views.empty() || !pages)
        return;
    views.front()->setFrame(CGRectMake(0, 0, fltControllerW, pages->frame().size.height));
    pages->addSubview(views.front());
    pages->setContentSize(CGSizeMake(fltControllerW * static_cast<double>(views.size()), 0));
}

void TLCategaryScrollBar::automaticScroll(long index) { automaticScroll(index, true); }

void TLCategaryScrollBar::automaticScroll(long index, bool isAnimation)
{
    // Checked against the pages, not the titles; the bar does its own check against its buttons.
    if (index < 0 || index >= pageCount())
        return;
    if (auto pages = scrv())
        pages->setContentOffset(CGPointMake(static_cast<double>(index) * fltControllerW, 0), isAnimation);
    if (auto bar = categaryBar())
        bar->automaticScrollDivider(index);
}

void TLCategaryScrollBar::setCategaryTitle(const std::string& title, long index)
{
    if (title.empty() || index < 0 || static_cast<size_t>(index) >= maryTitle.size())
        return;
    // Kept up to date even without a bar, so that one made later shows the new title.
    maryTitle[static_cast<size_t>(index)] = title;
    if (auto bar = categaryBar())
        bar->setBtnTitle(title, index);
}

void TLCategaryScrollBar::categaryBarShow(bool show)
{
    isShowCategaryBar = show;
    if (show)
        return;
    // The height is updated together with the frame, so that pages added later by addPageView fill
    // the enlarged area.
    fltControllerH = bounds().size.height;
    if (auto pages = scrv())
        pages->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), bounds().size.height));
}

void TLCategaryScrollBar::scrollBarScroll(bool canScroll)
{
    isCanScroll = canScroll;
    if (canScroll)
        return;
    // Stops swiping only: taps on titles and automaticScroll set the offset directly and still
    // change the page.
    if (auto pages = scrv())
        pages->scrollEnabled = false;
}

void TLCategaryScrollBar::addPageView(const Ref<UIView>& view, long index)
{
    auto pages = scrv();
    // A view already in the area is left alone, which makes it fine to call this on each visit to
    // a page.
    if (!view || !pages || view->superview() == pages)
        return;
    view->setFrame(CGRectMake(static_cast<double>(index) * fltControllerW, 0, fltControllerW, fltControllerH));
    pages->addSubview(view);
}

void TLCategaryScrollBar::createVC(long index)
{
    if (index >= 0 && static_cast<size_t>(index) < maryVC.size())
        addPageView(maryVC[static_cast<size_t>(index)]->view(), index);
}

void TLCategaryScrollBar::createView(long index)
{
    if (index >= 0 && static_cast<size_t>(index) < maryView.size())
        addPageView(maryView[static_cast<size_t>(index)], index);
}

void TLCategaryScrollBar::categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index)
{
    // Animated, so that the end of the animation leads to pageDidSettle, which adds the page's
    // view and updates intIndex. Neither is done here.
    if (auto pages = scrv())
        pages->setContentOffset(CGPointMake(static_cast<double>(index) * fltControllerW, 0), true);
}

void TLCategaryScrollBar::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The width is a divisor below, so an area without width is skipped.
    if (&scrollView != scrv().get() || scrollView.frame().size.width <= 0)
        return;
    // Rounds to the nearest page, so the title changes halfway: with pages of 320, offset 159
    // gives 0 and offset 160 gives 1. An index beyond the titles is ignored by the bar.
    long index = static_cast<long>(std::floor(scrollView.contentOffset().x / scrollView.frame().size.width + 0.5));
    if (auto bar = categaryBar())
        bar->automaticScrollDivider(index);
}

void TLCategaryScrollBar::scrollViewDidEndDecelerating(UIScrollView& scrollView) { pageDidSettle(scrollView); }

void TLCategaryScrollBar::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) { pageDidSettle(scrollView); }

// Both ways a scroll can end, a swipe running out and an animation finishing, meet here.
void TLCategaryScrollBar::pageDidSettle(UIScrollView& scrollView)
{
    if (&scrollView != scrv().get() || scrollView.frame().size.width <= 0)
        return;
    // Rounds down, unlike scrollViewDidScroll: at offset 639 with pages of 320 this is still page
    // 1, and page 2 counts from 640 on.
    long page = static_cast<long>(std::floor(scrollView.contentOffset().x / scrollView.frame().size.width));
    if (page == intIndex || page < 0 || page >= pageCount())
        return;
    // Keeps the container alive while the listener runs, as createVC and createView use it
    // afterwards.
    auto protectedSelf = self<TLCategaryScrollBar>();
    // Set before the listener is called, so that it already finds the new page in intIndex.
    intIndex = page;
    if (!maryVC.empty()) {
        auto& controller = maryVC[static_cast<size_t>(page)];
        delegateFromController(controller);
        // Has to be worked out before createVC adds the view, or a first visit would look like a
        // later one. Asking isViewLoaded first avoids loading the view just for this test.
        bool isShown = controller->isViewLoaded() && controller->view()->superview() == scrv();
        if (isShown || isReponseDelegate) {
            if (auto listener = delegate.lock())
                listener->categaryScrollBarDelegateScrollVCWithIndex(*this, page);
        }
        createVC(page);
    } else if (!maryView.empty()) {
        // Plain views have no first-visit exception: the listener hears of each change of page,
        // before the view is added.
        if (auto listener = delegate.lock())
            listener->categaryScrollBarDelegateScrollVCWithIndex(*this, page);
        createView(page);
    }
}
