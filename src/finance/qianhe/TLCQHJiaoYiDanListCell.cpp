/*
 * Adapts the shared trade cell to this list by letting the base class do its work first and then
 * changing the result. A missing trade is replaced by an empty model before it reaches the base
 * class. Setting the order state also divides the top line between the trade number and the state.
 */
#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"

#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <limits>

TULO_REGISTER_CLASS(TLCQHJiaoYiDanListCell)

namespace {

Ref<FinanceTradeInfo> tradeOrEmpty(const Ref<FinanceTradeInfo>& trade)
{
    return trade ? trade : std::make_shared<TLMQianHeJiaoYiDanInfoModel>();
}

}

void TLCQHJiaoYiDanListCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    FinanceTradeCell::initWithStyle(cellStyle, reuseIdentifier);
    // QianHe has no reservations.
    labYuYue->removeFromSuperview();
    // A starting width only; setCellOrderState sets the frame again from the measured state text.
    labOrderNumber->setFrame(CGRect { 15, 16, ControlStyle::screenWidth() - 90, 12 });
}

Ref<UIButton> TLCQHJiaoYiDanListCell::makeOrderButton(const CGRect& frame) { return TLBButton::getWithFrame(frame); }

void TLCQHJiaoYiDanListCell::setCellContent(const Ref<FinanceTradeInfo>& trade)
{
    FinanceTradeCell::setCellContent(tradeOrEmpty(trade));
}

void TLCQHJiaoYiDanListCell::setCellOrderState(
    const Ref<FinanceTradeInfo>& trade, const std::optional<std::string>& time, bool awaitingPayment)
{
    FinanceTradeCell::setCellOrderState(tradeOrEmpty(trade), time, awaitingPayment);
    auto width = ControlStyle::screenWidth();
    // Measured after the base call, on the text the label then holds, as one line of unlimited
    // width. At a screen width of 375 a text 36 wide gives a state label 46 wide at x = 314 and a
    // number label 294 wide.
    auto stateWidth = TLBUITools::getTextFrameWithText(labOrderState->text(), UIFont::fontWithName("Arial", 12),
                          CGSize { std::numeric_limits<double>::max(), 12 }, NSLineBreakMode::ByWordWrapping)
                          .width
        + 10;
    labOrderState->setFrame(CGRect { width - 15 - stateWidth, 16, stateWidth, 12 });
    labOrderNumber->setFrame(CGRect { 15, 16, (width - 15 - stateWidth) - 20, 12 });
}
