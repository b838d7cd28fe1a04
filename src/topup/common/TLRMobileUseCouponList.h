#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One usable coupon: `cpnamt` in fen, `ets` the end of validity in milliseconds. `intKT` is the page's key time,
// which order creation sends back as "kt".
class TLMMobileUseCouponInfoModel : public SBModel {
    TULO_OBJECT(TLMMobileUseCouponInfoModel, SBModel)
public:
    std::string cpnid;
    std::string cpnnum;
    long long cpnamt { 0 };
    long long ets { 0 };
    long long intKT { 0 };
};

// A page of usable coupons.
class TLMMobileUseCouponModel : public SBModel {
    TULO_OBJECT(TLMMobileUseCouponModel, SBModel)
public:
    long long len { 0 };
    long long tele { 0 };
    long long tpage { 0 };
    long long uid { 0 };
    long long curpg { 0 };
    long long k1 { 0 };
    long long k2 { 0 };
    long long kt { 0 };
    std::vector<Ref<TLMMobileUseCouponInfoModel>> aclst;
};

// "getucoupons": the coupons the account can use for a brand and category, a page at a time.
class TLRMobileUseCouponList : public SBRequest {
    TULO_OBJECT(TLRMobileUseCouponList, SBRequest)
public:
    TLRMobileUseCouponList();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intTele { 0 };
    long long intTpage { 0 };
    std::vector<Ref<TLMMobileUseCouponInfoModel>> maryUseCoupon;
    long long emunMCType { 0 };
    long long intBrandID { 0 };
    long long intCategoryID { 0 };
    long long intCurpg { 0 };
    long long intPageSize { 0 };
};
