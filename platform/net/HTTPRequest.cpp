#include "platform/net/HTTPRequest.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"
#include "platform/net/RedirectCookies.h"

#include <cstdio>
#include <filesystem>

TULO_REGISTER_CLASS(HTTPRequest)

namespace {

std::string lastPathComponent(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}

Ref<HTTPRequest> HTTPRequest::requestWithURL(std::string URL) { return std::make_shared<HTTPRequest>(std::move(URL)); }

HTTPRequest::HTTPRequest(std::string URL)
    : url(std::move(URL))
{
}

HTTPRequest::~HTTPRequest()
{
    if (_transferID)
        HTTPTransferEngine::shared().cancel(_transferID);
}

void HTTPRequest::addRequestHeader(const std::string& name, const std::string& value)
{
    _requestHeaders.set(name, value);
}

void HTTPRequest::addRequestHeader(const std::string& name, std::string&& value)
{
    _requestHeaders.setTaking(name, std::move(value));
}

void HTTPRequest::buildRequestHeaders()
{
    if (_hasBuiltHeaders)
        return;
    _hasBuiltHeaders = true;
    if (auto status = buildPostBody(); !status)
        Log::warning("A request body could not be built: " + status.error().message);
    if (!userAgentString.empty() && !_requestHeaders.contains("User-Agent"))
        _requestHeaders.set("User-Agent", userAgentString);

    std::vector<Ref<NSHTTPCookie>> cookies;
    if (const auto* parsed = requestCookies.empty() ? nullptr : parsedURL()) {
        cookies.reserve(requestCookies.size());
        for (const auto& cookie : requestCookies) {
            if (cookie && cookie->matchesURL(*parsed))
                cookies.push_back(cookie);
        }
    }
    if (useCookiePersistence) {
        for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(url))
            cookies.push_back(std::move(cookie));
    }
    if (auto header = NSHTTPCookie::cookieHeaderValue(cookies); !header.empty())
        _requestHeaders.setTaking("Cookie", std::move(header));
}

const ParsedURL* HTTPRequest::parsedURL()
{
    // The request's own cookie checks and the sender's choice of cookies each read the URL's parts.
    if (_parsedURLText != url) {
        _parsedURL = ParsedURL::shared(url);
        _parsedURLText = url;
    }
    return _parsedURL.get();
}

void HTTPRequest::addPostValue(const std::string& key, const std::string& value)
{
    // A form has a handful of fields: room for them at once, not a move of every field at each growth.
    constexpr size_t usualFieldCount = 8;
    if (_postFields.capacity() == 0)
        _postFields.reserve(usualFieldCount);
    _postFields.emplace_back(key, value);
    _isBodyBuilt = false;
}

void HTTPRequest::setPostValue(const std::string& key, const std::string& value)
{
    std::erase_if(_postFields, [&](const auto& field) { return field.first == key; });
    addPostValue(key, value);
}

void HTTPRequest::addFile(const std::string& path, const std::string& key) { addFile(path, {}, {}, key); }

void HTTPRequest::addFile(
    const std::string& path, const std::string& fileName, const std::string& contentType, const std::string& key)
{
    _files.push_back({ key, path, {}, fileName.empty() ? lastPathComponent(path) : fileName, contentType });
    _isBodyBuilt = false;
}

void HTTPRequest::addData(
    const std::string& data, const std::string& fileName, const std::string& contentType, const std::string& key)
{
    _files.push_back({ key, {}, data, fileName.empty() ? "file" : fileName, contentType });
    _isBodyBuilt = false;
}

void HTTPRequest::appendPostData(const std::string& bytes)
{
    _rawBody += bytes;
    _isBodyBuilt = false;
}

void HTTPRequest::setPostBody(std::string bytes)
{
    _rawBody = std::move(bytes);
    _isBodyBuilt = false;
}

