/*
 * Lays out and fills the row that shows a rush-buy item's name, prices, remaining units and order
 * limit. The subviews are created once, most with empty frames, when the cell is initialised; each
 * page model handed over later only refills them. Texts and stock figures come from the goods
 * entry, while nearly every rectangle is read ready-made from the page model, so nothing is
 * measured here. initSubViews must therefore have run before a model is set.
 */
#include "src/promotions/flashsale/TLFQGDetailGoodsInfoCell.h"

#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFQGDetailGoodsInfoCell)

namespace {

Ref<TLBLabel> goodsInfoCellLabel(const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    return TLBLabel::getWithFrame(CGRectZero, "", colour, font);
}

// Colours the text from the UTF-16 index to its end.
void goodsInfoCellColourTail(TLBLabel& label, size_t from, const Ref<UIColor>& colour, const Ref<UIFont>& font)
{
    // The range is counted in UTF-16 units, so the length has to be too; UTF-8 bytes would
    // overshoot on Chinese text. A text that ends at or before the index is left alone, which also
    // keeps the unsigned subtraction below from wrapping.
    size_t length = Text::utf16Length(label.text());
    if (length > from)
        label.setTextColor(colour, font, NSMakeRange(from, length - from));
}

}

Ref<TLFQGDetailGoodsInfoCell> TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailGoodsInfoCell>(tableView);
}

void TLFQGDetailGoodsInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initSubViews();
}

void TLFQGDetailGoodsInfoCell::initSubViews()
{
    auto content = contentView();
    imgvZiYing = TLBImageView::getWithFrame(CGRectZero);
    // Only the top and left edges are capped, by 1 point each, so the tag can stretch to whatever
    // rectangle the page model gives it.
    if (auto tag = UIImage::imageNamed("detail_title_ziying_tag"))
        imgvZiYing->setImage(tag->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 1, 0, 0)));
    content->addSubview(imgvZiYing);
    labName = goodsInfoCellLabel(UIFont::fontWithName("Arial", 15), ControlStyle::rgbColor(81, 81, 81));
    labName->setBackgroundColor(UIColor::clearColor());
    labName->opaque = false;
    labName->numberOfLines = 2;
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    content->addSubview(labName);
    labQiangGouJia = goodsInfoCellLabel(UIFont::fontWithName("Arial", 14), ControlStyle::rgbColor(51, 51, 51));
    content->addSubview(labQiangGouJia);
    labZeKou = goodsInfoCellLabel(UIFont::systemFontOfSize(11), ControlStyle::rgbColor(255, 128, 0));
    content->addSubview(labZeKou);
    labYuanJia = goodsInfoCellLabel(UIFont::fontWithName("Arial", 14), ControlStyle::rgbColor(51, 51, 51));
    content->addSubview(labYuanJia);
    // The strike-through line is a child of the original price label, so its rectangle is in that
    // label's coordinates and it moves along with the label.
    viewDelete = std::make_shared<UIView>();
    viewDelete->initWithFrame(CGRectZero);
    viewDelete->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    labYuanJia->addSubview(viewDelete);
    labRestNum = goodsInfoCellLabel(UIFont::systemFontOfSize(14), ControlStyle::rgbColor(51, 51, 51));
    content->addSubview(labRestNum);
    progvRestNum = TLProgressView::getProgressVWithFrame(CGRectZero);
    progvRestNum->trackTintColor = ControlStyle::rgbColor(238, 238, 238);
    progvRestNum->setTintColor(ControlStyle::rgbColor(255, 94, 94));
    // The bar runs from 0 to 100 because setSubViewsValue hands it a percentage, not a number of
    // units.
    progvRestNum->maxValue = 100;
    content->addSubview(progvRestNum);
    labXianGouNum = goodsInfoCellLabel(UIFont::systemFontOfSize(12), ControlStyle::rgbColor(153, 153, 153));
    content->addSubview(labXianGouNum);
    // The arrow is the one view placed for good here: on a 320 point screen it spans 290 to 299,
    // leaving 21 points at the right.
    imgvJianTou = TLBImageView::getWithFrame(
        CGRectMake(ControlStyle::screenWidth() - 30, 12, 9, 19), UIImage::imageNamed("goodsDetail_jiantou"));
    content->addSubview(imgvJianTou);
}

