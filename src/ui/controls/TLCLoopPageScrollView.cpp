/*
 * Shows a list of items as pages of a collection view that repeats the list in 30 sections, so
 * stepping past the last item lands on the first item of the next section. setMaryData stores the
 * items, makes the page control on first use, starts or stops the timer and puts the offset back
 * to zero. A timer tick, or a drag from the first or last item, first moves the strip to the same
 * item in section 15, which has copies on both sides. The item shown is worked out from the
 * content offset and not stored. initWithFrame must run before setMaryData, which uses the
 * collection view made there.
 */
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCSPageControl.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLCLoopCollectionViewCell)
TULO_REGISTER_CLASS(TLCLoopPageScrollView)

namespace {

// The page control's top edge stands 18 points above the bottom edge and it is 12 points high,
// which leaves 6 points under it.
constexpr double pageControlBottom = 18;
constexpr double loopPageControlHeight = 12;
constexpr CGSize dotSize { 8, 8 };

bool beginsWithHTTP(const std::string& text) { return text.rfind("http", 0) == 0; }

// Whether a page shows the same item: the same text, or the very same image or view.
bool isSameItem(const Value& shown, const Value& item)
{
    // A null pointer means the value holds no JSON. A text against an image is therefore
    // different, while two JSON values are compared by content.
    auto* shownJson = shown.json();
    auto* json = item.json();
    if (shownJson || json)
        return shownJson && json && *shownJson == *json;
    // Objects are compared by identity: two images made separately from the same picture count as
    // different and lead to a reload.
    return shown.isObject() && item.isObject() && shown.object() == item.object();
}

}

void TLCLoopCollectionViewCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    viewMainCell = TLBImageView::getWithFrame(contentView()->bounds());
    viewMainCell->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    viewMainCell->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    viewMainCell->userInteractionEnabled = true;
    contentView()->addSubview(viewMainCell);
}

void TLCLoopCollectionViewCell::cleanMainCellSubViews()
{
    // Cells are reused, so a load still running for the earlier item could otherwise put its
    // picture on the new page.
    viewMainCell->cancelCurrentImageLoad();
    viewMainCell->clearImage();
    // The loop runs over a copy, since each removal changes the view's own list.
    auto subviews = viewMainCell->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
}

void TLCLoopCollectionViewCell::setModel(const Value& item)
{
    cleanMainCellSubViews();
    // A view has one superview, so hosting it here takes it out of any other cell that showed it
    // for another copy of the list.
    if (auto view = item.objectAs<UIView>()) {
        viewMainCell->addSubview(view);
        return;
    }
    setImageWithData(item, nullptr);
}

void TLCLoopCollectionViewCell::setImageWithData(const Value& item, const Ref<UIImage>& placeholderImage)
{
    if (auto image = item.objectAs<UIImage>()) {
        viewMainCell->setImage(image);
        return;
    }
    auto* json = item.json();
    if (!json || !json->is_string())
        return;
    auto text = json->get<std::string>();
    if (beginsWithHTTP(text)) {
        viewMainCell->setImageURL(text);
        return;
    }
    auto image = UIImage::imageNamed(text);
    viewMainCell->setImage(image ? image : placeholderImage);
}

TLCLoopPageScrollView::~TLCLoopPageScrollView() { removeTimer(); }

void TLCLoopPageScrollView::initWithFrame(const CGRect& frame) { initWithFrame(frame, 0); }

void TLCLoopPageScrollView::initWithFrame(const CGRect& frame, long direction)
{
    UIView::initWithFrame(frame);
    _scrollDirection
        = direction == 0 ? UICollectionViewScrollDirection::Horizontal : UICollectionViewScrollDirection::Vertical;
    colorBackGround = ControlStyle::rgbColor(244, 244, 244);

    // Spacing between items would make the real page step larger than pageExtent, and the offset
    // arithmetic would be further out with each page.
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setHeaderReferenceSize(CGSizeZero);
    layout->setScrollDirection(_scrollDirection);
    layout->setItemSize(pageSize());
    _collectionView = std::make_shared<UICollectionView>();
    _collectionView->initWithFrame(bounds(), layout);
    _collectionView->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    _collectionView->pagingEnabled = true;
    _collectionView->showsHorizontalScrollIndicator = false;
    _collectionView->showsVerticalScrollIndicator = false;
    _collectionView->registerClass<TLCLoopCollectionViewCell>(TLCLoopCollectionViewCell::reuseIdentifier);
    _collectionView->setDataSource(self<TLCLoopPageScrollView>());
    _collectionView->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLCLoopPageScrollView>()));
    addSubview(_collectionView);
}

