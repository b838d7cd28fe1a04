#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLHSZOrderListModel;
class TLMobileListModel;
class TLOrderListBaseModel;
class UIButton;
class UILabel;

// The header line of an order card: the order-kind badge, the caption and number, and the status on the right.
// Each setter lays the line out for its model kind. Main thread.
class TLFOrderListTopView : public UIView {
    TULO_OBJECT(TLFOrderListTopView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    void setOrder(const Ref<TLOrderListBaseModel>& order);
    // A split order shown through its last shipment: the status is that shipment's.
    void setChaiDanOrder(const Ref<TLOrderListBaseModel>& order);
    void setOrderTrash(const Ref<TLHSZOrderListModel>& order);
    void setMobile(const Ref<TLMobileListModel>& order);
    // A received or sent gift order (the gifts' own models, read by key).
    void setModelReceiveGift(const Ref<NSObject>& gift);
    void setModelSendGift(const Ref<NSObject>& gift);

    // The badge text of an order kind (the text's integer value): "团", "抢", "预售", "惠", else "普".
    static std::string typeText(const std::string& orderType);

    Ref<TLOrderListBaseModel> order;
    Ref<TLOrderListBaseModel> chaiDanOrder;
    Ref<TLHSZOrderListModel> orderTrash;
    Ref<TLMobileListModel> mobile;
    Ref<NSObject> modelReceiveGift;
    Ref<NSObject> modelSendGift;
    WeakRef<UIButton> btnOrderType;
    WeakRef<UILabel> labOrderText;
    WeakRef<UILabel> labOrderID;
    WeakRef<UILabel> labOrderStatus;

private:
    // The order layout; no type leaves the badge without a frame.
    void layoutOrder(const std::optional<std::string>& orderType);
    void layoutMobile();
    void layoutGift(const std::string& giftType);
    void showOrder(const std::string& orderType, const std::string& orderId, const std::string& status);
    void placeStatusAtRight(double y);
    Ref<UIImageView> _bottomLine;
};