Status HTTPRequest::buildPostBody()
{
    if (_isBodyBuilt)
        return Status::success();
    bool hasForm = !_postFields.empty() || !_files.empty();
    if (!_files.empty()) {
        FormEncoding::MultipartWriter writer;
        for (const auto& [key, value] : _postFields)
            writer.addField(key, value);
        for (const auto& file : _files) {
            std::string data = file.data;
            if (!file.path.empty()) {
                auto contents = FileIO::readFile(file.path);
                if (!contents)
                    return Error { ErrorKind::Io, "A file to upload could not be read.", 0 };
                data = std::move(*contents);
            }
            auto type = file.contentType.empty() ? FormEncoding::mimeTypeForFileName(file.fileName) : file.contentType;
            writer.addFile(file.key, file.fileName, type, data);
        }
        _postBody = writer.body();
        _requestHeaders.set("Content-Type", "multipart/form-data; charset=utf-8; boundary=" + writer.boundary());
    } else if (hasForm) {
        _postBody = FormEncoding::urlEncoded(_postFields);
        _requestHeaders.set("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
    } else {
        _postBody = _rawBody;
    }
    if (!_postBody.empty() && (requestMethod == "GET" || requestMethod == "HEAD"))
        requestMethod = "POST";
    _isBodyBuilt = true;
    return Status::success();
}

std::string HTTPRequest::temporaryPath() const
{
    return temporaryFileDownloadPath.empty() ? downloadDestinationPath + ".download" : temporaryFileDownloadPath;
}

Status HTTPRequest::prepareStart(HTTPTransfer& transfer)
{
    _isFinished = false;
    _isCancelled = false;
    _responseStatusCode = 0;
    _responseHeaders.clear();
    _responseData.clear();
    _responseCookies.clear();
    _error.reset();
    _partialDownloadSize = 0;
    _totalBytesRead = 0;

    if (auto status = buildPostBody(); !status)
        return status;
    buildRequestHeaders();
    if (isDownload()) {
        _requestHeaders.remove("Range");
        if (allowResumeForFileDownloads) {
            auto size = FileIO::fileSize(temporaryPath());
            _partialDownloadSize = size ? static_cast<long long>(*size) : 0;
        }
        if (_partialDownloadSize > 0)
            _requestHeaders.set("Range", "bytes=" + std::to_string(_partialDownloadSize) + "-");
        transfer.downloadPath = temporaryPath();
        transfer.appendsToDownload = _partialDownloadSize > 0;
    }
    transfer.URL = url;
    // Only a parse of the URL as it now stands.
    if (_parsedURLText == url)
        transfer.parsedURL = _parsedURL;
    transfer.method = requestMethod;
    transfer.headers = _requestHeaders;
    transfer.body = _postBody;
    transfer.timeoutSeconds = timeOutSeconds;
    RedirectCookies cookies;
    cookies.own = requestCookies;
    cookies.usesSharedStorage = useCookiePersistence;
    RedirectCookies::install(transfer, std::move(cookies));
    return Status::success();
}

void HTTPRequest::startAsynchronous()
{
    if (_isExecuting) {
        Log::warning("A request was started again while running; the second start is ignored.");
        return;
    }
    HTTPTransfer transfer;
    auto prepared = prepareStart(transfer);
    _isExecuting = true;
    auto protectedSelf = self<HTTPRequest>();
    if (!prepared) {
        DispatchQueue::main()->async([protectedSelf, error = prepared.error()] {
            if (!protectedSelf->_isCancelled)
                protectedSelf->complete(error, {});
        });
        return;
    }
    HTTPTransferHandlers handlers;
    // The handlers keep the request alive, and the engine drops them together: while any of them can run, the
    // request is there. Each takes a hold of its own for its call, so that a cancel made inside it cannot free
    // the request under it, and holds a bare pointer otherwise, which a handler stores and copies without
    // allocating.
    handlers.keepsAlive = protectedSelf;
    auto* request = this;
    handlers.didReceiveRedirect = [request](const NSHTTPURLResponse& hop) {
        auto held = request->self<HTTPRequest>();
        held->receiveRedirect(hop.URL, hop.allHeaderFields);
    };
    handlers.didReceiveResponse = [request](NSHTTPURLResponse&& response) {
        auto held = request->self<HTTPRequest>();
        held->receiveHead(response.URL, response.statusCode, std::move(response.allHeaderFields));
    };
    handlers.didReceiveBytes = [request](long long bytes) {
        auto held = request->self<HTTPRequest>();
        held->receiveBytes(bytes);
    };
    // The head is read in full as it arrives; the end reads only its status.
    handlers.completionReadsOnlyStatus = true;
    handlers.didComplete = [request](HTTPTransferResult result) {
        auto held = request->self<HTTPRequest>();
        held->_transferID = 0;
        if (result.response.statusCode)
            held->_responseStatusCode = result.response.statusCode;
        held->complete(std::move(result.error), std::move(result.body));
    };
    _transferID = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers), DispatchQueue::main());
}

