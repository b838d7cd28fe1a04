#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class TLBLabel;
class UIImageView;

// The overseas fill order's delivery row: the method and up to two delivery-time lines, with an arrow to the
// overseas delivery screen. Every fill empties and places all three lines again.
class TLFHWGPeiSongFSCell : public UITableViewCell {
    TULO_OBJECT(TLFHWGPeiSongFSCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Info: "shippingMethod", "shippingTimeG3pp", "shippingTimeSmi".
    void peiSongFSCell(double height, const Json& info);
    // The row height for the three texts: 80 with all three, 60 with the method and one time, else 45.
    static double heightFor(const Json& info);

    Ref<UIView> viewBg_;
    Ref<TLBLabel> labName_;
    Ref<TLBLabel> labShippingMethod_;
    Ref<TLBLabel> labShippingTimeG3pp_;
    Ref<TLBLabel> labShippingTimeSmi_;
    Ref<UIImageView> imgvJianTou_;
    Ref<UIView> imgvLine_;
};
