/*
 * Opens a web page that ends a payment, and for a group-buy order first asks the server which page
 * that is. reqPinTuanSuccessPay turns the main loop in place until the request answers or time
 * runs out, and shares the outcome with the reply blocks through values on the heap. Leaving the
 * page goes through blockCloseBtn, set when the view loads, which opens the account-centre page
 * chosen by VcType. The registration offers the same calls by selector name.
 */
#include "src/payment/activity/TLSYTPayActivityVC.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/payment/CashierCellSupport.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

// A missing argument or one that is not text reads as empty, so a call by name with too few
// arguments still runs.
std::string payActivityText(const Values& arguments, size_t index)
{
    auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// Falls back to 0 for a missing or unusable argument, which as a VcType means the account tab.
std::int64_t payActivityInteger(const Values& arguments, size_t index)
{
    auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
    return value ? JsonNumber::integerOr<std::int64_t>(*value, 0) : 0;
}

// Real seconds beyond the request's own limit (on the platform clock) after which the wait gives up regardless, so
// that it always ends.
constexpr double payActivityWaitMarginSeconds = 5;

}

TULO_REGISTER_CLASS(TLSYTPayActivityVC, TULO_PROPERTY(VcType),
    TULO_CLASS_METHOD("cashierActivityVCWithUrl:title:closeVcType:",
        [](const Values& arguments) {
            return Value(TLSYTPayActivityVC::cashierActivityVCWithUrl(
                payActivityText(arguments, 0), payActivityText(arguments, 1), payActivityInteger(arguments, 2)));
        }),
    TULO_METHOD("initWithURL:title:",
        [](TLSYTPayActivityVC& self, const Values& arguments) {
            self.initWithURL(payActivityText(arguments, 0), payActivityText(arguments, 1));
            return Value(self.self<TLSYTPayActivityVC>());
        }),
    TULO_METHOD("reqPinTuanSuccessPay:", [](TLSYTPayActivityVC& self, const Values& arguments) {
        self.reqPinTuanSuccessPay(payActivityText(arguments, 0));
        return Value();
    }))

TLSYTPayActivityVC::~TLSYTPayActivityVC()
{
    // Stops a request that is still held, since no page is left to show its answer.
    if (_requestSuccessAddress)
        _requestSuccessAddress->cancelRequest();
}

Ref<TLSYTPayActivityVC> TLSYTPayActivityVC::cashierActivityVCWithUrl(
    const std::string& url, const std::string& title, std::int64_t closeVcType)
{
    auto page = std::make_shared<TLSYTPayActivityVC>();
    page->VcType = closeVcType;
    page->initWithURL(url, title);
    return page;
}

std::string TLSYTPayActivityVC::successPageURL(const std::string& replied)
{
    if (replied.empty())
        return {};
    if (replied.rfind("http://", 0) == 0 || replied.rfind("https://", 0) == 0)
        return replied;
    return "https://" + replied;
}

void TLSYTPayActivityVC::viewDidLoad()
{
    // Set ahead of the base class's viewDidLoad, which can then act on both flags.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    TLWebViewController::viewDidLoad();
    WeakRef<TLSYTPayActivityVC> weakSelf = self<TLSYTPayActivityVC>();
    // The page owns this block, so a strong reference to the page in it would keep both alive for
    // good.
    blockCloseBtn = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            CashierCellSupport::pushToMyTulo(strongSelf->VcType, std::string());
    };
}

void TLSYTPayActivityVC::reqPinTuanSuccessPay(const std::string& orderNumber)
{
    // The main loop keeps running during the wait, so the page may be popped meanwhile; this
    // reference keeps its members valid until the method returns.
    auto protectedSelf = self<TLSYTPayActivityVC>();
    // Asking for the view loads it, so the close action is in place before the reply is handled.
    auto indicatorView = view();
    // Another call can come in while the loop turns, and it drops the earlier request before
    // starting its own.
    if (_requestSuccessAddress)
        _requestSuccessAddress->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    _requestSuccessAddress = request;
    // The reply outlives the page if it goes while the request runs.
    auto isDone = std::make_shared<bool>(false);
    auto address = std::make_shared<std::string>();
    // An expired login ends the wait with no address, and so leads to the close action.
    request->setBlockHuiHuaGuoQi([isDone] { *isDone = true; });
    request->reqWithViewParamsUrlTimeOutSeconds(
        indicatorView, Json { { "pentityId", orderNumber } },
        TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/order/fightGroupPaySuccess.jsp", successAddressWaitSeconds,
        [isDone, address](TLBaseDataRequest& finished) {
            const auto& reply = finished.idHandleredResult;
            // Only a text "url" is taken. Anything else leaves the address empty, which ends like
            // a failed request.
            if (reply.is_object() && reply.contains("url") && reply["url"].is_string())
                *address = reply["url"].get<std::string>();
            *isDone = true;
        },
        [isDone](TLBaseDataRequest&) { *isDone = true; });
    // The loop runs for at most 10 + 5 = 15 seconds. If the request has not answered by then, it
    // is cancelled.
    if (!NSRunLoop::mainRunLoop().runUntil(
            [isDone] { return *isDone; }, successAddressWaitSeconds + payActivityWaitMarginSeconds))
        request->cancelRequest();
    _requestSuccessAddress.reset();

    auto url = successPageURL(*address);
    if (url.empty()) {
        if (blockCloseBtn) {
            // Called through a copy, so the block stays alive even if closing the page clears or
            // replaces the member.
            auto close = blockCloseBtn;
            close();
        }
        return;
    }
    strCurUrl = url;
    reloadWebViewForURLReq(url);
}
