/*
 * Shows pictures side by side in a paging scroll view, each on a zoomable page of its own. The
 * browser asks its delegate for the count once, then for a picture whenever it builds a page. Each
 * scroll step updates the current index, reports a page once it is more than half in view, and
 * queues a pass that drops far pages and builds near ones. When the scroll comes to rest, the
 * neighbours' zoom is reset and the page is reported again. The three indexes differ: under the
 * offset, last reported while scrolling, and last at rest.
 */
#include "src/chat/screens/TLCZXKFBroseImageView.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLCZXKFMySubBroseScllorIvew)
TULO_REGISTER_CLASS(TLCZXKFBroseImageView)

// MARK: - The page

void TLCZXKFMySubBroseScllorIvew::initWithFrame(const CGRect& frame)
{
    UIScrollView::initWithFrame(frame);
    minimumZoomScale = 1;
    maximumZoomScale = maximumZoom;
    bouncesZoom = true;
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLCZXKFMySubBroseScllorIvew>()));
    _imgv = TLBImageView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    _imgv->setBackgroundColor(UIColor::clearColor());
    _imgv->userInteractionEnabled = true;
    _imgv->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    addSubview(_imgv);
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->initWithTarget(self<TLCZXKFMySubBroseScllorIvew>(), &TLCZXKFMySubBroseScllorIvew::doubleTapped);
    doubleTap->numberOfTapsRequired = 2;
    _imgv->addGestureRecognizer(doubleTap);
    setContentSize(_imgv->frame().size);
}

// Goes to the maximum whatever the present scale is, so a second double tap does not zoom back
// out.
void TLCZXKFMySubBroseScllorIvew::doubleTapped(UITapGestureRecognizer&) { setZoomScale(maximumZoom, true); }

Ref<UIView> TLCZXKFMySubBroseScllorIvew::viewForZoomingInScrollView(UIScrollView&) { return _imgv; }

void TLCZXKFMySubBroseScllorIvew::setImageForImageV(const Ref<UIImage>& image)
{
    _imgv->setImage(image);
    // Despite its name, the flag turns true once a first picture has been set. That one keeps the
    // page-sized frame and is scaled by the content mode; a later one takes its own size and is
    // fitted. The address overload leaves the flag alone.
    if (!isFirstImage) {
        isFirstImage = true;
        return;
    }
    if (!image)
        return;
    auto size = image->size();
    _imgv->setFrame(CGRectMake(_imgv->frame().origin.x, _imgv->frame().origin.y, size.width, size.height));
    fitPicture();
}

void TLCZXKFMySubBroseScllorIvew::setImageForImageV(const std::string& url) { _imgv->setImageURL(url); }

// Fits the frame into the page, keeping its proportions and never enlarging it. On a 320 by 480
// page, 640 by 480 becomes 320 by 240 at y 120; 320 by 960 becomes 160 by 480 at x 80; 100 by 100
// keeps its size at (110, 190).
void TLCZXKFMySubBroseScllorIvew::fitPicture()
{
    double pageWidth = bounds().size.width;
    double pageHeight = bounds().size.height;
    auto frame = _imgv->frame();
    double width = frame.size.width;
    double height = frame.size.height;
    double x = 0;
    double y = 0;
    if (width < pageWidth) {
        x = std::floor((pageWidth - width) / 2);
    } else {
        height = height * pageWidth / width;
        width = pageWidth;
    }
    if (height < pageHeight) {
        y = std::floor((pageHeight - height) / 2);
    } else {
        width = width * pageHeight / height;
        height = pageHeight;
        // The height step has narrowed the picture, so the x worked out above no longer centres
        // it.
        x = std::max(0.0, (pageWidth - width) / 2);
    }
    auto fitted = CGRectMake(x, y, width, height);
    if (!CGRectEqualToRect(fitted, frame))
        _imgv->setFrame(fitted);
    setContentSize(fitted.size);
}