CGSize TLCLoopPageScrollView::pageSize() const
{
    auto size = bounds().size;
    return { size.width * cftCellPercent, size.height };
}

// The fraction narrows the width only, so a vertical strip steps by the full height. A width of
// 375 with 0.8 gives horizontal steps of 300.
double TLCLoopPageScrollView::pageExtent() const
{
    return isHorizontal() ? bounds().size.width * cftCellPercent : bounds().size.height;
}

// Counts the pages of all earlier sections first: with 4 items and an extent of 375, section 15,
// item 2 is page 15 * 4 + 2 = 62 at offset 23250. The clamp keeps the offset between zero and the
// last position that still fills the view.
CGPoint TLCLoopPageScrollView::offsetForItem(const NSIndexPath& indexPath) const
{
    double page = static_cast<double>(indexPath.section() * itemCount() + indexPath.item());
    auto content = _collectionView->contentSize();
    auto size = _collectionView->bounds().size;
    if (isHorizontal())
        return { std::clamp(page * pageExtent(), 0.0, std::max(0.0, content.width - size.width)), 0 };
    return { 0, std::clamp(page * pageExtent(), 0.0, std::max(0.0, content.height - size.height)) };
}

// Rounds to the nearest page, then folds it into one copy: with 4 items, page 62 is item 2. A
// strip pulled back before its start can round to page -1, and adding count before the second
// remainder turns that into item 3.
long TLCLoopPageScrollView::currentItem() const
{
    long count = itemCount();
    double extent = pageExtent();
    if (count == 0 || extent <= 0)
        return 0;
    auto offset = _collectionView->contentOffset();
    auto page = static_cast<long>(std::lround((isHorizontal() ? offset.x : offset.y) / extent));
    return ((page % count) + count) % count;
}

// A currentIndexBlock makes a non-empty list reload every time, because the block is called only
// while cells are being prepared.
void TLCLoopPageScrollView::setMaryData(const std::vector<Value>& items)
{
    // A screen hands its banner the items of every reply, most often those it shows already: the pages that stand
    // show them, so only the move back to the first page remains of the reload. A page whose picture failed is
    // not asked again then; a reload with other items is.
    bool showsTheItems = _loadedBackground == colorBackGround && !currentIndexBlock
        && std::equal(items.begin(), items.end(), _maryData.begin(), _maryData.end(), isSameItem);
    // The comparison above needs the old list, so it has to come before this assignment.
    _maryData = items;
    long count = itemCount();
    if (count == 0) {
        removeTimer();
        return;
    }
    if (!_pageControl)
        buildPageControl();
    _pageControl->setNumberOfPages(count);
    if (count >= 2 && isCanAutoScroll) {
        _collectionView->scrollEnabled = isCanScroll;
        // addTimer replaces a running timer, so new items stand for a full interval before the
        // first advance.
        addTimer();
    } else {
        removeTimer();
        _collectionView->scrollEnabled = count >= 2 && isCanScroll;
    }
    _pageControl->setHidden(!isShowPageControl || count == 1);
    if (!showsTheItems) {
        _loadedBackground = colorBackGround;
        _collectionView->reloadData();
    }
    // This is item 0 of the first copy, not of the middle one; the next timed advance or drag from
    // here re-centres before it moves on.
    _collectionView->setContentOffset(CGPointZero);
}

void TLCLoopPageScrollView::buildPageControl()
{
    auto size = bounds().size;
    _pageControl = std::make_shared<TLCSPageControl>();
    _pageControl->initWithFrame(CGRectMake(0, size.height - pageControlBottom, size.width, loopPageControlHeight));
    _pageControl->setCurrentPage(0);
    switch (pageControlAlgnment) {
    case 1:
        _pageControl->alignment = TLCSPageControl::Left;
        break;
    case 2:
        _pageControl->alignment = TLCSPageControl::Right;
        break;
    default:
        _pageControl->alignment = TLCSPageControl::Center;
    }
    _pageControl->initWithPageControlActiveImage(pageControlActiveImage, pageControlInactiveImage, dotSize);
    addSubview(_pageControl);
}

