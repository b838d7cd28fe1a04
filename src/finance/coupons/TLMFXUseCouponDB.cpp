/*
 * Sends the two coupon requests of a purchase and turns their replies into plain callback values.
 * The offer request is one object kept and refilled for each call, while every check gets a new
 * object, so that a late reply can be told from the current one. Both hold the loader weakly and
 * drop the reply if it has gone; failures go to showFailure instead of the caller's callback.
 */
#include "src/finance/coupons/TLMFXUseCouponDB.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLRFXCheckCoupon.h"
#include "src/finance/coupons/TLRFXCouponUse.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFXUseCouponDB)

namespace {

// Takes the text from the reply itself; once the screen has gone the failure passes silently.
void showFailure(const WeakRef<SBViewController>& screen, const Json& reply)
{
    if (auto strongScreen = screen.lock())
        strongScreen->showToastWithMessage(financeResDesc(reply));
}

}

void TLMFXUseCouponDB::initWithSupeVC(const Ref<SBViewController>& screen)
{
    vcSuper = screen;
    reqFXCoupon = std::make_shared<TLRFXCouponUse>();
}

void TLMFXUseCouponDB::reqGetCouponInfWithHubView(const Ref<UIView>& hubView, const std::string& isHasList,
    const std::string& productID, const std::string& buyMoney, const std::string& packageType, OfferResult result)
{
    // Covers a call made before initWithSupeVC; the request then works, but without a screen a
    // failure has nowhere to show its toast.
    if (!reqFXCoupon)
        reqFXCoupon = std::make_shared<TLRFXCouponUse>();
    auto request = reqFXCoupon;
    request->setHttpReqType(0);
    request->setReqMode(1);
    request->setNetHUDShowView(hubView);
    request->setIsNotShowToastView(true);
    request->strBuyAmount = buyMoney;
    request->strIsReqList = isHasList;
    request->strPackageNo = productID;
    request->strPackageType = packageType;
    WeakRef<TLMFXUseCouponDB> weakSelf = self<TLMFXUseCouponDB>();
    request->reqSuccess(
        [weakSelf, result](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto* offerRequest = dynamic_cast<TLRFXCouponUse*>(&done);
            if (!strongSelf || !offerRequest || !result)
                return;
            // If the request ended without an offer object, a default one stands in, so the
            // callback still runs, with empty texts and a null coupon put forward.
            auto offer = offerRequest->modCouponUse ? offerRequest->modCouponUse : std::make_shared<TLMFXUseCoupon>();
            result(offer->avilableCount, offer->avaliableList, offer->unavaliableList, offer->descWapUrl,
                offer->payAmount, offer->couponInfo);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = weakSelf.lock())
                showFailure(strongSelf->vcSuper, done.idHandleredResult);
        },
        nullptr);
}

void TLMFXUseCouponDB::reqCheckCouponWithHubView(const Ref<UIView>& hubView, const std::string& packageNo,
    const std::string& buyAmount, const std::string& couponId, CheckResult result)
{
    if (reqCheckCoupon)
        reqCheckCoupon->cancelRequest();
    auto request = std::make_shared<TLRFXCheckCoupon>();
    // Stored before sending, because isLatest compares the replying request with this field.
    reqCheckCoupon = request;
    request->setHttpReqType(0);
    request->setReqMode(1);
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(hubView);
    request->strCouponId = couponId;
    request->strPackageNo = packageNo;
    request->strBuyAmount = buyAmount;
    WeakRef<TLMFXUseCouponDB> weakSelf = self<TLMFXUseCouponDB>();
    WeakRef<TLRFXCheckCoupon> weakRequest = request;
    // Only the latest check reports.
    auto isLatest = [weakSelf, weakRequest](const Ref<TLMFXUseCouponDB>& loader) {
        return loader && loader->reqCheckCoupon && loader->reqCheckCoupon == weakRequest.lock();
    };
    request->reqSuccess(
        [weakSelf, isLatest, result](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto* check = dynamic_cast<TLRFXCheckCoupon*>(&done);
            if (!isLatest(strongSelf) || !check || !result)
                return;
            result(check->strOrderAmount, check->strPayAmount);
        },
        [weakSelf, isLatest](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (isLatest(strongSelf))
                showFailure(strongSelf->vcSuper, done.idHandleredResult);
        },
        nullptr);
}
