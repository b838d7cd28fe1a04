/*
 * Turns the photo browser into a viewer fed by a delegate, with its own bar and a centred counter.
 * Count, photo and caption questions go to the delegate while it lives and to the base browser
 * otherwise. Scrolling the pages tiles them, stores the index and redraws the counter. The bar has
 * two independent switches, the alpha set by setControlsHidden and the hidden flag set by
 * toggleControls, and shows only when both allow it.
 */
#include "src/ShareModule/photos/TLImageDisplayVC.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLImageDisplayVC)

void TLImageDisplayVC::initWithDelegate(const WeakRef<TLImageDisplayVCDelegate>& delegate)
{
    _displayDelegate = delegate;
    observePhotoLoading();
}

std::optional<unsigned long> TLImageDisplayVC::askPhotoCount()
{
    // The weak reference is locked on every call, so once the delegate is gone the base browser
    // answers; photos and captions work the same way.
    if (auto delegate = _displayDelegate.lock())
        return delegate->numberOfPhotosInPhotoBrowser(*this);
    return MWPhotoBrowser::askPhotoCount();
}

Ref<MWPhoto> TLImageDisplayVC::askPhotoAtIndex(unsigned long index)
{
    if (auto delegate = _displayDelegate.lock())
        return delegate->photoBrowserPhotoAtIndex(*this, index);
    return MWPhotoBrowser::askPhotoAtIndex(index);
}

std::optional<Ref<MWCaptionView>> TLImageDisplayVC::askCaptionView(unsigned long index)
{
    if (auto delegate = _displayDelegate.lock())
        return delegate->photoBrowserCaptionViewForPhotoAtIndex(*this, index);
    return MWPhotoBrowser::askCaptionView(index);
}

CGRect TLImageDisplayVC::frameForPagingScrollView() const
{
    // One padding sticks out on either side of the screen: with a padding of 10 and a 320-point
    // screen the frame starts at -10 and is 340 wide.
    return CGRectMake(-pagePadding, 0, ControlStyle::screenWidth() + 2 * pagePadding, ControlStyle::screenHeight());
}

Ref<MWZoomingScrollView> TLImageDisplayVC::dequeueRecycledPage()
{
    // Pages are never reused: a parked page is taken out and let go, and the index gets a new one.
    MWPhotoBrowser::dequeueRecycledPage();
    return nullptr;
}

Ref<MWZoomingScrollView> TLImageDisplayVC::newPage()
{
    auto page = std::make_shared<MWZoomingScrollViewMovie>();
    page->initWithPhotoBrowser(std::static_pointer_cast<MWZoomingPageHost>(self<TLImageDisplayVC>()));
    return page;
}

void TLImageDisplayVC::setUpNavigation()
{
    // No modes here: the plain look, a white page area from the top edge under the bar.
    photoBrowser_From = 0;
    // Only a starting state: updateCounter later replaces the text, width and x, but keeps this y
    // of 27 and height of 30.
    labPage->setFrame(CGRectMake(140, 27, 40, 30));
    labPage->setTextAlignment(NSTextAlignment::Natural);
    labPage->setText("1");
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), { self<TLImageDisplayVC>(), &TLImageDisplayVC::btnClickBackDisplay });
}

void TLImageDisplayVC::updateCounter()
{
    if (!labPage)
        return;
    auto text = std::to_string(currentIndex() + 1) + " \u2215 " + std::to_string(numberOfPhotos());
    auto font = UIFont::systemFontOfSize(20);
    labPage->setFont(font);
    labPage->setTextColor(ControlStyle::rgbColor(0x49, 0x4D, 0x55));
    labPage->setText(text);
    // Rounded up with 5 to spare so the text is not cut: a measured 52.3 gives 58, and on a
    // 320-point screen x becomes 131.
    double width
        = std::ceil(TextMetrics::sizeWithFont(text, font, CGSizeMake(100, 25), NSLineBreakMode::ByWordWrapping).width)
        + 5;
    auto frame = labPage->frame();
    frame.size.width = width;
    frame.origin.x = (ControlStyle::screenWidth() - width) / 2;
    labPage->setFrame(frame);
    view()->bringSubviewToFront(labPage);
}

void TLImageDisplayVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Other scroll views, an inactive screen and offset changes made during layout must not move
    // the current index.
    if (&scrollView != _pagingScrollView.get() || !_viewIsActive || _performingLayout)
        return;
    tilePages();
    auto index = indexFromScrollPosition();
    // The counter follows the finger, not only the end of the swipe.
    auto changed = index != _currentPageIndex;
    _currentPageIndex = index;
    updateCounter();
    // Scroll events arrive many times per swipe, so the page start is reported only when the index
    // changes, after the new index is stored.
    if (changed)
        didStartViewingPageAtIndex(index);
}

void TLImageDisplayVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    if (&scrollView == _pagingScrollView.get())
        setControlsHidden(true, true, false);
}

void TLImageDisplayVC::setControlsHidden(bool hidden, bool animated, bool permanent)
{
    // Hidden controls show the bar; a bar hidden by a tap stays hidden whatever its alpha.
    MWPhotoBrowser::setControlsHidden(hidden, animated, permanent);
    // The weak reference keeps a fade from prolonging the screen's life.
    auto apply = [weakSelf = weakSelf<TLImageDisplayVC>(), hidden] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->superNavBarView)
            strongSelf->superNavBarView->setAlpha(hidden ? 1 : 0);
    };
    if (animated)
        UIView::animateWithDuration(controlsFadeDuration, apply);
    else
        apply();
}

void TLImageDisplayVC::viewWillDisappear(bool animated)
{
    MWPhotoBrowser::viewWillDisappear(animated);
    setControlsHidden(false, false, true);
}

void TLImageDisplayVC::toggleControls()
{
    _hiddenNavGationView = !_hiddenNavGationView;
    if (superNavBarView)
        superNavBarView->setHidden(_hiddenNavGationView);
    labPage->setHidden(_hiddenNavGationView);
}

void TLImageDisplayVC::btnClickBackDisplay(UIControl&)
{
    // Popping can drop the navigation stack's reference to this screen; the local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLImageDisplayVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
