/*
 * Turns a request's address and parameters into an HTTP transfer and the reply into one outcome
 * for a weakly held delegate. The factories only fill a request; connect() builds the query or
 * body, starts the transfer and keeps its id in _transfer. When the transfer completes, the reply
 * goes through parseReply, and the delegate hears either the parsed result or a TCWBError. The
 * static connect() takes a shorter path: it blocks and hands back the raw body, with no delegate
 * or parsing.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBRequest.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

Ref<TCWBError> TCWBError::errorWithDomain(std::string domain, long long code, Json userInfo)
{
    auto error = std::make_shared<TCWBError>();
    error->domain = std::move(domain);
    error->code = code;
    error->userInfo = std::move(userInfo);
    return error;
}

Ref<TCWBError> TCWBError::authorisationCancelled()
{
    return errorWithDomain(sdkDomain, 101, Json { { "TCSDKErrorCodeKey", "203" } });
}

// Code 101 alone is not enough, since parseReply also gives it to an unreadable reply. The text
// under "TCSDKErrorCodeKey" tells them apart: "203" here, "200" there.
bool TCWBError::isAuthorisationCancelled() const
{
    return domain == sdkDomain && code == 101 && JsonField::text(userInfo, "TCSDKErrorCodeKey") == "203";
}

// Anything that is not an object, such as a null `reserved`, adds nothing. Values other than
// strings go in as Number, which stringFromDictionary writes without escaping.
void TCWBParams::merge(const Json& entries)
{
    if (!entries.is_object())
        return;
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string())
            set(key, value.get<std::string>());
        else
            put(key, { TCWBParam::Kind::Number, JsonDescription::describe(value) });
    }
}

// Dropping the last reference to a request cancels its transfer, so whoever wants the reply must
// keep the request.
TCWBRequest::~TCWBRequest() { disconnect(); }

Ref<TCWBRequest> TCWBRequest::requestWithURL(const std::string& url, const std::string& httpMethod, TCWBParams params,
    int postDataType, Json httpHeaderFields, std::weak_ptr<WBRequestDelegate> delegate)
{
    auto request = std::make_shared<TCWBRequest>();
    request->url = url;
    request->httpMethod = httpMethod;
    request->params = std::move(params);
    request->postDataType = postDataType;
    request->httpHeaderFields = std::move(httpHeaderFields);
    request->delegate = std::move(delegate);
    return request;
}

Ref<TCWBRequest> TCWBRequest::requestWithURL(const std::string& url)
{
    return requestWithURL(url, "GET", {}, postDataTypeForm, Json(), {});
}

// The OAuth fields go into the address, whatever the method, and `params` stay separate for the
// query or body. They are appended with no separator, so `url` must already end in "?" or "&".
Ref<TCWBRequest> TCWBRequest::requestWithURL(const std::string& url, const std::string& accessToken,
    const std::string& appkey, const std::string& openId, const std::string& clientip, const std::string& oauthVersion,
    const std::string& scope, int postDataType, const std::string& httpMethod, TCWBParams params, Json httpHeaderFields,
    std::weak_ptr<WBRequestDelegate> delegate)
{
    TCWBParams oauth;
    oauth.set("access_token", accessToken);
    oauth.set("oauth_consumer_key", appkey);
    oauth.set("openid", openId);
    oauth.set("clientip", clientip);
    oauth.set("oauth_version", oauthVersion);
    oauth.set("scope", scope);
    return requestWithURL(url + stringFromDictionary(oauth), httpMethod, std::move(params), postDataType,
        std::move(httpHeaderFields), std::move(delegate));
}

// For GET, "a" with c=2 gives "a?c=2", while "a?b=1" gives "a?b=1&c=2". The second form is what an
// address already carrying the OAuth fields needs. Other methods keep the address as it is.
std::string TCWBRequest::serializeURL(const std::string& url, const TCWBParams& params, const std::string& httpMethod)
{
    if (httpMethod != "GET")
        return url;
    return url + (url.find('?') == std::string::npos ? "?" : "&") + stringFromDictionary(params);
}

// Pictures and raw data are left out, as only a multipart body can carry them. Keys are written
// unescaped, so they must already be fit for a URL.
std::string TCWBRequest::stringFromDictionary(const TCWBParams& params)
{
    std::string text;
    for (const auto& [key, value] : params.items()) {
        if (value.kind == TCWBParam::Kind::Picture || value.kind == TCWBParam::Kind::Data)
            continue;
        if (!text.empty())
            text += "&";
        text += key + "=" + (value.kind == TCWBParam::Kind::Text ? URLEncodedString(value.value) : value.value);
    }
    return text;
}

std::string TCWBRequest::URLEncodedString(const std::string& text) { return FormEncoding::escape(text); }

std::string TCWBRequest::postBody() const
{
    if (postDataType == postDataTypeForm)
        return stringFromDictionary(params);
    // An unknown body type gives an empty body, not an error.
    if (postDataType != postDataTypeMultipart)
        return {};
    // A well-formed multipart body: each part opens with the boundary and the closing boundary ends the body, with
    // or without a file part; a picture's part says the type of its bytes.
    const std::string separator = std::string("--") + boundary + "\r\n";
    std::string body;
    for (const auto& [key, value] : params.items()) {
        if (value.kind == TCWBParam::Kind::Text || value.kind == TCWBParam::Kind::Number)
            body += separator + "Content-Disposition: form-data; name=\"" + key + "\"\r\n\r\n" + value.value + "\r\n";
    }
    // A second pass puts the file parts after all the plain fields, whatever their order in
    // `params`.
    for (const auto& [key, value] : params.items()) {
        if (value.kind != TCWBParam::Kind::Picture && value.kind != TCWBParam::Kind::Data)
            continue;
        // The type comes from the bytes, not from the parameter's kind, so a Data value that holds
        // a recognised picture is labelled as one too.
        auto picture = FormEncoding::pictureKind(value.value);
        body += separator + "Content-Disposition: form-data; name=\"" + key + "\"; filename=\"file\"\r\n";
        body += "Content-Type: " + std::string(picture ? picture->type : "application/octet-stream") + "\r\n\r\n";
        body += value.value + "\r\n";
    }
    body += std::string("--") + boundary + "--\r\n";
    return body;
}

void TCWBRequest::connect()
{
    HTTPTransfer transfer;
    transfer.URL = serializeURL(url, params, httpMethod);
    transfer.method = httpMethod;
    transfer.timeoutSeconds = timeoutSeconds;
    if (httpMethod == "POST") {
        if (postDataType == postDataTypeMultipart)
            transfer.headers.set("Content-Type", std::string("multipart/form-data; boundary=") + boundary);
        else if (postDataType == postDataTypeForm)
            // What the platform's URL loading sends for a body without a type of its own.
            transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = postBody();
    }
    if (httpHeaderFields.is_object()) {
        for (const auto& [name, value] : httpHeaderFields.items())
            transfer.headers.set(name, JsonDescription::describe(value));
    }
    // The address goes out without its query: the OAuth parameters carry the token.
    NSNotificationCenter::defaultCenter().postNotificationName(
        "URLPost", nullptr, Json(transfer.URL.substr(0, transfer.URL.find('?'))));

    HTTPTransferHandlers handlers;
    // The handlers hold the request weakly. A strong reference would let the running transfer keep
    // the request alive, and its destructor could then not cancel it.
    const auto weakSelf = this->weakSelf<TCWBRequest>();
    handlers.didReceiveResponse = [weakSelf](const NSHTTPURLResponse& response) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        self->responseData.clear();
        if (const auto target = self->delegate.lock())
            target->requestDidReceiveResponse(self.get(), response.statusCode);
    };
    handlers.didComplete = [weakSelf](HTTPTransferResult result) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        // The id is cleared before any delegate call, so a disconnect() made from a callback does
        // not try to cancel a transfer that has ended.
        self->_transfer = 0;
        self->complete = true;
        if (result.error) {
            self->failedWithError(TCWBError::errorWithDomain(
                "NSURLErrorDomain", result.error->code, Json { { "NSLocalizedDescription", result.error->message } }));
        } else {
            // The status code is not checked here: without a transfer error, the body alone
            // decides between success and failure.
            self->responseData = std::move(result.body);
            self->handleResponseData();
        }
        self->responseData.clear();
    };
    // A request runs one transfer at a time, so connecting again cancels the earlier one before
    // its id is overwritten.
    disconnect();
    complete = false;
    _transfer = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
}

// Blocks the calling thread until the transfer ends. An empty body counts as a failure, just like
// a transfer error.
std::optional<std::string> TCWBRequest::connect(const std::string& address)
{
    HTTPTransfer transfer;
    transfer.URL = address;
    transfer.timeoutSeconds = timeoutSeconds;
    auto result = HTTPTransferEngine::shared().performSynchronously(std::move(transfer));
    if (result.error || result.body.empty())
        return std::nullopt;
    return std::move(result.body);
}

// An id of 0 means that nothing is running, so repeated calls do nothing more.
void TCWBRequest::disconnect()
{
    responseData.clear();
    if (_transfer != 0)
        HTTPTransferEngine::shared().cancel(_transfer);
    _transfer = 0;
}

std::pair<Json, Ref<TCWBError>> TCWBRequest::parseReply(const std::string& data)
{
    std::optional<std::string> text;
    // UTF-8 is tried first because its bytes can often be read as GB18030 too, but as the wrong
    // characters.
    if (Encoding::isValidUtf8(data))
        text = data;
    else
        text = Encoding::fromGB18030(data);
    const auto parsed = text ? JsonDescription::parse(*text) : std::nullopt;
    if (!parsed)
        return { Json(),
            TCWBError::errorWithDomain(TCWBError::sdkDomain, 101, Json { { "TCSDKErrorCodeKey", "200" } }) };
    if (parsed->is_object()) {
        // A reply such as {"errorcode": 36} becomes an error with code 100, and the 36 is found in
        // its userInfo, which is the whole reply. A missing or zero "errorcode" means success.
        const auto code = parsed->find("errorcode");
        if (code != parsed->end() && JsonDescription::intValue(*code) != 0)
            return { *parsed, TCWBError::errorWithDomain(TCWBError::sdkDomain, 100, *parsed) };
    }
    // A bare JSON null is handed on as the reply's text, so a success does not carry a null
    // result.
    return { parsed->is_null() ? Json(data) : *parsed, nullptr };
}

void TCWBRequest::handleResponseData()
{
    // Keeps the request alive to the end of this method, even if a delegate call drops the owner's
    // last reference.
    const auto protectedSelf = self<TCWBRequest>();
    if (const auto target = delegate.lock())
        target->requestDidReceiveRawData(this, responseData);
    auto [result, error] = parseReply(responseData);
    if (error)
        return failedWithError(error);
    // The delegate is locked again because it may have gone away during the raw-data call.
    if (const auto target = delegate.lock())
        target->requestDidFinishLoadingWithResult(this, result);
}

void TCWBRequest::failedWithError(const Ref<TCWBError>& error)
{
    if (const auto target = delegate.lock())
        target->requestDidFailWithError(this, error);
}