void TLFQGDetailGoodsInfoCell::setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame)
{
    // The goods entry is taken out of the frame before the refill, since setSubViewsValue reads
    // both. With a null frame the refill returns at once and the views stay as they were.
    modelDetailFrame = frame;
    modelGoodsInfo = frame ? frame->modelGoodsDetailData : nullptr;
    strStockNum = frame ? frame->stockNum : std::nullopt;
    setSubViewsValue();
}

void TLFQGDetailGoodsInfoCell::setSubViewsValue()
{
    if (!modelDetailFrame || !modelGoodsInfo)
        return;
    const auto& frame = *modelDetailFrame;
    auto& goods = *modelGoodsInfo;
    auto red = ControlStyle::rgbColor(239, 48, 48);

    imgvZiYing->setHidden(TLMQGDetailFrame::isBbc(frame.modelDetailData.get()));
    imgvZiYing->setFrame(frame.rectZiYing);
    labName->setText(TLMQGDetailFrame::nameText(goods, frame.modelDetailData.get()));
    labName->setFrame(frame.rectName);

    labQiangGouJia->setText("抢购价 : " + goods.skuGrouponPriceDesc);
    // The prefix "抢购价 : " is 6 UTF-16 units long, so colouring starts at the price itself.
    // Changing the prefix means changing this index, as with the 5 for "原价 : " below.
    goodsInfoCellColourTail(*labQiangGouJia, 6, red, UIFont::systemFontOfSize(16));
    labQiangGouJia->setFrame(frame.rectQiangGouJia);
    labZeKou->setText(goods.priceDiscount);
    labZeKou->setFrame(frame.rectZeKou);

    labYuanJia->setText("原价 : " + goods.skuOriginalPrice);
    goodsInfoCellColourTail(*labYuanJia, 5, ControlStyle::rgbColor(204, 204, 204), UIFont::systemFontOfSize(16));
    labYuanJia->setFrame(frame.rectYuanJia);
    viewDelete->setFrame(frame.rectDelete);
    bool hidesOriginal = TLMQGDetailFrame::isOriginalPriceAbsent(goods.skuOriginalPrice);
    labYuanJia->setHidden(hidesOriginal);
    viewDelete->setHidden(hidesOriginal);

    bool isNotStarted = goods.saleState == 0;
    // Widened before subtracting so the difference can't overflow 32 bits. State 2 counts as
    // nothing left, and more bought than offered is raised to 0. With 50 offered and 20 bought, 30
    // are left and the bar stands at 60.
    long long left = goods.saleState == 2 ? 0 : static_cast<long long>(goods.totalNum) - goods.boughtNum;
    if (left < 0)
        left = 0;
    labRestNum->setText(std::string(isNotStarted ? "限量 : " : "仅剩 : ")
        + std::to_string(isNotStarted ? static_cast<long long>(goods.totalNum) : left) + "件");
    labRestNum->setFrame(frame.rectRestNum);
    // Nothing offered leaves the bar empty rather than dividing by zero.
    progvRestNum->setCurrentProgress(goods.totalNum > 0 ? static_cast<double>(left) / goods.totalNum * 100 : 0);
    progvRestNum->setFrame(frame.rectProgv);

    // This changes the shared goods entry, which TLFQGDetailGuiGeCell also reads for its maximum.
    // That cell raises a maximum below 1 to 1 itself, so its result is the same whichever row is
    // filled first.
    if (goods.everyoneLimitBuyNum <= 0)
        goods.everyoneLimitBuyNum = 1;
    labXianGouNum->setText("(每单限购" + std::to_string(goods.everyoneLimitBuyNum) + "件)");
    labXianGouNum->setFrame(frame.rectXianGouNum);
}
