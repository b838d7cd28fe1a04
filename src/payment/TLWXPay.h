#pragma once

#include "src/payment/PayChannel.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLFAuthShareResult;
class TLMCashierPayModel;
class UIViewController;

// Pays through the WeChat app by way of the share engine: asks the mobile API for the signed pay request, has the
// engine hand it over and reports WeChat's answer once. The engine's blocks reach the channel weakly, so an answer
// after the pay manager let the channel go is dropped. Main thread.
class TLWXPay : public PayChannel {
    TULO_OBJECT(TLWXPay, PayChannel)
public:
    static Ref<TLWXPay> wxPay();
    Ref<NSObject> wxPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void endWait() override { _report.replace(); }
    void handleSuccess(const Json& reply) override;
    void onWeiXinResp(const TLFAuthShareResult& response);

private:
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
