#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>

class NSObject;
class TLBButton;
class TLBImageView;
class UIControl;
class UILabel;

// One delivery of the user's recent orders: the first goods' picture, the delivery number, status, type, time and
// amount, and "发送单号", which after a confirmation hands the delivery number to the owner. Main thread.
class TLFZXKFChatMyOrderDetailCell final : public SBTableViewCell, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatMyOrderDetailCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 110; // Points.

    // The size is the cell's, in points.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, CGSize cellSize);
    using SBTableViewCell::initWithStyle;
    // A TLMZXKFChatMyOrder; anything else is ignored.
    void setContentModel(const Ref<NSObject>& model);
    void setBlockSendOrderId(std::function<void(const std::string& shipId)> block)
    {
        blockSendOrderId = std::move(block);
    }
    void btnClickSendOrder(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // The name of an order type code; empty for a code without one.
    static std::string orderTypeName(const std::string& code);

    Ref<TLBImageView> imgvGoods;
    Ref<UILabel> labShipId;
    Ref<UILabel> labStatus;
    Ref<UILabel> labType;
    Ref<UILabel> labTime;
    Ref<UILabel> labAmount;
    Ref<TLBButton> btnSendOrder;
    std::string strSendShopId;
    std::function<void(const std::string& shipId)> blockSendOrderId;
};
