#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class NSIndexPath;
class SBViewController;
class TLBButton;
class TLBLabel;
class TLMOrderFXCouponInf;
class UIControl;

// What the families' order screens share (fixed income, bill, P2P): the coupon rules of an order, the cashier hand-off
// and the refund note under an order's rows.

// Whether the order carries coupon information: a coupon paid later, a benefit granted at once or a rate raise.
bool financeOrderHasCouponInfo(const TLMOrderFXCouponInf* coupon);
// Whether the coupon pop-over has something to list: a coupon paid later or a benefit granted at once.
bool financeOrderHasCouponLines(const TLMOrderFXCouponInf* coupon);
// The order detail's pop-over lines: the benefit granted at once, then each later coupon's description and amount.
std::vector<std::string> financeOrderCouponLines(const TLMOrderFXCouponInf* coupon);
// The order detail's coupon pop-over under the row's info button, on the view; nothing for no lines.
void financeShowOrderCouponPopOver(UITableView& table, const NSIndexPath& indexPath, UIControl& button,
    const std::vector<std::string>& lines, const Ref<UIView>& onView);

// A repayment's ruled box (150 points high, 15 from either side) of five key and value lines on the view: the keys
// grey and sized to their texts, the values right-aligned to 10 points before the box's edge. Answers the value
// labels in line order, the key labels into `keyLabels` when given.
std::vector<Ref<TLBLabel>> financeRepaymentBox(
    UIView& content, const char* const (&keys)[5], std::vector<Ref<TLBLabel>>* keyLabels = nullptr);
// Whether the order detail lists its repayments: it has some, and it is in "B002" or "B003".
template <class Order> bool financeOrderShowsRepayments(const Order* order)
{
    return order && !order->payList.empty() && (order->orderStat == "B003" || order->orderStat == "B002");
}
// The text's length in UTF-16 units, and the label's text set: for the templates below, which see the label only
// declared.
size_t financeUtf16Length(const std::string& text);
void financeSetLabelText(TLBLabel& label, const std::string& text);

// The key and the value of an order's detail row, counted from the transaction number (0) to the coupon row (9), parts
// joined and missing parts empty. The fixed-income and P2P orders read the same fields.
inline constexpr long financeOrderTotalRow = 7;
inline constexpr long financeOrderCouponRow = 9;
template <class Order> std::pair<std::string, std::string> financeOrderDetailRow(const Order& order, long row)
{
    switch (row) {
    case 0:
        return { "交易号", order.orderNo };
    case 1:
        return { "订单状态", order.orderStatNm };
    case 2:
        return { "下单时间", order.payBeginTm };
    case 3:
        return { "预期年化收益率", order.packageRate + order.packageRateUnit };
    case 4:
        return { "理财期限", order.packagePeriod + order.packagePeriodUnit };
    case 5:
        return { "到期日期", order.packageStopDt };
    case 6:
        return { "订单金额", order.orderAmount + order.orderAmountUnit };
    case financeOrderTotalRow:
        return { "本息合计", order.totalAmount + order.totalAmountUnit + order.totalAmountDesc };
    case 8:
        return { "支付渠道", order.payChannels };
    default:
        return { "优惠加息", order.couponInfo ? order.couponInfo->delayAddrateAmount : std::string() };
    }
}

// Where a family places the row's parts, in points: the gap between the key and the value, and the info button's top.
struct FinanceOrderRowPlaces {
    double valueGap;
    double infoTop;
};
// What one order row shows: the key and the value ("--" when empty). A total's amount and unit (`redLength` UTF-16
// units) stand in red before its remark in grey; a row with `hasInfo` shows the info button after the key, made on
// first need with `showInfo`, and any other row takes a button it showed before away.
struct FinanceOrderRow {
    std::pair<std::string, std::string> content;
    bool isTotal;
    size_t redLength;
    size_t remarkLength;
    bool hasInfo;
};
// Lays the row out in the cell's content view: the key sized to its text 15 points from the left, the value
// right-aligned to 15 points before the edge, both 44 points high.
void financeShowOrderRow(UIView& content, TLBLabel& key, TLBLabel& value, Ref<TLBButton>& info,
    const FinanceOrderRow& row, const FinanceOrderRowPlaces& places, const TLBControlAction& showInfo);
// The row of the order, as financeShowOrderRow shows it.
template <class Order> FinanceOrderRow financeOrderRow(const Order& order, long row, bool hasInfo)
{
    return { financeOrderDetailRow(order, row), row == financeOrderTotalRow,
        financeUtf16Length(order.totalAmount) + financeUtf16Length(order.totalAmountUnit),
        financeUtf16Length(order.totalAmountDesc), hasInfo };
}
// The five lines of a repayment's box, in the order the families show them.
template <class Payment> void financeShowRepayment(const std::vector<Ref<TLBLabel>>& values, const Payment& payment)
{
    if (values.size() < 5)
        return;
    const std::string lines[] = { payment.stopDt, payment.payStat, payment.payAmount + payment.payAmountUnit,
        payment.payType, payment.payChannels };
    for (size_t line = 0; line < 5; ++line)
        financeSetLabelText(*values[line], lines[line]);
}
// The bar under an order awaiting payment: its background, "支付金额：" in black before the amount in red, and
// "立即支付" in the family's frame. A fixed-income bar keeps the amount 15 points high; a P2P bar keeps the height
// the text takes.
struct FinancePayBar {
    Ref<UIImageView> background;
    Ref<TLBLabel> amount;
    Ref<TLBButton> pay;
};
enum class FinancePayAmountHeight { Fixed, Fitted };
FinancePayBar financeShowPayBar(UIView& bar, const std::string& amount, FinancePayAmountHeight amountHeight,
    const CGRect& payFrame, const TLBControlAction& pay);

// The header of the order detail's repayments: "还款明细:" on white, 45 points high, under a grey rule.
Ref<UIView> financeRepaymentsHeader();

// The finance cashier for an order, pushed on the screen's stack; nothing while the cashier is not in the program.
// An order without a number, or with an amount handed that is not a positive one, opens no cashier: the screen
// shows the failure toast instead.
struct FinanceCashierOrder {
    std::string orderNo;
    std::string orderType; // "37" fixed income, "26" bill, "31" P2P, "38" QianHe.
    std::optional<std::string> amount; // Shown until the cashier's own order reply replaces it.
    std::string packageID;
    std::optional<std::string> prop27;
};
void financePushCashier(SBViewController& screen, const FinanceCashierOrder& order);

// The refund note under an order's rows: its title, then its texts run together in one label sized to them. The
// view keeps its height.
class FinanceRefundFooterView : public UIView {
    TULO_OBJECT(FinanceRefundFooterView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // A list of texts; entries that are no text are left out.
    void setRefund(const std::string& title, const Json& descList);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDesc;
};
