/*
 * Puts a request object over the transport: a send hands its URL and parameters to the object's
 * own TLNetWorkBase, and wrappers around the caller's callbacks check the answer and sort it into
 * success, failure or expired session. Instance sends first go through prepare, which asks
 * netWorkURL and netWorkParameters for fallbacks, and they keep the reply of a success or failure
 * for responseObject. Class-level sends make a fresh object, skip those hooks and pass the reply
 * straight to the callbacks. On the asynchronous roads the options for the check travel on the
 * operation, so configOperaion must run before a callback does.
 */
#include "src/network/TLNetWorking.h"

#include "src/foundation/TLBTapGuard.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLNetWork.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/net/MultipartFormData.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <istream>

TULO_REGISTER_CLASS(TLNetWorking)

namespace {

// The userInfo key under which netWorkWithMode ties a request object to its operation.
constexpr const char* ownerKey = "TLNetWorking.owner";
// One generic type for every uploaded part; the content is not examined to pick a closer one.
constexpr const char* uploadMIMEType = "application/octet-stream";
// Stands in where the upload call names no file; it becomes both the part's field name and its
// file name.
constexpr const char* defaultUploadFileName = "uploadFile";

// Reads the options from the operation, not from a request object, so instance and class-level
// sends can share it. The caller picks what is judged: the operation itself lets HTTP status 200
// count for a plain reply, the bare JSON does not.
TLRequestCheckResult checkOperation(const Ref<HTTPRequestOperation>& operation, const Value& result)
{
    return TLNetWorkBase::checkState4Result(result, TLNetWork::isIgnore4Success(*operation),
        TLNetWork::viewIndicator(*operation), TLNetWork::isShowToastView4NetWorkState(*operation),
        TLNetWork::sessionTimeoutBlock(*operation));
}

// Why a transfer gave no success: the network only when no server answered. A server that did (an error status, a
// body that is no JSON) is the store's trouble, told in its words when its body gives them.
RequestFailure failureOfTransfer(const HTTPRequestOperation& operation)
{
    const auto& error = operation.error();
    // A transfer that broke off or ran out of time got nothing whole, whatever head came before.
    if (error && (error->kind == ErrorKind::Transport || error->kind == ErrorKind::TimedOut))
        return RequestFailure::network();
    // Without a response the status starts at 0. A BadReply error then lifts it to 200, since
    // something did answer; a BadReply that came with status 500 stays 500. Other errors without a
    // response go on with 0.
    const auto& response = operation.response();
    int status = response ? response->statusCode : 0;
    if (status <= 0 && error && error->kind == ErrorKind::BadReply)
        status = 200;
    // An error status keeps no parsed reply: its body is read here for the store's words.
    return RequestFailure::ofFailedSend(status, JsonDescription::parse(operation.responseData()));
}

// A transport failure: the check of nothing shows the network toast when toasts are on; an answer that came shows its
// own failure.
RequestFailure checkFailedTransfer(const Ref<HTTPRequestOperation>& operation)
{
    // The failure is worked out before any toast, because its kind decides which road shows one:
    // an answered failure shows its own message here, while a network failure leaves the toast to
    // checkState4Result. Either way the same failure is returned for the caller to report.
    auto failure = failureOfTransfer(*operation);
    if (failure.kind != RequestFailure::Kind::Network) {
        if (TLNetWork::isShowToastView4NetWorkState(*operation))
            TLNetWorkBase::showToastInView(TLNetWork::viewIndicator(*operation), failure.message());
        return failure;
    }
    // The verdict is dropped: the call is made for its toast, and the failure is already known.
    // Passing false keeps an ignore-success option on the operation from having a say here.
    TLNetWorkBase::checkState4Result(Value(), false, TLNetWork::viewIndicator(*operation),
        TLNetWork::isShowToastView4NetWorkState(*operation), TLNetWork::sessionTimeoutBlock(*operation));
    return failure;
}

}

// Each request object has a transport of its own, so the fallback URL, the parameters and the
// indicator view set for one request never reach another.
TLNetWorking::TLNetWorking()
    : netWorkBase(std::make_shared<TLNetWorkBase>())
{
}

// Answers a shared null value while no reply is kept, so callers need no pointer check. The
// reference points into the kept reply: it must not be held past the next send's outcome, which
// replaces _responseObject.
const Json& TLNetWorking::responseObject() const
{
    static const Json none;
    return _responseObject ? *_responseObject : none;
}

