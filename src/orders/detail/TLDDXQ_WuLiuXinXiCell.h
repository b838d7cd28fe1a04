#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

// The logistics row of the older order detail: the delivery company, the shipping-group number and the
// delivery person's telephone number, which offers a call. The number comes from the reply, so it is dialled
// only when it makes a telephone URL, and the system asks before the call.
class TLDDXQ_WuLiuXinXiCell : public UITableViewCell, public UIActionSheetDelegate {
    TULO_OBJECT(TLDDXQ_WuLiuXinXiCell, UITableViewCell)
public:
    // True when the model has both a shipping-group number and a delivery company.
    static bool isHaveShippingModel(const Ref<TLDDXQ_JBXX_ShippingGroupInforModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points. Draws nothing for a model that isHaveShippingModel refuses.
    void wuLiuXinXiCell(double height, const Ref<TLDDXQ_JBXX_ShippingGroupInforModel>& model);
    void showAlertTelPhone(TLBButton& sender);
    void actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex) override;

    Ref<UIView> viewBg;
    Ref<TLBLabel> lab_company;
    Ref<TLBLabel> lab_groupId;
    Ref<TLBLabel> lab_phone;
    std::string strPhoneNum;

private:
    Ref<TLBButton> _phoneButton;
    Ref<UIView> _gapStrip;
};
