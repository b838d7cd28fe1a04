/*
 * Sends one Weibo API call over HTTP and hands its JSON reply to a delegate. The factories only
 * fill the fields; connect() builds a multipart body for POST or a query address for other
 * methods, and starts the transfer. On completion handleResponseData parses the body and answers
 * the delegate, then finished() lets the client drop the request. The transfer's handlers hold the
 * request weakly, so someone must keep a reference until it ends: releasing the last one cancels
 * it.
 */
#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeiboRequest.h"

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"

#include "platform/core/Text.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

SinaWeiboRequest::~SinaWeiboRequest() { disconnect(); }

Ref<SinaWeiboRequest> SinaWeiboRequest::requestWithURL(const std::string& url, const std::string& httpMethod,
    SinaWeiboParams params, std::weak_ptr<SinaWeiboRequestDelegate> delegate)
{
    auto request = std::make_shared<SinaWeiboRequest>();
    request->url = url;
    request->httpMethod = httpMethod;
    request->params = std::move(params);
    request->delegate = std::move(delegate);
    return request;
}

Ref<SinaWeiboRequest> SinaWeiboRequest::requestWithAccessToken(const std::string& accessToken, const std::string& url,
    const std::string& httpMethod, SinaWeiboParams params, std::weak_ptr<SinaWeiboRequestDelegate> delegate)
{
    params.set("access_token", accessToken);
    return requestWithURL(url, httpMethod, std::move(params), std::move(delegate));
}

// A "q" of "a&b" added to "host/path" gives "host/path?q=a%26b"; an address that already has a "?"
// is continued with "&". Pictures and files are skipped, since only text can go in an address, and
// the keys are written as they are.
std::string SinaWeiboRequest::serializeURL(
    const std::string& url, const SinaWeiboParams& params, const std::string& /*httpMethod*/)
{
    std::string query;
    for (const auto& [key, value] : params.items()) {
        if (value.kind != SinaWeiboParam::Kind::Text)
            continue;
        if (!query.empty())
            query += "&";
        // Only letters, digits and "-._~" stay: every reserved character of an address is escaped.
        query += key + "=" + FormEncoding::escape(value.value);
    }
    return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}

