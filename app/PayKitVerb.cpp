#include "app/PayKitVerb.h"
#include "app/RunnerSupport.h"

#include "demo/store/DemoAlipayKeys.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/payment/TLFPayManager.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLPaymentManage.h"

#include "platform/kits/AlipaySDK.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/PaymentKits.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/FakePaymentProvider.h"
#include "platform/ui/UIApplication.h"

#include <algorithm>
#include <array>

namespace {

// The order (or pay entity) of the app delegate's older pay dispatcher; "" without one.
std::string olderDispatcherOrder()
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector("paymentManage"))
        return {};
    auto manage = delegate->performSelector("paymentManage", {}).objectAs<TLPaymentManage>();
    if (!manage || !manage->orderDict.is_object())
        return {};
    // A scan-to-pay code's orders are paid together, under the pay entity the dispatcher was handed.
    for (auto* key : { "orderId", "pentityId" }) {
        auto found = manage->orderDict.find(key);
        if (found != manage->orderDict.end() && found->is_string() && !found->get<std::string>().empty())
            return found->get<std::string>();
    }
    return {};
}

// The "out_trade_no" of an Alipay order string; empty when it has none.
std::string alipayOrderOf(const std::string& orderString)
{
    static const std::string field = "out_trade_no=\"";
    auto at = orderString.find(field);
    if (at == std::string::npos)
        return {};
    auto start = at + field.size();
    auto end = orderString.find('"', start);
    return end == std::string::npos ? std::string() : orderString.substr(start, end - start);
}

// The codes of pay (and claim), cancel and fail, per kit, and the channel ("payTal") the kit pays by.
struct PayKitCodes {
    std::array<const char*, 3> codes;
    const char* memo;
    const char* payTal;
};

}

std::vector<KitHandOff> payKitHandOffs()
{
    auto alipay = AlipaySDK::defaultService();
    auto unionPay = UPPaymentControl::defaultControl();
    auto weChat = WXApi::shared();
    auto unionPayCalls = unionPay->calls();
    auto unionPaySends = std::count_if(unionPayCalls.begin(), unionPayCalls.end(),
        [](const std::string& call) { return call.starts_with("startPay:"); });
    return { { "支付宝", alipay->payCalls.size(), alipay->hasPendingPayment() },
        { "银联", static_cast<size_t>(unionPaySends), unionPay->hasPendingPayment() },
        { "微信", weChat->sentPayments.size(), weChat->hasPendingPayment() } };
}

std::string answerPendingPayment(std::string_view action, DemoStore* store,
    const std::function<std::optional<bool>(const std::string& url)>& openURL, std::string_view app)
{
    size_t outcome = action == "pay" || action == "claim" ? 0 : action == "cancel" ? 1 : action == "fail" ? 2 : 3;
    if (outcome == 3)
        return "kit needs pay, claim, cancel or fail";
    auto alipay = AlipaySDK::defaultService();
    auto unionPay = UPPaymentControl::defaultControl();
    auto weChat = WXApi::shared();
    PayKitScript* script = nullptr;
    std::string returnURL;
    PayKitCodes codes {};
    auto isAsked = [app](std::string_view name) { return app.empty() || app == name; };
    if (alipay->hasPendingPayment() && isAsked("支付宝")) {
        script = &alipay->payScript;
        returnURL = alipay->paymentReturnURL();
        codes = { { "9000", "6001", "4000" }, "", "101" };
    } else if (unionPay->hasPendingPayment() && isAsked("银联")) {
        script = &unionPay->payScript;
        returnURL = unionPay->paymentReturnURL();
        codes = { { "success", "cancel", "fail" }, "", "103" };
    } else if (weChat->hasPendingPayment() && isAsked("微信")) {
        script = &weChat->payScript;
        returnURL = weChat->paymentReturnURL();
        codes = { { "0", "-2", "-1" }, "", "102" };
    }
    if (!script && !app.empty())
        return "no payment is waiting in " + std::string(app);
    if (!script)
        return "no payment is waiting for the other app";
    if (action == "pay") {
        // The waiting payment names its order: an Alipay order string, UnionPay's transaction number (the store
        // gave one per order) and WeChat's prepay id ("wx" and the order) do, whichever cashier handed it over;
        // else the cashier's pay model does.
        auto orderId = script == &alipay->payScript ? alipayOrderOf(alipay->lastOrderString) : std::string();
        if (script == &unionPay->payScript && store) {
            store->changeState(
                [&](DemoState& state) { orderId = demoPayKitsOrderOfTrade(state, unionPay->lastTransactionNumber); });
        }
        if (script == &weChat->payScript && !weChat->sentPayments.empty() && weChat->sentPayments.back()
            && weChat->sentPayments.back()->prepayId.rfind("wx", 0) == 0)
            orderId = weChat->sentPayments.back()->prepayId.substr(2);
        if (auto model = TLFPayManager::payManager()->modelPay; orderId.empty() && model)
            orderId = model->orderId;
        // The older order-dictionary dispatcher names its order in the dictionary it was handed.
        if (orderId.empty())
            orderId = olderDispatcherOrder();
        if (orderId.empty())
            return "the waiting payment names no order";
        // The store takes no payment it would not book (the order paid, cancelled or out of time, or this trade's
        // stage paid by another): the pay app takes no money and says it failed.
        bool isRefused = false;
        if (store) {
            store->changeState([&, payTal = codes.payTal](DemoState& state) {
                isRefused = demoPayKitsRefusal(state, demoPayKitsPayer(state, orderId), orderId, payTal).has_value();
            });
        }
        if (isRefused) {
            outcome = 2;
        } else {
            FakePaymentProvider provider;
            provider.paidSink = [store, payTal = codes.payTal](const std::string& orderId) {
                if (store)
                    store->changeState([&orderId, payTal](DemoState& state) {
                        // The provider pays the member who asked the store how to pay the order, as the payment the
                        // other app shows was made for that member, by the channel of this app.
                        demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId, payTal);
                    });
            };
            provider.pay(orderId);
        }
    }
    // Alipay's success carries the result text signed with the run's key pair.
    auto result = script == &alipay->payScript && outcome == 0 ? demoAlipaySignedResult(alipay->lastOrderString)
                                                               : std::string();
    *script = PayKitScript { codes.codes[outcome], codes.memo, result, PayKitScript::Delivery::ThroughReturnURL };
    auto taken = openURL(returnURL);
    if (!taken || !*taken)
        return RunnerSupport::appFault("the app did not take " + returnURL);
    return {};
}
