/*
 * Judges the replies of form-POST requests and drives their toast and progress indicator through
 * SBRequestUIHooks. getIsSuccess stores the reply first, then looks for an expired session, then
 * for success, and records a failure before its toast. Work on the screen is moved to the main
 * thread, where viewIndicator is looked at again, so a view that has gone by then silences the
 * toast and the indicator. The remaining overrides hand signing, cookies and JSON to shared
 * helpers.
 */
#include "src/network/SBRequest.h"

#include "src/foundation/ModelVusk.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/MobileAPIEnvelope.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/SessionOut.h"
#include "src/network/TLBCommonCryptoTulo.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPRequest.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(SBRequest)

namespace {

constexpr double toastSeconds = 1.5;

// Only a JSON string of exactly the same letters counts: "Y" matches, while "y", true, null or a
// missing key give false. The is_string test must come before get_ref, which throws on another
// type. On a value that is no object, find gives end(), so the answer is false there too.
bool isTextEqual(const Json& dictionary, const char* key, const char* text)
{
    auto found = dictionary.find(key);
    // Compared where it lies: every reply is read for two such flags.
    return found != dictionary.end() && found->is_string() && found->get_ref<const std::string&>() == text;
}

}

SBRequest::SBRequest() = default;

SBRequest::~SBRequest()
{
    // Once the main loop has ended the screen is going with the program: its indicator is left as it is.
    if (NSRunLoop::mainRunLoop().hasEnded())
        return;
    auto view = viewIndicator.lock();
    if (!view || !_HUD.lock())
        return;
    // The block holds the view and not the request, which no longer exists when a posted block
    // runs.
    auto hide = [view] {
        if (auto& hook = SBRequestUIHooks::shared().hideAllIndicators)
            hook(view);
    };
    if (NSRunLoop::isMainThread())
        hide();
    else
        DispatchQueue::main()->async(std::move(hide));
}

Ref<TLBaseDataRequestDelegate> SBRequest::ownDelegate()
{
    return std::static_pointer_cast<TLBaseDataRequestDelegate>(self<SBRequest>());
}

// The reply check.

void SBRequest::storeReply(Json reply)
{
    idHandleredResult = std::move(reply);
    if (clsResult.empty())
        return;
    // Where the class name yields no ModelVusk, idResultModel is left untouched, although
    // idHandleredResult already holds the new reply.
    auto model = std::dynamic_pointer_cast<ModelVusk>(ClassRegistry::shared().create(clsResult));
    if (!model)
        return;
    model->toSelf(idHandleredResult);
    idResultModel = model;
}

TLRequestCheckResult SBRequest::getIsSuccess(std::optional<Json> reply, bool isIgnoreIsSuccess)
{
    // Here nothing in the reply is judged, not even an expired session, and a missing reply is
    // stored as JSON null and still counts as success.
    if (isIgnoreIsSuccess) {
        storeReply(std::move(reply).value_or(Json()));
        return TLRequestCheckResult::Success;
    }
    if (reply && reply->is_object() && !reply->empty()) {
        storeReply(std::move(*reply));
        const auto& stored = idHandleredResult;
        // Expiry is judged before success: a reply with both "isSessionExpired" and "isSuccess"
        // set to "Y" ends as SessionExpired, with no failure set and no toast from here.
        if (judgeIsSessionExpired(stored))
            return TLRequestCheckResult::SessionExpired;
        if (isTextEqual(stored, "isSuccess", "Y"))
            return TLRequestCheckResult::Success;
        auto failure = RequestFailure::ofReply(stored);
        setFailure(failure);
        // A reason that is no text is the store's choice to say nothing.
        auto reason = stored.find("failReason");
        // With no failReason the toast shows whatever message the failure has; with "failReason":
        // null it stays silent. The failure has been set in both cases.
        if (reason == stored.end() || reason->is_string())
            showToastView(failure.message());
        return TLRequestCheckResult::Failure;
    }
    // A list has no flags to judge and fills no model, even when clsResult is set. An empty list
    // or object, or a bare number or text, goes on to the failure below, which leaves
    // idHandleredResult as it was.
    if (reply && reply->is_array() && !reply->empty()) {
        idHandleredResult = std::move(*reply);
        return TLRequestCheckResult::Success;
    }
    // Nothing readable: the transport's failure was set before the check; a reply that came is one it cannot read.
    auto failure = this->failure();
    if (failure.kind != RequestFailure::Kind::Network) {
        failure = { RequestFailure::Kind::Unreadable, {} };
        setFailure(failure);
    }
    showToastView(failure.message());
    return TLRequestCheckResult::Failure;
}

bool SBRequest::judgeIsSessionExpired(const Json& reply)
{
    if (!isTextEqual(reply, "isSessionExpired", "Y"))
        return false;
    SessionOut::logOut();
    if (blockHuiHuaGuoQi)
        blockHuiHuaGuoQi();
    return true;
}

void SBRequest::showToastView(const std::string& text)
{
    if (text.empty())
        return;
    auto protectedSelf = self<SBRequest>();
    onMainQueue([protectedSelf, text] {
        // Both conditions are read when the block runs, not when the toast was asked for, so a
        // screen closed in between gets none.
        if (protectedSelf->isNotShowToastView || !protectedSelf->viewIndicator.lock())
            return;
        if (auto& hook = SBRequestUIHooks::shared().showToast)
            hook(text, toastSeconds);
    });
}

