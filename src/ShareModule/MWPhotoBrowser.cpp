/*
 * Shows photos side by side in a paging scroll view, building pages only for the part in view and
 * reusing those that leave it. The count and photos come from a delegate or a fixed list and are
 * cached until reloadData. Scrolling drives tilePages, which gives each page its photo; when the
 * page on show changes, distant photos are released. Finished loads come back as notifications,
 * which redraw the page and then start its neighbours. The scroll position, the page tags and
 * _currentPageIndex must agree, since each is worked out from another.
 */
#include "src/ShareModule/MWPhotoBrowser.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/WebImageDownloader.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(MWPhotoBrowser)

namespace {

constexpr double toolbarHeight = 44;

// The browser's English words as the app's strings table gives them in the person's language (the word itself where
// the table has none).
std::string browserText(const std::string& word) { return NSBundle::mainBundle()->localizedStringForKey(word, "", ""); }

}

// Delayed calls are stopped and photos unloaded, so no timer or download started for this browser
// outlives it.
MWPhotoBrowser::~MWPhotoBrowser()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (auto& call : _delayedCalls)
        call->invalidate();
    if (superNavBarView)
        superNavBarView->removeFromSuperview();
    for (auto& photo : _photos) {
        if (photo)
            photo->unloadUnderlyingImage();
    }
    WebImageDownloader::shared().clearMemory();
}

void MWPhotoBrowser::initWithDelegate(const WeakRef<MWPhotoBrowserDelegate>& delegate)
{
    _delegate = delegate;
    observePhotoLoading();
}

void MWPhotoBrowser::initWithPhotos(const std::vector<Ref<MWPhoto>>& photos)
{
    _depreciatedPhotoData = photos;
    observePhotoLoading();
}

void MWPhotoBrowser::observePhotoLoading()
{
    // The block holds the browser weakly, so the registration does not keep a closed browser alive
    // through it. It hears of photos in general; the handler picks out those on its own pages.
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    NSNotificationCenter::defaultCenter().addObserver(self<MWPhotoBrowser>(), MWPhoto::loadingDidEndNotification,
        nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleMWPhotoLoadingDidEndNotification(notification);
        });
}

// A living delegate takes precedence over the list. If a browser made with a delegate outlives it,
// the list is empty and the count becomes 0.
std::optional<unsigned long> MWPhotoBrowser::askPhotoCount()
{
    if (auto delegate = _delegate.lock())
        return delegate->numberOfPhotosInPhotoBrowser(*this);
    return _depreciatedPhotoData.size();
}

Ref<MWPhoto> MWPhotoBrowser::askPhotoAtIndex(unsigned long index)
{
    if (auto delegate = _delegate.lock())
        return delegate->photoBrowserPhotoAtIndex(*this, index);
    return index < _depreciatedPhotoData.size() ? _depreciatedPhotoData[index] : nullptr;
}

std::optional<Ref<MWCaptionView>> MWPhotoBrowser::askCaptionView(unsigned long index)
{
    if (auto delegate = _delegate.lock())
        return delegate->photoBrowserCaptionViewForPhotoAtIndex(*this, index);
    return std::nullopt;
}

unsigned long MWPhotoBrowser::numberOfPhotos()
{
    // Asked once and kept. The photo slots are sized in the same step, so count and slots match
    // until reloadData clears the count.
    if (!_photoCount) {
        _photoCount = askPhotoCount().value_or(0);
        _photos.assign(*_photoCount, nullptr);
    }
    return *_photoCount;
}

Ref<MWPhoto> MWPhotoBrowser::photoAtIndex(unsigned long index)
{
    if (index >= numberOfPhotos() || index >= _photos.size())
        return nullptr;
    // A photo is fetched on first use and then kept in its slot. A null answer leaves the slot
    // empty, so the source is asked again next time.
    if (!_photos[index])
        _photos[index] = askPhotoAtIndex(index);
    return _photos[index];
}

