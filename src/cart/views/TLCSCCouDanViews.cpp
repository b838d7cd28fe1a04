/*
 * Builds the goods cell and the bottom bar of the add-on list. A cell is dequeued or created, its
 * subviews are laid out once in initWithStyle, and setModelProduct refills them for each goods,
 * measuring the name and price to size their labels. The bar is built by its factory and later
 * filled through couDanCondition. Both pass their button taps to callbacks set by the owner and do
 * nothing when none is set.
 */
#include "src/cart/views/TLCSCCouDanViews.h"

#include "src/cart/TLMSCCouDanModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLFlagView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLCSCCouDanGoodsCell)
TULO_REGISTER_CLASS(TLCSCCouDanBottomView)

namespace {

constexpr double couDanBottomButtonWidth = 100;
constexpr double couDanBottomViewHeight = 46;

// Gives the flag members a real but empty, hidden view, so code that touches them finds no null.
Ref<UIView> couDanHiddenFlag(UIView& parent)
{
    auto flag = std::make_shared<UIView>();
    flag->initWithFrame(CGRectMake(0, 0, 0, 0));
    flag->setHidden(true);
    parent.addSubview(flag);
    return flag;
}

}

Ref<TLCSCCouDanGoodsCell> TLCSCCouDanGoodsCell::couDanGoodsCell(
    UITableView& table, const Ref<TLMSCCouDanProductModel>& goods)
{
    // The same identifier is used to dequeue and to create; if they differed, cells would never be
    // found again for reuse.
    auto cell = dynamicCast<TLCSCCouDanGoodsCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCSCCouDanGoodsCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->setIsDivider(false);
    }
    // Runs for new and reused cells alike, so a reused one does not keep the previous goods'
    // texts.
    cell->setModelProduct(goods);
    return cell;
}

void TLCSCCouDanGoodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    setBackgroundColor(UIColor::whiteColor());
    auto selected = std::make_shared<UIView>();
    selected->initWithFrame(CGRectMake(0, 0, width, rowHeight));
    selected->setBackgroundColor(ControlStyle::rgbColor(0xe6, 0xe6, 0xe6));
    setSelectedBackgroundView(selected);
    auto& content = *contentView();

    itemBgView = TLBImageView::getTypeI20WithFrame(CGRectMake(10, 12, 100, 100));
    content.addSubview(itemBgView);
    labName = TLBLabel::getWithFrame(CGRectMake(126, 10, width - 140, 40));
    labName->setFont(UIFont::systemFontOfSize(14));
    labName->setTextColor(ControlStyle::midGrey());
    labName->numberOfLines = 2;
    labName->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    content.addSubview(labName);
    flagZiYing = TLFlagView::getPromFlagWithPoint(CGPointMake(127, 12), 1);
    flagZiYing->setText("自营");
    flagZiYing->setHidden(true);
    content.addSubview(flagZiYing);
    // Starts with no width; setModelProduct sets it from the measured price.
    labPrice = TLBLabel::getWithFrame(CGRectMake(122, 60, 0, 20));
    labPrice->setTextColor(ControlStyle::red());
    content.addSubview(labPrice);
    labReviews = TLBLabel::getWithFrame(CGRectMake(126, 79, 180, 20));
    labReviews->setFont(UIFont::systemFontOfSize(11));
    labReviews->setTextColor(UIColor::colorWithWhite(0.6, 1));
    content.addSubview(labReviews);
    // The button reaches the row's lower edge, 47 + 78 = 125, and is larger than its picture.
    moreBtn = TLBButton::getWithFrame(
        CGRectMake(width - 78, 47, 78, 78), { self<TLCSCCouDanGoodsCell>(), &TLCSCCouDanGoodsCell::btnClickAdd });
    moreBtn->setImage(UIImage::imageNamed("common_btn_gouwuche"), UIControlState::Normal);
    // The insets leave 78 - 40 - 10 = 28 points each way, so a 28-point icon sits towards the
    // lower right while the whole 78-point square takes the tap.
    moreBtn->setImageEdgeInsets(UIEdgeInsets { 40, 40, 10, 10 });
    content.addSubview(moreBtn);
    auto line = std::make_shared<UIView>();
    // 124.5 + 0.5 ends exactly at rowHeight; a change of the row height has to move this line too.
    line->initWithFrame(CGRectMake(125, 124.5, width - 110, 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    content.addSubview(line);
    viewSeperateLine = line;
    zhangshangFlag = couDanHiddenFlag(content);
    manjianFlag = couDanHiddenFlag(content);
    zhijiangFlag = couDanHiddenFlag(content);
    JNBTFlag = couDanHiddenFlag(content);
    imagVHaiWaiGou = couDanHiddenFlag(content);
}

// Compares the prices as numbers, so "9.90" and "9.9" count as equal and give "¥ 9.90", while
// "19.90" and "29.90" give "￥ 19.90". The number is shown as the model spells it. The two yen
// signs are different characters, which matters to code that searches or compares this text.
std::string TLCSCCouDanGoodsCell::priceText(const TLMSCCouDanProductModel& goods)
{
    // strtod gives 0 for an empty or non-numeric string, so two such prices are equal and end as
    // "暂无价格".
    double lowest = std::strtod(goods.lowestSalePrice.c_str(), nullptr);
    double highest = std::strtod(goods.highestSalePrice.c_str(), nullptr);
    if (lowest != highest)
        return "￥ " + goods.lowestSalePrice;
    if (lowest <= 0)
        return "暂无价格";
    return "¥ " + goods.lowestSalePrice;
}

void TLCSCCouDanGoodsCell::setModelProduct(const Ref<TLMSCCouDanProductModel>& goods)
{
    _modelProduct = goods;
    // Null goods are drawn from a default-built model, which overwrites what a reused cell showed;
    // _modelProduct itself stays null.
    TLMSCCouDanProductModel none;
    const auto& shown = goods ? *goods : none;
    double width = ControlStyle::screenWidth();
    itemBgView->setImageURL(shown.productImgURL);
    bool ownGoods = shown.isBbc == "N";
    // The leading spaces keep the start of the first row free for the "自营" flag, which lies over
    // the label. They are added before the cut, so they count towards the two rows.
    std::string name = ownGoods ? "        " + shown.goodsName : shown.goodsName;
    auto cut = TLBUITools::getTrunkStringForMore(name, "", width - 140, 14, 2);
    if (cut.is_object() && cut.value("str", Json()).is_string())
        name = cut["str"].get<std::string>();
    labName->setText(name);
    // A label centres its text vertically. Shrinking it to the text's height keeps a one-row name
    // at the top, level with the flag, instead of in the middle of the 40 points.
    double nameHeight = TLBUITools::getTextFrameWithText(
        name, labName->font(), CGSizeMake(width - 140, 40), NSLineBreakMode::ByCharWrapping)
                            .height;
    labName->setFrame(CGRectMake(126, 10, width - 140, std::min(nameHeight, 40.0)));
    flagZiYing->setHidden(!ownGoods);
    labPrice->setText(priceText(shown));
    // Measured after setText, from the label's own text and font, so the frame fits the new price.
    double priceWidth = TLBUITools::getTextFrameWithText(
        labPrice->text(), labPrice->font(), CGSizeMake(width, 20), NSLineBreakMode::ByCharWrapping)
                            .width;
    labPrice->setFrame(CGRectMake(122, 60, priceWidth, 20));
    labReviews->setText(std::to_string(shown.evaluatecount) + "人评论");
}

void TLCSCCouDanGoodsCell::btnClickAdd(UIControl&)
{
    // Passes the goods set last, which is the right one for a reused cell, and null if the cell
    // was given none.
    if (blockAdd2ShopCart)
        blockAdd2ShopCart(_modelProduct);
}

Ref<TLCSCCouDanBottomView> TLCSCCouDanBottomView::couDanBottomViewWithFrame(const CGRect& frame)
{
    // The inner layout takes just the width from the frame; the heights are fixed, with the button
    // at 46.
    auto bar = TLBImageView::getWithFrame<TLCSCCouDanBottomView>(frame);
    bar->setImage(UIImage::imageNamed("goodsDetail_bottom")->stretchableImageWithLeftCapWidth(5, 0));
    // Image views ignore touches by default, and that would cut off the button inside as well.
    bar->userInteractionEnabled = true;
    double width = frame.size.width;
    // Both texts end 107 points from the right edge, 7 points before the 100-point button.
    auto top = TLBLabel::getWithFrame(CGRectMake(0, 5, width - 107, 23));
    top->setTextAlignment(NSTextAlignment::Right);
    bar->addSubview(top);
    // The bar owns its subviews; the members are weak, so couDanCondition locks them before use.
    bar->labDescTop = top;
    auto bottom = TLBLabel::getWithFrame(CGRectMake(0, 23, width - 107, 18.4));
    bottom->setTextAlignment(NSTextAlignment::Right);
    bottom->setFont(UIFont::systemFontOfSize(12));
    bottom->setTextColor(ControlStyle::midGrey());
    bar->addSubview(bottom);
    bar->labDescBottom = bottom;
    auto button = TLBButton::getWithFrame(
        CGRectMake(width - couDanBottomButtonWidth, 0, couDanBottomButtonWidth, couDanBottomViewHeight),
        { bar, &TLCSCCouDanBottomView::btnClickSC });
    button->setTitle("去购物车", UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setBackgroundImage(
        UIImage::imageNamed("btn_SC_QuJieSuan_normal")->stretchableImageWithLeftCapWidth(7, 7), UIControlState::Normal);
    button->setBackgroundImage(UIImage::imageNamed("btn_SC_QuJieSuan_disable")->stretchableImageWithLeftCapWidth(7, 7),
        UIControlState::Disabled);
    bar->addSubview(button);
    bar->btnSC = button;
    return bar;
}

// Joins condition and amount into one styled line: "A" and "58.00" give "A, 总计: 58.00", with only
// the amount in red. An empty condition drops the "总计" words too and leaves the amount alone.
void TLCSCCouDanBottomView::couDanCondition(
    const std::string& condition, const std::string& amount, const std::string& discount)
{
    if (auto top = labDescTop.lock()) {
        auto text = NSMutableAttributedString::create("");
        if (!condition.empty())
            text->appendAttributedString(NSAttributedString(condition + ", 总计: ",
                NSAttributes { { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) },
                    { NSForegroundColorAttributeName, Value(ControlStyle::darkGrey()) } }));
        // Fonts and colours travel in the attributes, which is why the top label gets none when it
        // is built.
        text->appendAttributedString(NSAttributedString(amount,
            NSAttributes { { NSFontAttributeName, Value(UIFont::systemFontOfSize(16)) },
                { NSForegroundColorAttributeName, Value(ControlStyle::red()) } }));
        top->setAttributedText(text);
    }
    if (auto bottom = labDescBottom.lock())
        bottom->setText(discount);
}

void TLCSCCouDanBottomView::btnClickSC(UIControl&)
{
    if (blockGoSC)
        blockGoSC();
}
