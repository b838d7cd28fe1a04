/*
 * Starts sends in two styles and reports each end in a set order. Both styles reset the old reply,
 * settle the URL and parameters, replace the callbacks and fill a record; the queued one stores it
 * in maryParam_ for doReqHttpAll on the serial queue, the direct one passes it to doReqWithReqMode
 * or doSyncReqWithReqMode. The transport answers through notifyRequestDidSuccess or
 * notifyRequestDidFailed. From there the hooks run on a global queue, then the callbacks and ended
 * blocks on the main queue. A Reporting on the stack of each report guards the callbacks and the
 * reply against a start made from inside it.
 */
#include "src/network/TLBaseDataRequest.h"

#include "src/foundation/TLBTapGuard.h"
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFRequestParam.h"

#include "platform/core/JsonRelease.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <utility>

TULO_REGISTER_CLASS(TLBaseDataRequest)

namespace {

// For direct sends given a time-out of 0 or less. The value of setTimeOut goes into the records of
// queued sends instead.
constexpr double baseRequestDefaultTimeOutSeconds = 10;

bool isNonEmpty(const std::string& text) { return !text.empty(); }

}

TLBaseDataRequest::TLBaseDataRequest() = default;

// A reply is most of what a request holds.
TLBaseDataRequest::~TLBaseDataRequest() { JsonDescription::release(idHandleredResult); }

// Concurrent first calls make one queue between them, and _queue is not replaced afterwards, so
// the returned reference holds for as long as the request lives.
const Ref<DispatchQueue>& TLBaseDataRequest::serialQueue()
{
    // Made at the first queued send: most requests send directly and never need one.
    std::call_once(_queueMade, [this] { _queue = DispatchQueue::serial("RequestQueue"); });
    return _queue;
}

void TLBaseDataRequest::onMainQueue(std::function<void()> block) { DispatchQueue::main()->async(std::move(block)); }

void TLBaseDataRequest::setTimeOut(double seconds)
{
    // Zero, negative and NaN values all fail this test and leave the earlier time-out in place.
    if (seconds > 0)
        timeinvSeconds_ = seconds;
}

void TLBaseDataRequest::setReqUrl(const std::string& url)
{
    // strRequestURL_ also keeps the URL of the last send, so the text alone cannot tell a new
    // setting from an old one. The flag does: without it the next queued send would repeat the
    // last URL and not ask getStrRequestURL.
    strRequestURL_ = url;
    isResetUrl_ = true;
}

void TLBaseDataRequest::setReqParams(const Json& params)
{
    // Null counts as nothing set, even with the flag up: reqSuccess then asks getDicParam.
    dicParam = params;
    isReSetParam_ = true;
}

Ref<TLBaseDataRequestDelegate> TLBaseDataRequest::delegate() const
{
    {
        std::lock_guard lock(_delegateMutex);
        // Once a delegate has been set, one that has since gone away gives nullptr here and does
        // not fall back to ownDelegate. An expired weak reference looks like an empty one, hence
        // the separate flag.
        if (_hasSetDelegate)
            return _delegate.lock();
    }
    // Called with the lock released: ownDelegate is virtual, and an override that came back to
    // delegate() or setDelegate would otherwise lock the same non-recursive mutex twice.
    return const_cast<TLBaseDataRequest*>(this)->ownDelegate();
}

void TLBaseDataRequest::setDelegate(const WeakRef<TLBaseDataRequestDelegate>& delegate)
{
    std::lock_guard lock(_delegateMutex);
    _delegate = delegate;
    _hasSetDelegate = true;
}

// Leaves out the URL and the type because the two styles set them in opposite orders, and the
// order decides what the record's URL setter does.
Ref<TLFRequestParam> TLBaseDataRequest::newRecord(
    Json params, long long mode, const Json& upLoadFileParam, bool isHTTPS, double timeOutSeconds) const
{
    auto record = std::make_shared<TLFRequestParam>();
    record->intReqTag = intReqTag;
    record->dicParam = std::move(params);
    record->enumModeReq = mode;
    record->dicUpLoadFilemessage = upLoadFileParam;
    record->isHttpsReq = isHTTPS;
    record->timeinvSeconds = timeOutSeconds;
    return record;
}

