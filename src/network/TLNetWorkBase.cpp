/*
 * Sends one HTTP call and judges its reply. A send writes the common headers, signs with the "tsp"
 * header just written, fills mdictParams2Send, attaches the key of the person's intention and
 * hands all this to the manager; later steps read what earlier ones left, so the order matters.
 * The caller's callbacks are wrapped to hide the indicator that track showed and, on success, to
 * settle the intention. The synchronous road shares headers, signing and parameters but waits in
 * place and reports by JSON alone. checkState4Result sorts a reply into success, failure or
 * expired session.
 */
#include "src/network/TLNetWorkBase.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/MobileAPIEnvelope.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/SendIntentions.h"
#include "src/network/SessionOut.h"
#include "src/network/TLBCommonCryptoTulo.h"
#include "src/network/TLFNetCookie.h"
#include "src/network/TLNetWork.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/net/HTTPOperationManager.h"
#include "platform/net/HTTPRequestSerializer.h"
#include "platform/net/JSONRequestSerializer.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSURLConnection.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

TULO_REGISTER_CLASS(TLNetWorkBase)

namespace {

// The pretty-printed text of the parameters the signature and the "body" field carry; "" for nothing.
std::string prettyText(const Json& parameters)
{
    if (parameters.is_null())
        return {};
    return TuloJSON::prettyJSONString(parameters).value_or("");
}

// Only null falls back: an empty object is a deliberate "no parameters" and is kept. The result
// refers to one of the two arguments, so both must outlive its use.
const Json& orFallback(const Json& given, const Json& fallback) { return given.is_null() ? fallback : given; }

// The order of the parts belongs to the signature: signCode4JSP gives them as "tsp", path and SCN.
std::string signature(const std::string& data, const std::array<std::string, 3>& parts)
{
    return TLBCommonCryptoTulo::hmacSha1EncryptJson(data, { parts.begin(), parts.end() });
}

// The "sn" of a POST with body over the parameters' pretty text, which the "body" field carries too: a send that
// does both writes the text once.
void storeBodySignature(TLNetWorkBase& request, const std::string& URL, const std::string& text)
{
    auto path = MobileAPIEnvelope::pathAfterLastSlash(URL);
    // Without a path there is nothing to sign for, so no "sn" is written and the caller carries
    // on.
    if (!path)
        return;
    request.mdictParams2Send["sn"] = signature(text, request.signCode4JSP(*path));
}

// A call carries the id of the person's intention, and its answer ends the intention: a send tried again after a lost
// answer is carried out once by the store.
TLNetWorkBase::Success settlingIntention(std::shared_ptr<const std::string> key, TLNetWorkBase::Success success)
{
    return [key = std::move(key), success = std::move(success)](
               const Ref<HTTPRequestOperation>& operation, const Json& responseObject) {
        SendIntentions::answered(*key);
        if (success)
            success(operation, responseObject);
    };
}

TLNetWorkBase::Success withIntention(
    HTTPRequestSerializer& serializer, const std::string& URL, const Json& sent, TLNetWorkBase::Success success)
{
    // The key is made from the dictionary as it will be sent, so call this after the parameters
    // are stored and before the manager builds the request from the serializer's headers.
    auto key = std::make_shared<const std::string>(SendIntentions::keyFor(URL, sent));
    serializer.setValue(*key, SendIntentions::headerName);
    return settlingIntention(std::move(key), std::move(success));
}

// The multipart body's text with its boundary (a new one for every body) left out.
std::string unboundedBody(const MultipartFormData& formData)
{
    auto body = formData.body();
    auto boundary = formData.contentType();
    // Keeps what follows the first "=": "multipart/form-data; boundary=XYZ" becomes "XYZ".
    boundary.erase(0, boundary.find('=') + 1);
    // An empty boundary would match at every position and erase nothing, so the loop below would
    // not end.
    if (boundary.empty())
        return body;
    for (auto at = body.find(boundary); at != std::string::npos; at = body.find(boundary, at))
        body.erase(at, boundary.size());
    return body;
}

// An upload's intention is made once its parts are written: what it uploads is the parts' bytes, which the
// parameters do not name. The header goes on the serializer before it copies its headers to the request.
TLNetWorkBase::ConstructingBody withUploadIntention(const Ref<HTTPRequestSerializer>& serializer,
    const std::string& URL, const Json& sent, TLNetWorkBase::ConstructingBody constructingBody,
    const std::shared_ptr<std::string>& key)
{
    return [serializer, URL, sent, constructingBody = std::move(constructingBody), key](MultipartFormData& formData) {
        // The texts before and after the block are compared to find what it added: with "ab"
        // before and "abcd" after, the first difference is at 2 and "cd" is digested. A missing
        // block leaves both equal, and the digest is that of the empty text.
        auto before = unboundedBody(formData);
        if (constructingBody)
            constructingBody(formData);
        auto after = unboundedBody(formData);
        // What the block added follows the parameters' parts, which both texts begin with.
        auto added = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).second - after.begin();
        // A copy: "parts" only feeds the key and is not sent as a parameter.
        auto choices = sent.is_object() ? sent : Json::object();
        choices["parts"] = "sha256:" + SendIntentions::digestOf(std::string_view(after).substr(added));
        *key = SendIntentions::keyFor(URL, choices);
        serializer->setValue(*key, SendIntentions::headerName);
    };
}