Ref<MWCaptionView> MWPhotoBrowser::captionViewForPhotoAtIndex(unsigned long index)
{
    Ref<MWCaptionView> caption;
    // Two levels of absence differ here: no answer falls back to the photo's own caption, while an
    // answer holding null means that this photo shows no caption.
    if (auto given = askCaptionView(index)) {
        caption = *given;
    } else {
        auto photo = photoAtIndex(index);
        if (photo && photo->caption && !photo->caption->empty()) {
            caption = std::make_shared<MWCaptionView>();
            caption->initWithPhoto(photo);
        }
    }
    // A caption made while the controls are hidden starts hidden too, in step with those
    // setControlsHidden has already changed.
    if (caption)
        caption->setAlpha(areControlsHidden() ? 0 : 1);
    return caption;
}

void MWPhotoBrowser::setInitialPageIndex(unsigned long index)
{
    auto count = numberOfPhotos();
    // With 3 photos, index 7 becomes 2. With none, the index is stored unchanged, and reloadData
    // limits it once there are photos.
    if (count > 0 && index >= count)
        index = count - 1;
    _currentPageIndex = index;
    updateCounter();
    if (isViewLoaded() && _pagingScrollView) {
        jumpToPageAtIndex(index);
        // Until the view has appeared, scrollViewDidScroll ignores movement, so the pages must be
        // laid out by hand.
        if (!_viewIsActive)
            tilePages();
    }
}

// The scroll view is wider than the screen by the padding on both sides, which puts the gap
// between pages off screen at rest. With a padding of 10 on a 320-point screen it starts at -10
// and is 340 wide. A dark bar takes the top 64 points.
CGRect MWPhotoBrowser::frameForPagingScrollView() const
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    if (hasDarkBar())
        return CGRectMake(-pagePadding, 64, width + 2 * pagePadding, height - 64);
    return CGRectMake(-pagePadding, 0, width + 2 * pagePadding, height);
}

// With bounds 340 wide and a padding of 10, page 2 starts at 2 * 340 + 10 = 690 and is 320 wide.
CGRect MWPhotoBrowser::frameForPageAtIndex(unsigned long index) const
{
    auto bounds = _pagingScrollView->bounds();
    return CGRectMake(static_cast<double>(index) * bounds.size.width + pagePadding, bounds.origin.y,
        bounds.size.width - 2 * pagePadding, bounds.size.height);
}

CGRect MWPhotoBrowser::frameForCaptionView(MWCaptionView& caption, unsigned long index) const
{
    auto page = frameForPageAtIndex(index);
    caption.setFrame(CGRectMake(page.origin.x, 0, page.size.width, 44));
    auto size = caption.sizeThatFits(CGSizeMake(page.size.width, 0));
    // The toolbar takes room only while it is in the view. With a page bottom at 480, a toolbar of
    // 44 and a caption 80 high, the caption starts at 356.
    double bottom = CGRectGetMaxY(page) - (_toolbar && _toolbar->superview() ? _toolbar->frame().size.height : 0);
    return CGRectMake(page.origin.x, bottom - size.height, page.size.width, size.height);
}

// The scroll view, counter label and toolbar must all exist before the last two calls:
// setUpNavigation and performLayout use them without a null check.
void MWPhotoBrowser::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setClipsToBounds(true);
    auto screenWidth = ControlStyle::screenWidth();
    _pagingScrollView = std::make_shared<UIScrollView>();
    _pagingScrollView->initWithFrame(frameForPagingScrollView());
    _pagingScrollView->pagingEnabled = true;
    _pagingScrollView->showsHorizontalScrollIndicator = false;
    _pagingScrollView->showsVerticalScrollIndicator = false;
    _pagingScrollView->setBackgroundColor(UIColor::whiteColor());
    _pagingScrollView->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    _pagingScrollView->setDelegate(
        WeakRef<UIScrollViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(self<MWPhotoBrowser>())));
    view()->addSubview(_pagingScrollView);

    labPage = TLBLabel::getWithFrame(CGRectMake(screenWidth - 80, 45, 50, 30));
    labPage->setTextAlignment(NSTextAlignment::Right);
    labPage->setFont(UIFont::systemFontOfSize(20));
    view()->addSubview(labPage);

    // Made hidden and never shown: its previous, next and action buttons stay out of sight.
    auto toolbar = std::make_shared<UIToolbar>();
    toolbar->initWithFrame(
        CGRectMake(0, view()->bounds().size.height - toolbarHeight, view()->bounds().size.width, toolbarHeight));
    toolbar->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    toolbar->setHidden(true);
    _toolbar = toolbar;

    setUpNavigation();
    reloadData();
}