void TLNetWorking::keepReply(const HTTPRequestOperation& operation, const Json& reply)
{
    // Compares addresses, not contents. When the callback was given the very object the operation
    // owns, its shared pointer is taken and a large reply is not copied; any other reply is
    // copied, because the reference may not outlive the callback.
    auto shared = operation.sharedResponseObject();
    _responseObject = shared && shared.get() == &reply ? std::move(shared) : std::make_shared<const Json>(reply);
}

// Must run before the transport is called, since the send reads the view, the signing flag and the
// fallbacks from netWorkBase. It runs again for each instance send, so changes made to the object
// between two sends take effect.
void TLNetWorking::prepare(const Ref<UIView>& view)
{
    netWorkBase->setViewIndicator(view);
    netWorkBase->isIgnoreCommentReqSign = isIgnoreCommentReqSign;
    configeNetWorkFromOverload();
}

// A hook that answers nothing leaves the transport's earlier value in place; it does not clear it.
// These values are only fallbacks: a URL or parameters passed to the send itself win over them.
void TLNetWorking::configeNetWorkFromOverload()
{
    if (auto parameters = netWorkParameters())
        netWorkBase->setOverloadParameters(std::move(*parameters));
    // An answer that is not a JSON string is stored as an empty string, not ignored, so it still
    // replaces an earlier fallback URL.
    if (auto URL = netWorkURL())
        netWorkBase->setRequestURL(URL->is_string() ? URL->get<std::string>() : std::string());
}

// Writes the object's check options on the operation, where checkOperation looks for them. It can
// only run once the transport has returned the operation, which is early enough because callbacks
// come later on the main queue.
void TLNetWorking::configOperaion(HTTPRequestOperation& operation) const
{
    TLNetWork::setIsIgnore4Success(operation, isIgnore4Success);
    TLNetWork::setIsShowToastView4NetWorkState(operation, isShowToastView4NetWorkState);
    TLNetWork::setSessionTimeoutBlock(operation, sessionTimeoutBlock);
}

// Instance sends.

Ref<TLNetWorking> TLNetWorking::netWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed)
{
    prepare(view);
    Ref<HTTPRequestOperation> operation;
    // The method splits into two independent choices, the HTTP verb and whether the parameters are
    // wrapped in "body". GetWithBody, for example, is a GET with withBody true, and
    // PostWithoutBody a POST with withBody false.
    switch (method) {
    case TLNetMethod::PostWithBody:
        operation = sendPost(URL, params, mode, true, std::move(success), std::move(failed));
        break;
    case TLNetMethod::Get:
        operation = sendGet(URL, params, mode, false, std::move(success), std::move(failed));
        break;
    case TLNetMethod::PostWithoutBody:
        operation = sendPost(URL, params, mode, false, std::move(success), std::move(failed));
        break;
    case TLNetMethod::GetWithBody:
        operation = sendGet(URL, params, mode, true, std::move(success), std::move(failed));
        break;
    }
    // The operation keeps the request object until it is released, so a caller need not keep it.
    if (operation)
        operation->userInfo[ownerKey] = Value(self<TLNetWorking>());
    return self<TLNetWorking>();
}

