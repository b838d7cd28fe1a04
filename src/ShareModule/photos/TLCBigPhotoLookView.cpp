/*
 * Shows pictures full screen in a paging scroll view with page dots, each starting as its small
 * picture and taking its fitted size once the big one has loaded. The caller sets aryBigImgUrl and
 * arySmallImages and then calls setCurrentPageIndex, which lays out the pages and starts the
 * loading; both lists are held weakly, so the caller has to keep them alive. The page views lie in
 * maryBigImg in page order. A tap looks up the shown page there, shrinks it to its thumbnail
 * frame, removes the overlay and tells the delegate.
 */
#include "src/ShareModule/photos/TLCBigPhotoLookView.h"

#include "src/foundation/TLComUtil.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLCBigPhotoLookView)

namespace {

// Points each page dot takes, and the dots' height.
constexpr double dotPitch = 16;
constexpr double dotsHeight = 37;
constexpr double dotsBottomMargin = 20;

}

void TLCBigPhotoLookView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    auto me = self<TLCBigPhotoLookView>();
    auto scroll = std::make_shared<UIScrollView>();
    scroll->initWithFrame(bounds());
    scroll->pagingEnabled = true;
    scroll->showsHorizontalScrollIndicator = false;
    scroll->showsVerticalScrollIndicator = false;
    scroll->setContentInset(UIEdgeInsetsMake(0, 0, 0, 0));
    scroll->setBackgroundColor(ControlStyle::rgbColor(0x33, 0x33, 0x33));
    scroll->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(me));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(me, &TLCBigPhotoLookView::viewTaped);
    scroll->addGestureRecognizer(tap);
    // scrv is a weak reference, so being a subview is what keeps the scroll view alive once this
    // method returns.
    addSubview(scroll);
    scrv = scroll;

    ctrlPage = std::make_shared<UIPageControl>();
    ctrlPage->initWithFrame(CGRectZero);
    ctrlPage->pageIndicatorTintColor = UIColor::whiteColor();
    ctrlPage->currentPageIndicatorTintColor = UIColor::redColor();
    addSubview(ctrlPage);
}

void TLCBigPhotoLookView::setCurrentPageIndex(long long index, long long count, const std::vector<CGRect>& frames)
{
    // Emptied before the checks, so after a refused call viewTaped finds no page and closes
    // without an animation.
    maryBigImg.clear();
    auto urls = aryBigImgUrl.lock();
    auto smallImages = arySmallImages.lock();
    // No pages: nothing to lay out, and no index to work from.
    if (count <= 0 || !urls || !smallImages)
        return;
    // An index past the end is brought back to the last page: index 9 of 4 pages becomes 3. A
    // negative index, or one outside either list, is refused below instead, because
    // loadBigUrlImages reads the URL at that index unchecked.
    if (index >= count)
        index = count - 1;
    if (index < 0 || index >= static_cast<long long>(urls->size())
        || index >= static_cast<long long>(smallImages->size()))
        return;
    intCurrentIndex = index;
    intPhotoCount = count;
    maryImgFrame = frames;
    auto scroll = scrv.lock();
    double width = scroll->frame().size.width;
    // Three pages on a 375-point scroll view make the content 1125 wide, and index 2 starts at
    // offset 750. The height of 0 leaves nothing to scroll vertically.
    scroll->setContentSize(CGSizeMake(static_cast<double>(count) * width, 0));
    scroll->setContentOffset(CGPointMake(static_cast<double>(index) * width, 0), false);
    ctrlPage->setNumberOfPages(count);
    // Three pages give a 48×37 strip, centred, whose lower edge is 20 points above the bottom of
    // the screen.
    CGSize dots = CGSizeMake(dotPitch * static_cast<double>(count), dotsHeight);
    ctrlPage->setFrame(CGRectMake(CGRectGetMidX(bounds()) - dots.width / 2,
        ControlStyle::screenHeight() - dotsBottomMargin - dots.height, dots.width, dots.height));
    // Set after the number of pages, since UIPageControl keeps its current page within that
    // number.
    ctrlPage->setCurrentPage(index);
    ctrlPage->setHidden(count == 1);
    loadBigUrlImages(index);
}

