#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/core/Value.h"
#include "platform/net/HTTPHeaders.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HTTPRequest;
class NSHTTPCookie;
struct HTTPTransfer;
struct ParsedURL;

// What a request tells the objects that sent it, on the main thread for an asynchronous start and on the
// starting thread for a synchronous one. Every method is optional.
class HTTPRequestDelegate {
public:
    virtual ~HTTPRequestDelegate() = default;

    // The request's delegate: the head of the final reply has arrived.
    virtual void request(HTTPRequest& request, const HTTPHeaders& responseHeaders) { }
    // The download progress delegate: body bytes that arrived since the last call.
    virtual void request(HTTPRequest& request, long long bytes) { }
    // The request's delegate: the cookies the reply set (possibly none), right after its head arrived; also
    // once for each redirect that was followed, with the cookies that hop set for its own URL, before the final
    // reply's.
    virtual void request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies) { }
    // The request's delegate, once per start: a reply arrived, whatever its status...
    virtual void requestFinished(HTTPRequest& request) { }
    // ...or the transfer failed (error() says how: transport, time-out, file, bad input).
    virtual void requestFailed(HTTPRequest& request) { }
};

// A request of the request-queue style: a URL, settings and a form or body, built (and readable) before the
// start, then sent asynchronously or synchronously. A request in flight keeps itself alive until it ends;
// clearDelegatesAndCancel ends it with no callback at all.
//
// Cookies: the request carries its own requestCookies and, unless useCookiePersistence is off, the shared
// cookie storage's cookies for its URL; either kind goes only to a URL it matches (domain, path, Secure only
// over HTTPS, not expired). With useCookiePersistence on, the reply's cookies are stored in the shared storage.
// Through redirects each request carries the cookies that match its own URL, those the redirects set included.
class HTTPRequest : public NSObject {
    TULO_OBJECT(HTTPRequest, NSObject)
public:
    static Ref<HTTPRequest> requestWithURL(std::string URL);
    // Use requestWithURL; public only so that std::make_shared can construct it.
    explicit HTTPRequest(std::string URL = {});
    ~HTTPRequest() override;

    // Settings; change them before the start.
    std::string url;
    std::string requestMethod { "GET" };
    double timeOutSeconds { 10 }; // On the platform clock; 0 or less: none.
    long long tag { 0 };
    std::string userAgentString; // Sent as "User-Agent" unless a header of that name was added.
    std::vector<Ref<NSHTTPCookie>> requestCookies;
    bool useCookiePersistence { true };
    // Carried for the sender, which sets it before the start and reads it back at the end; the request itself
    // never looks at it.
    bool ignoresSuccessCheck { false };
    std::map<std::string, Value> userInfo;
    WeakRef<HTTPRequestDelegate> delegate;
    WeakRef<HTTPRequestDelegate> downloadProgressDelegate;

    // A download: a 2xx reply's body is written to the temporary file (the destination plus ".download" when
    // none is set) and moved to the destination when the reply is complete. With resume allowed, the bytes
    // already in the temporary file are kept and only the rest is asked for ("Range: bytes=N-").
    std::string downloadDestinationPath;
    std::string temporaryFileDownloadPath;
    bool allowResumeForFileDownloads { false };

    // Sets a header, replacing one of the same name.
    void addRequestHeader(const std::string& name, const std::string& value);
    void addRequestHeader(const std::string& name, std::string&& value);
    // The headers as they will be sent: those added, and after buildRequestHeaders (or the start) the
    // "User-Agent", "Cookie", "Content-Type" and "Range" fields the request adds itself.
    const HTTPHeaders& requestHeaders() const { return _requestHeaders; }
    // Adds "User-Agent" and "Cookie" now, so that they can be read before the start; also builds the body.
    // Done once: later changes to cookies or the user agent do not rebuild them.
    void buildRequestHeaders();

