#pragma once

#include "src/network/RequestFailure.h"
#include "src/network/TLRequestCheckResult.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class NSHTTPCookie;
class TLBTapGuard;
class TLBaseDataRequest;
class TLFFIleModel;
class TLFRequestParam;
class UIView;

// Receives the cookies of every reply a request gets (SBRequest is its own).
class TLBaseDataRequestDelegate {
public:
    virtual ~TLBaseDataRequestDelegate() = default;
    virtual void request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies) = 0;
};

// The root of the form-POST request stack: what a request holds, the two ways to start it and the order in
// which a reply is checked and reported. A request object is reusable. The queued style (reqSuccess and its
// upload and download forms) records every send and sends them one at a time on the object's own serial
// queue; the direct style (reqWithView...) hands each send straight to the transport on a global queue.
//
// Callbacks: each start replaces the object's success, failure and cancel callbacks with its own, and every
// send still on its way reports through the latest ones, on the main queue, after the result hooks have run on a
// background queue. Work already queued for a request keeps it alive until it has run; a transfer in flight
// does not, and a request that goes away ends its transfers without a callback. Start sends on the main thread.
//
// Re-entry: a callback that is running stays alive until it returns, and what it reads of its request (the reply,
// its model) stays as the send left it. A send started from inside it (a reload that ends an editing, a pop) is a
// new send with its own callbacks: it replaces the callbacks for later reports only, and its start's reset of the
// reply waits until the running callback has returned. A holder that also rewrites its own settings of the request
// for the new send takes a new request while isReporting() (requestFreeToSend).
class TLBaseDataRequest : public NSObject {
    TULO_OBJECT(TLBaseDataRequest, NSObject)
public:
    using RequestBlock = std::function<void(TLBaseDataRequest& request)>;
    using RequestTagBlock = std::function<void(TLBaseDataRequest& request, long long tag)>;

    TLBaseDataRequest();
    ~TLBaseDataRequest() override;

