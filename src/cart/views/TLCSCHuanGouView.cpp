/*
 * Drives a grid of tickable goods whose state sits in the shared promotion record, not in the
 * cells. Setting a promotion resets the working ticks from isSelected, reloads the grid and writes
 * the count line. A tap on a tick goes from the cell through blockSelectedGoods to the sheet,
 * which checks the goods and the limit, then writes isManualSelected and the new count into the
 * record. Cells are recycled, so each is filled from its record again when it is dequeued.
 * Confirming hands the same record to blockSure.
 */
#include "src/cart/views/TLCSCHuanGouView.h"

#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBCollectionView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

// The grid is given this class name as text in registerClass, so a rename has to reach those
// strings as well.
TULO_REGISTER_CLASS(TLCSHuanGouGoodsCell)
TULO_REGISTER_CLASS(TLCSCHuanGouView)

using namespace CartViewSupport;

namespace {

// Points: the side of one goods picture, three to a row with gaps of a twentieth of the screen.
double huanGouItemSide()
{
    // The four gaps are the two side insets and the two spaces between columns. On a screen 375
    // points wide the gap is 18.75 and the side (375 - 75) / 3 = 100.
    double width = cartScreenWidth();
    double gap = width / 20;
    return (width - 4 * gap) / 3;
}

// A missing or unreadable number text counts as 0.
long long huanGouNumber(const std::string& text) { return std::atoll(text.c_str()); }

}

void TLCSHuanGouGoodsCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setupSubviews();
}

void TLCSHuanGouGoodsCell::initWithCoder(const NSCoder& coder)
{
    UICollectionViewCell::initWithCoder(coder);
    setupSubviews();
}

// Called from both initialisers, before any goods is set, as setupValue relies on these views.
// Sizes come from the screen width, not the cell's frame, and so match the item size the sheet
// gives its layout.
void TLCSHuanGouGoodsCell::setupSubviews()
{
    double side = huanGouItemSide();
    auto content = contentView();
    imgViewGoods = TLBImageView::getTypeI00WithFrame(CGRectMake(0, 0, side, side));
    imgViewGoods->setBackgroundColor(cartHex("f4f4f4"));
    content->addSubview(imgViewGoods);
    // The tap area is larger than the drawn circle: with a side of 100 it is 50 by 50 at x = 47,
    // ending 3 points short of the picture's right edge.
    btnSelected = TLBButton::getWithFrame(CGRectMake(side - side / 2 - 3, 3, side / 2, side / 2),
        TLBControlAction { self<TLCSHuanGouGoodsCell>(), &TLCSHuanGouGoodsCell::btnSelectGoods });
    btnSelected->setImage(UIImage::imageNamed("icon_duigou0101"), UIControlState::Normal);
    btnSelected->setImage(UIImage::imageNamed("icon_duigou0102"), UIControlState::Selected);
    btnSelected->imageView()->contentMode = UIViewContentMode::ScaleAspectFit;
    // Insets at the left and bottom push the image into the button's top right corner; for a side
    // of 100 they are 28 each and leave a square of 22 points.
    btnSelected->setImageEdgeInsets(UIEdgeInsets { 0, side / 2 - 22, side / 2 - 22, 0 });
    content->addSubview(btnSelected);
    labPrice = TLBLabel::getWithFrame(
        CGRectMake(0, side + 10, side, 15), "", cartRGB(51, 51, 51), cartFont(13), NSTextAlignment::Left);
    content->addSubview(labPrice);
    labName = TLBLabel::getWithFrame(
        CGRectMake(0, side + 28, side, 0), "", cartRGB(153, 153, 153), cartFont(12), NSTextAlignment::Left);
    labName->numberOfLines = 2;
    labName->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    content->addSubview(labName);
}

void TLCSHuanGouGoodsCell::setModelPromGoods(const Ref<TLMSCShopPromHuanGouModel>& goods)
{
    _modelPromGoods = goods;
    setupValue();
}

void TLCSHuanGouGoodsCell::setupValue()
{
    if (!_modelPromGoods)
        return;
    auto& goods = *_modelPromGoods;
    imgViewGoods->setImageURL(goods.imgUrl);
    labPrice->setText(goods.price.empty() ? "暂无售价" : "￥" + goods.price);
    // Goods that cannot be taken are only dimmed. Their tick stays enabled, so a tap still reaches
    // the sheet, which answers with the reason.
    imgViewGoods->setAlpha(goods.canSelect == "Y" ? 1 : 0.5);
    // Reads the working tick, not isSelected, so a cell that was scrolled away and dequeued again
    // shows the user's latest choice.
    btnSelected->setSelected(goods.isManualSelected == "Y");
    // The circle shows no text: it answers to the goods it ticks, as the cart's own circles do.
    btnSelected->accessibilityLabel = "勾选" + goods.skuName;
    double side = huanGouItemSide();
    // The 12 and the 2 repeat labName's font size and line count from setupSubviews and have to
    // change with them.
    auto trunk = TLBUITools::getTrunkStringForMore(goods.skuName, "", side, 12, 2);
    labName->setText(JsonField::text(trunk, "str"));
    // The height is read as text first and then, if the field holds a JSON number, taken from that
    // number, so both forms are accepted.
    double height = std::atof(JsonField::text(trunk, "height").c_str());
    if (trunk.is_object() && trunk.contains("height") && trunk["height"].is_number())
        height = trunk["height"].get<double>();
    labName->setFrame(CGRectMake(0, cartBottomOf(labPrice->frame()) + 3, side, height));
}

