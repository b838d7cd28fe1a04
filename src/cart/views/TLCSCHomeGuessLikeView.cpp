/*
 * Shows a sideways row of goods cards under a title bar that can fold the row away, acting as the
 * collection view's data source and delegate. The fold button's selected flag is the one record of
 * the fold state: selected means folded, and the item count, arrow, heights and positions are all
 * worked out from it. A tap flips the flag first, then animation2ShowPromGoodsAuto applies it and
 * raises the fold event. The stored footer height moves nothing by itself;
 * adjustGuessLikeSubviewsFrame has to run after it or the fold state changes.
 */
#include "src/cart/views/TLCSCHomeGuessLikeView.h"

#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(TLCSCHomeGuessLikeCollectionCell)
TULO_REGISTER_CLASS(TLCSCHomeGuessLikeView)

using namespace CartViewSupport;

namespace {

// Points.
constexpr double guessLikeTitleHeight = 47;
// Serves as both the item height and the collection view's height, so exactly one line of cards
// fits. The price label ends at 123 + 12 = 135, inside it.
constexpr double guessLikeRowHeight = 145;

}

void TLCSCHomeGuessLikeCollectionCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    imgViewGoods = TLBImageView::getWithFrame(CGRectMake(0, 0, 80, 80));
    imgViewGoods->setBackgroundColor(UIColor::clearColor());
    // Starts with height 0; setModelGoods sets the real height from the measured name.
    labName = TLBLabel::getWithFrame(
        CGRectMake(0, 90, 80, 0), "", cartRGB(51, 51, 51), cartFont(12), NSTextAlignment::Center);
    labName->numberOfLines = 2;
    labPrice = TLBLabel::getWithFrame(
        CGRectMake(0, 123, 80, 12), "", cartRGB(239, 48, 48), cartFont(12), NSTextAlignment::Center);
    for (const Ref<UIView>& view : { Ref<UIView>(imgViewGoods), Ref<UIView>(labName), Ref<UIView>(labPrice) })
        contentView()->addSubview(view);
}

void TLCSCHomeGuessLikeCollectionCell::setModelGoods(const Ref<TLFSCGuessLikeGoodsModel>& goods)
{
    _modelGoods = goods;
    if (!goods)
        return;
    imgViewGoods->setImageURL(goods->iurl);
    // The limits repeat the label's own: 80 points wide, font 12, two lines. The result is a Json
    // record holding the shortened text and its height. The height is read as text, and atof turns
    // text that is no number into 0.
    auto trunk = TLBUITools::getTrunkStringForMore(goods->pn, "", 80, 12, 2);
    labName->setText(JsonField::text(trunk, "str"));
    double height = std::atof(JsonField::text(trunk, "height").c_str());
    labName->setFrame(CGRectMake(0, 90, 80, height));
    labPrice->setText(goods->price.empty() ? "暂无售价" : "￥" + goods->price);
}

void TLCSCHomeGuessLikeView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    double width = cartScreenWidth();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize(CGSize { 80, guessLikeRowHeight });
    layout->setMinimumLineSpacing(15);
    layout->setMinimumInteritemSpacing(15);
    collectionViewOfGoods = std::make_shared<UICollectionView>();
    collectionViewOfGoods->initWithFrame(CGRectMake(0, guessLikeTitleHeight, width, guessLikeRowHeight), layout);
    collectionViewOfGoods->setBackgroundColor(UIColor::whiteColor());
    collectionViewOfGoods->showsHorizontalScrollIndicator = false;
    collectionViewOfGoods->showsVerticalScrollIndicator = false;
    // The side inset of 15 lines the first card up with the title text, which also starts at x 15.
    collectionViewOfGoods->setContentInset(UIEdgeInsets { 0, 15, 0, 15 });
    collectionViewOfGoods->registerClass(
        "TLCSCHomeGuessLikeCollectionCell", TLCSCHomeGuessLikeCollectionCell::identifier());
    collectionViewOfGoods->setDataSource(
        std::static_pointer_cast<UICollectionViewDataSource>(self<TLCSCHomeGuessLikeView>()));
    collectionViewOfGoods->setDelegate(
        std::static_pointer_cast<UICollectionViewDelegate>(self<TLCSCHomeGuessLikeView>()));
    addSubview(collectionViewOfGoods);

    viewTitle = TLBView::getWithFrame(CGRectMake(0, 0, width, guessLikeTitleHeight));
    viewTitle->setBackgroundColor(UIColor::clearColor());
    // The bar covers only the lower 37 of the 47 points, so a clear 10-point gap stays above it.
    auto bar = TLBView::getWithFrame(CGRectMake(0, 10, width, 37));
    bar->setBackgroundColor(UIColor::whiteColor());
    viewTitle->addSubview(bar);
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(15, 0, width - 85, 37), "猜你喜欢", cartRGB(102, 102, 102), cartFont(14), NSTextAlignment::Left);
    bar->addSubview(labTitle);
    // isFolded, and through it the item count, reads this button, so nothing may ask for items
    // before it exists. It starts at width - 70, just where the title label ends (15 + width -
    // 85).
    btnShow = TLBButton::getWithFrame(CGRectMake(width - 70, 0, 70, 37),
        TLBControlAction { self<TLCSCHomeGuessLikeView>(), &TLCSCHomeGuessLikeView::btnClickShowPromGoods });
    btnShow->setImage(UIImage::imageNamed("goodsDetail_jiantou_xia"), UIControlState::Normal);
    btnShow->setImage(UIImage::imageNamed("goodsDetail_jiantou_xia"), UIControlState::Highlighted);
    btnShow->setImageEdgeInsets(UIEdgeInsets { 0, 41, 0, 10 });
    bar->addSubview(btnShow);
    addSubview(viewTitle);
    applyArrow();
}