// The short forms below differ only in what they fix: form mode, and where not given, a POST with
// body and no view. All of them end in netWorkWithMode, so a change to the sending steps belongs
// there.
Ref<TLNetWorking> TLNetWorking::netWorkWithURL(
    const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed)
{
    return netWorkWithMode(
        TLNetMode::Form, TLNetMethod::PostWithBody, nullptr, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::netWorkWithMethod(
    TLNetMethod method, const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed)
{
    return netWorkWithMode(TLNetMode::Form, method, nullptr, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::netWorkWithView(const Ref<UIView>& view, const std::optional<std::string>& URL,
    const Json& params, Callback success, Callback failed)
{
    return netWorkWithMode(
        TLNetMode::Form, TLNetMethod::PostWithBody, view, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::netWorkWithMethod(TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed)
{
    return netWorkWithMode(TLNetMode::Form, method, view, URL, params, std::move(success), std::move(failed));
}

Ref<HTTPRequestOperation> TLNetWorking::sendPost(const std::optional<std::string>& URL, const Json& params,
    TLNetMode mode, bool withBody, Callback success, Callback failed)
{
    // The failure callback goes by copy into both wrappers, because a reply that arrives can still
    // be judged a failure. Moving it into one of them could leave the other empty, as C++ does not
    // fix the order in which the arguments are evaluated.
    auto operation = netWorkBase->POST(
        URL, params, mode, withBody, instanceSuccess(std::move(success), failed), instanceFailure(failed));
    configOperaion(*operation);
    return operation;
}

Ref<HTTPRequestOperation> TLNetWorking::sendGet(const std::optional<std::string>& URL, const Json& params,
    TLNetMode mode, bool withBody, Callback success, Callback failed)
{
    auto operation = netWorkBase->GET(
        URL, params, mode, withBody, instanceSuccess(std::move(success), failed), instanceFailure(failed));
    configOperaion(*operation);
    return operation;
}

// Wraps the callbacks for a transfer that brought a reply. The transport's success only means that
// JSON arrived; the check decides which of the two callbacks runs, so both are needed here.
TLNetWorkBase::Success TLNetWorking::instanceSuccess(Callback success, Callback failed)
{
    return [weakSelf = weakSelf<TLNetWorking>(), success = std::move(success), failed = std::move(failed)](
               const Ref<HTTPRequestOperation>& operation, const Json& reply) {
        // The weak reference avoids a cycle, as the operation may itself hold the request through
        // userInfo. Once locked, the object stays alive to the end of the block, even if a
        // callback drops the caller's last reference. If the object is already gone, nothing runs,
        // not even the end blocks.
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Hands over the operation, not the reply, so that a plain reply with HTTP status 200
        // passes as success. classSend judges the same reply more strictly.
        switch (checkOperation(operation, Value(operation))) {
        case TLRequestCheckResult::Success:
            // The reply is kept before the hook and the callback run, since both may read it
            // through responseObject.
            strongSelf->keepReply(*operation, reply);
            strongSelf->netWorkSuccessPreHandle();
            if (success)
                success(strongSelf, operation);
            break;
        case TLRequestCheckResult::Failure: {
            strongSelf->keepReply(*operation, reply);
            strongSelf->netWorkFailedPreHandle();
            // Built from the reply just kept, so keepReply has to come first. The object lives
            // until the closing brace of this case: it covers the failure callback and is gone
            // before reportEnded.
            RequestFailure::Reporting reporting(RequestFailure::ofReply(strongSelf->responseObject()));
            if (failed)
                failed(strongSelf, operation);
            break;
        }
        // Neither callback nor hook runs, and the previously kept reply stays. The check has
        // already called the session block, and the end is still reported below.
        case TLRequestCheckResult::SessionExpired:
            break;
        }
        strongSelf->reportEnded();
    };
}

// Wraps the failure callback for a transfer that gave no usable reply. The order matters: the
// toast and the failure kind come first, then the kept reply is replaced, then the hook, the
// callback and the end blocks run.
TLNetWorkBase::Failure TLNetWorking::instanceFailure(Callback failed)
{
    return [weakSelf = weakSelf<TLNetWorking>(), failed = std::move(failed)](
               const Ref<HTTPRequestOperation>& operation, const Error&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto failure = checkFailedTransfer(operation);
        // Takes whatever parsed reply the operation holds. When it holds none the pointer becomes
        // null and responseObject answers null, so a reply from an earlier send is not mistaken
        // for this one's.
        strongSelf->_responseObject = operation->sharedResponseObject();
        strongSelf->netWorkFailedPreHandle();
        RequestFailure::Reporting reporting(failure);
        if (failed)
            failed(strongSelf, operation);
        strongSelf->reportEnded();
    };
}

// Uploads.

Ref<TLNetWorking> TLNetWorking::netWorkUploadFileLengthDestUrlFileNameParameters(const TLNetWorkingUploadFile& file,
    long long length, const std::optional<std::string>& destUrl, const std::string& fileName, const Json& parameters,
    Callback success, Callback failure)
{
    // Captures copies, so the block does not depend on the caller's references still being valid
    // when the transport runs it. The file name is used twice in each part, as field name and as
    // file name. Only the Stream kind reads the length.
    auto body = [file, length, fileName](MultipartFormData& formData) {
        switch (file.kind) {
        case TLNetWorkingUploadFile::Kind::Path:
            // A file that cannot be read adds no part; the fields still go.
            if (auto data = FileIO::readFile(file.text))
                formData.appendPartWithFileData(*data, fileName, fileName, uploadMIMEType);
            return;
        case TLNetWorkingUploadFile::Kind::Data:
            // Here the text holds the bytes to send themselves; for Path and FileURL the same
            // field says where the file is.
            formData.appendPartWithFileData(file.text, fileName, fileName, uploadMIMEType);
            return;
        case TLNetWorkingUploadFile::Kind::FileURL:
            formData.appendPartWithFileURL(file.text, fileName, fileName, uploadMIMEType);
            return;
        case TLNetWorkingUploadFile::Kind::Stream:
            // A null stream adds no part, and the request still goes out with its fields.
            if (file.input)
                formData.appendPartWithInputStream(*file.input, length, fileName, fileName, uploadMIMEType);
            return;
        }
    };
    return netWorkUploadFileTo(destUrl, nullptr, parameters, body, std::move(success), std::move(failure));
}

Ref<TLNetWorking> TLNetWorking::netWorkUploadFile(
    const TLNetWorkingUploadFile& file, Callback success, Callback failure)
{
    // No URL and null parameters make the transport fall back to what netWorkURL and
    // netWorkParameters gave in prepare.
    return netWorkUploadFileLengthDestUrlFileNameParameters(
        file, 0, std::nullopt, defaultUploadFileName, Json(), std::move(success), std::move(failure));
}

Ref<TLNetWorking> TLNetWorking::netWorkUploadFileDestUrlParameters(const TLNetWorkingUploadFile& file,
    const std::optional<std::string>& destUrl, const Json& parameters, Callback success, Callback failure)
{
    return netWorkUploadFileLengthDestUrlFileNameParameters(
        file, 0, destUrl, defaultUploadFileName, parameters, std::move(success), std::move(failure));
}

Ref<TLNetWorking> TLNetWorking::netWorkUploadFileFileNameParameters(const TLNetWorkingUploadFile& file,
    const std::string& fileName, const Json& parameters, Callback success, Callback failure)
{
    return netWorkUploadFileLengthDestUrlFileNameParameters(
        file, 0, std::nullopt, fileName, parameters, std::move(success), std::move(failure));
}

Ref<TLNetWorking> TLNetWorking::netWorkUploadFileDestUrlFileNameParameters(const TLNetWorkingUploadFile& file,
    const std::optional<std::string>& destUrl, const std::string& fileName, const Json& parameters, Callback success,
    Callback failure)
{
    return netWorkUploadFileLengthDestUrlFileNameParameters(
        file, 0, destUrl, fileName, parameters, std::move(success), std::move(failure));
}

// The multipart road takes no mode or method: the transport sends these as a form-mode POST.
// Checks, hooks and end blocks are the same as for other instance sends, because the same two
// wrappers are used.
Ref<TLNetWorking> TLNetWorking::netWorkUploadFileTo(const std::optional<std::string>& URL, const Ref<UIView>& view,
    const Json& parameters, ConstructingBody constructingBody, Callback success, Callback failure)
{
    prepare(view);
    auto operation = netWorkBase->POST(URL, parameters, std::move(constructingBody),
        instanceSuccess(std::move(success), failure), instanceFailure(failure));
    configOperaion(*operation);
    return self<TLNetWorking>();
}

Ref<TLNetWorking> TLNetWorking::netWorkUploadFileTo(const std::optional<std::string>& URL, const Json& parameters,
    ConstructingBody constructingBody, Callback success, Callback failure)
{
    return netWorkUploadFileTo(
        URL, nullptr, parameters, std::move(constructingBody), std::move(success), std::move(failure));
}

// Synchronous sends.

Json TLNetWorking::netWorkSyncWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failed)
{
    prepare(view);
    // The starting values describe PostWithBody, so each case changes only what differs from it.
    // GetWithBody, for example, changes the verb to GET and leaves withBody true.
    std::string methodText = "POST";
    bool withBody = true;
    switch (method) {
    case TLNetMethod::PostWithBody:
        break;
    case TLNetMethod::Get:
        methodText = "GET";
        withBody = false;
        break;
    case TLNetMethod::PostWithoutBody:
        withBody = false;
        break;
    case TLNetMethod::GetWithBody:
        methodText = "GET";
        break;
    }

    // A strong reference is needed because the main run loop keeps turning during the wait, and
    // code run there may release the request.
    auto protectedSelf = self<TLNetWorking>();
    // Capturing the callbacks by reference is sound only because the transport waits in place: the
    // callbacks have run before this method returns and its parameters end. An asynchronous send
    // must capture them by value, as the wrappers above do.
    auto onSuccess = [protectedSelf, &success, &failed](const Json& reply) {
        // No operation reaches this callback, so the options are read from the object itself, at
        // the time the reply is checked. The bare JSON is judged, so HTTP status 200 does not
        // count in its favour.
        auto result = TLNetWorkBase::checkState4Result(Value(reply), protectedSelf->isIgnore4Success,
            protectedSelf->netWorkBase->viewIndicator(), protectedSelf->isShowToastView4NetWorkState,
            protectedSelf->sessionTimeoutBlock);
        // Leaves before the kept reply is touched: after an expired session responseObject still
        // answers the earlier one, and only the end blocks run.
        if (result == TLRequestCheckResult::SessionExpired) {
            protectedSelf->reportEnded();
            return;
        }
        protectedSelf->_responseObject = std::make_shared<const Json>(reply);
        if (result == TLRequestCheckResult::Success) {
            protectedSelf->netWorkSuccessPreHandle();
            if (success)
                success(protectedSelf, reply);
        } else {
            protectedSelf->netWorkFailedPreHandle();
            if (failed)
                failed(protectedSelf, reply);
        }
        protectedSelf->reportEnded();
    };
    // Reached when no JSON reply could be had. Checking an empty value shows the network toast if
    // toasts are on; then the old reply is dropped before the hook runs, so the hook and the
    // callback both see null.
    auto onFailure = [protectedSelf, &failed](const Json&) {
        TLNetWorkBase::checkState4Result(Value(), false, protectedSelf->netWorkBase->viewIndicator(),
            protectedSelf->isShowToastView4NetWorkState, protectedSelf->sessionTimeoutBlock);
        protectedSelf->_responseObject.reset();
        protectedSelf->netWorkFailedPreHandle();
        if (failed)
            failed(protectedSelf, Json());
        protectedSelf->reportEnded();
    };
    // The returned JSON is the reply as it came, even when the check above judged it a failure or
    // an expired session. A value other than null is therefore no sign of success; the callbacks
    // carry the verdict.
    return netWorkBase->netWorkSyncWithMethod(methodText, URL, mode, withBody, params, onSuccess, onFailure);
}

Json TLNetWorking::netWorkSyncWithMethod(TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failed)
{
    return netWorkSyncWithMode(TLNetMode::Form, method, view, URL, params, std::move(success), std::move(failed));
}

Json TLNetWorking::netWorkSyncWithView(const Ref<UIView>& view, const std::optional<std::string>& URL,
    const Json& params, SyncCallback success, SyncCallback failed)
{
    return netWorkSyncWithMode(
        TLNetMode::Form, TLNetMethod::PostWithBody, view, URL, params, std::move(success), std::move(failed));
}

Json TLNetWorking::netWorkSyncWithURL(
    const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failed)
{
    return netWorkSyncWithView(nullptr, URL, params, std::move(success), std::move(failed));
}

Json TLNetWorking::netWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params)
{
    // The null callbacks become empty functions, which the blocks test before calling. The check,
    // the hooks and the end blocks still run.
    return netWorkSyncWithURL(URL, params, nullptr, nullptr);
}

// Class-level sends.

Ref<TLNetWorking> TLNetWorking::classNetWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed)
{
    // The new object does not go through prepare, so the URL and parameter hooks are not asked and
    // the signing flag keeps its default. Its options are written on the operation before the
    // object is returned, so the caller cannot set them in time for this send.
    auto request = std::make_shared<TLNetWorking>();
    request->netWorkBase->setViewIndicator(view);
    switch (method) {
    case TLNetMethod::PostWithBody:
        classSend(request, false, URL, params, mode, true, std::move(success), std::move(failed));
        break;
    case TLNetMethod::Get:
        classSend(request, true, URL, params, mode, false, std::move(success), std::move(failed));
        break;
    case TLNetMethod::PostWithoutBody:
        classSend(request, false, URL, params, mode, false, std::move(success), std::move(failed));
        break;
    case TLNetMethod::GetWithBody:
        classSend(request, true, URL, params, mode, true, std::move(success), std::move(failed));
        break;
    }
    return request;
}

Ref<TLNetWorking> TLNetWorking::classNetWorkWithURL(
    const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed)
{
    return classNetWorkWithMode(
        TLNetMode::Form, TLNetMethod::PostWithBody, nullptr, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::classNetWorkWithMethod(TLNetMethod method, const std::optional<std::string>& URL,
    const Json& params, OperationCallback success, OperationCallback failed)
{
    return classNetWorkWithMode(TLNetMode::Form, method, nullptr, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::classNetWorkWithView(const Ref<UIView>& view, const std::optional<std::string>& URL,
    const Json& params, OperationCallback success, OperationCallback failed)
{
    return classNetWorkWithMode(
        TLNetMode::Form, TLNetMethod::PostWithBody, view, URL, params, std::move(success), std::move(failed));
}

Ref<TLNetWorking> TLNetWorking::classNetWorkWithMethod(TLNetMethod method, const Ref<UIView>& view,
    const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed)
{
    return classNetWorkWithMode(TLNetMode::Form, method, view, URL, params, std::move(success), std::move(failed));
}

// Sends for a class-level call. The caller's callbacks get the operation and the reply directly;
// nothing is kept in the request object and its success and failure hooks do not run.
Ref<HTTPRequestOperation> TLNetWorking::classSend(const Ref<TLNetWorking>& request, bool isGet,
    const std::optional<std::string>& URL, const Json& params, TLNetMode mode, bool withBody, OperationCallback success,
    OperationCallback failed)
{
    // The operation does not keep the object: its end block runs while the caller still holds it.
    WeakRef<TLNetWorking> weakRequest = request;
    // If the caller has let go of the request, only the end report is lost. The success and
    // failure callbacks are held by value in the blocks below and run regardless.
    auto ended = [weakRequest] {
        if (auto strongRequest = weakRequest.lock())
            strongRequest->reportEnded();
    };
    auto onSuccess = [success, failed, ended](const Ref<HTTPRequestOperation>& operation, const Json& reply) {
        // The reply alone, not the operation: a 200 reply without a verdict counts as a failure here.
        switch (checkOperation(operation, Value(reply))) {
        case TLRequestCheckResult::Success:
            if (success)
                success(operation, reply);
            break;
        case TLRequestCheckResult::Failure:
            if (failed)
                failed(operation, reply);
            break;
        // Neither callback runs for an expired session, so a caller that must tidy up in each case
        // should use an end block.
        case TLRequestCheckResult::SessionExpired:
            break;
        }
        ended();
    };
    auto onFailure = [failed, ended](const Ref<HTTPRequestOperation>& operation, const Error&) {
        // Called for its toast; the failure it returns is not used on this road.
        checkFailedTransfer(operation);
        if (failed)
            failed(operation, operation->responseObject());
        ended();
    };
    auto& base = *request->netWorkBase;
    auto operation = isGet ? base.GET(URL, params, mode, withBody, onSuccess, onFailure)
                           : base.POST(URL, params, mode, withBody, onSuccess, onFailure);
    request->configOperaion(*operation);
    return operation;
}

Json TLNetWorking::classNetWorkSyncWithView(
    const Ref<UIView>& view, const std::optional<std::string>& URL, const Json& params)
{
    // No reply check is made here: the caller gets the reply as it came, or null after a failed
    // send, and must judge the verdict and an expired session itself. The local reference keeps
    // the object alive during the wait.
    auto request = std::make_shared<TLNetWorking>();
    request->netWorkBase->setViewIndicator(view);
    return request->netWorkBase->netWorkSyncWithURL(URL, params);
}

Json TLNetWorking::classNetWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params)
{
    return classNetWorkSyncWithView(nullptr, URL, params);
}

// The block goes on the list that reportEnded runs, so this has to be called before the request
// ends; with an asynchronous send, right after it starts is early enough.
void TLNetWorking::releaseWhenEnded(const TLBTapGuard& guard) { addBlockRequestEnded(guard.releaser()); }

void TLNetWorking::holdUntilEnded(TLBTapGuard& guard) { addBlockRequestEnded(guard.holdAfresh()); }

// Runs the end blocks after the outcome has been handled, whichever it was. The list is not
// emptied, so an object used for two sends runs the same blocks twice, once for each end.
void TLNetWorking::reportEnded()
{
    // A block may drop the last outside reference to this request; holding one here keeps the
    // object alive until the loop is done.
    auto protectedSelf = self<TLNetWorking>();
    // A copy: a block may start the next send, which may add blocks.
    auto blocks = _blocksRequestEnded;
    // Works on the copy, so a block added during the loop waits for the next end. Empty blocks are
    // skipped, as calling an empty std::function throws.
    for (const auto& block : blocks)
        if (block)
            block();
}
