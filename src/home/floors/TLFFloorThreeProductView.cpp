/*
 * Lays a fixed row of three goods cells across the screen width and fills them from a list. The
 * view's initWithFrame builds the horizontal collection view and has to run before
 * setAryGoodsList, which stores the list and asks for a reload. The collection view then calls
 * back for the count and the cells, and a cell whose index has an entry takes its picture and
 * texts from it in setModel. A tap leaves through blockViewClick as the item's index.
 */
#include "src/home/floors/TLFFloorThreeProductView.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFProductCell)
TULO_REGISTER_CLASS(TLFFloorThreeProductView)

void TLFProductCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    // The picture is a square, 5 points in from the cell's sides. On a 320 point wide screen the
    // cell is about 106.67 by 147, so the picture ends at 101.67, the name runs from 107.67 to
    // 120.67 and the price from 127.67 to 142.67, just inside the cell.
    imgvGoods = TLBImageView::getWithFrame(CGRectMake(5, 5, w - 10, w - 10));
    imgvGoods->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgvGoods->setBackgroundColor(UIColor::clearColor());
    // Touches pass through the picture, so a tap on it still selects the cell.
    imgvGoods->userInteractionEnabled = false;
    contentView()->addSubview(imgvGoods);

    // Badge, caption and count are children of the picture and use its coordinates. They are added
    // in this order so that the white texts lie above the badge image.
    imgvBadge = std::make_shared<UIImageView>();
    imgvBadge->initWithFrame(CGRectMake(0, 0, 32, 32));
    imgvBadge->setImage(UIImage::imageNamed("QGLimitBackImg.png"));
    imgvBadge->setHidden(true);
    imgvGoods->addSubview(imgvBadge);
    labLimit = TLBLabel::getWithFrame(CGRectMake(2, 2, 30, 13));
    labLimit->setText("限量");
    labLimit->setTextColor(UIColor::whiteColor());
    labLimit->setFont(UIFont::systemFontOfSize(10));
    labLimit->setHidden(true);
    imgvGoods->addSubview(labLimit);
    labCount = TLBLabel::getWithFrame(CGRectMake(2, 13, 28, 13));
    labCount->setTextColor(UIColor::whiteColor());
    labCount->setFont(UIFont::systemFontOfSize(10));
    labCount->setTextAlignment(NSTextAlignment::Center);
    imgvGoods->addSubview(labCount);

    double pictureWidth = imgvGoods->frame().size.width;
    labName = TLBLabel::getWithFrame(CGRectMake(5, CGRectGetMaxY(imgvGoods->frame()) + 6, pictureWidth, 13));
    labName->setFont(UIFont::systemFontOfSize(12));
    labName->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(labName);
    labPrice = TLBLabel::getWithFrame(CGRectMake(5, CGRectGetMaxY(labName->frame()) + 7, pictureWidth, 15));
    labPrice->setFont(UIFont::boldSystemFontOfSize(14));
    labPrice->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    contentView()->addSubview(labPrice);

    auto separator = std::make_shared<UIView>();
    // Drawn inside the cell's right edge, so the layout needs no spacing between cells.
    separator->initWithFrame(CGRectMake(w - 0.5, 0, 0.5, h));
    separator->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->addSubview(separator);
}

void TLFProductCell::setModel(const Ref<NSObject>& model)
{
    auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(model);
    if (!goods)
        return;
    imgvBadge->setHidden(false);
    labLimit->setHidden(false);
    auto bean = goods->goodsBean;
    auto price = bean ? bean->priceBean : nullptr;
    if (bean)
        imgvGoods->setImageURL(bean->skuThumbImgUrl);
    // Without a price bean the count reads "0" and the price is the bare currency sign.
    labCount->setText(std::to_string(price ? price->totalNum : 0));
    labName->setText(bean ? bean->skuName : std::string());
    labPrice->setText("￥" + (price ? price->skuRushBuyPrice : std::string()));
}

void TLFFloorThreeProductView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    double width = UIScreen::mainScreen()->bounds().size.width;
    // Sized from the screen, not from the frame passed in. At a width of 375 a cell is 125 by
    // about 172.27, and with both spacings at zero three cells fill the row exactly.
    CGSize itemSize = CGSizeMake(width / 3, width * 147 / 320);
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setItemSize(itemSize);
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRectMake(0, 0, width, itemSize.height), layout);
    collectionView->setBackgroundColor(UIColor::whiteColor());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->registerClass<TLFProductCell>(TLFProductCell::reuseIdentifier);
    collectionView->setDataSource(self<TLFFloorThreeProductView>());
    // Held weakly, since this view owns the collection view and a strong reference back would keep
    // both alive.
    collectionView->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLFFloorThreeProductView>()));
    addSubview(collectionView);
}

void TLFFloorThreeProductView::setAryGoodsList(std::vector<Ref<TLMGoodsListItem>> goods)
{
    aryGoodsList = std::move(goods);
    collectionView->reloadData();
}

// Stays at three whatever the list holds, so entries after the third are not shown.
long TLFFloorThreeProductView::collectionViewNumberOfItemsInSection(UICollectionView&, long) { return itemCount; }

Ref<UICollectionViewCell> TLFFloorThreeProductView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFProductCell>(
        view.dequeueReusableCellWithReuseIdentifier(TLFProductCell::reuseIdentifier, indexPath));
    auto item = static_cast<size_t>(indexPath.item());
    // The fixed count means an index can lie past the list: with two goods, item 2 is still asked
    // for and must not be read.
    if (cell && item < aryGoodsList.size())
        cell->setModel(aryGoodsList[item]);
    return cell;
}

void TLFFloorThreeProductView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    // Calling an empty std::function throws, so a tap before the block is set is dropped here.
    if (blockViewClick)
        blockViewClick(indexPath.item());
}
