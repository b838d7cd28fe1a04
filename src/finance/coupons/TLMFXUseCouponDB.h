#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

class SBViewController;
class TLMFXCouponInf;
class TLRFXCheckCoupon;
class TLRFXCouponUse;
class UIView;

// What the fill orders of the finance products and the coupon picker load through: the coupon offer for a package
// and amount, and the check of a chosen coupon. A failure is a toast of the service's words on the screen and no
// result. Main thread; the results arrive there, and not once the loader has gone.
class TLMFXUseCouponDB : public NSObject {
    TULO_OBJECT(TLMFXUseCouponDB, NSObject)
public:
    // The offer's count, usable and unusable coupons, usage-notes address, amount to pay and the coupon put
    // forward, in that order.
    using OfferResult = std::function<void(const std::string& avilableCount,
        const std::vector<Ref<TLMFXCouponInf>>& avaliableList, const std::vector<Ref<TLMFXCouponInf>>& unavaliableList,
        const std::string& descWapUrl, const std::string& payAmount, const Ref<TLMFXCouponInf>& couponInfo)>;
    using CheckResult = std::function<void(const std::string& strOrderAmount, const std::string& strPayAmount)>;

    void initWithSupeVC(const Ref<SBViewController>& screen);

    // isHasList "1" asks for both lists, "0" only for the count, the coupon put forward and the amount to pay.
    void reqGetCouponInfWithHubView(const Ref<UIView>& hubView, const std::string& isHasList,
        const std::string& productID, const std::string& buyMoney, const std::string& packageType, OfferResult result);
    // A new check replaces the one before, whose reply then reports nothing.
    void reqCheckCouponWithHubView(const Ref<UIView>& hubView, const std::string& packageNo,
        const std::string& buyAmount, const std::string& couponId, CheckResult result);

    Ref<TLRFXCouponUse> reqFXCoupon;
    WeakRef<SBViewController> vcSuper;
    Ref<TLRFXCheckCoupon> reqCheckCoupon;
};

// A fill order's coupon steps, on the screen's `modFXCouponDB`, `strPackageNo`, `strCouponCount`, `modCouponSelected`,
// `strFinalPrice` and `updateUseCouponOrderInf()`, while the screen lives. The offer for the amount takes the coupon
// put forward with its amount to pay and the count; a coupon chosen for the amount is checked first, none pays the
// amount as it stands. Each answer records in `strPricedAmount` the amount it priced, so that the screen knows
// whether what its bar shows still belongs to the amount typed.
template <class Screen>
void financeAskCouponOffer(const Ref<Screen>& screen, const std::string& amount, const std::string& packageType)
{
    WeakRef<Screen> weakScreen = screen;
    screen->modFXCouponDB->reqGetCouponInfWithHubView(screen->view(), "0", screen->strPackageNo, amount, packageType,
        [weakScreen, amount](const std::string& count, const std::vector<Ref<TLMFXCouponInf>>&,
            const std::vector<Ref<TLMFXCouponInf>>&, const std::string&, const std::string& payAmount,
            const Ref<TLMFXCouponInf>& proposed) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            strongScreen->strCouponCount = count + "张可用";
            strongScreen->modCouponSelected = proposed;
            strongScreen->strFinalPrice = payAmount;
            strongScreen->strPricedAmount = amount;
            strongScreen->updateUseCouponOrderInf();
        });
}

template <class Screen, class Coupon>
void financeCheckChosenCoupon(const Ref<Screen>& screen, const Ref<Coupon>& coupon, const std::string& amount)
{
    if (!coupon) {
        screen->modCouponSelected = nullptr;
        screen->strFinalPrice = amount;
        screen->strPricedAmount = amount;
        screen->updateUseCouponOrderInf();
        return;
    }
    WeakRef<Screen> weakScreen = screen;
    screen->modFXCouponDB->reqCheckCouponWithHubView(screen->view(), screen->strPackageNo, amount, coupon->couponId,
        [weakScreen, coupon, amount](const std::string&, const std::string& payAmount) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            strongScreen->modCouponSelected = coupon;
            strongScreen->strFinalPrice = payAmount;
            strongScreen->strPricedAmount = amount;
            strongScreen->updateUseCouponOrderInf();
        });
}