void TLCZXKFMySubBroseScllorIvew::scrollViewDidZoom(UIScrollView&)
{
    double pageWidth = bounds().size.width;
    double pageHeight = bounds().size.height;
    auto frame = _imgv->frame();
    // Zooming changes the frame's size, so each side is centred anew: 200 wide on a 320 page sits
    // at x 60. A side as long as the page or longer starts at 0, so that scrolling can reach its
    // edge.
    frame.origin.x = frame.size.width < pageWidth ? std::floor((pageWidth - frame.size.width) / 2) : 0;
    frame.origin.y = frame.size.height < pageHeight ? std::floor((pageHeight - frame.size.height) / 2) : 0;
    _imgv->setFrame(frame);
    setContentSize(frame.size);
}

// MARK: - The browser

void TLCZXKFBroseImageView::initWithFrame(
    const CGRect& frame, const WeakRef<TLFBroseImageViewDelegate>& pictures, long startIndex)
{
    UIView::initWithFrame(frame);
    delegate = pictures;
    auto source = delegate.lock();
    // The count is taken once, here, and fixes the number of slots and the content width. No
    // delegate or a negative count gives an empty browser.
    intCount = source ? std::max(0L, source->numberOfBroseImageView(*this)) : 0;
    intStartIndex = startIndex;
    maryScllor.assign(static_cast<size_t>(intCount), nullptr);
    setBackgroundColor(UIColor::colorWithRed(243 / 255.0, 243 / 255.0, 243 / 255.0, 1));
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(bounds());
    scrollView->setBackgroundColor(UIColor::clearColor());
    scrollView->setContentSize(CGSizeMake(frame.size.width * static_cast<double>(intCount), frame.size.height));
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    addSubview(scrollView);
    // Just the start page is built now; its neighbours follow with the first scroll. It needs the
    // slots and the scroll view made above, and a start index out of range builds nothing.
    if (startIndex >= 0 && startIndex < intCount)
        buildPage(startIndex);
    intCurrentIndex = startIndex;
    intSettledIndex = startIndex;
    // The start page counts as already reported, so the delegate is not told of it while scrolling
    // until another page has been reported.
    intReportedIndex = startIndex;
    fltLastOffset = std::lround(frame.size.width * static_cast<double>(startIndex));
    scrollView->setContentOffset(CGPointMake(frame.size.width * static_cast<double>(startIndex), 0));
    // Told only now, so that moving to the start page changes no title.
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLCZXKFBroseImageView>()));
}

long TLCZXKFBroseImageView::getIndexOfImage() const
{
    double width = scrollView->frame().size.width;
    return width > 0 ? static_cast<long>(std::floor(scrollView->contentOffset().x / width)) : 0;
}

void TLCZXKFBroseImageView::setImageIndex(long index)
{
    scrollView->setContentOffset(CGPointMake(scrollView->frame().size.width * static_cast<double>(index), 0));
}

// Puts a page into the slot without looking at what was there, so the index must be in range and
// the slot empty. The page stays in place, blank, when the delegate is gone or has no picture.
void TLCZXKFBroseImageView::buildPage(long index)
{
    auto size = scrollView->frame().size;
    auto page = std::make_shared<TLCZXKFMySubBroseScllorIvew>();
    page->initWithFrame(CGRectMake(size.width * static_cast<double>(index), 0, size.width, size.height));
    scrollView->addSubview(page);
    maryScllor[static_cast<size_t>(index)] = page;
    auto source = delegate.lock();
    if (!source)
        return;
    if (auto picture = source->imageUrl(*this, index)) {
        intSourceKind = 0;
        if (picture->image)
            page->setImageForImageV(picture->image);
        else
            page->setImageForImageV(picture->url);
        return;
    }
    // Two levels of nothing: no answer leaves the source kind as it was, while an answer holding a
    // null asset still marks the source as the album and leaves the page blank.
    auto asset = source->imageAlsetUrl(*this, index);
    if (!asset)
        return;
    intSourceKind = 1;
    if (!*asset)
        return;
    page->setImageForImageV((*asset)->aspectRatioThumbnail());
    // Held weakly, so a page dropped while its full picture is being read is not kept alive, and
    // the late result is ignored. The picture is set on the main queue, after the thumbnail, and
    // is therefore fitted by its own size.
    WeakRef<TLCZXKFMySubBroseScllorIvew> weakPage = page;
    DispatchQueue::global()->async([weakPage, asset = *asset] {
        auto representation = asset->defaultRepresentation();
        auto full = representation ? representation->fullScreenImage() : nullptr;
        DispatchQueue::main()->async([weakPage, full] {
            if (auto strongPage = weakPage.lock(); strongPage && full)
                strongPage->setImageForImageV(full);
        });
    });
}