void storeBody(TLNetWorkBase& request, std::string text)
{
    // An earlier send without a body may have left an array here, which cannot take a text key; it
    // is replaced by an empty object. An object is kept, since it may already hold the "sn" of
    // this send.
    if (!request.mdictParams2Send.is_object())
        request.mdictParams2Send = Json::object();
    request.mdictParams2Send["body"] = std::move(text);
}

}

TLNetWorkBase::TLNetWorkBase()
    : httpMrg(HTTPOperationManager::manager())
    , mdictParams2Send(Json::object())
{
    httpMrg->requestSerializer->timeoutInterval = timeoutSeconds;
    // The jar follows the server on this stack too: every reply read without error hands over its cookies.
    httpMrg->responseCookiesHandler = [](const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string&) {
        if (!cookies.empty())
            TLFNetCookie::getReqCookDic(cookies);
    };
    // Every request, and every redirect it follows, carries the jar's cookies for its own URL.
    httpMrg->requestCookiesSource = [](const std::string& URL) { return TLFNetCookie::getCookiesSendReqForURL(URL); };
}

void TLNetWorkBase::cancelAllRequest() { httpMrg->cancelAllOperations(); }

size_t TLNetWorkBase::operationCount() const { return httpMrg->operationCount(); }

std::vector<Ref<HTTPRequestOperation>> TLNetWorkBase::operations() const { return httpMrg->operations(); }

void TLNetWorkBase::setViewIndicator(const Ref<UIView>& view) { _viewIndicator = view; }

Ref<HTTPRequestOperation> TLNetWorkBase::GET(const std::optional<std::string>& URL, const Json& parameters,
    TLNetMode mode, bool withBody, Success success, Failure failure)
{
    return send(Method::GET, URL, parameters, mode, withBody, std::move(success), std::move(failure));
}

Ref<HTTPRequestOperation> TLNetWorkBase::POST(const std::optional<std::string>& URL, const Json& parameters,
    TLNetMode mode, bool withBody, Success success, Failure failure)
{
    return send(Method::POST, URL, parameters, mode, withBody, std::move(success), std::move(failure));
}

