#include "src/hybrid/container/TLFRequestNative.h"

#include "src/hybrid/container/PLRViewController.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/packages/TLFHybridRequest.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "platform/web/WebCommandDelegate.h"

namespace {

template <void (TLFRequestNative::*Action)(WebPluginCommand&)>
Value requestAction(TLFRequestNative& self, const Values& arguments)
{
    if (auto command = arguments.empty() ? nullptr : arguments[0].objectAs<WebPluginCommand>())
        (self.*Action)(*command);
    return Value();
}

}

TULO_REGISTER_CLASS(TLFRequestNative,
    TULO_METHOD("sendNativeRequest:", requestAction<&TLFRequestNative::sendNativeRequest>),
    TULO_METHOD("sendNativeLayoutRequest:", requestAction<&TLFRequestNative::sendNativeLayoutRequest>),
    TULO_METHOD("sendNativeHttpsRequest:", requestAction<&TLFRequestNative::sendNativeHttpsRequest>))

TLFRequestNative::~TLFRequestNative() { dispose(); }

void TLFRequestNative::dispose()
{
    auto requests = std::move(maryReq_);
    maryReq_.clear();
    for (auto& request : requests)
        request->cancelRequest();
}

void TLFRequestNative::sendNativeRequest(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    sendRequestWithParam(command.argumentAtIndex(0), false, command.callbackId, false);
}

void TLFRequestNative::sendNativeHttpsRequest(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    sendRequestWithParam(command.argumentAtIndex(0), true, command.callbackId, false);
}

void TLFRequestNative::sendNativeLayoutRequest(WebPluginCommand& command)
{
    if (command.arguments.empty())
        return;
    auto request = command.argumentAtIndex(0);
    auto screen = std::dynamic_pointer_cast<PLRViewController>(viewController());
    auto pageKey = screen ? screen->getPageKey() : std::nullopt;
    if (request.is_object() && pageKey) {
        auto param = request.contains("param") && request["param"].is_object() ? request["param"] : Json::object();
        param["keyProms"] = *pageKey;
        request["param"] = param;
    }
    sendRequestWithParam(request, false, command.callbackId, true);
}

void TLFRequestNative::sendRequestWithParam(
    const Json& dictionary, bool isSupportHttps, const std::string& callbackId, bool isLayout)
{
    auto URL = JsonField::text(dictionary, "url");
    auto isNeedLoading = JsonField::text(dictionary, "isNeedLoading");
    auto isPostBody = JsonField::text(dictionary, "isPostBody");
    auto type = JsonField::text(dictionary, "type");
    auto param = dictionary.is_object() && dictionary.contains("param") ? dictionary["param"] : Json();

    // The request carries the signature and the login cookies: it goes to the store's hosts only.
    auto parsed = ParsedURL::parse(URL);
    if (!parsed || !parsed->isHTTP() || !TLFHybridAppURL::isStoreHost(parsed->host)) {
        answer(callbackId, WebCommandStatus::Error, Json::object());
        return;
    }

    auto request = std::make_shared<TLFHybridRequest>();
    request->setIsIgnoreIsSuccess(true);
    request->strCallbackId = callbackId;
    request->isLayoutReq = isLayout;
    request->setIsNotShowToastView(true);
    if (Text::hasSuffix(URL, ".html"))
        request->setIgnoreCommentReqSign(true);
    if (!isPostBody.empty() && isPostBody != "N")
        request->setReqMode(1);
    else
        request->setHttpReqType(type == "POST" ? 0 : 1);
    if (isSupportHttps)
        request->setIsHttpsReq(true);
    request->setReqUrl(URL);
    request->setReqParams(param.is_object() ? param : Json());
    auto screen = viewController();
    request->setNetHUDShowView(isNeedLoading == "Y" && screen ? screen->view() : nullptr);
    maryReq_.push_back(request);
    WeakRef<TLFRequestNative> weakSelf = self<TLFRequestNative>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (auto* hybridRequest = dynamic_cast<TLFHybridRequest*>(&finished); strongSelf && hybridRequest)
                strongSelf->reqSuccess(*hybridRequest);
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (auto* hybridRequest = dynamic_cast<TLFHybridRequest*>(&finished); strongSelf && hybridRequest)
                strongSelf->reqFail(*hybridRequest);
        },
        nullptr);
}

void TLFRequestNative::reqSuccess(TLFHybridRequest& request)
{
    if (Text::hasSuffix(request.strRequestURL(), ".html"))
        answer(request.strCallbackId, WebCommandStatus::OK, request.dataHandleredResult.value_or(request.responseData));
    else
        answer(request.strCallbackId, WebCommandStatus::OK, request.idHandleredResult);
    remove(request);
}

void TLFRequestNative::reqFail(TLFHybridRequest& request)
{
    auto protectedSelf = self<TLFRequestNative>();
    if (request.isLayoutReq) {
        if (auto screen = std::dynamic_pointer_cast<PLRViewController>(viewController()))
            screen->showNoNetView();
    }
    auto reply = request.tlDataJSONSerializationToObject(request.responseData);
    answer(request.strCallbackId, WebCommandStatus::Error, reply && reply->is_object() ? *reply : Json::object());
    remove(request);
}

void TLFRequestNative::answer(const std::string& callbackId, WebCommandStatus status, const Json& message)
{
    if (auto delegate = commandDelegate())
        delegate->sendPluginResult(WebPluginResult::resultWithStatus(status, message), callbackId);
}

void TLFRequestNative::remove(TLFHybridRequest& request)
{
    std::erase_if(maryReq_, [&](const Ref<TLFHybridRequest>& entry) { return entry.get() == &request; });
}