void MWPhotoBrowser::setUpNavigation()
{
    auto me = self<MWPhotoBrowser>();
    if (!hasDarkBar()) {
        createNavBarViewWithTitle(std::string("图片"));
        createNavLeftBtnWithItem(std::string(), { me, &MWPhotoBrowser::btnClickBack });
        return;
    }
    // Below a dark bar: the title counts the photos, and the counter stays hidden.
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), { me, &MWPhotoBrowser::btnClickBack });
    if (photoBrowser_From == fromDeletable)
        createNavRightBtnWithItem(UIImage::imageNamed("tittle_shanchu"), { me, &MWPhotoBrowser::btnClickDelete });
    if (auto back = superNavBarView->btnLeft())
        back->setNorImg(UIImage::imageNamed("nav_btn_back_bai"));
    superNavBarView->labelTitle->setTextColor(UIColor::whiteColor());
    _pagingScrollView->setBackgroundColor(UIColor::blackColor());
    superNavBarView->setBackgroundColor(ControlStyle::rgbColor(0x33, 0x33, 0x33));
    if (superNavBarView->viewBottomLine)
        superNavBarView->viewBottomLine->setHidden(true);
    // The jump has to come before the title, because reloadTitle takes the current index from the
    // scroll position. Without it, a browser opened at photo 4 would be set back to the first.
    jumpToPageAtIndex(_currentPageIndex);
    reloadTitle();
    labPage->setHidden(true);
}

void MWPhotoBrowser::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Permanent hiding sets the toolbar's alpha to 0, which makes areControlsHidden true for
    // captions made from now on.
    setControlsHidden(true, false, true);
}

void MWPhotoBrowser::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // From here on scrolling builds pages and changes the current index; earlier movement belongs
    // to the setup.
    _viewIsActive = true;
}

void MWPhotoBrowser::viewWillDisappear(bool animated)
{
    auto navigation = navigationController();
    // Covered by another screen, the browser is still on the navigation stack and stays active.
    // Once off the stack, it ignores further scrolling.
    if (!navigation
        || std::find(navigation->viewControllers().begin(), navigation->viewControllers().end(), self())
            == navigation->viewControllers().end())
        _viewIsActive = false;
    // A pending delayed toggle would otherwise call leave after the screen has gone, and pop
    // whatever is then on top.
    cancelPreviousPerformRequests();
    setControlsHidden(true, false, true);
    SBViewController::viewWillDisappear(animated);
}

// The photo objects and the visible pages stay; what goes is each image that can be loaded again
// and the pages waiting for reuse. An unloaded photo is fetched again when imageForPhoto next asks
// for it.
void MWPhotoBrowser::didReceiveMemoryWarning()
{
    for (auto& photo : _photos) {
        if (photo)
            photo->unloadUnderlyingImage();
    }
    _recycledPages.clear();
    SBViewController::didReceiveMemoryWarning();
}

void MWPhotoBrowser::reloadData()
{
    // Clearing the cached count makes the next line ask the source again, which is how a deletion
    // becomes visible here.
    _photoCount.reset();
    auto count = numberOfPhotos();
    // With the dark bar an empty browser closes itself, for instance after its last photo was
    // deleted.
    if (hasDarkBar() && count == 0)
        leave();
    for (auto& photo : _photos) {
        if (photo)
            photo->unloadUnderlyingImage();
    }
    _photos.assign(count, nullptr);
    // Deleting the last of three photos leaves the index at 2 with a count of 2, so it moves back
    // to 1.
    if (count > 0 && _currentPageIndex >= count)
        _currentPageIndex = count - 1;
    if (isViewLoaded() && _pagingScrollView) {
        performLayout();
        view()->setNeedsLayout();
    }
}

