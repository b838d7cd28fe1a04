#pragma once

#include "platform/ui/UIAlertView.h"

#include <functional>

// What a landing shows when a pay app claimed success but the store does not say the order is paid: unpaid and
// waiting, failed, expired, cancelled, a state the landing does not know, an unreadable reply or a failed check.
// Only the store's paid state counts as paid, so the person learns the payment is not confirmed and may check
// again or open the unpaid orders. The alert keeps its blocks while it shows; they should hold screens weakly.
// Main thread.
class TLPayNotConfirmedAlert : public UIAlertView, public UIAlertViewDelegate {
    TULO_OBJECT(TLPayNotConfirmedAlert, UIAlertView)
public:
    static constexpr const char* title = "支付结果确认中";
    static constexpr const char* message = "暂未确认这笔订单已支付，请稍后再次查询，或到待支付订单中查看";
    static constexpr const char* closeTitle = "关闭";
    static constexpr const char* checkAgainTitle = "再次查询";
    static constexpr const char* unpaidOrdersTitle = "查看待支付订单";

    // Shows the alert with "再次查询" when `checkAgain` is given and "查看待支付订单" when `openUnpaidOrders` is.
    static Ref<TLPayNotConfirmedAlert> showWith(
        std::function<void()> checkAgain, std::function<void()> openUnpaidOrders = {});

    // Takes away every such alert still shown: a new payment of the order, or its confirmation, makes it stale.
    static void dismissShown();

    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

private:
    std::function<void()> _checkAgain;
    std::function<void()> _openUnpaidOrders;
    long _checkAgainIndex { -1 };
    long _unpaidOrdersIndex { -1 };
};