bool TLCSCHomeGuessLikeView::isFolded() const { return btnShow->isSelected(); }

void TLCSCHomeGuessLikeView::applyArrow()
{
    // Unfolded the arrow points up.
    btnShow->imageView()->setTransform(isFolded() ? CGAffineTransformIdentity : CGAffineTransformMakeRotation(M_PI));
}

void TLCSCHomeGuessLikeView::setModelGuessLike(const Ref<TLFSCGuessLikeModel>& model)
{
    // Stored before the reload, because the count and the cards are read from it. With null the
    // count is 0 and the row empties.
    _modelGuessLike = model;
    collectionViewOfGoods->reloadData();
    labTitle->setText(model && !model->bn.empty() ? model->bn : "猜你喜欢");
}

// Works upwards from the footer's bottom edge. With a footer of 300, unfolded puts the title at
// 300 - 192 = 108 and the row at 155; folded puts the title at 253 and the row at 300, just past
// the bottom.
void TLCSCHomeGuessLikeView::adjustGuessLikeSubviewsFrame()
{
    double footer = _fltFooterViewHeight;
    auto title = viewTitle->frame();
    title.origin.y = footer - (isFolded() ? guessLikeTitleHeight : guessLikeTitleHeight + guessLikeRowHeight);
    viewTitle->setFrame(title);
    auto row = collectionViewOfGoods->frame();
    row.origin.y = isFolded() ? footer : footer - guessLikeRowHeight;
    collectionViewOfGoods->setFrame(row);
}

// Also changes the tag of later card taps, which depends on whether the button is hidden. The fold
// state stays as it is.
void TLCSCHomeGuessLikeView::showBtnNeed2Hide(bool hidden) { btnShow->setHidden(hidden); }

void TLCSCHomeGuessLikeView::animation2ShowPromGoodsAuto(bool isAuto)
{
    // Holds the strip until the end, since the fold event's handler may drop the last other
    // reference to it.
    auto protectedSelf = self<TLCSCHomeGuessLikeView>();
    // Sets heights only, 0 and 47 folded or 145 and 192 unfolded; the origins stay where they
    // were.
    auto resize = [this](bool folded) {
        auto row = collectionViewOfGoods->frame();
        row.size.height = folded ? 0 : guessLikeRowHeight;
        collectionViewOfGoods->setFrame(row);
        auto strip = frame();
        strip.size.height = folded ? guessLikeTitleHeight : guessLikeTitleHeight + guessLikeRowHeight;
        setFrame(strip);
    };
    if (isAuto) {
        if (!isFolded())
            return;
        // Must come before the reload, because a folded strip reports 0 items.
        btnShow->setSelected(false);
        collectionViewOfGoods->reloadData();
        applyArrow();
        resize(false);
        return;
    }
    // The tap has already flipped the flag, so this is the new state. When unfolding, the cards
    // are loaded before the row grows; when folding, they are dropped only after it has shrunk to
    // 0.
    bool folded = isFolded();
    if (!folded)
        collectionViewOfGoods->reloadData();
    applyArrow();
    resize(folded);
    if (folded)
        collectionViewOfGoods->reloadData();
    if (blockShowPromGoods)
        blockShowPromGoods(btnShow);
}

void TLCSCHomeGuessLikeView::btnClickShowPromGoods(UIControl&)
{
    btnShow->setSelected(!btnShow->isSelected());
    animation2ShowPromGoodsAuto(false);
}

long TLCSCHomeGuessLikeView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    if (isFolded() || !_modelGuessLike)
        return 0;
    return static_cast<long>(_modelGuessLike->promProductions.size());
}

Ref<UICollectionViewCell> TLCSCHomeGuessLikeView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collection, const NSIndexPath& indexPath)
{
    // The model needs no check here, since without one the count is 0 and no card is asked for. A
    // cell of another class makes the cast give null.
    auto cell = std::dynamic_pointer_cast<TLCSCHomeGuessLikeCollectionCell>(
        collection.dequeueReusableCellWithReuseIdentifier(TLCSCHomeGuessLikeCollectionCell::identifier(), indexPath));
    if (cell)
        cell->setModelGoods(_modelGuessLike->promProductions.at(static_cast<size_t>(indexPath.row())));
    return cell;
}

void TLCSCHomeGuessLikeView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLCSCHomeGuessLikeView>();
    if (!blockProdDetail || !_modelGuessLike)
        return;
    // A negative row would become a huge size_t and fail the range check below as well.
    auto position = static_cast<size_t>(indexPath.row());
    if (position >= _modelGuessLike->promProductions.size())
        return;
    auto goods = _modelGuessLike->promProductions[position];
    // An empty cart hides the fold button and shows its own slot.
    std::string box = btnShow->isHidden() ? "box202" : "box201";
    // Goods that are null still raise the event, with an empty group id. The third card of group
    // "88" with the fold button shown gives "box201-88-0_3".
    std::string groupId = goods ? goods->strGroupID : "";
    blockProdDetail(goods, box + "-" + groupId + "-0_" + std::to_string(position + 1));
}