void MWPhotoBrowser::performLayout()
{
    // Changing the content size or offset can call scrollViewDidScroll. The flag keeps that from
    // tiling or moving the current index while the layout is half done.
    _performingLayout = true;
    for (auto& page : _visiblePages)
        page->removeFromSuperview();
    _visiblePages.clear();
    _recycledPages.clear();
    auto count = numberOfPhotos();
    if (count > 1 || displayActionButton)
        view()->addSubview(_toolbar);
    else
        _toolbar->removeFromSuperview();
    updateNavigation();
    auto bounds = _pagingScrollView->bounds();
    _pagingScrollView->setContentSize(CGSizeMake(bounds.size.width * static_cast<double>(count), bounds.size.height));
    // A page's offset is its index times the full bounds width, the same position
    // jumpToPageAtIndex reaches by taking the padding off the page's frame.
    _pagingScrollView->setContentOffset(CGPointMake(static_cast<double>(_currentPageIndex) * bounds.size.width, 0));
    tilePages();
    updateCounter();
    _performingLayout = false;
}

Ref<MWZoomingScrollView> MWPhotoBrowser::dequeueRecycledPage()
{
    if (_recycledPages.empty())
        return nullptr;
    auto page = _recycledPages.back();
    _recycledPages.pop_back();
    return page;
}

Ref<MWZoomingScrollView> MWPhotoBrowser::newPage()
{
    auto page = std::make_shared<MWZoomingScrollView>();
    page->initWithPhotoBrowser(std::static_pointer_cast<MWZoomingPageHost>(self<MWPhotoBrowser>()));
    return page;
}

// Brings the pages in line with the scroll position: pages out of range are put aside, then each
// index in range without a page gets one. Calling it again at the same position changes no page.
void MWPhotoBrowser::tilePages()
{
    auto count = static_cast<long>(numberOfPhotos());
    auto visible = _pagingScrollView->bounds();
    double width = visible.size.width;
    // Nothing to page through: no page, and no index to work out.
    if (count == 0 || width <= 0)
        return;
    // Taking the padding off both ends keeps a neighbour out until it really shows. With width 340
    // and padding 10, offset 340 gives 360 / 340 and 659 / 340, so page 1 alone; offset 510 gives
    // 530 / 340 and 829 / 340, so pages 1 and 2.
    long first = static_cast<long>(std::floor((CGRectGetMinX(visible) + 2 * pagePadding) / width));
    long last = static_cast<long>(std::floor((CGRectGetMaxX(visible) - 2 * pagePadding - 1) / width));
    // Pulling past either end gives indexes outside the list: offset -50 yields -1, which becomes
    // 0.
    first = std::clamp(first, 0L, count - 1);
    last = std::clamp(last, 0L, count - 1);

    std::vector<Ref<MWZoomingScrollView>> stillVisible;
    for (auto& page : _visiblePages) {
        // The tag carries the page's index, shifted by pageTagBase; loadAdjacentPhotosIfNecessary
        // decodes it the same way.
        long index = static_cast<long>(page->tag - pageTagBase);
        if (index < first || index > last) {
            _recycledPages.push_back(page);
            page->prepareForReuse();
            page->removeFromSuperview();
        } else {
            stillVisible.push_back(page);
        }
    }
    _visiblePages = std::move(stillVisible);
    // The pages set aside longest go first; dequeueRecycledPage takes from the other end.
    while (_recycledPages.size() > recycledPageLimit)
        _recycledPages.erase(_recycledPages.begin());

    for (long index = first; index <= last; ++index) {
        bool shown = std::any_of(_visiblePages.begin(), _visiblePages.end(),
            [&](const Ref<MWZoomingScrollView>& page) { return page->tag == pageTagBase + index; });
        if (shown)
            continue;
        auto page = dequeueRecycledPage();
        if (!page)
            page = newPage();
        // The page is listed and tagged before it gets its photo. If setPhoto asks for an image
        // that is in the cache, the notification arrives during that call, and its handler finds
        // the page in this list and reads its tag.
        _visiblePages.push_back(page);
        _pagingScrollView->addSubview(page);
        auto unsignedIndex = static_cast<unsigned long>(index);
        page->setFrame(frameForPageAtIndex(unsignedIndex));
        page->tag = pageTagBase + index;
        page->setPhoto(photoAtIndex(unsignedIndex));
        if (auto caption = captionViewForPhotoAtIndex(unsignedIndex)) {
            caption->setFrame(frameForCaptionView(*caption, unsignedIndex));
            _pagingScrollView->addSubview(caption);
            page->setCaptionView(caption);
        }
    }
    // Newly added views must not cover the counter.
    view()->bringSubviewToFront(labPage);
}