    // The overridable operations. Feature requests give their URL and parameters and turn the reply into their
    // model; the hooks run on a background queue and must not touch views.
    virtual void handleReqSuccResult() { }
    virtual void handleReqSuccResult(long long tag) { }
    virtual void handleReqFailResult() { }
    virtual void handleReqFailResult(long long tag) { }
    virtual std::string getStrRequestURL() { return {}; }
    // Null: no parameters.
    virtual Json getDicParam() { return nullptr; }
    // Neither runs a callback.
    virtual void cancelRequest()
    {
        countCancel();
        endRequestNotification();
    }
    virtual void cancelRequestByTag(long long tag) { endRequestNotification(); }
    // The number of sends the progress indicator counts.
    virtual long long getReqTotailNum() { return 0; }
    // The direct style's send. `send` is that send's own record (URL, parameters, tag, mode, type, time-out),
    // made when it started, so that later sends on the same object cannot change what it sends.
    virtual void doReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
        const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send)
    {
    }
    virtual void doSyncReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
        const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send)
    {
    }
    // `reply` is nothing when none could be read. Takes the reply: a request keeps what it checked (a large page
    // is not copied on the way).
    virtual TLRequestCheckResult getIsSuccess(std::optional<Json> reply, bool isIgnoreIsSuccess)
    {
        return TLRequestCheckResult::Success;
    }
    virtual void startRequestNotification() { }
    virtual void endRequestNotification() { }
    virtual void doReqHttpAll() { }
    virtual std::optional<Json> doSyncWithParams(const std::string& params, const std::string& URL)
    {
        return std::nullopt;
    }

    // Settings, before a send.
    void setReqMode(long long mode) { enumModeReq_ = mode; }
    void setHttpReqType(long long type) { enumTypeReq_ = type; }
    void setIsHttpsReq(bool isHTTPS) { isHttpsReq_ = isHTTPS; }
    void setIsIgnoreIsSuccess(bool isIgnore) { isIgnoreIsSuccess_ = isIgnore; }
    void setIgnoreCommentReqSign(bool isIgnore) { isIgnoreCommentReqSign_ = isIgnore; }
    void setIntReqTag(long long tag) { intReqTag = tag; }
    void setNetHUDShowView(const Ref<UIView>& view) { viewIndicator = view; }
    void setLoadingMsg(const std::string& message) { strLoadingMsg = message; }
    void setIsMask(bool mask) { isMask = mask; }
    void setCanCanCelForHUD(bool canCancel) { isCanCancelHUD_ = canCancel; }
    void setCanClickNetViewForHUD(bool canClick) { isCanClickNetViewHUD_ = canClick; }
    void setIsNotShowToastView(bool isNotShow) { isNotShowToastView = isNotShow; }
    // Ignored unless greater than 0.
    void setTimeOut(double seconds);
    // The URL and the parameters of the next queued send only, in place of the hooks.
    void setReqUrl(const std::string& url);
    void setReqParams(const Json& params);
    // Replaces the extra request headers (name to value).
    void addReqHeadParam(const Json& headers) { dicHeadParam = headers; }
    void setUploadFileParam(const Json& description) { dicUpLoadFilemessage_ = description; }
    void setDownLoadFileModel(const Ref<TLFFIleModel>& model) { modelDownLoadFilemessage_ = model; }
    Ref<TLFFIleModel> getFileModel() const { return modelDownLoadFilemessage_; }
    void setBlockHuiHuaGuoQi(std::function<void()> block) { blockHuiHuaGuoQi = std::move(block); }
    // Adds a block that runs on the main thread once each send has ended, whatever the end: after the success or
    // the failure callbacks, after the indicator's cancel, and alone for an expired session, whose send runs
    // neither. Blocks stay for later sends and run in the order added; a cancel by the owner runs none. Guards
    // that block a second tap are released here.
    void addBlockRequestEnded(std::function<void()> block) { _blocksRequestEnded.push_back(std::move(block)); }
    // The guard's hold taken last is released when a send of this request ends.
    void releaseWhenEnded(const TLBTapGuard& guard);
    // Takes the guard afresh for the send about to start, superseding the hold of any send it replaces, and
    // releases it when that send ends: a paged list holds it while a page is on its way.
    void holdUntilEnded(TLBTapGuard& guard);

    // The queued style. Nothing is sent, and nothing reported, when the URL is empty.
    void reqSuccess(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel);
    // Sends with the upload description {"isOnlyFile": flag}, which stays for later sends.
    void reqUploadFileViewIsOnlyFile(
        bool isOnlyFile, RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel);
    // The download model must have been set with setDownLoadFileModel.
    void reqDownloadFileViewSuccess(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel);

    // The direct style. An empty URL or null parameters ask the hooks; a time-out of 0 means 10 seconds; the
    // view hosts the progress indicator and enables failure toasts (held weakly, may be nullptr).
    void reqWithView(const Ref<UIView>& view, RequestBlock success, RequestBlock failed);
    void reqWithViewIsHTTPS(const Ref<UIView>& view, bool isHTTPS, RequestBlock success, RequestBlock failed);
    void reqWithViewParamsUrl(
        const Ref<UIView>& view, const Json& params, const std::string& url, RequestBlock success, RequestBlock failed);
    void reqWithViewParamsUrlIsHTTPS(const Ref<UIView>& view, const Json& params, const std::string& url, bool isHTTPS,
        RequestBlock success, RequestBlock failed);
    void reqWithViewTimeOutSeconds(
        const Ref<UIView>& view, double timeOutSeconds, RequestBlock success, RequestBlock failed);
    void reqWithViewParamsUrlTimeOutSeconds(const Ref<UIView>& view, const Json& params, const std::string& url,
        double timeOutSeconds, RequestBlock success, RequestBlock failed);
    void reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
        const std::string& loadingMsg, const Json& params, const std::string& url, long long mode, long long type,
        double timeOutSeconds, RequestBlock success, RequestBlock failed);
    void reqVirtualWithView(const Ref<UIView>& view, long long type, RequestBlock success, RequestBlock failed);
    void reqVirtualWithViewHttpReqTypeParamsUrl(const Ref<UIView>& view, long long type, const Json& params,
        const std::string& url, RequestBlock success, RequestBlock failed);
    // HTTPS has no effect in mode 1.
    void reqVirtualWithViewHttpReqTypeParamsUrlIsHTTPS(const Ref<UIView>& view, long long type, const Json& params,
        const std::string& url, bool isHTTPS, RequestBlock success, RequestBlock failed);
    void reqVirtualWithViewHttpReqTypeParamsUrlTimeOutSeconds(const Ref<UIView>& view, long long type,
        const Json& params, const std::string& url, double timeOutSeconds, RequestBlock success, RequestBlock failed);
    void reqUploadFileView(const Ref<UIView>& view, const Json& params, const std::string& url, double timeOutSeconds,
        RequestBlock success, RequestBlock failed, bool isOnlyFile);
    void reqUpLoadFileVirtualWithView(const Ref<UIView>& view, long long type, const Json& params,
        const std::string& url, double timeOutSeconds, RequestBlock success, RequestBlock failed, bool isOnlyFile);
    // The core operation of the direct style and its upload twin.
    void reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
        const std::string& loadingMsg, bool isHTTPS, const Json& params, const std::string& url, long long mode,
        long long type, double timeOutSeconds, RequestBlock success, RequestBlock failed);
    void reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSecondsUpLoadFileParam(const Ref<UIView>& view,
        const std::string& loadingMsg, bool isHTTPS, const Json& params, const std::string& url, long long mode,
        long long type, double timeOutSeconds, RequestBlock success, RequestBlock failed, const Json& upLoadFileParam);

    // The synchronous form POST, on the caller's thread; its callbacks still come through the main queue.
    void reqSyncWithView(
        const Ref<UIView>& view, const Json& params, const std::string& url, RequestBlock success, RequestBlock failed);
    // HTTPS has no effect on the synchronous send.
    void reqSyncWithViewParamsUrlIsHTTPS(const Ref<UIView>& view, const Json& params, const std::string& url,
        bool isHTTPS, RequestBlock success, RequestBlock failed);
    void reqSyncWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
        const std::string& loadingMsg, const Json& params, const std::string& url, long long mode, long long type,
        double timeOutSeconds, RequestBlock success, RequestBlock failed);
    // A synchronous signed form POST of the JSON text as "body"; the reply dictionary unless the check refuses
    // it. No hook or callback runs.
    std::optional<Json> reqSyncWithParams(const std::string& params, const std::string& URL);

    // What the transport calls when a transfer ends: a reply with status 200, or a failure (any other status, a
    // transport failure, a time-out). Any thread. A failure is the network's unless an answer came (another
    // status), which is one that could not be read.
    void notifyRequestDidSuccess(std::optional<Json> reply, long long tag, bool isIgnoreIsSuccess);
    void notifyRequestDidFailed(long long tag, RequestFailure failure = RequestFailure::network());

    // The request's delegate: the one set, else the request's own (SBRequest is its own delegate).
    Ref<TLBaseDataRequestDelegate> delegate() const;
    void setDelegate(const WeakRef<TLBaseDataRequestDelegate>& delegate);

    const std::string& strRequestURL() const { return strRequestURL_; }
    // Why the send whose failure callback is running failed (Kind::None after a success). Main thread.
    RequestFailure failure() const;
    // Whether one of this request's callbacks (success, failure, cancel or an ended block) is running. Main thread.
    bool isReporting() const { return _reportingDepth > 0; }

    bool isNotShowToastView { false };
    bool isMask { false };
    int responseStatusCode { 0 };
    long long intReqTag { 0 };
    WeakRef<UIView> viewIndicator;
    std::string strLoadingMsg;
    std::string responseData;
    Json idHandleredResult; // Null: nothing.
    // The reply-model class by registered name; empty for none.
    std::string clsResult;
    Ref<NSObject> idResultModel;
    std::optional<std::string> dataHandleredResult;
    Json dicParam; // What setReqParams gave the next queued send; null: nothing.
    Json dicHeadParam; // Null: nothing.
    Json aryResult;
    std::function<void()> blockHuiHuaGuoQi;

