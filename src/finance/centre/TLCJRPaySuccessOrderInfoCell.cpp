/*
 * Stacks up to two centred lines and computes the row height that fits them. heightFor works from
 * the summary alone, without a cell, so its numbers repeat the frames set in the update method and
 * the two have to change together.
 */
#include "src/finance/centre/TLCJRPaySuccessOrderInfoCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRPaySuccessModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRPaySuccessOrderInfoCell)

void TLCJRPaySuccessOrderInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(false);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    auto width = financeScreenWidth();
    // The loop takes the addresses of the members, so that each new label is stored in its field.
    for (auto* label : { &labOrderNum, &labGoodsName }) {
        *label = TLBLabel::getWithFrame(CGRect { 20, 0, width - 40, 15 }, "", UIColor::colorWithWhite(0.4, 1),
            UIFont::fontWithName("Arial", 14), NSTextAlignment::Center);
        (*label)->adjustsFontSizeToFitWidth = true;
        contentView()->addSubview(*label);
    }
}

void TLCJRPaySuccessOrderInfoCell::updatePaySuccessOrderInfoContentViewWithModel(
    const Ref<TLMJRPaySuccessModel>& summary)
{
    auto orderNo = summary ? summary->orderNo : std::string();
    auto name = summary ? summary->packageNm : std::string();
    auto width = financeScreenWidth();
    // Visibility, text and frame are all set on every update, so a reused cell keeps nothing of
    // the last order. A null summary hides both lines.
    labOrderNum->setHidden(orderNo.empty());
    labOrderNum->setText(orderNo.empty() ? std::string() : "订单编号：" + orderNo);
    labOrderNum->setFrame(CGRect { 20, 13, width - 40, 15 });
    labGoodsName->setHidden(name.empty());
    labGoodsName->setText(name);
    // Without a number the name moves up from 38 to 10.
    labGoodsName->setFrame(CGRect { 20, orderNo.empty() ? 10.0 : 38.0, width - 40, 15 });
}

double TLCJRPaySuccessOrderInfoCell::heightFor(const TLMJRPaySuccessModel& summary)
{
    // Each height is the bottom of the last line shown: 38 + 15 = 53, 13 + 15 = 28 and 10 + 15 =
    // 25. With both texts empty the row still gets 25.
    if (!summary.orderNo.empty() && !summary.packageNm.empty())
        return 53;
    return summary.orderNo.empty() ? 25 : 28;
}
