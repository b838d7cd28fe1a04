#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

class TLHSZOrderListModel;
class TLMobileListModel;
class TLOrderListBaseModel;
class UILabel;

// The amount and order-time strip of an older order card: "订单金额:￥" and the amount right-aligned near the top,
// for a presale order a deposit or balance note right of it, and the order time below. No taps. Main thread.
class TLFOrderInfoView : public UIView {
    TULO_OBJECT(TLFOrderInfoView, UIView)
public:
    // The bottom line is placed from the frame's height given here.
    void initWithFrame(const CGRect& frame) override;

    void setOrderNormal(const Ref<TLOrderListBaseModel>& order);
    // A split order: the amount of its last shipment.
    void setOrderChaiDan(const Ref<TLOrderListBaseModel>& order);
    // The order's price, or the last group's when the price's integer value is 0.
    void setOrderTrash(const Ref<TLHSZOrderListModel>& order);
    void setOrderMobile(const Ref<TLMobileListModel>& order);
    // A sent gift (the gifts' own model, read by key): its "orderAmount" and "submitTime".
    void setModelSendGift(const Ref<NSObject>& gift);

    // The amount line; isHaveFuHao: the amount already carries the yen sign.
    void setUpOrderMoneyFrameWithTitle(const std::string& amount, bool isHaveFuHao);
    void setUpOrderTimeFrameWithTime(const std::string& time, const std::string& title = "下单时间");
    // Kept for callers; the presale note is placed by the order setters.
    void setUpDingJinFrameWithOrderDJ() { }

    Ref<TLOrderListBaseModel> orderNormal;
    Ref<TLOrderListBaseModel> orderChaiDan;
    Ref<TLHSZOrderListModel> orderTrash;
    Ref<TLMobileListModel> orderMobile;
    Ref<NSObject> modelSendGift;
    WeakRef<TLBLabel> labOrderMoney;
    WeakRef<TLBLabel> labDingJin;
    WeakRef<UILabel> labOrderTime;

private:
    enum class NoteLook { Ordinary, Split };
    void showPresaleNote(const TLOrderListBaseModel& order, NoteLook look);
};