protected:
    // The reply check says why a send failed; the transport's failure is set as Network before the check runs.
    void setFailure(RequestFailure failure);
    // Runs the ended blocks (main thread).
    void reportEnded();
    // The delegate when none was set; SBRequest answers itself.
    virtual Ref<TLBaseDataRequestDelegate> ownDelegate() { return nullptr; }
    // Runs the block on the main queue (later, even from the main thread).
    static void onMainQueue(std::function<void()> block);
    // Counts a cancel: a direct send asked for before it and not yet begun on its queue is dropped unsent (a search
    // field cancels each key's suggestion request at the next key, and a long text would be sent whole on every key).
    void countCancel() { _cancels.fetch_add(1, std::memory_order_relaxed); }
    // The object's own serial queue, on which its queued sends go one at a time.
    const Ref<DispatchQueue>& serialQueue();

    long long enumModeReq_ { 0 };
    long long enumTypeReq_ { 0 };
    bool isHttpsReq_ { false };
    Json dicUpLoadFilemessage_; // Null: not an upload.
    Ref<TLFFIleModel> modelDownLoadFilemessage_;
    bool isCanCancelHUD_ { false };
    bool isCanClickNetViewHUD_ { false };
    std::mutex lockParam_;
    std::vector<Ref<TLFRequestParam>> maryParam_; // Guarded by lockParam_; oldest first.
    bool isIgnoreIsSuccess_ { false };
    bool isIgnoreCommentReqSign_ { false };
    // The callbacks of the latest start, replaced whole by each start; a report holds the set it runs.
    struct Callbacks {
        RequestBlock finish;
        RequestBlock failed;
        RequestBlock cancelNew;
        RequestTagBlock finishNew;
        RequestTagBlock failedNew;
    };
    std::shared_ptr<const Callbacks> callbacks_ { std::make_shared<const Callbacks>() }; // Main thread.
    // While a report runs: its scope on the stack holds the callbacks, and the reply's reset by a start from inside
    // it waits until the outermost report has returned.
    class Reporting {
    public:
        explicit Reporting(TLBaseDataRequest& request);
        ~Reporting();
        Reporting(const Reporting&) = delete;
        Reporting& operator=(const Reporting&) = delete;
        const Callbacks& callbacks() const { return *_callbacks; }

    private:
        Ref<TLBaseDataRequest> _request;
        std::shared_ptr<const Callbacks> _callbacks;
    };
    std::string strRequestURL_;
    double timeinvSeconds_ { 10 };
    bool isReSetParam_ { false };
    bool isResetUrl_ { false };

