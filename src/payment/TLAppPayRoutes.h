#pragma once

#include "src/payment/TLPayRoute.h"

#include <string>

class TLFAuthShareResult;

// The routes of the order-dictionary dispatcher that hand the payment to another app through its kit; the
// answer comes back when that app returns to this one.

// UnionPay ("payId" 3): the server's "tradeNo" goes to the UnionPay kit.
class TLYinLianPay : public TLPayRoute {
    TULO_OBJECT(TLYinLianPay, TLPayRoute)
public:
    // The kit's code: "success", "fail", "cancel" or one it does not know, reported as it is.
    void UPPayPluginResult(const std::string& code);

protected:
    std::string routePath() const override { return "/pay/unionpay/chinaUnionPay.jsp"; }
    bool sendsOts() const override { return true; }
    void handleReply(const Json& reply) override;
};

// WeChat Pay ("payId" 5), through the share engine's WeChat client.
class TLWeiXinPay : public TLPayRoute {
    TULO_OBJECT(TLWeiXinPay, TLPayRoute)
public:
    // Without WeChat: a toast, no request and no report.
    void postPayWithOrderDict(const Json& order) override;
    void onWeiXinResp(const TLFAuthShareResult& response);

protected:
    std::string routePath() const override { return "/pay/weixinpay/WeixinPay.jsp"; }
    bool sendsOts() const override { return true; }
    void handleReply(const Json& reply) override;
};

// Bestpay ("payId" 10): the server's "paramsStr" goes to the Bestpay kit.
class TLFBestPay : public TLPayRoute {
    TULO_OBJECT(TLFBestPay, TLPayRoute)
public:
    void payWithBestPay(const Json& reply);
    // The kit's result dictionary, whose code stands under "bestPay4TuloEShop://resultCode".
    void payResult(const Json& result);

protected:
    std::string routePath() const override { return "/pay/bestpay/bestPay.jsp"; }
    void handleReply(const Json& reply) override { payWithBestPay(reply); }
};