void HTTPRequest::startSynchronous()
{
    if (_isExecuting) {
        Log::warning("A request was started again while running; the second start is ignored.");
        return;
    }
    auto protectedSelf = self<HTTPRequest>();
    HTTPTransfer transfer;
    auto prepared = prepareStart(transfer);
    _isExecuting = true;
    if (!prepared) {
        complete(prepared.error(), {});
        return;
    }
    // A cancel from a block that runs while the main loop turns ends the wait.
    auto result
        = HTTPTransferEngine::shared().performSynchronously(std::move(transfer), [this] { return _isCancelled; });
    if (_isCancelled)
        return;
    for (const auto& hop : result.redirects) {
        receiveRedirect(hop.URL, hop.allHeaderFields);
        if (_isCancelled)
            return;
    }
    if (result.response.statusCode) {
        receiveHead(result.response.URL, result.response.statusCode, result.response.allHeaderFields);
        if (result.bytesReceived > 0 && !_isCancelled)
            receiveBytes(result.bytesReceived);
        if (_isCancelled)
            return;
    }
    complete(std::move(result.error), std::move(result.body));
}

void HTTPRequest::clearDelegatesAndCancel()
{
    delegate.reset();
    downloadProgressDelegate.reset();
    if (!_isExecuting)
        return;
    _isCancelled = true;
    _isExecuting = false;
    if (_transferID) {
        // The engine releases the handlers, and with them this request's hold on itself.
        auto transferID = std::exchange(_transferID, 0);
        HTTPTransferEngine::shared().cancel(transferID);
    }
}

void HTTPRequest::receiveHead(const std::string& responseURL, int statusCode, HTTPHeaders headers)
{
    auto protectedSelf = self<HTTPRequest>();
    _responseStatusCode = statusCode;
    _responseHeaders = std::move(headers);
    _responseCookies = NSHTTPCookie::cookiesWithResponseHeaderFields(_responseHeaders, responseURL);
    if (useCookiePersistence)
        NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(_responseCookies, responseURL);
    if (auto target = delegate.lock())
        target->request_getReqCookDic(_responseCookies);
    if (_isCancelled)
        return;
    if (auto target = delegate.lock())
        target->request(*this, _responseHeaders);
}

void HTTPRequest::receiveRedirect(const std::string& hopURL, const HTTPHeaders& headers)
{
    auto protectedSelf = self<HTTPRequest>();
    // The transfer stored them, if the request keeps its cookies, before it followed the redirect.
    auto cookies = NSHTTPCookie::cookiesWithResponseHeaderFields(headers, hopURL);
    if (auto target = delegate.lock())
        target->request_getReqCookDic(cookies);
}

void HTTPRequest::receiveBytes(long long bytes)
{
    auto protectedSelf = self<HTTPRequest>();
    _totalBytesRead += bytes;
    if (auto target = downloadProgressDelegate.lock())
        target->request(*this, bytes);
}

void HTTPRequest::complete(std::optional<Error> error, std::string body)
{
    auto protectedSelf = self<HTTPRequest>();
    _isExecuting = false;
    _isFinished = true;
    bool isSuccessfulDownload = isDownload() && !error && _responseStatusCode >= 200 && _responseStatusCode <= 299;
    if (isSuccessfulDownload) {
        // A rename over the kept file replaces it in one step: removing it first would lose both when the move fails.
        std::error_code fileError;
        std::filesystem::rename(temporaryPath(), downloadDestinationPath, fileError);
        if (fileError)
            error = Error { ErrorKind::Io, "The download could not be moved into place.", 0 };
    }
    _responseData = std::move(body);
    _error = std::move(error);
    auto target = delegate.lock();
    if (!target)
        return;
    if (_error)
        target->requestFailed(*this);
    else
        target->requestFinished(*this);
}
