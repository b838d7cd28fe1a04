/*
 * Lays full-size picture cells in a paging collection view, with one footer after the last cell,
 * and floats a page counter over them. setImageAry stores the JSON and reloads; the collection
 * view then asks this object for the count, the cells and the footer, which are worked out from
 * aryImage_. Scrolling comes back through two delegate calls: the end of deceleration updates the
 * counter, and the end of a drag decides whether the pull went far enough to call
 * blockToTuWenDetail.
 */
#include "src/product/TLFPTGDImageHeaderView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDImageHeaderCell)
TULO_REGISTER_CLASS(TLFPTGDImageHeaderRightView)
TULO_REGISTER_CLASS(TLFPTGDImageHeaderView)

namespace {

constexpr const char* imageHeaderCellIdentifier = "TLFPTGDImageHeaderCell";
constexpr const char* imageHeaderFooterIdentifier = "TLFPTGDImageHeaderRightView";
// Serves both as the footer's width in the layout and in the offset that springs back to the last
// picture, so the two stay in step.
constexpr double imageHeaderFooterWidth = 50;
// Points pulled past the hint that ask for the details.
constexpr double imageHeaderPullDistance = 20;
constexpr double imageHeaderSpringBackDelay = 0.5;

std::string imageHeaderCounter(long long page, size_t total)
{
    return std::to_string(page) + "/" + std::to_string(total);
}

}

void TLFPTGDImageHeaderCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    imgv_ = TLBImageView::getTypeI20WithFrame(bounds());
    imgv_->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgv_->userInteractionEnabled = true;
    contentView()->addSubview(imgv_);
}

void TLFPTGDImageHeaderCell::setImageUrl(const std::string& url) { imgv_->setImageURL(url); }

void TLFPTGDImageHeaderRightView::initWithFrame(const CGRect& frame)
{
    UICollectionReusableView::initWithFrame(frame);
    auto hint = std::make_shared<UIImageView>();
    // The footer is 50 wide, so 30 points at x 10 leave 10 on either side. In a view 375 high the
    // hint starts at (375 - 130) / 2 = 122.5, the vertical middle.
    hint->initWithFrame(CGRectMake(10, (frame.size.height - 130) / 2, 30, 130));
    hint->setImage(UIImage::imageNamed("Details_Left"));
    addSubview(hint);
}

void TLFPTGDImageHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto size = bounds().size;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setHeaderReferenceSize(CGSizeZero);
    // With no spacing and cells as large as the view, pages start at whole multiples of the width,
    // which the counter relies on. The size is read once here, so the view needs its final frame
    // at this call.
    layout->setItemSize(size);
    collectionView_ = std::make_shared<UICollectionView>();
    collectionView_->initWithFrame(bounds(), layout);
    collectionView_->pagingEnabled = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    collectionView_->registerClass<TLFPTGDImageHeaderCell>(imageHeaderCellIdentifier);
    collectionView_->registerClass<TLFPTGDImageHeaderRightView>(
        UICollectionElementKindSectionFooter, imageHeaderFooterIdentifier);
    // The view owns the collection view, so the way back is weak; strong references would form a
    // cycle and neither would be freed.
    auto me = self<TLFPTGDImageHeaderView>();
    collectionView_->setDataSource(WeakRef<UICollectionViewDataSource>(me));
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(me));
    addSubview(collectionView_);

    labPage_ = TLBLabel::getWithFrame(CGRectMake(size.width - 44 - 10, size.height - 15 - 20, 44, 20), "0/0",
        UIColor::whiteColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Center);
    labPage_->layer()->cornerRadius = 10;
    labPage_->layer()->masksToBounds = true;
    labPage_->setClipsToBounds(true);
    labPage_->setBackgroundColor(ControlStyle::rgbColor(51, 51, 51, 0.2));
    addSubview(labPage_);
}

bool TLFPTGDImageHeaderView::hasImages() const { return aryImage_.is_array() && !aryImage_.empty(); }

void TLFPTGDImageHeaderView::setImageAry(const Json& images)
{
    aryImage_ = images;
    labPage_->setHidden(!hasImages());
    labPage_->setText(imageHeaderCounter(1, hasImages() ? aryImage_.size() : 0));
    collectionView_->reloadData();
}

long TLFPTGDImageHeaderView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return aryImage_.is_array() ? static_cast<long>(aryImage_.size()) : 0;
}

Ref<UICollectionViewCell> TLFPTGDImageHeaderView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDImageHeaderCell>(
        view.dequeueReusableCellWithReuseIdentifier(imageHeaderCellIdentifier, indexPath));
    auto index = static_cast<size_t>(indexPath.item());
    // An entry that is not a string keeps its page, as the item count is the array's size, but
    // get<std::string>() would throw on it, hence the type test.
    if (cell && aryImage_.is_array() && index < aryImage_.size() && aryImage_[index].is_string())
        cell->setImageUrl(aryImage_[index].get<std::string>());
    return cell;
}

Ref<UICollectionReusableView> TLFPTGDImageHeaderView::collectionViewViewForSupplementaryElementOfKindAtIndexPath(
    UICollectionView& view, const std::string& kind, const NSIndexPath& indexPath)
{
    if (kind != UICollectionElementKindSectionFooter || !hasImages())
        return nullptr;
    return view.dequeueReusableSupplementaryViewOfKind(kind, imageHeaderFooterIdentifier, indexPath);
}

std::optional<CGSize> TLFPTGDImageHeaderView::collectionViewLayoutReferenceSizeForFooterInSection(
    UICollectionView& view, UICollectionViewLayout&, long)
{
    // Goes with the footer method, which hands out no view without pictures: a size of zero keeps
    // the layout from asking for one.
    if (!hasImages())
        return CGSizeZero;
    return CGSizeMake(imageHeaderFooterWidth, view.frame().size.height);
}

void TLFPTGDImageHeaderView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    // The block may drop the last reference to this view; the local one holds it until the call
    // returns.
    auto protectedSelf = self<TLFPTGDImageHeaderView>();
    if (blockImageHeaderCellClicked)
        blockImageHeaderCellClicked(indexPath.item());
}

void TLFPTGDImageHeaderView::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    double width = scrollView.frame().size.width;
    if (width <= 0)
        return;
    // Three pictures 375 wide and the hint make 1175, so the farthest resting offset is 800. 800 /
    // 375 is cut to 2 and gives page 3: the counter stays at "3/3" while the hint shows.
    auto page = static_cast<long long>(std::trunc(scrollView.contentOffset().x / width)) + 1;
    labPage_->setText(imageHeaderCounter(page, aryImage_.is_array() ? aryImage_.size() : 0));
}

void TLFPTGDImageHeaderView::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    double width = collectionView_->frame().size.width;
    double contentWidth = scrollView.contentSize().width;
    // contentWidth - width is the offset with the hint in full view, 800 for three pictures 375
    // wide, so the finger must let go at 820 or beyond.
    if (scrollView.contentOffset().x < contentWidth - width + imageHeaderPullDistance || !blockToTuWenDetail)
        return;
    auto protectedSelf = self<TLFPTGDImageHeaderView>();
    blockToTuWenDetail();
    WeakRef<TLFPTGDImageHeaderView> weakSelf = protectedSelf;
    // Held weakly, so the delay does not keep the view of a closed page alive. For three pictures
    // 375 wide the target is 1175 - 375 - 50 = 750, where the third picture starts.
    DispatchQueue::main()->after(imageHeaderSpringBackDelay, [weakSelf, contentWidth, width] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->collectionView_->setContentOffset(
                CGPointMake(contentWidth - width - imageHeaderFooterWidth, 0), true);
    });
}