Ref<MWZoomingScrollView> MWPhotoBrowser::pageDisplayingPhoto(const Ref<MWPhoto>& photo) const
{
    if (!photo)
        return nullptr;
    for (auto& page : _visiblePages) {
        if (page->photo() == photo)
            return page;
    }
    return nullptr;
}

// The page under the middle of the view counts as current, so the index changes halfway through a
// swipe: with width 340, offset 169 is still page 0 and offset 170 is page 1. Without photos or a
// width, the old index stands.
unsigned long MWPhotoBrowser::indexFromScrollPosition() const
{
    auto count = _photoCount.value_or(0);
    double width = _pagingScrollView ? _pagingScrollView->bounds().size.width : 0;
    if (count == 0 || width <= 0)
        return _currentPageIndex;
    auto index = std::floor(CGRectGetMidX(_pagingScrollView->bounds()) / width);
    return static_cast<unsigned long>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

void MWPhotoBrowser::didStartViewingPageAtIndex(unsigned long index)
{
    if (hasDarkBar())
        reloadTitle();
    // Only the photo shown and its two neighbours stay in memory.
    for (unsigned long other = 0; other < _photos.size(); ++other) {
        // At index 5, photos 4, 5 and 6 stay. Adding 1 on the left instead of subtracting on the
        // right avoids unsigned wrap-around at index 0. An emptied slot is filled from the source
        // again when needed.
        if ((other + 1 < index || other > index + 1) && _photos[other]) {
            _photos[other]->unloadUnderlyingImage();
            _photos[other] = nullptr;
        }
    }
    auto current = photoAtIndex(index);
    // If the current image is still on its way, its notification starts the neighbours later, so
    // the photo on show is loaded first.
    if (current && current->underlyingImage())
        loadAdjacentPhotosIfNecessary(current);
}

void MWPhotoBrowser::loadAdjacentPhotosIfNecessary(const Ref<MWPhoto>& photo)
{
    auto page = pageDisplayingPhoto(photo);
    if (!page)
        return;
    auto pageIndex = static_cast<unsigned long>(page->tag - pageTagBase);
    // Only the current page starts its neighbours. Otherwise each loaded neighbour that is in view
    // would start its own, and loading would run on through the list.
    if (pageIndex != _currentPageIndex)
        return;
    auto count = numberOfPhotos();
    std::vector<Ref<MWPhoto>> neighbours;
    if (pageIndex > 0)
        neighbours.push_back(photoAtIndex(pageIndex - 1));
    if (pageIndex + 1 < count)
        neighbours.push_back(photoAtIndex(pageIndex + 1));
    if (pageIndex == 0)
        neighbours.push_back(photoAtIndex(0));
    for (auto& neighbour : neighbours) {
        if (!neighbour)
            continue;
        if (neighbour->underlyingImage())
            page->displayImage();
        else
            neighbour->loadUnderlyingImageAndNotify();
    }
}

// Ends a load on the visible page: the image is drawn and the neighbours follow, or the failure is
// shown. A neighbour loaded ahead has no page yet; its image waits in the photo until
// imageForPhoto returns it.
void MWPhotoBrowser::handleMWPhotoLoadingDidEndNotification(const NSNotification& notification)
{
    auto photo = std::dynamic_pointer_cast<MWPhoto>(notification.object);
    // A photo whose page has left the view changes nothing.
    auto page = pageDisplayingPhoto(photo);
    if (!page)
        return;
    if (photo->underlyingImage()) {
        page->displayImage();
        loadAdjacentPhotosIfNecessary(photo);
    } else {
        page->displayImageFailure();
    }
}

Ref<UIImage> MWPhotoBrowser::imageForPhoto(const Ref<MWPhoto>& photo)
{
    if (!photo)
        return nullptr;
    if (auto image = photo->underlyingImage())
        return image;
    // The result comes through the notification, not the return value. For an image in the
    // downloader's cache the notification is posted before this method returns, and it still
    // returns null.
    photo->loadUnderlyingImageAndNotify();
    return nullptr;
}

void MWPhotoBrowser::cancelControlHiding()
{
    // No hide timer is ever started: controls never hide by themselves.
}

// Each call adds a one-shot timer, kept in _delayedCalls so that cancelPreviousPerformRequests can
// stop it before it fires.
void MWPhotoBrowser::performToggleControlsAfterDelay(double seconds)
{
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    _delayedCalls.push_back(NSTimer::scheduledTimerWithTimeInterval(seconds, false, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The timer leaves the list before the toggle, so the list holds only calls still to come.
        std::erase_if(strongSelf->_delayedCalls, [&](const Ref<NSTimer>& call) { return call.get() == &timer; });
        strongSelf->toggleControls();
    }));
}

