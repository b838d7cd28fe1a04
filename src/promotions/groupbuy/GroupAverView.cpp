/*
 * Shows a list of pictures in a collection view that fills the panel, and is itself that view's
 * data source and delegate. Setting the list reloads the grid, which then asks back for the item
 * count, the item size and the cells, all worked out from the stored list and rowItems. A tap goes
 * out through CellClickedBlock.
 */
#include "src/promotions/groupbuy/GroupAverView.h"

#include "src/home/content/TLMImgListItem.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UIColor.h"

#include <cmath>

TULO_REGISTER_CLASS(GroupAverView)

namespace {

constexpr long long pictureTag = 7701;

}

Ref<GroupAverView> GroupAverView::createAverViewWithFrame(const CGRect& frame, CGSize itemSize, long long rowItems)
{
    auto view = std::make_shared<GroupAverView>();
    view->initWithFrame(frame, itemSize, rowItems);
    return view;
}

void GroupAverView::initWithFrame(const CGRect& frame, CGSize size, long long items)
{
    TLBView::initWithFrame(frame);
    itemSize = size;
    // At least 1, because the item width and the row count are both divided by it.
    rowItems = std::max(1LL, items);
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(1);
    layout->setMinimumInteritemSpacing(0);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height), layout);
    collectionView->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    // With scrolling off, rows below the frame can't be reached, so the frame given has to be tall
    // enough for the whole list.
    collectionView->scrollEnabled = false;
    collectionView->pagingEnabled = true;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->registerClass<UICollectionViewCell>(cellIdentifier);
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<GroupAverView>()));
    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self<GroupAverView>()));
    addSubview(collectionView);
}

void GroupAverView::setAryDataList(const std::vector<Ref<TLMImgListItem>>& list)
{
    // Needs initWithFrame to have run, since that creates collectionView. The list is stored first
    // because the reload reads its size and entries from here.
    _aryDataList = list;
    collectionView->reloadData();
}

long GroupAverView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(_aryDataList.size());
}

std::optional<CGSize> GroupAverView::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    // The rows give up height for the 1-point gaps between them: 7 pictures at 3 a row make 3
    // rows, each itemSize.height - 1 high, so with 2 gaps the grid takes 3 * itemSize.height - 1.
    // The width comes from the frame; itemSize.width plays no part.
    double rows = std::ceil(static_cast<double>(_aryDataList.size()) / static_cast<double>(rowItems));
    return CGSizeMake(frame().size.width / static_cast<double>(rowItems), itemSize.height - 0.5 * (rows - 1));
}

Ref<UICollectionViewCell> GroupAverView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = view.dequeueReusableCellWithReuseIdentifier(cellIdentifier, indexPath);
    // A reused item shows only what it is given now.
    auto old = cell->contentView()->subviews();
    // Walks a copy of the subview list, as each removal changes the cell's own list.
    for (auto& subview : old)
        subview->removeFromSuperview();
    double width = frame().size.width / static_cast<double>(rowItems);
    auto picture = TLBImageView::getWithFrame(CGRectMake(0, 0, width, itemSize.height - 0.5));
    picture->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    picture->setBackgroundColor(UIColor::clearColor());
    picture->tag = pictureTag;
    auto index = indexPath.item();
    // An index out of range or a null entry leaves the picture blank, but the cell still gets its
    // separator.
    if (index >= 0 && index < static_cast<long>(_aryDataList.size()) && _aryDataList[static_cast<size_t>(index)])
        picture->setImageURL(_aryDataList[static_cast<size_t>(index)]->imageUrl);
    cell->contentView()->addSubview(picture);
    // Added after the picture so that it draws over the picture's last point: in a cell 80 wide it
    // covers 79 to 80.
    auto separator = std::make_shared<UIView>();
    separator->initWithFrame(CGRectMake(width - 1, 0, 1, itemSize.height));
    separator->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    cell->contentView()->addSubview(separator);
    return cell;
}

void GroupAverView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto index = indexPath.item();
    // The bounds are checked against the current list, and a tap before a block is set is dropped.
    if (index < 0 || index >= static_cast<long>(_aryDataList.size()) || !CellClickedBlock)
        return;
    CellClickedBlock(_aryDataList[static_cast<size_t>(index)], index);
}