void TLCSHuanGouGoodsCell::btnSelectGoods(UIControl& sender)
{
    // Keeps the cell alive for the length of the call, as the block may make the grid let go of
    // it.
    auto protectedSelf = self<TLCSHuanGouGoodsCell>();
    if (blockSelectedGoods)
        blockSelectedGoods(_modelPromGoods, sender.self<TLBButton>());
}

Ref<TLCSCHuanGouView> TLCSCHuanGouView::huangouView(const Ref<TLMSCShopPromAddModel>& promotion)
{
    auto sheet
        = TLBImageView::getWithFrame<TLCSCHuanGouView>(CGRectMake(0, 0, cartScreenWidth(), 0.6 * cartScreenHeight()));
    sheet->configView();
    sheet->setModelPromAdd(promotion);
    // The accessor also creates the grid for a null promotion, where setModelPromAdd returns
    // before touching it.
    sheet->collectionContent()->registerClass("TLCSHuanGouGoodsCell", TLCSHuanGouGoodsCell::identifier());
    return sheet;
}

void TLCSCHuanGouView::configView()
{
    auto image = UIImage::imageNamed("goodsDetail_bottom");
    setImage(image ? image->resizableImageWithCapInsets(UIEdgeInsets { 0, 5, 0, 5 }) : nullptr);
    // UIKit image views ignore touches by default; without this neither the grid nor the button
    // would get a tap.
    userInteractionEnabled = true;
}

Ref<TLBCollectionView> TLCSCHuanGouView::collectionContent()
{
    if (!_collectionContent) {
        double width = cartScreenWidth();
        double gap = width / 20;
        double side = huanGouItemSide();
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        // Three sides and two insets leave two gaps over, which the flow layout spreads between
        // the columns, so the minimum spacing can be 0. Of the 71 points under the picture the
        // name, starting 28 down, has 43.
        layout->setItemSize(CGSize { side, side + 71 });
        layout->setMinimumLineSpacing(0);
        layout->setMinimumInteritemSpacing(0);
        layout->setSectionInset(UIEdgeInsets { 0, gap, 0, gap });
        // The grid ends where viewBottom starts, so the 96 has to be the same in both frames.
        _collectionContent = TLBCollectionView::getWithFrame(
            CGRectMake(0, 0, width, 0.6 * cartScreenHeight() - 96), self<TLCSCHuanGouView>(), layout);
        _collectionContent->setBackgroundColor(UIColor::whiteColor());
        _collectionContent->showsVerticalScrollIndicator = true;
        _collectionContent->registerClass("TLCSHuanGouGoodsCell", TLCSHuanGouGoodsCell::identifier());
        addSubview(_collectionContent);
    }
    return _collectionContent;
}

// btnSure and labDesc are null until this has run once, so code that uses them has to call it
// first.
Ref<TLBView> TLCSCHuanGouView::viewBottom()
{
    if (!_viewBottom) {
        double width = cartScreenWidth();
        _viewBottom = TLBView::getWithFrame(CGRectMake(0, 0.6 * cartScreenHeight() - 96, width, 46));
        btnSure = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, 46),
            TLBControlAction { self<TLCSCHuanGouView>(), &TLCSCHuanGouView::btnSureClick });
        auto normal = UIImage::imageNamed("btn_SC_QuJieSuan_normal");
        auto disabled = UIImage::imageNamed("btn_SC_QuJieSuan_disable");
        btnSure->setBackgroundImage(normal ? normal->resizableImageWithCapInsets(UIEdgeInsets { 7, 7, 7, 7 }) : nullptr,
            UIControlState::Normal);
        btnSure->setBackgroundImage(
            disabled ? disabled->resizableImageWithCapInsets(UIEdgeInsets { 7, 7, 7, 7 }) : nullptr,
            UIControlState::Disabled);
        btnSure->setTitle("确定", UIControlState::Normal);
        btnSure->setTitle("确定", UIControlState::Highlighted);
        btnSure->titleLabel()->setFont(cartFont(15));
        _viewBottom->addSubview(btnSure);
        labDesc = TLBLabel::getWithFrame(CGRectMake(0, 0, width - 110, 46));
        labDesc->setTextAlignment(NSTextAlignment::Right);
        _viewBottom->addSubview(labDesc);
        addSubview(_viewBottom);
    }
    return _viewBottom;
}