void TLCZXKFBroseImageView::scrollViewDidScroll(UIScrollView& scrolled)
{
    if (&scrolled != scrollView.get())
        return;
    intCurrentIndex = getIndexOfImage();
    checkDirection(scrolled.contentOffset().x);
    WeakRef<TLCZXKFBroseImageView> weakSelf = self<TLCZXKFBroseImageView>();
    // Pages are added and removed in a later turn of the main queue, not inside the scroll
    // callback. The pass reads the index when it runs, so several queued passes all work towards
    // the newest position.
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->refreshWindow();
    });
}

void TLCZXKFBroseImageView::checkDirection(double offset)
{
    double width = scrollView->frame().size.width;
    if (width <= 0)
        return;
    long x = static_cast<long>(offset);
    double intoPage = offset - static_cast<double>(intCurrentIndex) * width;
    std::optional<long> candidate;
    // Moving right, the next page counts from half a page on; moving left, the page under the
    // offset counts once half of it shows. With pages 320 wide, offset 170 coming from 0 gives
    // page 1, and offset 150 coming from 320 gives page 0.
    if (x > fltLastOffset && intoPage >= width / 2)
        candidate = static_cast<long>(std::floor(offset / width)) + 1;
    else if (x < fltLastOffset && intoPage <= width / 2)
        candidate = static_cast<long>(std::floor(offset / width));
    // Many scroll steps give the same candidate, so it is reported only when it changes.
    if (candidate && *candidate != intReportedIndex) {
        intReportedIndex = *candidate;
        if (auto source = delegate.lock())
            source->currentImageShow(*candidate);
    }
    fltLastOffset = x;
}

void TLCZXKFBroseImageView::refreshWindow()
{
    long current = intCurrentIndex;
    for (long index = 0; index < intCount; ++index) {
        auto& slot = maryScllor[static_cast<size_t>(index)];
        if (slot && std::abs(index - current) > 1) {
            // Far pages go first: the picture is cleared, the view removed and the slot emptied,
            // which lets the loop below build the page afresh when it is near again.
            slot->getSubView()->clearImage();
            slot->removeFromSuperview();
            slot = nullptr;
        }
    }
    for (long index = std::max(0L, current - 1); index <= std::min(intCount - 1, current + 1); ++index) {
        if (!maryScllor[static_cast<size_t>(index)])
            buildPage(index);
    }
}

void TLCZXKFBroseImageView::scrollViewDidEndDecelerating(UIScrollView& scrolled)
{
    if (&scrolled != scrollView.get() || intCount == 0)
        return;
    double width = scrolled.frame().size.width;
    // Counted from 1 here. At rest on page 3 of 5 the slots reset are 1 and 3, the neighbours of
    // index 2. At either end the missing neighbour is replaced by the page itself.
    long page = static_cast<long>(std::floor(scrolled.contentOffset().x / width)) + 1;
    if (page - 1 != intSettledIndex) {
        long before = page < 2 ? 0 : page - 2;
        long after = page >= intCount ? intCount - 1 : page;
        for (long index : { before, after }) {
            if (auto& slot = maryScllor[static_cast<size_t>(index)])
                slot->setZoomScale(1);
        }
    }
    intSettledIndex = page - 1;
    if (auto source = delegate.lock())
        source->currentImageShow(intSettledIndex);
}