void MWPhotoBrowser::cancelPreviousPerformRequests()
{
    for (auto& call : _delayedCalls)
        call->invalidate();
    _delayedCalls.clear();
}

// A toggle closes the browser; it changes no control's visibility.
void MWPhotoBrowser::toggleControls() { leave(); }

bool MWPhotoBrowser::areControlsHidden() const { return _toolbar && _toolbar->alpha() == 0; }

void MWPhotoBrowser::setControlsHidden(bool hidden, bool animated, bool permanent)
{
    cancelControlHiding();
    // The captions are collected now, so an animated change acts on those visible at the time of
    // the call.
    std::vector<Ref<UIView>> captions;
    for (auto& page : _visiblePages) {
        if (page->captionView())
            captions.push_back(page->captionView());
    }
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    auto apply = [weakSelf, captions, hidden] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The bar stays, whatever the controls: its back arrow is the viewer's one way out a person can see (a tap
        // on the photo leaves too, which nothing shows).
        if (strongSelf->superNavBarView)
            strongSelf->superNavBarView->setAlpha(1);
        if (strongSelf->_toolbar)
            strongSelf->_toolbar->setAlpha(hidden ? 0 : 1);
        for (auto& caption : captions)
            caption->setAlpha(hidden ? 0 : 1);
    };
    if (animated)
        UIView::animateWithDuration(controlsFadeDuration, apply);
    else
        apply();
    if (!permanent)
        hideControlsAfterDelay();
}

void MWPhotoBrowser::updateNavigation()
{
    auto count = numberOfPhotos();
    // A single photo gets an empty title; the second of five gives "2 / 5".
    title = count > 1 ? std::to_string(_currentPageIndex + 1) + " / " + std::to_string(count) : std::string();
    if (hasDarkBar())
        reloadTitle();
}

// Besides writing the title, this sets _currentPageIndex from the scroll position, so the scroll
// view must already stand at the right page. With no photos the old title stays.
void MWPhotoBrowser::reloadTitle()
{
    if (!hasDarkBar() || !superNavBarView)
        return;
    _currentPageIndex = indexFromScrollPosition();
    auto count = numberOfPhotos();
    if (count > 0)
        superNavBarView->setIdNavTitle(std::to_string(_currentPageIndex + 1) + "/" + std::to_string(count));
}

