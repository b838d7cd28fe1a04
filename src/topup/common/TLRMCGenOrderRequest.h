#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMActInf;
class TLMMobileUseCouponInfoModel;

// A new top-up order: its id, creation time (seconds or milliseconds) and amount due in fen.
class TLMMCGenOrderModel : public SBModel {
    TULO_OBJECT(TLMMCGenOrderModel, SBModel)
public:
    std::string oid;
    long long ots { 0 };
    long long pp { 0 };
    long long payrms { 0 };
};

// "crtorder": turns a priced phone-credit or data top-up into an order. The pay password goes only with a coupon,
// only to an https top-up host, and is dropped from the request once the reply has come.
class TLRMCGenOrderRequest : public SBRequest {
    TULO_OBJECT(TLRMCGenOrderRequest, SBRequest)
public:
    TLRMCGenOrderRequest();

    // Empty (nothing is sent) when a pay password would go to a host that is not https.
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    bool isHasVerCode { false };
    bool isHasCoupon { false };
    long long longlongPhoneNumber { 0 };
    long long intBrandID { 0 };
    long long intCategoryID { 0 };
    long long intShopID { 0 };
    long long intSalePrice { 0 };
    std::string strPayPassWord; // A secret: never logged.
    long long longKeyTime { 0 };
    unsigned char intCrty { 0 };
    Ref<TLMMobileUseCouponInfoModel> modelCoupon;
    std::vector<Ref<TLMActInf>> aryActivity;
    long long intCouponAMounT { 0 };
    long long intActivitiesAMounT { 0 };
    long long intPayAMounT { 0 };
    std::string strValidateCODE;
    std::string strValidateCodeSEQuence;
    long long longlongValidateCodeTime { 0 };

    Ref<TLMMCGenOrderModel> modelGenOrder;
    long long longlongResponseTimestamp { 0 };
    int intResPonseCOde { 0 };
    std::string strFailReason;
};
