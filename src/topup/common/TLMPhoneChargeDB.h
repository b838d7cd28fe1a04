#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>
#include <vector>

class SBModel;
class SBViewController;
class TLFChargeAllowItemRequest;
class TLFChargeCheckPriceRequest;
class TLFChargeItemRequest;
class TLFChargePriceRequest;
class TLFMobileADRequest;
class TLMCheckPrice;
class TLMMCAdModel;
class TLMMCGenOrderModel;
class TLRMCGenOrderRequest;
class TLRMobileChargeAdRequest;
class TLRMobileUseCouponList;

// The request broker of one top-up tab screen: it owns one request of each kind the tab needs, keeps the
// denomination lists, decides which denominations the grid shows and which is preselected, and turns every
// reply into a call on its screen or into the caller's result block (main thread). It holds its screen weakly.
// Failure messages and the empty-denomination state reach only a phone-credit or data screen.
struct RequestFailure;

class TLMPhoneChargeDB final : public NSObject, public UIAlertViewDelegate {
    TULO_OBJECT(TLMPhoneChargeDB, NSObject)
public:
    using DefaultPriceResult = std::function<void(const std::string& defaultPrice)>;
    using AllowResult = std::function<void(const std::string& attribution, bool isSuccess)>;
    using PriceResult = std::function<void(const std::string& arrival, const std::string& price, bool isSuccess)>;
    using CheckPriceResult = std::function<void(const Ref<TLMCheckPrice>& model, bool isNeedCode)>;
    using CreateOrderResult = std::function<void(
        const Ref<TLMMCGenOrderModel>& order, const std::optional<std::string>& newPrice, long long timestamp)>;
    using CouponResult = std::function<void(bool hasCoupon, long long count)>;
    using ADResult = std::function<void(const std::string& title, bool isCouponEntry, const std::string& link)>;
    using BannerResult = std::function<void(const std::optional<std::vector<Ref<TLMMCAdModel>>>& banners)>;

    static Ref<TLMPhoneChargeDB> initWithVC(const Ref<SBViewController>& owner);

    // 501 phone credit, 601 data.
    void getAllChargeItemWith(long long type, DefaultPriceResult result);
    void getAllowChargeItemWithPhone(const std::string& phone, long long type, AllowResult result);
    void showAllItems();
    void getPriceWithCid(long long cid, PriceResult result);
    // `sid` and `sp` null: a first check.
    void checkPriceWithCid(long long cid, const Json& sid, const Json& sp, CheckPriceResult result);
    // `ended` runs once the send has ended, whatever the end (also an expired session, which reports no result):
    // a screen holding a second tap releases it there.
    void createChargeOrderResult(CreateOrderResult result, std::function<void()> ended = {});
    // `failed`, when given, hears a lookup that failed (the person's coupons are then unknown, never none); without
    // it such a lookup answers no coupon.
    using CouponFailure = std::function<void(const RequestFailure& failure)>;
    void getYHQAbleType(long long type, long long brandID, long long categoryID, CouponResult result,
        std::function<void()> ended = {}, CouponFailure failed = {});
    void getAdInfWithBoxId(long long chargeType, ADResult result);
    void getMCCMSAd(long long bannerType, BannerResult result);
    void showEmptyNoDenominationView();
    // Fen as text to yuan with two decimals, exactly; "" for text that is no integer.
    static std::string conversionIntToStrMoney(const std::string& fen);

    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

    Ref<TLMCheckPrice> modelCheckPrice;
    WeakRef<SBViewController> vcCharge;
    // TLMChargeItemInf or TLMChargeAllowItemInf, in grid order.
    std::vector<Ref<SBModel>> maryShowItems;
    // Called with true whenever the denominations cannot be loaded.
    std::function<void(bool)> block;
    std::vector<std::string> aryHistoryPhone;
    Ref<TLFMobileADRequest> reqAD;
    Ref<TLFChargeItemRequest> reqAllItem;
    Ref<TLFChargeAllowItemRequest> reqItemAble;
    Ref<TLFChargePriceRequest> reqPrice;
    Ref<TLFChargeCheckPriceRequest> reqCheckPrice;
    Ref<TLRMCGenOrderRequest> reqCreateOrder;
    Ref<TLRMobileUseCouponList> reqYHQInf;
    Ref<TLRMobileChargeAdRequest> reqCMSAd;
    std::vector<Ref<SBModel>> aryAllItem;
    std::vector<Ref<SBModel>> aryAllowItem;

private:
    Ref<SBViewController> owner() const { return vcCharge.lock(); }
    bool isChargeOwner() const;
    // The reply's "rpco" through the failure table, as a toast on the owner.
    void routeFailure(long long kind, const Json& reply);
    void showNoNetwork(long long type);
    void ensureRequests();
    void prepare(const Ref<class SBRequest>& request);
    // Runs the slot's block, once, at the end of each send of the request; the slot is set afresh for each send.
    void runWhenEnded(class TLBaseDataRequest& request, std::function<void()> TLMPhoneChargeDB::*slot);

    std::function<void()> _orderEnded;
    std::function<void()> _couponEnded;
};
