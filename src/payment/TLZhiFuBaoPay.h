#pragma once

#include "src/payment/TLPayRoute.h"

#include <string>

// Pays an order dictionary through the Alipay app ("payId" 1): the server signs the order fields, the kit pays,
// and a "9000" answer counts only when its signed part verifies with the payment service's public key.
class TLZhiFuBaoPay : public TLPayRoute {
    TULO_OBJECT(TLZhiFuBaoPay, TLPayRoute)
public:
    // Writes the order string from the reply and starts the kit.
    void gotoAlixPayWithDict(const Json& reply);
    // The kit's answer; anything but a dictionary with entries is ignored.
    void paymentResult(const Json& result);
    // "strVerifyResult" (the signed part) and "strVerifySign" (the signature), each only when found.
    static Json getDicVerify(const std::string& result);
    // The order string: each field as name="value", joined by "&".
    virtual std::string orderStringOf(const Json& reply) const;

    void handleSuccess();
    void handleFail(const std::string& message);
    void handleCancel(const std::string& message);

protected:
    std::string routePath() const override { return "/pay/alipay/alipayV12.jsp"; }
    bool sendsOts() const override { return true; }
    void handleReply(const Json& reply) override { gotoAlixPayWithDict(reply); }
};

// The overseas (cross-border) Alipay route ("payId" 8): the order carries a currency and the amount in yuan.
class TLFHaiWaiAlipay : public TLZhiFuBaoPay {
    TULO_OBJECT(TLFHaiWaiAlipay, TLZhiFuBaoPay)
public:
    std::string orderStringOf(const Json& reply) const override;

protected:
    std::string routePath() const override { return "/pay/alipay/haiwaialipay.jsp"; }
    bool sendsOts() const override { return false; }
    bool alertsOwnFailure() const override { return false; }
    // "orderId" and "pentityId" whenever the order has them.
    Json payParams() const override;
};