// The shared road of GET and POST. A POST with body signs the pretty text and sends that same
// text; a GET signs its path; JSON mode and isIgnoreCommentReqSign leave the signature out. A POST
// without a body is not signed here either.
Ref<HTTPRequestOperation> TLNetWorkBase::send(Method method, const std::optional<std::string>& URL,
    const Json& parameters, TLNetMode mode, bool withBody, Success success, Failure failure)
{
    // A URL given with the call wins over strURL; with neither the address is the empty text.
    std::string url = URL ? *URL : strURL.value_or("");
    // Read where they lie: only a signed GET makes parameters of its own.
    const Json* params = &orFallback(parameters, dictParams);
    // Must come before signing, which reads the "tsp" header back, and before serializerFor, which
    // needs the JSON serializer made here.
    addHTTPHeaders(mode, url);
    std::optional<std::string> signedBody;
    // Declared outside the branch because params may point at it until parseParameters has copied
    // it.
    std::optional<Json> signedParameters;
    if (!isIgnoreCommentReqSign && mode != TLNetMode::JSON) {
        if (method == Method::GET) {
            // Nothing comes back for a GET with body: its "sn" is then already in
            // mdictParams2Send, and params stays on the caller's own parameters.
            if ((signedParameters = addSignCode4Get(url, withBody, *params)))
                params = &*signedParameters;
        } else if (withBody) {
            signedBody = prettyText(*params);
            storeBodySignature(*this, url, *signedBody);
        }
    }
    // The signed text is moved into "body" as it is; writing it a second time could only cost work
    // or differ from what was signed.
    if (signedBody)
        storeBody(*this, std::move(*signedBody));
    else
        parseParameters(withBody && mode != TLNetMode::JSON, *params);

    auto serializer = serializerFor(mode);
    success = withIntention(*serializer, url, mdictParams2Send, std::move(success));
    auto operation = method == Method::GET ? httpMrg->GET(url, mdictParams2Send, hidingSuccess(std::move(success)),
                         hidingFailure(std::move(failure)), serializer)
                                           : httpMrg->POST(url, mdictParams2Send, hidingSuccess(std::move(success)),
                                               hidingFailure(std::move(failure)), serializer);
    return track(std::move(operation));
}

Ref<HTTPRequestOperation> TLNetWorkBase::POST(const std::optional<std::string>& URL, const Json& parameters,
    ConstructingBody constructingBody, Success success, Failure failure)
{
    std::string url = URL ? *URL : strURL.value_or("");
    const Json& params = orFallback(parameters, dictParams);
    addHTTPHeaders(TLNetMode::Form, url);
    // An upload carries its signature in the URL, so the address is signed before the intention
    // and the manager take it.
    if (!isIgnoreCommentReqSign)
        url = addSignCode4URL(url, params);
    parseParameters(true, params);
    auto serializer = serializerFor(TLNetMode::Form);
    // Empty for now: the wrapped body block fills it while the parts are written, and the success
    // wrapper reads it through the same pointer.
    auto key = std::make_shared<std::string>();
    auto body = withUploadIntention(serializer, url, mdictParams2Send, std::move(constructingBody), key);
    success = settlingIntention(key, std::move(success));
    auto operation = httpMrg->POST(
        url, mdictParams2Send, body, hidingSuccess(std::move(success)), hidingFailure(std::move(failure)), serializer);
    return track(std::move(operation));
}

// Stores the view on the operation, where the completion wrappers look for it, so each operation
// hides the indicator of the view it was sent with even if setViewIndicator has changed since.
// Without a view only the system's network indicator is turned on.
Ref<HTTPRequestOperation> TLNetWorkBase::track(Ref<HTTPRequestOperation> operation)
{
    auto view = viewIndicator();
    if (view)
        TLNetWork::setViewIndicator(*operation, view);
    showIndicatorInView(view);
    return operation;
}

// Captures the callback alone and not this object, so the wrapper does not keep the request object
// alive or need it. The indicator goes first, so the callback may put up its own.
TLNetWorkBase::Success TLNetWorkBase::hidingSuccess(Success success) const
{
    return [success = std::move(success)](const Ref<HTTPRequestOperation>& operation, const Json& responseObject) {
        hiddenIndicatorInView(TLNetWork::viewIndicator(*operation));
        if (success)
            success(operation, responseObject);
    };
}