// The progress indicator.

void SBRequest::startRequestNotification()
{
    // Overlapping sends share one indicator: the first finds a count of 0 and shows it, a second
    // finds 1 and returns. This holds only if a send is counted after this call and uncounted
    // before endRequestNotification.
    if (getReqTotailNum() != 0)
        return;
    auto protectedSelf = self<SBRequest>();
    // Raised before posting and lowered in the same main-thread block that shows, so an end on the
    // main thread finds either a show still pending or its result in _HUD.
    _pendingShows.fetch_add(1);
    onMainQueue([protectedSelf] {
        protectedSelf->_pendingShows.fetch_sub(1);
        protectedSelf->showIndicator(true);
    });
}

void SBRequest::endRequestNotification()
{
    if (getReqTotailNum() != 0)
        return;
    // Most sends show no indicator: on the main thread, with none up and no show on its way, the end would find
    // nothing to take down when its turn came, since only a show can put one up.
    if (NSRunLoop::isMainThread() && _pendingShows.load() == 0 && !_HUD.lock())
        return;
    // Off the main thread _HUD must not be read, so the end is posted regardless and showIndicator
    // decides whether there is something to hide.
    auto protectedSelf = self<SBRequest>();
    onMainQueue([protectedSelf] { protectedSelf->showIndicator(false); });
}

void SBRequest::showIndicator(bool isShow)
{
    auto view = viewIndicator.lock();
    auto& hooks = SBRequestUIHooks::shared();
    // A show without a view falls through to the last test, which does nothing without a view
    // either.
    if (isShow && view) {
        if (_HUD.lock() || !hooks.showIndicator)
            return;
        SBRequestUIHooks::IndicatorOptions options;
        options.caption = strLoadingMsg;
        options.isMask = isMask;
        options.canCancel = isCanCancelHUD_;
        options.canTouchNextView = isCanClickNetViewHUD_;
        // Held weakly, so that an indicator still on screen does not keep its request alive
        // through the cancel button.
        auto weakRequest = weakSelf<SBRequest>();
        _HUD = hooks.showIndicator(view, options, [weakRequest] {
            if (auto request = weakRequest.lock())
                request->cancelReqWasHidden();
        });
        return;
    }
    if (_HUD.lock() && view && hooks.hideAllIndicators)
        hooks.hideAllIndicators(view);
}

void SBRequest::cancelReqWasHidden()
{
    // Keeps the request alive to the end of this method, even if cancelling or a callback drops
    // the last other reference.
    auto protectedSelf = self<SBRequest>();
    cancelRequest();
    Reporting running(*this);
    const auto& callbacks = running.callbacks();
    if (callbacks.failed)
        callbacks.failed(*this);
    // cancelNew takes the place of failedNew, but failed runs in addition to either. With failed
    // and failedNew set and no cancelNew, both run, failedNew with 0.
    if (callbacks.cancelNew)
        callbacks.cancelNew(*this);
    else if (callbacks.failedNew)
        callbacks.failedNew(*this, 0);
    reportEnded();
}

// The envelope.

void SBRequest::setCookiesWithRequest(HTTPRequest& request) { TLFNetCookie::setCookiesWithRequest(request); }

void SBRequest::setUserAgentString(HTTPRequest& request)
{
    request.userAgentString = TLBAppInfo::shared()->strUserAgent;
}

void SBRequest::addRequestHeader(HTTPRequest& request)
{
    // The names made once: every request adds both.
    static const std::string gparamsName = "gparams";
    static const std::string tspName = "tsp";
    SBASIDataRequest::addRequestHeader(request);
    // Unlike the names, the two values are built anew for each request.
    request.addRequestHeader(gparamsName, MobileAPIEnvelope::gparams(MobileAPIEnvelope::ProvincialFlowMember::Include));
    request.addRequestHeader(tspName, MobileAPIEnvelope::tsp());
}

std::string SBRequest::tlEncryptByMD5Lower32(std::string_view text) { return TLBCommonCrypto::md5EncryptLower32(text); }

std::string SBRequest::JSONRepresentation(const Json& value)
{
    // A value that cannot be written becomes an empty text, so the caller sees no separate error.
    return TuloJSON::JSONRepresentation(value).value_or("");
}

std::optional<Json> SBRequest::tlDataJSONSerializationToObject(std::string_view data)
{
    return TLBExtension::tlJsonSerialization(data);
}

std::string SBRequest::getHTTPSKey() { return TLBCommonCrypto::KeyOfHTTPS(); }

bool SBRequest::canUseHTTPSinCurEnvironment() { return TLBTool::canUseHTTPSinCurEnvironment(); }

void SBRequest::request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies)
{
    TLFNetCookie::getReqCookDic(cookies);
}

std::string SBRequest::publicInterfaceEncryptJson(std::string_view text, const std::vector<std::string>& publicParam)
{
    return TLBCommonCryptoTulo::hmacSha1EncryptJson(text, publicParam);
}

std::string SBRequest::publicInterfaceEncryptUrl(std::string_view text, const std::vector<std::string>& publicParam)
{
    return TLBCommonCryptoTulo::hmacSha1EncryptUrl(text, publicParam);
}
