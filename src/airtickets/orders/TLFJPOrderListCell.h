#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <cstdint>
#include <functional>
#include <string>

class TLBButton;
class TLBLabel;
class TLFJPOrderSummariesModel;
class UIControl;
class UIImageView;
class UIView;

// The card of one air-ticket order in the order list: its summary, state, departure lines (two for a return
// trip, marked by the outbound and return icons) and amount, with "立即支付" for an unpaid order.
class TLFJPOrderListCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPOrderListCell, SBTableViewCell)
public:
    using PayAtOnceBlock = std::function<void(const Ref<TLFJPOrderSummariesModel>& order)>;

    // Points.
    static constexpr double oneWayHeight = 126;
    static constexpr double returnHeight = 156;
    static double heightFor(std::int32_t travelType);
    // The text of an order state; "订单状态异常" for an unknown one.
    static std::string getOrderStatus(std::int32_t orderStatus);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setSummariesModel(const Ref<TLFJPOrderSummariesModel>& order);
    void setPayAtOnceBlock(PayAtOnceBlock block) { _payAtOnce = std::move(block); }
    void payAtOnce(UIControl& sender);

    Ref<TLFJPOrderSummariesModel> summariesModel;
    Ref<TLBLabel> titleLabel;
    Ref<TLBLabel> stateLabel;
    Ref<TLBLabel> outboundLabel;
    Ref<TLBLabel> returnLabel;
    Ref<UIImageView> outboundIcon;
    Ref<UIImageView> returnIcon;
    Ref<UIView> payArea;
    Ref<TLBLabel> amountLabel;
    Ref<TLBButton> payButton;
    Ref<UIImageView> bottomLine;

private:
    PayAtOnceBlock _payAtOnce;
};