private:
    void keepCallbacks(RequestBlock success, RequestBlock failed);
    // The record of one send with the current tag; the caller adds the URL, the type and the rest.
    Ref<TLFRequestParam> newRecord(
        Json params, long long mode, const Json& upLoadFileParam, bool isHTTPS, double timeOutSeconds) const;
    // The direct style's common start.
    enum class Start { Asynchronous, Synchronous };
    void startDirect(Start, const Ref<UIView>& view, const std::string& loadingMsg, bool isHTTPS, const Json& params,
        const std::string& url, long long mode, long long type, double timeOutSeconds, RequestBlock success,
        RequestBlock failed, const Json& upLoadFileParam);
    // Runs the check's outcome: the hooks on a background queue, then the callbacks on the main queue.
    void reportOutcome(bool isSuccess, long long tag);

    // A start's reset of what the last send left: now, or once the running report has returned.
    void resetReply();

    std::vector<std::function<void()>> _blocksRequestEnded; // Main thread.
    int _reportingDepth { 0 }; // Main thread.
    bool _resetAfterReport { false }; // Main thread.
    mutable std::mutex _delegateMutex;
    WeakRef<TLBaseDataRequestDelegate> _delegate; // Guarded by _delegateMutex.
    bool _hasSetDelegate { false }; // Guarded by _delegateMutex.
    std::once_flag _queueMade;
    Ref<DispatchQueue> _queue; // Set once, by serialQueue.
    std::atomic<std::uint64_t> _cancels { 0 }; // Any thread.
    mutable std::mutex _failureMutex;
    RequestFailure _failure; // Guarded by _failureMutex.
};

// The request that a holder keeping one in a member sends with now: the member, made by `make` when there is none
// or when it is running one of its own callbacks. The new one is kept from then on, so that a send from inside a
// callback (a reload that ends an editing, a pop) never rewrites the request whose callback is running.
template <class Request, class Make> const Ref<Request>& requestFreeToSend(Ref<Request>& member, Make make)
{
    if (!member || member->isReporting())
        member = make();
    return member;
}