Ref<TLBImageView> TLCBigPhotoLookView::makePlaceholder(long long index, const Images& smallImages)
{
    auto scroll = scrv.lock();
    double width = scroll->frame().size.width;
    auto placeholder = TLBImageView::getWithFrame(
        CGRectMake(static_cast<double>(index) * width + ControlStyle::screenWidth() / 2 - placeholderSide / 2,
            ControlStyle::screenHeight() / 2 - placeholderSide / 2, placeholderSide, placeholderSide));
    // The small picture stays until the big one has come.
    placeholder->setIsShowPlaceholderImg(false);
    // A page beyond the small pictures still gets its view, just without an image, so that
    // maryBigImg keeps one entry per page.
    if (index < static_cast<long long>(smallImages.size()))
        placeholder->setImage(smallImages[static_cast<size_t>(index)]);
    scroll->addSubview(placeholder);
    return placeholder;
}

CGRect TLCBigPhotoLookView::fittedFrame(const UIImage& image, long long index) const
{
    auto size = image.size();
    double screenWidth = ControlStyle::screenWidth();
    double screenHeight = ControlStyle::screenHeight();
    // Images are only ever shrunk, with their proportions kept. On a 375×667 screen 750×1000
    // becomes 375×500 and 300×1334 becomes 150×667, while 200×100 keeps its size.
    if (size.width > screenWidth) {
        size = CGSizeMake(screenWidth, size.height * screenWidth / size.width);
    } else if (size.height > screenHeight) {
        size = CGSizeMake(size.width * screenHeight / size.height, screenHeight);
    }
    auto scroll = scrv.lock();
    // The frame is in the scroll view's content coordinates, hence the offset of whole pages.
    double pageX = static_cast<double>(index) * (scroll ? scroll->frame().size.width : 0);
    return CGRectMake(pageX + bounds().size.width / 2 - size.width / 2, bounds().size.height / 2 - size.height / 2,
        size.width, size.height);
}

void TLCBigPhotoLookView::loadBigUrlImages(long long index)
{
    auto urls = aryBigImgUrl.lock();
    auto smallImages = arySmallImages.lock();
    if (!urls || !smallImages)
        return;
    auto urlCount = static_cast<long long>(urls->size());
    // Asked before the loading starts, because the load itself may put the picture into the cache.
    // The answer decides whether the picture grows into place or appears there at once.
    bool cached = TLComUtil::isCachedImageURL((*urls)[static_cast<size_t>(index)]);
    auto weakSelf = this->weakSelf<TLCBigPhotoLookView>();
    // The pages are added in ascending order, so a view's position in maryBigImg is its page
    // number. Both viewTaped and the second loop below rely on that.
    for (long long page = 0; page < intPhotoCount; ++page) {
        if (page == index) {
            auto placeholder = makePlaceholder(page, *smallImages);
            maryBigImg.push_back(placeholder);
            _hud = TLBUITools::showHud(self<UIView>(), std::string());
            // The indicator lets a tap through, so the overlay closes also while the picture loads.
            _hud->userInteractionEnabled = false;
            // The callbacks hold the overlay and the image view weakly, so a slow load does not
            // keep a closed overlay alive.
            WeakRef<TLBImageView> weakView = placeholder;
            placeholder->setImageURL((*urls)[static_cast<size_t>(page)],
                [weakSelf, weakView, page, cached](const Ref<UIImage>& image) {
                    auto strongSelf = weakSelf.lock();
                    auto view = weakView.lock();
                    if (!strongSelf || !view || !image)
                        return;
                    auto frame = strongSelf->fittedFrame(*image, page);
                    strongSelf->rectCurrentImgF = frame;
                    // Taking the indicator out of the field leaves it empty, so a second callback
                    // finds nothing to hide.
                    auto hud = std::exchange(strongSelf->_hud, nullptr);
                    if (hud)
                        hud->hide(false);
                    if (cached) {
                        view->setFrame(frame);
                        return;
                    }
                    UIView::animateWithDuration(growDuration, [weakView, frame] {
                        if (auto grown = weakView.lock())
                            grown->setFrame(frame);
                    });
                },
                [weakSelf](const Error&) {
                    auto strongSelf = weakSelf.lock();
                    if (!strongSelf)
                        return;
                    if (auto hud = std::exchange(strongSelf->_hud, nullptr))
                        hud->hide(false);
                });
        } else {
            // The current page lies below urlCount, so it has already been set up when this ends
            // the method.
            if (page >= urlCount)
                return;
            maryBigImg.push_back(makePlaceholder(page, *smallImages));
        }
    }
    if (!isAllLoadBigImg)
        return;
    // Runs only after each page has its placeholder, since it looks the views up by page number.
    // The current page is left out because its load was started above.
    for (long long page = 0; page < intPhotoCount; ++page) {
        if (page == index)
            continue;
        if (page >= urlCount || page >= static_cast<long long>(maryBigImg.size()))
            break;
        WeakRef<TLBImageView> weakView = maryBigImg[static_cast<size_t>(page)];
        maryBigImg[static_cast<size_t>(page)]->setImageURL((*urls)[static_cast<size_t>(page)],
            [weakSelf, weakView, page](const Ref<UIImage>& image) {
                auto strongSelf = weakSelf.lock();
                auto view = weakView.lock();
                if (!strongSelf || !view || !image)
                    return;
                view->setImage(image);
                view->setFrame(strongSelf->fittedFrame(*image, page));
            },
            // FIXME: a page whose big picture fails keeps its small one; nothing else is to be done.
            [](const Error&) {});
    }
}