TLNetWorkBase::Failure TLNetWorkBase::hidingFailure(Failure failure) const
{
    return [failure = std::move(failure)](const Ref<HTTPRequestOperation>& operation, const Error& error) {
        hiddenIndicatorInView(TLNetWork::viewIndicator(*operation));
        if (failure)
            failure(operation, error);
    };
}

// Blocks the calling thread until the reply is in. A request that cannot be built, no data, an
// empty reply and unreadable JSON all end alike: the failure callback gets null and null is
// returned.
Json TLNetWorkBase::netWorkSyncWithMethod(const std::string& method, const std::optional<std::string>& URL,
    TLNetMode mode, bool withBody, const Json& params, SyncCallback success, SyncCallback failure)
{
    std::string url = URL ? *URL : strURL.value_or("");
    Json parameters = orFallback(params, dictParams);
    auto view = viewIndicator();
    showIndicatorInView(view);
    addHTTPHeaders(mode, url);
    if (mode != TLNetMode::JSON && withBody && !isIgnoreCommentReqSign) {
        // Signed and stored from one text, so that the "sn" matches the bytes in "body".
        auto text = prettyText(parameters);
        storeBodySignature(*this, url, text);
        storeBody(*this, std::move(text));
    } else {
        parseParameters(withBody && mode != TLNetMode::JSON, parameters);
    }

    // Hides nothing itself: the indicator must be hidden before it is called, as both paths below
    // do.
    auto fail = [&] {
        if (failure)
            failure(Json());
        return Json();
    };
    auto request = serializerFor(mode)->requestWithMethod(method, url, Json(mdictParams2Send));
    if (!request) {
        hiddenIndicatorInView(view);
        return fail();
    }
    // The JSON serializer takes over headers only, so the time limit is set on the request itself
    // for either mode.
    request->timeoutInterval = timeoutSeconds;
    auto data = NSURLConnection::sendSynchronousRequest(*request);
    hiddenIndicatorInView(view);
    if (!data)
        return fail();
    // An empty reply is a failure too: answering "nothing" as a success would let the check drop it.
    if (data->empty())
        return fail();
    auto reply = TuloJSON::JSONRepresentationWithData(*data);
    if (!reply)
        return fail();
    if (success)
        success(*reply);
    // The reply is given to the callback first and moved out only afterwards; it is empty-handed
    // from here on.
    return std::move(*reply);
}

Json TLNetWorkBase::netWorkSyncWithURL(
    const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failure)
{
    return netWorkSyncWithMethod("POST", URL, TLNetMode::Form, true, params, std::move(success), std::move(failure));
}

Json TLNetWorkBase::netWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params)
{
    return netWorkSyncWithURL(URL, params, nullptr, nullptr);
}

void TLNetWorkBase::addHTTPHeaders(TLNetMode mode, [[maybe_unused]] const std::string& URL)
{
    // The "Cookie" field is not written here: the manager's cookie source gives each request, and each redirect it
    // follows, the jar's cookies for its own URL.
    auto& serializer = *httpMrg->requestSerializer;
    serializer.setValue(MobileAPIEnvelope::gparams(MobileAPIEnvelope::ProvincialFlowMember::Omit), "gparams");
    serializer.setValue(MobileAPIEnvelope::tsp(), "tsp");
    serializer.setValue(TLBAppInfo::shared()->strUserAgent, "User-Agent");
    // The JSON serializer copies the headers set above, so it is made after them. Its content type
    // is written last, so that a copied "Content-Type" cannot win.
    if (mode == TLNetMode::JSON) {
        jsonRequestSerialization();
        _jsonSerializer->setValue(jsonContentType, "Content-Type");
    }
}

// A new serializer for each call, so no header of an earlier JSON send stays behind. It takes a
// snapshot: headers set later on the common serializer do not reach it.
void TLNetWorkBase::jsonRequestSerialization()
{
    _jsonSerializer = JSONRequestSerializer::serializer();
    for (const auto& [name, value] : httpMrg->requestSerializer->HTTPRequestHeaders())
        _jsonSerializer->setValue(value, name);
}

