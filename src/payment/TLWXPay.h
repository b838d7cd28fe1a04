#pragma once

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLFPayManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLFAuthShareResult;
class TLMCashierActivityModel;
class TLMCashierPayModel;
class UIViewController;

// Pays through the WeChat app by way of the share engine: asks the mobile API for the signed pay request, has the
// engine hand it over and reports WeChat's answer once. The engine's blocks reach the channel weakly, so an answer
// after the pay manager let the channel go is dropped. Main thread.
class TLWXPay : public NSObject {
    TULO_OBJECT(TLWXPay, NSObject)
public:
    static Ref<TLWXPay> wxPay();
    Ref<NSObject> wxPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);

    void handleSuccess(const Json& reply);
    void handleFailed(const Json& reply);
    void onWeiXinResp(const TLFAuthShareResult& response);

    Ref<UIViewController> fromVC() const { return _fromVC.lock(); }

    Ref<TLMCashierPayModel> modelPay;
    TLFPayManager::Completion blockCompletion;
    Ref<TLMCashierActivityModel> modelActivity;

private:
    std::weak_ptr<UIViewController> _fromVC;
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
};
