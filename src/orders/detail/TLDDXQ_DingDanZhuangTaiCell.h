#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// What the status row of the older order detail tells its screen.
class TLDDXQ_DingDanZhuangTaiCellDelegate {
public:
    virtual ~TLDDXQ_DingDanZhuangTaiCellDelegate() = default;
    // The shop line was tapped: open the order's shop.
    virtual void enterDiSanFangDianPu() = 0;
};

// The status row of the older order detail: the order status, the amount to pay with its caption, and for a
// shop order or the store's own order a shop line, which opens the shop when the shop's name is shown. Keeps
// nothing between configurations.
class TLDDXQ_DingDanZhuangTaiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_DingDanZhuangTaiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; the model is the whole basic-information reply.
    void dingZhuangTaiCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& model);
    void enterDianPu(TLBButton& sender);

    Ref<UIView> view_Bg;
    WeakRef<TLDDXQ_DingDanZhuangTaiCellDelegate> delegate;
};