void TLCBigPhotoLookView::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = scrollView.frame().size.width;
    // Adding a half switches the dot midway between two pages: at a width of 375 an offset of 180
    // still gives page 0, and 200 gives page 1. The check on the width avoids dividing by zero.
    if (width > 0)
        ctrlPage->setCurrentPage(static_cast<long>(std::floor(scrollView.contentOffset().x / width + 0.5)));
}

void TLCBigPhotoLookView::viewTaped(UIGestureRecognizer&)
{
    // The delegate may drop the last reference to this view while being told of the closing.
    auto protectedSelf = self<TLCBigPhotoLookView>();
    // Without thumbnail frames there is nothing to shrink to, so the overlay closes at once.
    if (maryImgFrame.empty()) {
        arySmallImages.reset();
        aryBigImgUrl.reset();
        close();
        return;
    }
    auto scroll = scrv.lock();
    double width = bounds().size.width;
    double scrollWidth = scroll ? scroll->frame().size.width : 0;
    // Unlike the dots, this cuts the fraction off: at a width of 375 offset 750 gives page 2 and
    // 370 gives page 0. A small negative offset also gives 0. The -1 for a missing scroll view or
    // width makes the check below close the overlay.
    long long shown = width > 0 && scroll ? static_cast<long long>(std::floor(scroll->contentOffset().x) / width) : -1;
    auto urls = aryBigImgUrl.lock();
    long long urlCount = urls ? static_cast<long long>(urls->size()) : 0;
    // The code below indexes the frames and the views with this page unchecked, so one that either
    // list lacks closes without the animation.
    if (shown < 0 || shown >= urlCount || shown >= static_cast<long long>(maryImgFrame.size())
        || shown >= static_cast<long long>(maryBigImg.size())) {
        close();
        return;
    }
    // The closures work on a copy, so a later setCurrentPageIndex cannot change the frames under a
    // running animation.
    auto frames = maryImgFrame;
    auto thumbnailFrame = [frames, scrollWidth](long long page) {
        auto frame = frames[static_cast<size_t>(page)];
        // The given frames count from the left edge of a page: x 20 on page 2 of a 375-point
        // scroll view lies at 770 in the content.
        frame.origin.x += static_cast<double>(page) * scrollWidth;
        return frame;
    };
    WeakRef<TLBImageView> weakView = maryBigImg[static_cast<size_t>(shown)];
    auto target = thumbnailFrame(shown);
    auto weakSelf = this->weakSelf<TLCBigPhotoLookView>();
    UIView::animateWithDuration(
        shrinkDuration,
        [weakView, target] {
            if (auto view = weakView.lock())
                view->setFrame(target);
        },
        [weakSelf, shown, frames, thumbnailFrame](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // strongSelf keeps the overlay alive after it leaves its superview, for the delegate
            // call and the loop below.
            strongSelf->removeFromSuperview();
            if (auto listener = strongSelf->delegate.lock())
                listener->tldBigPhotoLookViewHidden(*strongSelf);
            // The other pages go to their thumbnail frames without animation, as the overlay is
            // already off the screen. Both sizes bound the loop because the two lists may differ
            // in length.
            for (size_t page = 0; page < strongSelf->maryBigImg.size() && page < frames.size(); ++page) {
                if (static_cast<long long>(page) != shown)
                    strongSelf->maryBigImg[page]->setFrame(thumbnailFrame(static_cast<long long>(page)));
            }
        });
}

void TLCBigPhotoLookView::close()
{
    auto protectedSelf = self<TLCBigPhotoLookView>();
    // A living delegate is only told here, and the view stays in its superview unless the delegate
    // takes it out. The animated path in viewTaped removes the view itself before telling.
    if (auto listener = delegate.lock())
        listener->tldBigPhotoLookViewHidden(*this);
    else
        removeFromSuperview();
}