    // Form fields, in the order given. A form without files is URL-encoded; one with a file is multipart.
    void addPostValue(const std::string& key, const std::string& value);
    // Replaces every field of that key by one.
    void setPostValue(const std::string& key, const std::string& value);
    // A file field read from the path at build time; the file name defaults to the path's last component and
    // the content type to one guessed from the file name.
    void addFile(const std::string& path, const std::string& key);
    void addFile(
        const std::string& path, const std::string& fileName, const std::string& contentType, const std::string& key);
    void addData(
        const std::string& data, const std::string& fileName, const std::string& contentType, const std::string& key);
    // A raw body, sent as it is when the request has no form fields.
    void appendPostData(const std::string& bytes);
    void setPostBody(std::string bytes);
    // Builds the body (and its "Content-Type", replacing an earlier one; a GET or HEAD becomes a POST). Fails
    // when a file field cannot be read. Rebuilt only after the form or body changes.
    Status buildPostBody();
    const std::string& postBody() const { return _postBody; }

    void startAsynchronous();
    // Sends the request and calls the delegates on this thread before returning. From the main thread the main
    // run loop keeps turning meanwhile; the wait always ends, at the latest a little after the time-out.
    void startSynchronous();
    // Drops both delegates and stops the request: nothing is called afterwards. A partial download stays in
    // the temporary file.
    void clearDelegatesAndCancel();

    bool isExecuting() const { return _isExecuting; }
    bool isFinished() const { return _isFinished; }
    bool isCancelled() const { return _isCancelled; }

    // The reply; reset at each start.
    int responseStatusCode() const { return _responseStatusCode; }
    const HTTPHeaders& responseHeaders() const { return _responseHeaders; }
    const std::string& responseData() const { return _responseData; }
    // The reply's body handed over to a delegate that keeps it as its own: responseData is empty after.
    std::string takeResponseData() { return std::exchange(_responseData, {}); }
    const std::vector<Ref<NSHTTPCookie>>& responseCookies() const { return _responseCookies; }
    const std::optional<Error>& error() const { return _error; }
    // Bytes already in the temporary file when a resumed download started.
    long long partialDownloadSize() const { return _partialDownloadSize; }
    // Body bytes received since the start.
    long long totalBytesRead() const { return _totalBytesRead; }
    // The URL parsed, or nullptr when it does not parse; parsed again only after `url` changed. Valid until the
    // next call or the next change of `url`.
    const ParsedURL* parsedURL();

private:
    struct FormFile {
        std::string key;
        std::string path;
        std::string data;
        std::string fileName;
        std::string contentType;
    };
    bool isDownload() const { return !downloadDestinationPath.empty(); }
    std::string temporaryPath() const;
    // Resets the reply and fills the transfer to send; an error ends the request at once.
    Status prepareStart(HTTPTransfer& transfer);
    void receiveHead(const std::string& responseURL, int statusCode, HTTPHeaders headers);
    // The cookies of a followed redirect, for the delegate.
    void receiveRedirect(const std::string& hopURL, const HTTPHeaders& headers);
    void receiveBytes(long long bytes);
    void complete(std::optional<Error> error, std::string body);

    HTTPHeaders _requestHeaders;
    bool _hasBuiltHeaders { false };
    // The URL text last parsed and its parse (null when it did not parse).
    std::optional<std::string> _parsedURLText;
    // Shared with the transfers started from it, which read it on the network thread.
    std::shared_ptr<const ParsedURL> _parsedURL;
    std::vector<std::pair<std::string, std::string>> _postFields;
    std::vector<FormFile> _files;
    std::string _rawBody;
    std::string _postBody;
    bool _isBodyBuilt { false };

    std::uint64_t _transferID { 0 };
    bool _isExecuting { false };
    bool _isFinished { false };
    bool _isCancelled { false };

    int _responseStatusCode { 0 };
    HTTPHeaders _responseHeaders;
    std::string _responseData;
    std::vector<Ref<NSHTTPCookie>> _responseCookies;
    std::optional<Error> _error;
    long long _partialDownloadSize { 0 };
    long long _totalBytesRead { 0 };
};
