#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMFXCouponInf;

// A coupon of the picker's lists: the value in a dashed red box, the title and the validity date; in the usable
// list a tick before the box shows whether it is the chosen coupon. Main thread.
class TLCFXCouponAbledCell : public SBTableViewCell {
    TULO_OBJECT(TLCFXCouponAbledCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "couponAbledIdentifier";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The tick shows, and the box moves right of it, only in the usable list.
    void setIsAbled(bool abled);
    void setModCouponInf(const Ref<TLMFXCouponInf>& coupon);
    // Changes the tick only in the usable list.
    void setIsSelected(bool selected);

    bool isAbled { false };
    Ref<TLMFXCouponInf> modCouponInf;
    bool isSelected { false };
    Ref<TLBImageView> imgvSelected;
    Ref<TLBLabel> labCoupon;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labTime;

private:
    void layoutRow();
};
