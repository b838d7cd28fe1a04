#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

class TLFTQKeYYHQuanVC;

// The single-item fill order's coupon screen ("优惠券"): under a category bar, the coupons the server offers for the
// order ("可用优惠券"), applied or released at once on a tap, and the account's coupon activation ("激活优惠券").
// Nothing is handed back: the fill order re-reads its order when it comes back on screen.
class TLFTQYouHuiQuanVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFTQYouHuiQuanVC, SBViewController)
public:
    void setBusinessType(unsigned long type) { businessType = type; }

    void viewDidLoad() override;
    void btnBackClick(UIControl& sender);
    void btnShiYong(UIControl& sender);
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;

    unsigned long businessType { 2 };
    Ref<TLCategaryScrollBar> categaryScrollBar;
    Ref<TLFTQKeYYHQuanVC> keYongYouHuiQuanVC_;
    // The account's activation screen, made by class name; nothing when that screen is not linked.
    Ref<UIViewController> activateVC_;
};