// Each call with a promotion drops earlier ticks and goes back to isSelected. The writes land in
// the caller's own record, which is shared, not copied.
void TLCSCHuanGouView::setModelPromAdd(const Ref<TLMSCShopPromAddModel>& promotion)
{
    _modelPromAdd = promotion;
    viewBottom();
    if (!promotion)
        return;
    for (auto& goods : promotion->huangouLists) {
        if (goods)
            goods->isManualSelected = goods->isSelected;
    }
    promotion->strManualSelectedNum = promotion->selectNum;
    // Comes after the loop, because cells read isManualSelected while they are filled.
    collectionContent()->reloadData();
    labDesc->setAttributedText(makeDescWithMaxNum(promotion->maxNum, promotion->strManualSelectedNum));
}

Ref<NSAttributedString> TLCSCHuanGouView::makeDescWithMaxNum(
    const std::string& maxNum, const std::string& selectedNum) const
{
    // The words before the count take indexes 0 to 2, so the count starts at index 3: in "已选 2
    // 件/可换购 5 件" that is the 2. Changing those words moves the index.
    auto text = NSMutableAttributedString::create("已选 " + selectedNum + " 件/可换购 " + maxNum + " 件",
        { { NSFontAttributeName, Value(cartFont(15)) },
            { NSForegroundColorAttributeName, Value(cartRGB(51, 51, 51)) } });
    // The count's first character alone turns red, keeping nothing else of its look.
    if (text->length() > 3)
        text->setAttributes({ { NSForegroundColorAttributeName, Value(cartRGB(239, 48, 48)) } }, NSMakeRange(3, 1));
    return text;
}

// The sheet holds the grid and the grid its cells, so a strong reference in the block would form a
// cycle and keep the sheet alive.
void TLCSCHuanGouView::func4Cell(TLCSHuanGouGoodsCell& cell)
{
    std::weak_ptr<TLCSCHuanGouView> weakSelf = self<TLCSCHuanGouView>();
    cell.blockSelectedGoods = [weakSelf](const Ref<TLMSCShopPromHuanGouModel>& goods, const Ref<TLBButton>& tick) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tickTapped(goods, tick);
    };
}

void TLCSCHuanGouView::tickTapped(const Ref<TLMSCShopPromHuanGouModel>& goods, const Ref<TLBButton>& tick)
{
    auto protectedSelf = self<TLCSCHuanGouView>();
    if (!goods || !tick || !_modelPromAdd)
        return;
    auto& promotion = *_modelPromAdd;
    if (goods->canSelect != "Y") {
        if (blockCantSelectToast)
            blockCantSelectToast(goods->unSelectReason, 1);
        return;
    }
    long long count = huanGouNumber(promotion.strManualSelectedNum);
    long long limit = huanGouNumber(promotion.maxNum);
    // A ticked goods can be unticked even at the limit. With a limit of 2 and a count of 2,
    // tapping a ticked goods brings the count to 1, while an unticked one falls through to the
    // toast of kind 2. An empty limit counts as 0 and lets nothing new be ticked.
    if (count < limit || tick->isSelected()) {
        tick->setSelected(!tick->isSelected());
        goods->isManualSelected = tick->isSelected() ? "Y" : "N";
        // Counts the list anew instead of adding or subtracting one, so the number follows the
        // ticks even where selectNum differed from them. Null entries are skipped.
        long long ticked = std::count_if(promotion.huangouLists.begin(), promotion.huangouLists.end(),
            [](const Ref<TLMSCShopPromHuanGouModel>& each) { return each && each->isManualSelected == "Y"; });
        promotion.strManualSelectedNum = std::to_string(ticked);
        labDesc->setAttributedText(makeDescWithMaxNum(promotion.maxNum, promotion.strManualSelectedNum));
        return;
    }
    if (blockCantSelectToast)
        blockCantSelectToast(promotion.maxNum, 2);
}

// The ticks travel inside the record as isManualSelected; closing the sheet is left to the block.
void TLCSCHuanGouView::btnSureClick(UIControl&)
{
    auto protectedSelf = self<TLCSCHuanGouView>();
    if (blockSure)
        blockSure(_modelPromAdd);
}

long TLCSCHuanGouView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return _modelPromAdd ? static_cast<long>(_modelPromAdd->huangouLists.size()) : 0;
}

Ref<UICollectionViewCell> TLCSCHuanGouView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collection, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCSHuanGouGoodsCell>(
        collection.dequeueReusableCellWithReuseIdentifier(TLCSHuanGouGoodsCell::identifier(), indexPath));
    if (!cell)
        return nullptr;
    // Relies on a promotion being set: without one the section reports 0 items and no cell is
    // asked for. at() throws for a row outside the list.
    cell->setModelPromGoods(_modelPromAdd->huangouLists.at(static_cast<size_t>(indexPath.row())));
    func4Cell(*cell);
    return cell;
}

void TLCSCHuanGouView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLCSCHuanGouView>();
    if (blockProductDetail && _modelPromAdd)
        blockProductDetail(_modelPromAdd->huangouLists.at(static_cast<size_t>(indexPath.row())));
}
