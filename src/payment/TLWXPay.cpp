/*
 * Carries one WeChat payment through the share engine. wxPay checks that the app is installed and
 * hands over to the base class's startPayment; handleSuccess checks the pay key in the reply and
 * passes it to the engine, and onWeiXinResp turns the engine's answer into a result model for the
 * completion.
 */
#include "src/payment/TLWXPay.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/foundation/ReplyId.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLMWeChatPayModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLWXPay)

Ref<TLWXPay> TLWXPay::wxPay() { return std::make_shared<TLWXPay>(); }

Ref<NSObject> TLWXPay::wxPay(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    auto protectedSelf = self<TLWXPay>();
    // When WeChat is not installed the toast is the only answer: startPayment is not reached and
    // the completion is not called, though the caller still gets this object.
    if (!TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->isInstalled()) {
        TLBUITools::showToastWithMessage(std::string("您还没有安装微信，请安装后重试"));
        return protectedSelf;
    }
    return startPayment(model, fromVC, std::move(completion));
}

void TLWXPay::handleSuccess(const Json& reply)
{
    auto sdkInfo = PayChannelSupport::sdkInfoObject(reply);
    // The "key" must already be an object inside the parsed text, not the JSON text of one.
    Json key = sdkInfo ? sdkInfo->value("key", Json()) : Json();
    // Without the prepayment the pay app has no trade to pay.
    if (!key.is_object() || key.empty() || !ReplyId::idOf(key, "prepayId")) {
        // Returns before a report is opened, so a reply without a usable key leaves _payment and
        // modelActivity unchanged.
        PayChannelSupport::showUnusableReply();
        return;
    }
    modelActivity = TLMCashierActivityModel::activityModelWithDict(reply.value("activityInfo", Json()));
    auto content = TLMWeChatPayModel::modelWithPayKey(key);
    _payment = _report.begin(TLFPayManager::payManager()->payInfoGuard);
    std::weak_ptr<TLWXPay> weakSelf = self<TLWXPay>();
    // Holds the channel weakly and carries its payment's number, so an answer is dropped if the
    // channel is gone or has moved on to another payment.
    auto answer = [weakSelf, payment = _payment](TLFAuthShareResult& response) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_payment == payment)
            strongSelf->onWeiXinResp(response);
    };
    // One block serves both callbacks, because onWeiXinResp tells the outcomes apart by
    // intFailCode alone.
    TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->payWithContent(content, answer, answer);
}

void TLWXPay::onWeiXinResp(const TLFAuthShareResult& response)
{
    // Has to come before the result is built: a refused claim stops the alert and the completion
    // from running for this answer.
    if (!_report.claim(_payment, response.intFailCode == 0))
        return;
    auto protectedSelf = self<TLWXPay>();
    auto result = std::make_shared<TLMCashierResultModel>();
    result->activityInfo = modelActivity;
    // Code 0 is success and shows no alert, -2 is a cancelled payment, and anything else, such as
    // -1, counts as a failure.
    if (response.intFailCode == 0) {
        result->enumPayResult = TLMCashierResultModel::PaySuccess;
    } else if (response.intFailCode == -2) {
        result->enumPayResult = TLMCashierResultModel::PayCancelled;
        TLBUITools::showAlertWithTitle("微信支付结果", PayChannelSupport::cancelledText);
    } else {
        result->enumPayResult = TLMCashierResultModel::PayFailure;
        TLBUITools::showAlertWithTitle("微信支付结果", PayChannelSupport::failedText);
    }
    result->result = response.strFailReason;
    result->modelPay = modelPay;
    if (auto block = blockCompletion)
        block(protectedSelf, result);
}