void MWPhotoBrowser::jumpToPageAtIndex(unsigned long index)
{
    if (!_pagingScrollView || index >= numberOfPhotos())
        return;
    // Taking the padding off the page's x gives a whole multiple of the bounds width: 690 - 10 =
    // 680 for page 2 at width 340.
    _pagingScrollView->setContentOffset(CGPointMake(frameForPageAtIndex(index).origin.x - pagePadding, 0));
    updateNavigation();
}

void MWPhotoBrowser::updateCounter()
{
    if (!labPage)
        return;
    auto first = std::to_string(_currentPageIndex + 1);
    auto second = " \u2215 " + std::to_string(numberOfPhotos());
    auto font = UIFont::systemFontOfSize(20);
    auto text = NSMutableAttributedString::create(first + second,
        { { NSFontAttributeName, font },
            { NSForegroundColorAttributeName, ControlStyle::rgbColor(0xEF, 0x30, 0x30) } });
    // The whole text starts red, and the part after the current number turns grey. The range
    // counts UTF-16 units, not bytes: the slash takes three bytes in UTF-8 but one unit, so a byte
    // length would run past the end.
    text->addAttribute(NSForegroundColorAttributeName, ControlStyle::rgbColor(0x84, 0x89, 0x8B),
        NSMakeRange(Text::utf16Length(first), Text::utf16Length(second)));
    labPage->setAttributedText(text);
    double width = std::ceil(
        TextMetrics::sizeWithFont(first + second, font, CGSizeMake(100, 25), NSLineBreakMode::ByWordWrapping).width);
    auto frame = labPage->frame();
    // The factor 0.003125 is 1 / 320, so the position scales with the screen width. Text 40 wide
    // starts at 250 on a 320-point screen and at about 293 on a 375-point one.
    frame.origin.x = ControlStyle::screenWidth() * 0.003125 * (290 - width);
    frame.size.width = width + 5;
    labPage->setFrame(frame);
}

void MWPhotoBrowser::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != _pagingScrollView.get() || !_viewIsActive || _performingLayout)
        return;
    tilePages();
    auto index = indexFromScrollPosition();
    // Scroll calls come many times per swipe; releasing and loading photos is done only when the
    // page changes.
    if (index != _currentPageIndex) {
        _currentPageIndex = index;
        didStartViewingPageAtIndex(index);
    }
}

void MWPhotoBrowser::scrollViewDidEndDecelerating(UIScrollView&)
{
    updateNavigation();
    updateCounter();
}

void MWPhotoBrowser::btnClickBack(UIControl&) { leave(); }

// Only asks; the deletion itself waits for the answer in alertViewClickedButtonAtIndex.
void MWPhotoBrowser::btnClickDelete(UIControl&)
{
    showAlertWithMessage("确认要删除照片？", std::static_pointer_cast<UIAlertViewDelegate>(self<MWPhotoBrowser>()),
        deleteAlertTag, std::string("取消"), std::string("确定"));
}

void MWPhotoBrowser::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != deleteAlertTag || buttonIndex != 1 || photoBrowser_From != fromDeletable)
        return;
    // The delegate's work, or leaving after the last photo, may release the browser before this
    // method ends.
    auto protectedSelf = self<MWPhotoBrowser>();
    // The delegate has to remove the photo from its own data here, because reloadData asks it for
    // the new count right afterwards.
    if (auto delegate = _delegate.lock())
        delegate->deleteImgvFormBigView(_currentPageIndex);
    reloadData();
    reloadTitle();
}