void TLBaseDataRequest::keepCallbacks(RequestBlock success, RequestBlock failed)
{
    // The latest start's callbacks replace every earlier one: a reused object must not answer a new action
    // through blocks that captured an old one. A report running them keeps its own hold on the set it runs.
    Callbacks latest;
    // The tagged blocks and cancelNew stay empty, so a direct start also drops those of an earlier
    // queued start. Reports therefore test each block before they call it.
    latest.finish = std::move(success);
    latest.failed = std::move(failed);
    callbacks_ = std::make_shared<const Callbacks>(std::move(latest));
}

void TLBaseDataRequest::resetReply()
{
    // A callback further up the stack may still be reading the reply, so only a note is left for
    // ~Reporting.
    if (_reportingDepth > 0) {
        _resetAfterReport = true;
        return;
    }
    idHandleredResult = nullptr;
    idResultModel = nullptr;
}

// The owning reference lets the destructor use the request even when a callback has let go of the
// last outside one.
TLBaseDataRequest::Reporting::Reporting(TLBaseDataRequest& request)
    : _request(request.self<TLBaseDataRequest>())
    , _callbacks(request.callbacks_)
{
    ++_request->_reportingDepth;
}

TLBaseDataRequest::Reporting::~Reporting()
{
    // The flag is read and cleared only at depth 0, since the test before it ends the condition
    // early. Example: a success callback at depth 1 starts a send, which sets the flag;
    // reportEnded goes to 2 and back to 1 and leaves it set; the end of the outer scope reaches 0
    // and clears the reply.
    if (--_request->_reportingDepth > 0 || !std::exchange(_request->_resetAfterReport, false))
        return;
    _request->idHandleredResult = nullptr;
    _request->idResultModel = nullptr;
}

// The queued style.

void TLBaseDataRequest::reqSuccess(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel)
{
    resetReply();
    // A URL from setReqUrl wins when it is not empty; setReqUrl("") has the same effect as not
    // calling it, and the hook is asked. Either way the flag is used up by this start.
    std::string url = isResetUrl_ && isNonEmpty(strRequestURL_) ? strRequestURL_ : getStrRequestURL();
    isResetUrl_ = false;
    // By now the old reply is reset, or due to be, but the callbacks, dicParam and its flag are
    // untouched and wait for the next start.
    if (url.empty())
        return;
    strRequestURL_ = url;
    // The parameters set for this send go to its record: they were for the next send only.
    Json params = isReSetParam_ && !dicParam.is_null() ? std::move(dicParam) : getDicParam();
    isReSetParam_ = false;
    // Cleared on both paths, so neither a moved-from value nor one left without its flag stays
    // behind for a later send.
    dicParam = nullptr;
    // As keepCallbacks: the latest start's callbacks are the ones that report.
    Callbacks latest;
    // finish and failed stay empty, so the callbacks of an earlier direct start no longer report.
    latest.cancelNew = std::move(cancel);
    latest.finishNew = std::move(success);
    latest.failedNew = std::move(failed);
    callbacks_ = std::make_shared<const Callbacks>(std::move(latest));

    auto record = newRecord(std::move(params), enumModeReq_, dicUpLoadFilemessage_, isHttpsReq_, timeinvSeconds_);
    // The type goes in before the URL: the record's URL setter builds the query from both.
    record->enumTypeReq = enumTypeReq_;
    record->setStrRequestURL(url);
    record->modelDownLoadFilemessage = modelDownLoadFilemessage_;
    record->isIgnoreIsSuccess = isIgnoreIsSuccess_;
    {
        // The lock covers just the push, and the push comes before the async call below, so the
        // record is in the list before this send's doReqHttpAll can run.
        std::lock_guard lock(lockParam_);
        maryParam_.push_back(std::move(record));
    }
    startRequestNotification();
    auto protectedSelf = self<TLBaseDataRequest>();
    serialQueue()->async([protectedSelf] { protectedSelf->doReqHttpAll(); });
}

void TLBaseDataRequest::reqUploadFileViewIsOnlyFile(
    bool isOnlyFile, RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel)
{
    dicUpLoadFilemessage_ = Json { { "isOnlyFile", isOnlyFile } };
    reqSuccess(std::move(success), std::move(failed), std::move(cancel));
}

void TLBaseDataRequest::reqDownloadFileViewSuccess(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel)
{
    // The same path as a plain queued send: the file model goes along because reqSuccess copies
    // modelDownLoadFilemessage_ into every record.
    reqSuccess(std::move(success), std::move(failed), std::move(cancel));
}