void TLCLoopPageScrollView::addTimer()
{
    removeTimer();
    // The run loop holds the timer and the timer holds its block, so a strong capture would keep
    // the banner alive and its destructor would never run to stop the timer.
    WeakRef<TLCLoopPageScrollView> weakSelf = self<TLCLoopPageScrollView>();
    auto timer = NSTimer::timerWithTimeInterval(advanceInterval, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->nextPage();
    });
    // Also while other views scroll.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    _timer = timer;
}

// Can be called at any time, also with no timer or one that is already gone, since the weak
// reference is checked first.
void TLCLoopPageScrollView::removeTimer()
{
    if (auto timer = _timer.lock())
        timer->invalidate();
    _timer.reset();
}

bool TLCLoopPageScrollView::isTimerRunning() const
{
    auto timer = _timer.lock();
    return timer && timer->isValid();
}

// The jump can't be seen because the target shows the same item: with 4 items, page 64 shows item
// 0 and the strip moves to page 60.
void TLCLoopPageScrollView::resetCurrentView()
{
    if (itemCount() == 0)
        return;
    currentIndexPathRest = NSIndexPath::indexPathForItem(currentItem(), middleSection);
    _collectionView->setContentOffset(offsetForItem(currentIndexPathRest), false);
}

void TLCLoopPageScrollView::nextPage()
{
    long count = itemCount();
    if (count == 0)
        return;
    resetCurrentView();
    long item = currentIndexPathRest.item() + 1;
    long section = middleSection;
    // Going to item 0 of the same section would scroll back across the whole list. With 4 items,
    // item 3 is page 63, so the step goes to page 64 in section 16, and the next re-centring
    // brings that back to page 60.
    if (item >= count) {
        item = 0;
        section = middleSection + 1;
    }
    _collectionView->setContentOffset(offsetForItem(NSIndexPath::indexPathForItem(item, section)), true);
}

long TLCLoopPageScrollView::collectionViewNumberOfItemsInSection(UICollectionView&, long) { return itemCount(); }

std::optional<long> TLCLoopPageScrollView::numberOfSectionsInCollectionView(UICollectionView&) { return sectionCount; }

std::optional<CGSize> TLCLoopPageScrollView::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    return pageSize();
}

Ref<UICollectionViewCell> TLCLoopPageScrollView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto cell = dynamicCast<TLCLoopCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(TLCLoopCollectionViewCell::reuseIdentifier, indexPath));
    if (!cell)
        return nullptr;
    long item = indexPath.item();
    cell->setBackgroundColor(colorBackGround);
    if (item >= 0 && item < itemCount())
        cell->setModel(_maryData[static_cast<size_t>(item)]);
    if (currentIndexBlock)
        currentIndexBlock(item);
    return cell;
}

void TLCLoopPageScrollView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    // The block may drop the last outside reference to the banner, so this one keeps it alive
    // until the call returns.
    auto protectedSelf = self<TLCLoopPageScrollView>();
    if (viewClickBlock)
        viewClickBlock(indexPath.item());
}

void TLCLoopPageScrollView::scrollViewWillBeginDragging(UIScrollView&)
{
    // A timed advance during the drag would pull the strip away from the finger; the timer comes
    // back when the scrolling ends.
    removeTimer();
    long item = currentItem();
    // Inner items have both neighbours in their own copy. At the ends the neighbour lies in
    // another copy, and at offset 0 there is none before the first page, so the drag starts from
    // the middle copy.
    if (item == 0 || item == itemCount() - 1)
        resetCurrentView();
}

void TLCLoopPageScrollView::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    // A drag released at rest on a page does not decelerate: the advance goes on from here.
    if (!willDecelerate)
        scrollViewDidEndDecelerating(scrollView);
}

void TLCLoopPageScrollView::scrollViewDidEndDecelerating(UIScrollView&)
{
    // The same condition as in setMaryData, so a banner with one item or with the advance switched
    // off gets no timer after a drag.
    if (isCanAutoScroll && itemCount() >= 2)
        addTimer();
}

void TLCLoopPageScrollView::scrollViewDidScroll(UIScrollView&)
{
    long count = itemCount();
    double extent = pageExtent();
    if (count == 0 || extent <= 0 || !_pageControl)
        return;
    auto offset = _collectionView->contentOffset();
    // Adding a half before cutting off the fraction rounds to the nearest page, so the dot changes
    // halfway through a scroll: at an extent of 375, offset 180 is still page 0 and offset 200 is
    // page 1.
    auto index = static_cast<long>((isHorizontal() ? offset.x : offset.y) / extent + 0.5);
    _pageControl->setCurrentPage(index % count);
}
