#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <functional>
#include <string>
#include <vector>

class TLCFXCouponListV;
class TLMFXCouponInf;
class TLMFXUseCouponDB;

// "使用理财券": the coupons that fit a purchase on two tabs, usable and unusable, as the finance service offers
// them. The user ticks one usable coupon or none; back hands the choice to the opener's block once and pops.
// Leaving the activation screen reloads the offer, and the chosen coupon stays ticked by its id. Main thread.
class TLFFXUseCouponVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFFXUseCouponVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void loadOffer();
    void ableCouponListSelecteCoupon(const Ref<TLMFXCouponInf>& coupon);
    void jumpToActiveCouponVC();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void btnBackClick(UIControl& sender);
    void btnUsageNotesClick(UIControl& sender);

    std::string strPackageNo;
    std::string strBuyAmount;
    std::string strPackageType;
    Ref<TLMFXCouponInf> modSelectedYHQ;
    std::function<void(const Ref<TLMFXCouponInf>&)> blockSelected;
    Ref<TLCategaryScrollBar> categaryBarVC;
    Ref<TLCFXCouponListV> vcAble;
    Ref<TLCFXCouponListV> vcUnable;
    Ref<TLMFXUseCouponDB> modUseCouponDB;
    std::string strSSYMUrl;
    std::vector<Ref<TLMFXCouponInf>> maryAble;
    std::vector<Ref<TLMFXCouponInf>> maryUnable;
};