void MWPhotoBrowser::leave()
{
    // Popping may drop the navigation stack's reference, and the delegate may drop its own.
    auto protectedSelf = self<MWPhotoBrowser>();
    if (photoBrowser_From == fromDeletable) {
        if (auto delegate = _delegate.lock())
            delegate->willDismissController();
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UIImage> MWPhotoBrowser::currentImage()
{
    // Null while the photo is still loading or has failed, in which case saving, copying and
    // mailing do nothing.
    auto photo = numberOfPhotos() > 0 ? photoAtIndex(_currentPageIndex) : nullptr;
    return photo ? photo->underlyingImage() : nullptr;
}

void MWPhotoBrowser::showProgressHUDWithMessage(const std::string& message)
{
    // Made on first use and kept for later messages; showProgressHUDCompleteMessage does nothing
    // before that.
    if (!progressHUD) {
        progressHUD = std::make_shared<MBProgressHUD>();
        progressHUD->initWithView(view());
        progressHUD->minSize = CGSizeMake(120, 120);
        progressHUD->minShowTime = 1;
        progressHUD->setCustomView(TLBImageView::getWithFrame(
            CGRectMake(0, 0, 37, 37), UIImage::imageNamed("MWPhotoBrowser.bundle/images/Checkmark.png")));
    }
    if (!progressHUD->superview())
        view()->addSubview(progressHUD);
    progressHUD->setLabelText(message);
    progressHUD->setMode(MBProgressHUDMode::Indeterminate);
    progressHUD->show(true);
}

void MWPhotoBrowser::showProgressHUDCompleteMessage(const std::optional<std::string>& message)
{
    if (!progressHUD)
        return;
    // A message stays for 1.5 seconds with the custom view in place of the spinner; without one
    // the display is hidden straight away.
    if (message) {
        progressHUD->setLabelText(*message);
        progressHUD->setMode(MBProgressHUDMode::CustomView);
        progressHUD->hide(true, 1.5);
    } else {
        progressHUD->hide(true);
    }
}

void MWPhotoBrowser::savePhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage(browserText("Saving") + "\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    // Queued, so the current pass of the main loop can put the progress display on screen before
    // the work starts. The block holds the image itself, so unloading the photo meanwhile does no
    // harm.
    DispatchQueue::main()->async([weakSelf, image] {
        UIImageWriteToSavedPhotosAlbum(image, [weakSelf](const std::optional<Error>& error) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showProgressHUDCompleteMessage(browserText(error ? "Failed" : "Saved"));
        });
    });
}

void MWPhotoBrowser::copyPhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage(browserText("Copying") + "\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    // The copy goes ahead even if the browser has closed by then; only the closing message needs
    // it.
    DispatchQueue::main()->async([weakSelf, image] {
        UIPasteboard::generalPasteboard()->setValue(UIImagePNGRepresentation(*image), "public.png");
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showProgressHUDCompleteMessage(browserText("Copied"));
    });
}

void MWPhotoBrowser::emailPhoto()
{
    auto image = currentImage();
    if (!image)
        return;
    showProgressHUDWithMessage(browserText("Preparing") + "\u2026");
    auto weakSelf = this->weakSelf<MWPhotoBrowser>();
    DispatchQueue::main()->async([weakSelf, image] {
        // Mailing needs the browser as presenter and delegate, so nothing is composed once it has
        // gone.
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto composer = std::make_shared<MFMailComposeViewController>();
        composer->mailComposeDelegate = std::static_pointer_cast<MFMailComposeViewControllerDelegate>(strongSelf);
        composer->setSubject("Photo");
        composer->addAttachmentData(UIImagePNGRepresentation(*image), "png", "Photo.png");
        strongSelf->presentViewController(composer, true, [weakSelf] {
            // The progress display goes only once the composer is up, and without animation, as it
            // is covered by then.
            if (auto presenter = weakSelf.lock()) {
                if (presenter->progressHUD)
                    presenter->progressHUD->hide(false);
            }
        });
    });
}

void MWPhotoBrowser::mailComposeController(MFMailComposeViewController&, MFMailComposeResult result)
{
    if (result == MFMailComposeResult::Failed) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle(browserText("Email"), browserText("Email failed to send. Please try again."), {},
            browserText("Dismiss"), {});
        alert->show();
    }
    // The composer is dismissed whatever the result; a failure also shows an alert.
    dismissViewControllerAnimated(true);
}
