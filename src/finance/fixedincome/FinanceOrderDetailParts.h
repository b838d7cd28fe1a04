#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

class NSIndexPath;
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
// The header of the order detail's repayments: "还款明细:" on white, 45 points high, under a grey rule.
Ref<UIView> financeRepaymentsHeader();

// The finance cashier for an order, pushed on the stack; nothing while the cashier is not in the program.
struct FinanceCashierOrder {
    std::string orderNo;
    std::string orderType; // "37" fixed income, "26" bill.
    std::optional<std::string> amount; // Shown until the cashier's own order reply replaces it.
    std::string packageID;
    std::optional<std::string> prop27;
};
void financePushCashier(const Ref<UINavigationController>& nav, const FinanceCashierOrder& order);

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
