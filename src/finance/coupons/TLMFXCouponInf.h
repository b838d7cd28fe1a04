#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One wealth coupon, every field a text as the service formats it, except the detail lines. The state's words come
// from useStateNm; the code ("060" expired, "040" and "050" used, "090" greyed) only picks the artwork.
class TLMFXCouponInf : public SBModel {
    TULO_OBJECT(TLMFXCouponInf, SBModel)
public:
    std::string couponId;
    std::string couponNo;
    std::string couponCarrierType;
    std::string startDate;
    std::string dueDate;
    std::string useState;
    std::string couponType;
    std::string resultDesc;
    std::string maxValue;
    std::string valueType;
    std::string resultValue;
    std::string title;
    // Texts, one detail line each, as the reply gives them.
    Json extendInfo;
    std::string profitDesc;
    std::string couponDesc;
    std::string useStateNm;
};

// The coupons for one purchase being prepared: those usable and those not, the one the service puts forward and
// the amount to pay with it.
class TLMFXUseCoupon : public SBModel {
    TULO_OBJECT(TLMFXUseCoupon, SBModel)
public:
    TLMFXUseCoupon();

    std::vector<Ref<TLMFXCouponInf>> avaliableList;
    std::vector<Ref<TLMFXCouponInf>> unavaliableList;
    Ref<TLMFXCouponInf> couponInfo;
    std::string payAmount;
    std::string avilableCount;
    std::string descWapUrl;
    std::string failType;
};

// One page (10) of the user's coupons.
class TLMFXMyAllCoupon : public SBModel {
    TULO_OBJECT(TLMFXMyAllCoupon, SBModel)
public:
    TLMFXMyAllCoupon();

    std::vector<Ref<TLMFXCouponInf>> couponList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::string couponRulesUrl;
};
