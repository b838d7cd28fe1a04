#include "src/payment/TLPaymentManage.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLMShareModel.h"
#include "src/payment/TLAppPayRoutes.h"
#include "src/payment/TLPayForAnother.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPayStepLogStatistics.h"
#include "src/payment/TLWalletPayRoutes.h"
#include "src/payment/TLZhiFuBaoPay.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

TULO_REGISTER_CLASS(TLPaymentManage,
    TULO_METHOD("gotoPayWithOrderDict:frome:",
        [](TLPaymentManage& self, const Values& arguments) {
            auto order = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            auto origin
                = arguments.size() > 1 ? std::dynamic_pointer_cast<UIViewController>(arguments[1].object()) : nullptr;
            self.gotoPayWithOrderDict(order, origin);
            return Value();
        }),
    TULO_METHOD("setDelegate:", [](TLPaymentManage& self, const Values& arguments) {
        auto object = arguments.empty() ? nullptr : arguments[0].object();
        self.setDelegate(std::dynamic_pointer_cast<TLPayResultDelegate>(object));
        return Value();
    }))

namespace {

Ref<TLPayRoute> payRouteFor(long long payId)
{
    switch (payId) {
    case 1:
        return std::make_shared<TLZhiFuBaoPay>();
    case 3:
        return std::make_shared<TLYinLianPay>();
    case 4:
        return std::make_shared<TLBaiDuPay>();
    case 5:
        return std::make_shared<TLWeiXinPay>();
    case 6:
        return std::make_shared<TLPingAnPay>();
    case 8:
        return std::make_shared<TLFHaiWaiAlipay>();
    case 10:
        return std::make_shared<TLFBestPay>();
    default:
        return nullptr;
    }
}

std::string escapedForPayPage(const std::string& text)
{
    return Text::percentEscape(text, Text::AllowedCharacters::alphanumerics().adding("-._~"));
}

}

long long TLPaymentManage::payIdOf(const Json& order) { return JsonField::longLongValue(order, "payId"); }

std::string TLPaymentManage::payForAnotherAddress(const Json& order)
{
    return JsonField::textOrNumberAsJson(order, "wapHost") + "/paid-"
        + escapedForPayPage(JsonField::textOrNumberAsJson(order, "encryptOrderId"))
        + ".html?sign=" + escapedForPayPage(JsonField::textOrNumberAsJson(order, "sign"));
}

void TLPaymentManage::gotoPayWithOrderDict(const Json& order, const Ref<UIViewController>& frome)
{
    // One pay order per tap: while a route's request for this order and channel is on its way, a second tap sends
    // nothing.
    if (_payOrderGuard.isHeld() && order == _orderInFlight)
        return;
    _orderInFlight = order;
    TLPayNotConfirmedAlert::dismissShown();
    orderDict = order;
    // A pay screen pays one order: paying from it again is paying that order, though the order dictionary may name
    // another trade of it (a crowdfunding support order opens a trade for each pay app).
    bool isSameScreen = frome && frome == _fromeViewController.lock();
    _fromeViewController = frome;
    auto payId = payIdOf(order);
    if (payId == 9) {
        shareForAnotherPayer();
        return;
    }
    auto route = payRouteFor(payId);
    if (!route) {
        PayChannelSupport::showUnsupported();
        return;
    }
    route->initWithDelegate(std::dynamic_pointer_cast<TLPayRouteResultDelegate>(self<TLPaymentManage>()), frome);
    route->sendGuard = _payOrderGuard;
    // A route still held has had no answer: the person left its pay app, and may have paid there after all.
    auto orderOfRoute = JsonField::textOrNumberAsJson(order, "orderId");
    if (orderOfRoute.empty())
        orderOfRoute = JsonField::textOrNumberAsJson(order, "pentityId");
    bool isSameOrder = (!orderOfRoute.empty() && orderOfRoute == _routeOrder) || isSameScreen;
    if (selectedPayment) {
        selectedPayment->endWait();
        if (isSameOrder)
            _replaced.push_back(selectedPayment);
        else
            _replaced.clear();
    } else if (!isSameOrder) {
        _replaced.clear();
    }
    _routeOrder = orderOfRoute;
    selectedPayment = route;
    route->postPayWithOrderDict(orderDict);
}

