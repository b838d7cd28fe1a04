/*
 * Draws three money totals, each as a number with a unit, and stacks them under their captions.
 * initWithFrame creates the labels with dashes at provisional positions; setHeadViewContent later
 * renders the totals through renderTotal and moves everything below the wealth caption to fit the
 * taller wealth figure. That caption stays where it is and anchors all later positions, so
 * repeated calls give the same layout.
 */
#include "src/finance/centre/TLFJRMineHeaderView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFJRMineHeaderView)

namespace {

Ref<TLBLabel> caption(const CGRect& frame, const std::string& text)
{
    auto label = TLBLabel::getWithFrame(frame, text, UIColor::whiteColor(), UIFont::systemFontOfSize(13));
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

Ref<TLBLabel> amount(const CGRect& frame, double size)
{
    auto label = TLBLabel::getWithFrame(frame, "--", UIColor::whiteColor(), UIFont::boldSystemFontOfSize(size));
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignment::Left);
    return label;
}

// One total: the number in the larger font, then a space and the unit in the base font; "--" alone when there is
// no number to show.
void renderTotal(
    TLBLabel& label, const std::string& value, const std::string& unit, bool shown, double baseSize, double numberSize)
{
    // An empty value and one made only of spaces are caught separately: the first already gives
    // "--" as its number, the second is found after the spaces are removed. Either way the text
    // ends as "--" without a unit. A value "1234.56" with the unit "元" reads "1234.56 元", or "* *
    // * * * 元" when masked.
    auto present = !value.empty();
    auto number = present ? (shown ? value : std::string("* * * * *")) : std::string("--");
    auto text = number + " " + unit;
    auto stripped = value;
    std::erase(stripped, ' ');
    if (stripped.empty())
        text = "--";
    auto styled = NSMutableAttributedString::create(text,
        { { NSFontAttributeName, Value(UIFont::boldSystemFontOfSize(baseSize)) },
            { NSForegroundColorAttributeName, Value(UIColor::whiteColor()) } });
    // Dashes and masks stay in the base font. Attribute ranges count UTF-16 units, not the bytes
    // of the std::string, so the length is converted; for "1234.56 元" the larger font covers the
    // first 7 units. The minimum keeps the range within the text.
    if (shown && present && !stripped.empty())
        styled->addAttribute(NSFontAttributeName, Value(UIFont::boldSystemFontOfSize(numberSize)),
            NSRange { 0, std::min(Text::utf16Length(number), Text::utf16Length(text)) });
    label.setAttributedText(styled);
}

}

void TLFJRMineHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(235, 70, 70));
    auto half = financeScreenWidth() / 2;

    labCaifu = caption(CGRect { 25, 15, 0, 0 }, "我的财富");
    // The caption starts with an empty frame, so it must be sized before its bottom edge can place
    // the next label.
    labCaifu->sizeToFit();
    addSubview(labCaifu);
    labCaifuJiner = amount(CGRect { 25, CGRectGetMaxY(labCaifu->frame()) + 8, 0, 0 }, 16);
    labCaifuJiner->sizeToFit();
    addSubview(labCaifuJiner);
    labShouyi = caption(CGRect { 25, CGRectGetMaxY(labCaifuJiner->frame()) + 15, 0, 0 }, "累计收益");
    labShouyi->sizeToFit();
    addSubview(labShouyi);
    // Copied after sizeToFit, so the caption on the right can share its final top and height.
    auto shouyi = labShouyi->frame();
    labShouyiJiner = amount(CGRect { 25, CGRectGetMaxY(shouyi) + 8, half - 25, 25 }, 12);
    addSubview(labShouyiJiner);
    labYuQiSY = caption(CGRect { half, shouyi.origin.y, half - 25, shouyi.size.height }, "预期收益");
    addSubview(labYuQiSY);
    labYuQiSYMoney = amount(CGRect { half, CGRectGetMaxY(shouyi) + 8, half - 25, 25 }, 12);
    addSubview(labYuQiSYMoney);
}

void TLFJRMineHeaderView::setHeadViewContent(const Ref<TLFJRMineModel>& model, bool showMoney)
{
    auto width = financeScreenWidth();
    auto half = width / 2;
    // Without a model all values and units are empty, which renderTotal turns into dashes.
    renderTotal(
        *labCaifuJiner, model ? model->totalAmount : "", model ? model->totalAmountUnit : "", showMoney, 16, 35);
    renderTotal(
        *labShouyiJiner, model ? model->totalIncome : "", model ? model->totalIncomeUnit : "", showMoney, 12, 25);
    renderTotal(*labYuQiSYMoney, model ? model->totalPrematurityProfit : "",
        model ? model->totalPrematurityProfitUnit : "", showMoney, 12, 25);

    // The wealth label now gets a fixed height of 35 and the rest follows from its bottom edge. If
    // the caption ends at 31, the figure spans 39 to 74 and the income captions start at 84.
    labCaifuJiner->setFrame(CGRect { 25, CGRectGetMaxY(labCaifu->frame()) + 8, width - 50, 35 });
    auto shouyi = labShouyi->frame();
    shouyi.origin = CGPoint { shouyi.origin.x, CGRectGetMaxY(labCaifuJiner->frame()) + 10 };
    labShouyi->setFrame(shouyi);
    labYuQiSY->setFrame(CGRect { half, shouyi.origin.y, half - 25, shouyi.size.height });
    labShouyiJiner->setFrame(CGRect { 25, CGRectGetMaxY(shouyi) + 8, half - 25, 25 });
    labYuQiSYMoney->setFrame(CGRect { half, CGRectGetMaxY(shouyi) + 8, half - 25, 25 });
    // The columns have fixed widths, so a long total shrinks its font instead of being cut off.
    for (auto& label : { labCaifuJiner, labShouyiJiner, labYuQiSYMoney })
        label->adjustsFontSizeToFitWidth = true;
}
