#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBLabel;

// The overseas fill order's payment row: the payment method the checkout holds, with no arrow; it opens nothing.
class TLFHWGZhiFuFangShiCell : public UITableViewCell {
    TULO_OBJECT(TLFHWGZhiFuFangShiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void zhiFuFSCell(double height, const std::string& info);

    Ref<UIView> viewBg_;
    Ref<TLBLabel> labName_;
    Ref<TLBLabel> labPay_;
    Ref<UIView> imgvLine_;
};