// In JSON mode addHTTPHeaders must have run first; until then there is no JSON serializer and the
// common one is returned.
Ref<HTTPRequestSerializer> TLNetWorkBase::serializerFor(TLNetMode mode) const
{
    if (mode == TLNetMode::JSON && _jsonSerializer)
        return _jsonSerializer;
    return httpMrg->requestSerializer;
}

// Reads "tsp" back from the header instead of making a new one, so that the signed value is the
// one sent. Before addHTTPHeaders has run for the first time it may be missing and counts as the
// empty text.
std::array<std::string, 3> TLNetWorkBase::signCode4JSP(const std::string& path) const
{
    auto tsp = httpMrg->requestSerializer->valueForHTTPHeaderField("tsp").value_or("");
    return { tsp, path, MobileAPIEnvelope::signingSCN(TLFNetCookie::getSCNFromCookie()) };
}

void TLNetWorkBase::addSignCodeWithURL(const std::string& URL, const Json& parameters)
{
    storeBodySignature(*this, URL, prettyText(parameters));
}

// Returns the address with the signature added and changes no state; an address without a path
// comes back unsigned. Example: "/up.do?x=1" becomes "/up.do?x=1&sn=..." and "/up.do" becomes
// "/up.do?sn=...".
std::string TLNetWorkBase::addSignCode4URL(const std::string& URL, const Json& parameters)
{
    auto path = MobileAPIEnvelope::pathAfterLastSlash(URL);
    if (!path)
        return URL;
    // A URL that has a query already gets "&": a second "?" would make the signature part of its last value.
    auto separator = URL.find('?') == std::string::npos ? "?sn=" : "&sn=";
    return URL + separator + signature(prettyText(parameters), signCode4JSP(*path));
}

// Signs the path alone, neither the query nor the parameters: from "/a/list.do?p=2" only
// "/a/list.do" is looked at. With a body the "sn" goes straight into mdictParams2Send, which
// storeBody later keeps. Without one it must travel in the returned copy, because parseParameters
// then replaces the whole dictionary.
std::optional<Json> TLNetWorkBase::addSignCode4Get(const std::string& URL, bool withBody, const Json& parameters)
{
    std::string beforeQuery = URL.substr(0, URL.find('?'));
    auto path = MobileAPIEnvelope::pathAfterLastSlash(beforeQuery).value_or("");
    auto sn = signature(path, signCode4JSP(path));
    if (withBody) {
        mdictParams2Send["sn"] = sn;
        return std::nullopt;
    }
    // Null or an array cannot hold a named "sn", so such parameters are replaced by an object with
    // the signature alone.
    Json signedParameters = parameters.is_object() ? parameters : Json::object();
    signedParameters["sn"] = sn;
    return signedParameters;
}

// With a body only the "body" entry changes and the others stay; without one the parameters
// replace everything stored so far.
void TLNetWorkBase::parseParameters(bool withBody, const Json& params)
{
    if (withBody) {
        storeBody(*this, prettyText(params));
    } else {
        mdictParams2Send = params.is_null() ? Json::object() : params;
    }
}

std::string TLNetWorkBase::encodeURL(const std::string& text)
{
    // Escapes everything but letters, digits and "-._", separators included, so it suits a single
    // value and not a whole address: "a b/c" becomes "a%20b%2Fc".
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._");
    return Text::percentEscape(text, allowed);
}

