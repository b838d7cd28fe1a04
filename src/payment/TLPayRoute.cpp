/*
 * Carries one payment from the order dictionary to the delegate. postPayWithOrderDict stores the
 * order, and sendRequest posts what payParams builds from it; the reply goes to the concrete
 * route's handleReply, and an outcome handed to report goes on to the delegate. checkStillPayable
 * sends the same request again, but _isChecking makes its reply end in the callback, so that only
 * a refusal has an effect. A new send cancels the request before it.
 */
#include "src/payment/TLPayRoute.h"

#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <utility>

// Abstract: registered without a factory, so that a lookup from any pay route climbs to the root.
TULO_REGISTER_CLASS(TLPayRoute)

void TLPayRoute::initWithDelegate(const WeakRef<TLPayRouteResultDelegate>& delegate, const Ref<UIViewController>& frome)
{
    _delegate = delegate;
    _fromeViewController = frome;
    resultDict = Json::object();
}

void TLPayRoute::postPayWithOrderDict(const Json& order)
{
    // Checked before orderDict is touched: a rejected order leaves the earlier one in place.
    if (!order.is_object() || order.empty()) {
        TLBUITools::showAlertWithTitle("", "支付参数异常");
        return;
    }
    orderDict = order;
    sendRequest(payParams());
}

Json TLPayRoute::payParams() const
{
    // value() throws on anything but an object, so both callers here test orderDict first. A
    // missing "payType" or "payId" goes out as null.
    Json params { { "payType", orderDict.value("payType", Json()) }, { "payId", orderDict.value("payId", Json()) },
        { "profileID", TLPayRouteSupport::profileID() } };
    // An id held as a number is left out: "1001" is sent, 1001 is not.
    for (auto key : { "orderId", "pentityId" }) {
        auto found = orderDict.find(key);
        if (found != orderDict.end() && found->is_string() && !found->get<std::string>().empty())
            params[key] = *found;
    }
    auto ots = orderDict.find("ots");
    // Compared as text, so a "payType" of the number 8 sends no "ots".
    auto payType = orderDict.find("payType");
    if (sendsOts() && payType != orderDict.end() && *payType == "8" && ots != orderDict.end() && ots->is_string()
        && !ots->get<std::string>().empty())
        params["ots"] = *ots;
    return params;
}

void TLPayRoute::checkStillPayable()
{
    if (!orderDict.is_object() || orderDict.empty())
        return;
    sendRequest(payParams());
    // Set after the send because sendRequest clears the flag; set before it, the check's reply
    // would reach handleReply as a payment's.
    _isChecking = true;
}

void TLPayRoute::sendRequest(const Json& params)
{
    _isChecking = false;
    if (request)
        request->cancelRequest();
    request = std::make_shared<SBRequest>();
    // A hold of its own: the end of a request another order started does not free it.
    sendGuard.release();
    sendGuard.take();
    request->releaseWhenEnded(sendGuard);
    request->setIsNotShowToastView(alertsOwnFailure());
    auto origin = fromeViewController();
    Ref<UIView> indicatorHost = origin ? origin->view() : nullptr;
    // An origin view that is in no window leaves no host for the indicator.
    if (indicatorHost && alertsOwnFailure())
        indicatorHost = indicatorHost->window();
    // Weak, so that the callbacks don't keep alive the route that owns their request.
    std::weak_ptr<TLPayRoute> weakSelf = self<TLPayRoute>();
    request->reqWithViewParamsUrl(
        indicatorHost, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + routePath(),
        [weakSelf](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            // Reads and clears the flag in one step, so one check drops one reply.
            if (strongSelf && !std::exchange(strongSelf->_isChecking, false))
                strongSelf->handleReply(sent.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            bool isCheck = std::exchange(strongSelf->_isChecking, false);
            auto failure = RequestFailure::ofAnswer(failed.idHandleredResult);
            // A check alerts nothing: the pay app's failure was told already, and a refusal goes to the page, which
            // keeps the store's words where it offered the payment.
            if (strongSelf->alertsOwnFailure() && !isCheck)
                TLBUITools::showAlertWithTitle("", failure.message());
            // Only the store's words refuse the order: a send that had no answer may be tried again.
            if (failure.kind == RequestFailure::Kind::Refused)
                if (auto owner = strongSelf->delegate())
                    owner->refused(strongSelf, failure.reason);
        });
}

void TLPayRoute::report(const std::string& result, const std::string& resultId)
{
    // Success is passed along because after endWait only a success still counts. Without the
    // claim, resultDict stays as it was.
    if (!_report.claim(_payment, resultId == "1"))
        return;
    // resultDict outlives a single report, so an empty argument erases the old entry: report("",
    // "3") after a failure leaves "resultId" "3" and no "result".
    if (!result.empty())
        resultDict["result"] = result;
    else
        resultDict.erase("result");
    if (!resultId.empty())
        resultDict["resultId"] = resultId;
    else
        resultDict.erase("resultId");
    for (auto key : { "payType", "payId", "orderId" }) {
        auto found = orderDict.is_object() ? orderDict.find(key) : orderDict.end();
        if (orderDict.is_object() && found != orderDict.end())
            resultDict[key] = *found;
    }
    if (auto listener = delegate())
        listener->pay(self<TLPayRoute>(), resultDict);
}

std::string TLPayRouteSupport::profileID()
{
    // An answer that isn't text gives an empty id, which payParams still sends.
    auto answer = ClassRegistry::shared().perform("TLFUserInfo", "profileID", {});
    auto* json = answer.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}
