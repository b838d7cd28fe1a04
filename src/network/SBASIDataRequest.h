#pragma once

#include "src/network/TLBaseDataRequest.h"

#include "platform/core/DispatchQueue.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class HTTPHeaders;
class HTTPRequest;
struct SecIdentity;
struct SecTrust;

// The transport of the form-POST stack: turns a send into a request of the request-queue HTTP client (the
// common form POST with "body" and "sn", the virtual JSON or GET request, the multipart upload, the file
// download) and the client's completion back into the life-cycle calls. It keeps the one-at-a-time gate of
// the queued style, the in-flight transfers by tag and the cancel operations. Its transport hooks (cookies,
// user agent, headers, signature) are filled by SBRequest.
//
// Threads: transfers are built on the queue that sends (the object's serial queue or a global queue) and
// started, cancelled and completed on the main thread; the synchronous forms run on the caller's thread.
class SBASIDataRequest : public TLBaseDataRequest {
    TULO_OBJECT(SBASIDataRequest, TLBaseDataRequest)
public:
    SBASIDataRequest();
    ~SBASIDataRequest() override;

    void doReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
        const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send) override;
    void doSyncReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
        const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send) override;
    void doReqHttpAll() override;
    void cancelRequest() override;
    void cancelRequestByTag(long long tag) override;
    long long getReqTotailNum() override;
    std::optional<Json> doSyncWithParams(const std::string& params, const std::string& URL) override;

    // The gate of the queued style: one queued send in flight at a time. Nothing waits on it: a send that finds
    // it held stays queued, and opening it sends the next queued record. Opening it twice (a cancel by tag and
    // the client's own failure) opens it once.
    void dispatchSemAsign();

    // A transfer registered under a tag that already has one cancels the older transfer. `holdsGate`: the
    // transfer is a queued send's, and its end opens the gate.
    void addReqToMdicReq(const Ref<HTTPRequest>& request, long long tag, bool holdsGate = false);
    // Takes the transfer off the register: whether it held the gate, or nothing when it was not registered
    // (cancelled or replaced).
    std::optional<bool> remReqToMidcReq(const HTTPRequest& request);

    // The wire forms. Both styles send from the send's own record; the direct style's forms (without "New")
    // neither hold the gate nor carry the ignore-success flag, and a direct mode-1 GET sends its URL as given.
    void sendCommonPostRequest(bool isHTTPS, TLFRequestParam& param);
    void sendSyncCommonPostRequest(bool isHTTPS, TLFRequestParam& param);
    void upLoadCommonPostRequest(bool isOnlyFile, TLFRequestParam& param);
    void sendVirtualRequest(long long type, TLFRequestParam& param);
    void upLoadVirtualRequestOnlyFile(bool isOnlyFile, TLFRequestParam& param);
    void sendCommonPostRequestNew(bool isHTTPS, TLFRequestParam& param);
    void sendSyncCommonPostRequestNew(bool isHTTPS, TLFRequestParam& param);
    void upLoadCommonPostRequestNew(bool isOnlyFile, TLFRequestParam& param);
    void sendVirtualRequestNew(long long type, TLFRequestParam& param);
    void upLoadVirtualRequestOnlyFileNew(bool isOnlyFile, TLFRequestParam& param);
    void downLoadRequestparam(TLFRequestParam& param);

    // "gif", "png" or "jpg" from the file's leading bytes; nothing for anything else.
    static std::optional<std::string> getFileType(const std::string& path);
    static std::optional<std::string> getFileTypeWithData(std::string_view data);
    static bool judgeIsImageFile(std::string_view data);

    // Imports the client identity of a PKCS #12 file with the pass phrase of getHTTPSKey: true, with the
    // identity and the certificates that vouch for it, or false with both left as they were. No form uses it.
    bool extractIdentity(
        std::optional<SecIdentity>& outIdentity, std::optional<SecTrust>& outTrust, std::string_view PKCS12Data);

    // The client's callbacks, on the main thread (the synchronous forms: on the sending thread).
    virtual void requestFinished(HTTPRequest& request);
    virtual void requestFailed(HTTPRequest& request);
    // Downloads: the reply head, then the body bytes as they arrive.
    virtual void request(HTTPRequest& request, const HTTPHeaders& responseHeaders);
    virtual void request(HTTPRequest& request, long long bytes);

    // The transport hooks.
    virtual void setCookiesWithRequest(HTTPRequest& request) { }
    virtual void setUserAgentString(HTTPRequest& request) { }
    // The extra headers of dicHeadParam.
    virtual void addRequestHeader(HTTPRequest& request);
    virtual std::string tlEncryptByMD5Lower32(std::string_view text) { return std::string(text); }
    // Pretty-printed here.
    virtual std::string JSONRepresentation(const Json& value);
    virtual std::optional<Json> tlDataJSONSerializationToObject(std::string_view data);
    // The certificate pass phrase; empty here. A secret: never logged.
    virtual std::string getHTTPSKey() { return {}; }
    // The signature over the text: `publicParam` is { TSP, PATH, SCN }; empty here.
    virtual std::string publicInterfaceEncryptJson(std::string_view text, const std::vector<std::string>& publicParam)
    {
        return {};
    }
    virtual std::string publicInterfaceEncryptUrl(std::string_view text, const std::vector<std::string>& publicParam)
    {
        return {};
    }
    // "sn" of a request whose headers and cookies are in place: type 0 and 3 sign `text` with the URL's last
    // path component, types 1 and 2 the URL's query with the path's last component.
    std::string getPublicSign(HTTPRequest& request, std::string_view text, long long reqType);
    // The first request cookie named "SCN".
    std::optional<std::string> getCookieSCNFromReq(HTTPRequest& request);

protected:
    std::optional<std::string> dataPost_;

private:
    class TransferDelegate;
    struct Send;
    struct Transfer {
        Ref<HTTPRequest> request;
        bool holdsGate { false };
    };

    enum class Envelope { Add, Leave };
    // Makes the client request: the hooks' headers (unless left), the tag, the registration, the delegate.
    Ref<HTTPRequest> makeRequest(const std::string& url, long long tag, bool holdsGate, Envelope);
    bool tryTakeGate();
    // Starts on the main thread, unless the transfer was cancelled or replaced meanwhile.
    void startAsynchronously(const Ref<HTTPRequest>& request);
    void sendCommonPost(const Send&);
    void sendVirtual(const Send&);
    void upLoad(const Send&, bool isOnlyFile);
    // Cancels without callbacks, on the main thread.
    static void cancelTransfers(std::vector<Ref<HTTPRequest>> requests);
    std::shared_ptr<TransferDelegate> transferDelegate();

    std::mutex lockSem_;
    long long intSemNum_ { 2 }; // Guarded by lockSem_; 2: the gate is free, 1: a queued send holds it.
    std::mutex _transfersMutex;
    std::map<std::string, Transfer> mdicReqContent_; // Guarded by _transfersMutex; keyed by the tag's text.
    std::shared_ptr<TransferDelegate> _transferDelegate; // Guarded by _transfersMutex; made on first use.
};