void TLNetWorkBase::showIndicatorInView(const Ref<UIView>& view)
{
    if (view) {
        // The hook may be unset; the system's network indicator is switched in either case.
        if (auto& show = SBRequestUIHooks::shared().showIndicator)
            show(view, SBRequestUIHooks::IndicatorOptions {}, nullptr);
    }
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLNetWorkBase::hiddenIndicatorInView(const Ref<UIView>& view)
{
    if (view) {
        if (auto& hide = SBRequestUIHooks::shared().hideAllIndicators)
            hide(view);
    }
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

// The checks run from the strongest sign to the weakest: expiry, "isSuccess", "failReason",
// "failCode" and last the HTTP status. A reply with "isSessionExpired" and "isSuccess" both "Y"
// therefore counts as expired. The result may be the JSON itself or the operation that carries it.
TLRequestCheckResult TLNetWorkBase::checkState4Result(const Value& result, bool ignore4Success, const Ref<UIView>& view,
    bool isShowToastView4NetWorkState, const std::function<void()>& sessionTimeoutBlock)
{
    // Answers before anything is read, so an expired session is not noticed here either and no
    // toast appears.
    if (ignore4Success)
        return TLRequestCheckResult::Success;
    // Nothing in hand is the transport's failure; a reply that came and cannot be read is not the network's fault.
    auto networkToast = [&] {
        if (isShowToastView4NetWorkState)
            showToastInView(view, result.isNothing() ? networkFailureMessage : RequestFailure::unreadableMessage);
    };

    // Kept for the whole method: the reply below may be a reference into this operation.
    auto operation = result.objectAs<HTTPRequestOperation>();
    // The reply is only read here: a copy of it would cost as much as its parse.
    static const Json none;
    const Json* found = &none;
    if (auto* json = result.json(); json && (json->is_object() || json->is_array()))
        found = json;
    else if (operation)
        found = &operation->responseObject();
    const Json& reply = *found;

    if (reply.is_object() && !reply.empty()) {
        if (isSessionExpired(reply, sessionTimeoutBlock))
            return TLRequestCheckResult::SessionExpired;
        if (auto isSuccess = reply.find("isSuccess"); isSuccess != reply.end() && *isSuccess == "Y")
            return TLRequestCheckResult::Success;
        // The server's own reason is shown in place of a general message. A reason that is no text
        // becomes the empty text, which showToastInView drops, but the result is still a failure.
        if (auto failReason = reply.find("failReason"); failReason != reply.end()) {
            if (isShowToastView4NetWorkState)
                showToastInView(view, failReason->is_string() ? failReason->get<std::string>() : std::string());
            return TLRequestCheckResult::Failure;
        }
        if (reply.contains("failCode")) {
            networkToast();
            return TLRequestCheckResult::Failure;
        }
        // An object with none of these marks is judged by its status: {"items": []} succeeds with
        // 200 and fails with another status. Plain JSON handed in without an operation has no
        // status and fails.
        if (operation && operation->response() && operation->response()->statusCode == 200)
            return TLRequestCheckResult::Success;
        networkToast();
        return TLRequestCheckResult::Failure;
    }
    // A list has no place for the marks above, so one with entries counts as success.
    if (reply.is_array() && !reply.empty())
        return TLRequestCheckResult::Success;
    networkToast();
    return reply.is_object() || reply.is_array() ? TLRequestCheckResult::Failure : TLRequestCheckResult::SessionExpired;
}

// Not a mere test: a positive answer logs out first and then runs the block, so the block already
// finds the session ended. Ask once for each reply.
bool TLNetWorkBase::isSessionExpired(const Json& reply, const std::function<void()>& sessionTimeoutBlock)
{
    auto expired = reply.is_object() ? reply.find("isSessionExpired") : reply.end();
    // Only the text "Y" counts; a JSON true or a missing key leaves the session as it is.
    if (!reply.is_object() || expired == reply.end() || *expired != "Y")
        return false;
    SessionOut::logOut();
    if (sessionTimeoutBlock)
        sessionTimeoutBlock();
    return true;
}

void TLNetWorkBase::showToastInView(const Ref<UIView>& view, const std::string& message)
{
    // A reply whose reason is no text has nothing to say: no empty box appears.
    if (!view || message.empty())
        return;
    // Queued even when called on the main thread, so the toast appears after the current work. The
    // view is held weakly: one closed in the meantime is not kept alive, and its toast is dropped.
    DispatchQueue::main()->async([weakView = WeakRef<UIView>(view), message] {
        auto strongView = weakView.lock();
        auto& show = SBRequestUIHooks::shared().showToastInView;
        if (strongView && show)
            show(strongView, message, toastSeconds);
    });
}