void TLPaymentManage::shareForAnotherPayer()
{
    if (!TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->isInstalled()) {
        TLBUITools::showToastWithMessage(std::string("您还没有安装微信，请安装后重试"));
        return;
    }
    for (auto key : { "encryptOrderId", "sign", "title", "content" })
        if (JsonField::textOrNumberAsJson(orderDict, key).empty() || !orderDict.at(key).is_string())
            return;
    auto content = std::make_shared<TLMShareModel>();
    content->strTitle = JsonField::textOrNumberAsJson(orderDict, "title");
    content->strPlaceHolder = JsonField::textOrNumberAsJson(orderDict, "content");
    content->strShareUrl = payForAnotherAddress(orderDict);
    TLPayForAnother::shareToWeChat(content, JsonField::textOrNumberAsJson(orderDict, "imgUrl"));
}

bool TLPaymentManage::takesReport(const Ref<NSObject>& route, const Json& result)
{
    bool isCurrent = !route || route == selectedPayment;
    auto kept = std::find_if(_replaced.begin(), _replaced.end(),
        [&](const Ref<TLPayRoute>& replaced) { return std::static_pointer_cast<NSObject>(replaced) == route; });
    if (!isCurrent && kept == _replaced.end())
        return false;
    if (JsonField::textOrNumberAsJson(result, "resultId") != "1")
        return isCurrent;
    // The order's success ends every route of it: what the others still say is dropped.
    for (auto& replaced : _replaced)
        replaced->endWait();
    _replaced.clear();
    if (!isCurrent && selectedPayment) {
        selectedPayment->endWait();
        selectedPayment = nullptr;
        _payOrderGuard.release();
    }
    return true;
}

void TLPaymentManage::refused(const Ref<NSObject>& route, const std::string& words)
{
    bool isChecked = route && route == _checkedRoute;
    if (isChecked)
        _checkedRoute = nullptr;
    if (!route || (route != selectedPayment && !isChecked))
        return;
    if (auto listener = std::dynamic_pointer_cast<TLPayRefusalListener>(delegate()))
        listener->payRefused(words);
}

void TLPaymentManage::pay(const Ref<NSObject>& route, const Json& result)
{
    if (!takesReport(route, result))
        return;
    resultDict = result.is_object() ? result : Json::object();
    // The current payment's pay app has answered: the pay button may start a payment again.
    if (!route || route == selectedPayment)
        _payOrderGuard.release();
    if (auto listener = delegate())
        listener->payResult(resultDict);
    // The pay app's failure may be the store's refusal of an order that lapsed while the app was open: the store is
    // asked again, so the page hears it in the store's words and stops offering the payment.
    if (JsonField::textOrNumberAsJson(resultDict, "resultId") == "2" && (!route || route == selectedPayment)) {
        if (auto failed = std::dynamic_pointer_cast<TLPayRoute>(route ? route : Ref<NSObject>(selectedPayment))) {
            _checkedRoute = failed;
            failed->checkStillPayable();
        }
    }
    auto record = Json::object();
    for (auto key : { "orderId", "payId", "payType" })
        if (resultDict.contains(key))
            record[key] = resultDict.at(key);
    auto outcome = std::atoll(JsonField::textOrNumberAsJson(resultDict, "resultId").c_str());
    std::weak_ptr<TLPaymentManage> weakSelf = self<TLPaymentManage>();
    std::weak_ptr<NSObject> reporting = route;
    bool isAnonymous = !route;
    // After the reporting route's own call has finished: the record is built off the main thread, and the route
    // and the result are let go on it.
    DispatchQueue::main()->async([weakSelf, reporting, isAnonymous, record, outcome]() mutable {
        DispatchQueue::global()->async([weakSelf, record, outcome]() mutable {
            if (outcome == 2)
                record["stepState"] = 3;
            else if (outcome == 3)
                record["stepState"] = 2;
            // The pipeline starts its sends on the main thread.
            DispatchQueue::main()->async([weakSelf, record] {
                auto strongSelf = weakSelf.lock();
                auto statistics = std::make_shared<TLPayStepLogStatistics>();
                if (strongSelf)
                    strongSelf->payStepLogStatistics = statistics;
                statistics->payStepLogStatistics(record);
            });
        });
        auto strongSelf = weakSelf.lock();
        // A payment the delegate started on hearing the result keeps its route.
        if (strongSelf && (isAnonymous || strongSelf->selectedPayment == reporting.lock())) {
            strongSelf->selectedPayment = nullptr;
            strongSelf->resultDict = nullptr;
        }
    });
}