// The direct style.

void TLBaseDataRequest::reqWithView(const Ref<UIView>& view, RequestBlock success, RequestBlock failed)
{
    // After the view come no loading text, no HTTPS, null parameters and an empty URL (the hooks
    // give both), mode 0, type 0 and time-out 0, which becomes 10 seconds. The forms below fill in
    // some of these places.
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, nullptr, {}, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewIsHTTPS(
    const Ref<UIView>& view, bool isHTTPS, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, isHTTPS, nullptr, {}, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewParamsUrl(
    const Ref<UIView>& view, const Json& params, const std::string& url, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, params, url, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewParamsUrlIsHTTPS(const Ref<UIView>& view, const Json& params, const std::string& url,
    bool isHTTPS, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, isHTTPS, params, url, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewTimeOutSeconds(
    const Ref<UIView>& view, double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, nullptr, {}, 0, 0, timeOutSeconds, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewParamsUrlTimeOutSeconds(const Ref<UIView>& view, const Json& params,
    const std::string& url, double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, params, url, 0, 0, timeOutSeconds, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
    const std::string& loadingMsg, const Json& params, const std::string& url, long long mode, long long type,
    double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, loadingMsg, false, params, url, mode, type, timeOutSeconds, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqVirtualWithView(
    const Ref<UIView>& view, long long type, RequestBlock success, RequestBlock failed)
{
    // The reqVirtual forms pass mode 1 and take the type from the caller.
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, nullptr, {}, 1, type, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqVirtualWithViewHttpReqTypeParamsUrl(const Ref<UIView>& view, long long type,
    const Json& params, const std::string& url, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, params, url, 1, type, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqVirtualWithViewHttpReqTypeParamsUrlIsHTTPS(const Ref<UIView>& view, long long type,
    const Json& params, const std::string& url, bool isHTTPS, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, isHTTPS, params, url, 1, type, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqVirtualWithViewHttpReqTypeParamsUrlTimeOutSeconds(const Ref<UIView>& view, long long type,
    const Json& params, const std::string& url, double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, false, params, url, 1, type, timeOutSeconds, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqUploadFileView(const Ref<UIView>& view, const Json& params, const std::string& url,
    double timeOutSeconds, RequestBlock success, RequestBlock failed, bool isOnlyFile)
{
    // The description travels with this send alone. It is not stored in dicUpLoadFilemessage_, so
    // unlike the queued upload form it does not affect later sends.
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSecondsUpLoadFileParam(view, {}, false, params, url,
        0, 0, timeOutSeconds, std::move(success), std::move(failed), Json { { "isOnlyFile", isOnlyFile } });
}

void TLBaseDataRequest::reqUpLoadFileVirtualWithView(const Ref<UIView>& view, long long type, const Json& params,
    const std::string& url, double timeOutSeconds, RequestBlock success, RequestBlock failed, bool isOnlyFile)
{
    reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSecondsUpLoadFileParam(view, {}, false, params, url,
        1, type, timeOutSeconds, std::move(success), std::move(failed), Json { { "isOnlyFile", isOnlyFile } });
}

void TLBaseDataRequest::reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
    const std::string& loadingMsg, bool isHTTPS, const Json& params, const std::string& url, long long mode,
    long long type, double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    startDirect(Start::Asynchronous, view, loadingMsg, isHTTPS, params, url, mode, type, timeOutSeconds,
        std::move(success), std::move(failed), nullptr);
}

void TLBaseDataRequest::reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSecondsUpLoadFileParam(
    const Ref<UIView>& view, const std::string& loadingMsg, bool isHTTPS, const Json& params, const std::string& url,
    long long mode, long long type, double timeOutSeconds, RequestBlock success, RequestBlock failed,
    const Json& upLoadFileParam)
{
    startDirect(Start::Asynchronous, view, loadingMsg, isHTTPS, params, url, mode, type, timeOutSeconds,
        std::move(success), std::move(failed), upLoadFileParam);
}

void TLBaseDataRequest::reqSyncWithView(
    const Ref<UIView>& view, const Json& params, const std::string& url, RequestBlock success, RequestBlock failed)
{
    reqSyncWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, params, url, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqSyncWithViewParamsUrlIsHTTPS(const Ref<UIView>& view, const Json& params,
    const std::string& url, bool isHTTPS, RequestBlock success, RequestBlock failed)
{
    reqSyncWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view, {}, params, url, 0, 0, 0, std::move(success), std::move(failed));
}

void TLBaseDataRequest::reqSyncWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(const Ref<UIView>& view,
    const std::string& loadingMsg, const Json& params, const std::string& url, long long mode, long long type,
    double timeOutSeconds, RequestBlock success, RequestBlock failed)
{
    // The last argument, a null description, marks the send as no upload.
    startDirect(Start::Synchronous, view, loadingMsg, false, params, url, mode, type, timeOutSeconds,
        std::move(success), std::move(failed), nullptr);
}

std::optional<Json> TLBaseDataRequest::reqSyncWithParams(const std::string& params, const std::string& URL)
{
    return doSyncWithParams(params, URL);
}

void TLBaseDataRequest::startDirect(Start start, const Ref<UIView>& view, const std::string& loadingMsg, bool isHTTPS,
    const Json& params, const std::string& url, long long mode, long long type, double timeOutSeconds,
    RequestBlock success, RequestBlock failed, const Json& upLoadFileParam)
{
    resetReply();
    std::string sendURL = url.empty() ? getStrRequestURL() : url;
    // Nothing is started or reported, and the callbacks of the previous start stay in force.
    if (sendURL.empty())
        return;
    strRequestURL_ = sendURL;
    // Only null asks the hook. An empty object counts as given and is sent as it is.
    Json sendParams = params.is_null() ? getDicParam() : params;
    viewIndicator = view;
    strLoadingMsg = loadingMsg;
    keepCallbacks(std::move(success), std::move(failed));
    // A time-out of 25 stays 25; 0 or -1 becomes 10.
    double seconds = timeOutSeconds > 0 ? timeOutSeconds : baseRequestDefaultTimeOutSeconds;

    // The transport runs later on another thread, while the caller may already be preparing the next send on
    // this object: everything it needs is taken now. The URL goes in before the type, so that it stays as given.
    auto send = newRecord(std::move(sendParams), mode, upLoadFileParam, isHTTPS, seconds);
    send->setStrRequestURL(sendURL);
    send->enumTypeReq = type;

    // Comes before either kind of send, because a synchronous one may be over by the time its call
    // returns and the start must precede its endRequestNotification.
    startRequestNotification();
    if (start == Start::Synchronous) {
        // Runs on the caller's thread and blocks it for as long as the override takes.
        doSyncReqWithReqMode(mode, type, isHTTPS, seconds, upLoadFileParam, send);
        return;
    }
    auto protectedSelf = self<TLBaseDataRequest>();
    // The record moves to the send, so that it is let go there once the transfer is on its way rather than by
    // this thread, which the send's reply comes back to.
    auto cancels = _cancels.load(std::memory_order_relaxed);
    DispatchQueue::global()->async(
        [protectedSelf, mode, type, isHTTPS, seconds, upLoadFileParam, send = std::move(send), cancels] {
            // Compares the count taken at the start with the present one. Example: asked for at 4,
            // then one cancel makes it 5, so the send is dropped with no hook, callback or ended
            // block. A cancel after this test is not noticed here. Relaxed order is enough, as no
            // other data is handed over through the counter.
            if (protectedSelf->_cancels.load(std::memory_order_relaxed) != cancels)
                return;
            protectedSelf->doReqWithReqMode(mode, type, isHTTPS, seconds, upLoadFileParam, send);
        });
}

// Reporting.

RequestFailure TLBaseDataRequest::failure() const
{
    // Reports write the failure on a global queue while the main thread may read it, so readers
    // get a copy made under the lock and not a reference.
    std::lock_guard lock(_failureMutex);
    return _failure;
}

void TLBaseDataRequest::setFailure(RequestFailure failure)
{
    std::lock_guard lock(_failureMutex);
    _failure = std::move(failure);
}

void TLBaseDataRequest::notifyRequestDidSuccess(std::optional<Json> reply, long long tag, bool isIgnoreIsSuccess)
{
    auto protectedSelf = self<TLBaseDataRequest>();
    // The lambda is mutable so that the reply can be moved on into getIsSuccess; in a const lambda
    // the move would turn into a copy.
    onMainQueue([protectedSelf, reply = std::move(reply), tag, isIgnoreIsSuccess]() mutable {
        // The reply about to be kept is this send's: a reset still waiting for a running report is done.
        protectedSelf->_resetAfterReport = false;
        // Cleared before the check, which may set a new reason. The other way round would wipe out
        // that reason before the failure callbacks read it.
        protectedSelf->setFailure({});
        auto answer = protectedSelf->getIsSuccess(std::move(reply), isIgnoreIsSuccess);
        bool isExpired = answer == TLRequestCheckResult::SessionExpired;
        // This only queues work. The main queue is busy with this block, so the callbacks come
        // after endRequestNotification below, although the hooks may already be running.
        if (!isExpired)
            protectedSelf->reportOutcome(answer == TLRequestCheckResult::Success, tag);
        // An expired session runs no hook and no callback, but the indicator still goes and the send has ended.
        protectedSelf->endRequestNotification();
        // On the other outcomes reportOutcome calls reportEnded after the callbacks; calling it
        // here for those too would run the ended blocks twice for one send.
        if (isExpired)
            protectedSelf->reportEnded();
    });
}

void TLBaseDataRequest::notifyRequestDidFailed(long long tag, RequestFailure failure)
{
    auto protectedSelf = self<TLBaseDataRequest>();
    DispatchQueue::global()->async([protectedSelf, tag, failure = std::move(failure)] {
        protectedSelf->setFailure(failure);
        // The check runs with no reply and its answer is dropped: this path reports a failure
        // whatever it says.
        protectedSelf->getIsSuccess(std::nullopt, false);
        // Both forms of the hook run, the untagged one first, so a subclass that overrides both
        // handles each failure twice.
        protectedSelf->handleReqFailResult();
        protectedSelf->handleReqFailResult(tag);
        onMainQueue([protectedSelf, tag] {
            RequestFailure::Reporting reporting(protectedSelf->failure());
            Reporting running(*protectedSelf);
            const auto& callbacks = running.callbacks();
            if (callbacks.failed)
                callbacks.failed(*protectedSelf);
            if (callbacks.failedNew)
                callbacks.failedNew(*protectedSelf, tag);
            // Here the indicator ends after the callbacks, whereas a reply that reached the check
            // ends it before them.
            protectedSelf->endRequestNotification();
            protectedSelf->reportEnded();
        });
    });
}

void TLBaseDataRequest::reportOutcome(bool isSuccess, long long tag)
{
    auto protectedSelf = self<TLBaseDataRequest>();
    // Two hops: the hooks run off the main thread, and the main block is queued only once they
    // have returned, so the callbacks find whatever the hooks have built.
    DispatchQueue::global()->async([protectedSelf, isSuccess, tag] {
        if (isSuccess) {
            protectedSelf->handleReqSuccResult();
            protectedSelf->handleReqSuccResult(tag);
        } else {
            protectedSelf->handleReqFailResult();
            protectedSelf->handleReqFailResult(tag);
        }
        onMainQueue([protectedSelf, isSuccess, tag] {
            auto& request = *protectedSelf;
            Reporting running(request);
            const auto& callbacks = running.callbacks();
            if (isSuccess) {
                if (callbacks.finish)
                    callbacks.finish(request);
                if (callbacks.finishNew)
                    callbacks.finishNew(request, tag);
            } else {
                RequestFailure::Reporting reporting(request.failure());
                if (callbacks.failed)
                    callbacks.failed(request);
                if (callbacks.failedNew)
                    callbacks.failedNew(request, tag);
            }
            // Still inside the scope of `running`, so the depth stays above 0 and the ended blocks
            // see the same reply as the callbacks, even if a callback has started a new send.
            request.reportEnded();
        });
    });
}

void TLBaseDataRequest::releaseWhenEnded(const TLBTapGuard& guard) { addBlockRequestEnded(guard.releaser()); }

// holdAfresh runs now, before the send; only the block it returns waits for the end.
void TLBaseDataRequest::holdUntilEnded(TLBTapGuard& guard) { addBlockRequestEnded(guard.holdAfresh()); }

void TLBaseDataRequest::reportEnded()
{
    // A block may drop the last outside reference to this request, and the loop must outlive that.
    auto protectedSelf = self<TLBaseDataRequest>();
    Reporting running(*this);
    // A copy: a block may start the next send, which may add blocks.
    auto blocks = _blocksRequestEnded;
    // A block added during the loop goes into the member and not into this copy, so it first runs
    // at the next end. Empty blocks are skipped because calling an empty std::function throws.
    for (const auto& block : blocks)
        if (block)
            block();
}
