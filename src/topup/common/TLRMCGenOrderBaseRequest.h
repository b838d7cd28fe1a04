#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>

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

// What the phone-credit and data order creation and the game order creation share: the coupon block with the pay
// password, the verification-code block, the amounts and the reply. The pay password goes only with a coupon,
// only to an https top-up host, and the typed secrets are dropped from the request once the reply has come.
class TLRMCGenOrderBaseRequest : public SBRequest {
    TULO_OBJECT(TLRMCGenOrderBaseRequest, SBRequest)
public:
    TLRMCGenOrderBaseRequest();

    void handleReqSuccResult() override;
    void handleReqFailResult() override;
    // Whether a successful reply holds the order it promises: an order id, and something to pay where an amount
    // was due. A success without one opens no cashier.
    bool hasPayableOrder() const;

    bool isHasVerCode { false };
    bool isHasCoupon { false };
    unsigned char intCrty { 0 };
    Ref<TLMMobileUseCouponInfoModel> modelCoupon;
    long long intCouponAMounT { 0 };
    long long intActivitiesAMounT { 0 };
    long long intPayAMounT { 0 };
    std::string strValidateCODE; // A secret: never logged.
    std::string strValidateCodeSEQuence;
    long long longlongValidateCodeTime { 0 };

    Ref<TLMMCGenOrderModel> modelGenOrder;
    long long longlongResponseTimestamp { 0 };
    int intResPonseCOde { 0 };
    std::string strFailReason;

protected:
    // The top-up host followed by the path; empty (nothing is sent) when a pay password would go to a host that is
    // not https.
    std::string orderURL(const char* path) const;
    // With a coupon: "ppwd", "kt", "crty" and "cpn"; with a code: "vcode", "cseq" and "cts".
    void addCouponAndCode(Json& params, const std::string& payPassword, long long keyTime) const;
    // The pay password of the subclass, cleared with the code.
    virtual void forgetPayPassword() = 0;

private:
    void forgetSecrets();
};