std::optional<std::string> SinaWeiboRequest::getParamValueFromUrl(const std::string& url, std::string paramName)
{
    // The "=" is part of the search, so a name that is merely the start of a longer one does not
    // match.
    if (paramName.empty() || paramName.back() != '=')
        paramName += "=";
    auto start = url.find(paramName);
    if (start == std::string::npos)
        return std::nullopt;
    // The name must open the text or follow "?", "&" or "#". Asking for "code" in
    // "?error_code=21330" therefore gives nullopt, although the letters are there.
    if (start > 0) {
        const char before = url[start - 1];
        if (before != '?' && before != '&' && before != '#')
            return std::nullopt;
    }
    start += paramName.size();
    const auto end = url.find('&', start);
    // The value runs to the next "&" or to the end: "code" in "?code=ab%26c&state=1" gives "ab&c".
    // A parameter with nothing after its "=" gives an empty string, not nullopt.
    return Text::percentUnescape(url.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

std::pair<std::string, bool> SinaWeiboRequest::postBody() const
{
    // A well-formed multipart body: each part opens with the boundary, and the closing boundary ends the body whether
    // or not it has a file part, so that a strict server reads every field.
    const std::string separator = std::string("--") + boundary + "\r\n";
    std::string body;
    bool hasFile = false;
    // Text fields go first and pictures and files follow in a second pass, each group in the order
    // its parameters were set.
    for (const auto& [key, value] : params.items()) {
        if (value.kind != SinaWeiboParam::Kind::Text)
            continue;
        body += separator + "Content-Disposition: form-data; name=\"" + key + "\"\r\n\r\n" + value.value + "\r\n";
    }
    for (const auto& [key, value] : params.items()) {
        if (value.kind == SinaWeiboParam::Kind::Text)
            continue;
        hasFile = true;
        body += separator + "Content-Disposition: form-data; name=\"" + key + "\"; filename=\"file\"\r\n";
        // A picture part says the type of the bytes it carries.
        auto picture = FormEncoding::pictureKind(value.value);
        // The type comes from the bytes where they are recognised, with "image/png" as the
        // fallback; other data is sent as unknown content.
        body += value.kind == SinaWeiboParam::Kind::Picture
            ? "Content-Type: " + std::string(picture ? picture->type : "image/png") + "\r\n"
            : std::string("Content-Type: content/unknown\r\n");
        body += "Content-Transfer-Encoding: binary\r\n\r\n" + value.value + "\r\n";
    }
    // With a boundary of "B", each part opens with "--B" and this last line is "--B--"; the two
    // extra dashes mark the end of the body.
    body += std::string("--") + boundary + "--\r\n";
    return { body, hasFile };
}

void SinaWeiboRequest::connect()
{
    HTTPTransfer transfer;
    transfer.method = httpMethod;
    transfer.timeoutSeconds = timeoutSeconds;
    if (httpMethod == "POST") {
        transfer.URL = url;
        // The fields go in the body alone, which says its type: the exchange's client secret and code, and the access
        // token, never travel in an address that servers and proxies log.
        transfer.body = postBody().first;
        // The header has to name the same boundary that postBody() wrote, or the server cannot
        // split the parts.
        transfer.headers.set("Content-Type", std::string("multipart/form-data; boundary=") + boundary);
    } else {
        // Only text parameters travel this way; pictures and files need a POST.
        transfer.URL = serializeURL(url, params, httpMethod);
    }

    HTTPTransferHandlers handlers;
    // The engine's handlers must not keep the request alive, and a reply that comes after its
    // release is dropped.
    const auto weakSelf = this->weakSelf<SinaWeiboRequest>();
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
        // Cleared before the delegate is told: the transfer is over, so a disconnect() made from
        // the callback has nothing to cancel.
        self->_transfer = 0;
        if (result.error) {
            SinaWeiboError error;
            error.errorDomain = "NSURLErrorDomain";
            error.code = result.error->code;
            error.localizedDescription = result.error->message;
            if (const auto target = self->delegate.lock())
                target->requestDidFailWithError(self.get(), error);
        } else {
            self->responseData = std::move(result.body);
            self->handleResponseData();
        }
        // Runs after success and failure alike. The local `self` keeps the request alive while
        // finished() makes the client drop its reference.
        self->responseData.clear();
        self->finished();
    };
    // Connecting again cancels the transfer still running, so one request never has two replies on
    // the way.
    disconnect();
    _transfer = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
}

void SinaWeiboRequest::disconnect()
{
    responseData.clear();
    // Zero means that no transfer is running, which makes repeated calls harmless, the
    // destructor's included.
    if (_transfer != 0)
        HTTPTransferEngine::shared().cancel(_transfer);
    _transfer = 0;
}

void SinaWeiboRequest::handleResponseData()
{
    const auto self = this->self<SinaWeiboRequest>(); // A delegate may drop the request while it is told.
    // The delegate sees the raw body before parsing, so it gets the text even when the reply turns
    // out not to be JSON.
    if (const auto target = delegate.lock())
        target->requestDidReceiveRawData(this, responseData);
    const auto parsed = JsonDescription::parse(responseData);
    // Locked again because the raw data callback may have released the delegate.
    const auto target = delegate.lock();
    if (!parsed) {
        SinaWeiboError error;
        error.code = SinaWeiboError::parseErrorCode;
        error.localizedDescription = "Data parse error";
        error.userInfo = { { "error", "the reply is not JSON" }, { "NSLocalizedDescription", "Data parse error" } };
        if (target)
            target->requestDidFailWithError(this, error);
        return;
    }
    // A reply of JSON null is passed on as its raw text, so the delegate receives the string
    // "null" and not a null value.
    if (target)
        target->requestDidFinishLoadingWithResult(this, parsed->is_null() ? Json(responseData) : *parsed);
}

void SinaWeiboRequest::finished()
{
    // Only calls made through SinaWeibo::requestWithURL have a client set; the token exchange has
    // none and ends through its delegate methods.
    if (const auto client = sinaweibo.lock())
        client->requestDidEnd(this);
}
