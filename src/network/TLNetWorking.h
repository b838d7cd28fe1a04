#pragma once

#include "src/network/TLNetWorkBase.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HTTPRequestOperation;
class TLBTapGuard;
class MultipartFormData;
class UIView;

// What a send of the block-based stack does with its parameters.
enum class TLNetMethod : unsigned long long {
    PostWithBody = 0, // Form fields "body" (the pretty-printed parameters) and "sn".
    Get = 1, // The parameters (and "sn") in the query.
    PostWithoutBody = 2, // The parameters as they are, unsigned.
    GetWithBody = 3, // "body" and "sn" in the query.
};

// The file an upload sends: a path, bytes, a file URL or a stream of a given length.
struct TLNetWorkingUploadFile {
    enum class Kind { Path, Data, FileURL, Stream };

    static TLNetWorkingUploadFile path(std::string path) { return { Kind::Path, std::move(path), nullptr }; }
    static TLNetWorkingUploadFile data(std::string bytes) { return { Kind::Data, std::move(bytes), nullptr }; }
    static TLNetWorkingUploadFile fileURL(std::string url) { return { Kind::FileURL, std::move(url), nullptr }; }
    static TLNetWorkingUploadFile stream(std::shared_ptr<std::istream> stream)
    {
        return { Kind::Stream, {}, std::move(stream) };
    }

    Kind kind;
    std::string text; // The path, the bytes or the URL.
    std::shared_ptr<std::istream> input;
};

// The request object of the block-based stack. Send a URL and parameters with a success and a failure callback,
// or subclass it and supply the URL and parameters in the hooks below. It owns a TLNetWorkBase, copies its
// flags into each operation, runs the reply check when a send completes, keeps the last reply in
// responseObject and then calls the pre-handles and the callbacks. Main thread.
class TLNetWorking : public NSObject {
    TULO_OBJECT(TLNetWorking, NSObject)
public:
    // Instance sends: (request object, operation); the reply is in responseObject.
    using Callback = std::function<void(const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>& operation)>;
    // Class-level sends: (operation, reply object).
    using OperationCallback = std::function<void(const Ref<HTTPRequestOperation>& operation, const Json& reply)>;
    // Synchronous sends: (request object, reply object or null).
    using SyncCallback = std::function<void(const Ref<TLNetWorking>& request, const Json& reply)>;
    using ConstructingBody = TLNetWorkBase::ConstructingBody;

    TLNetWorking();

    // The optional hooks. The URL and parameter hooks answer nothing when a class does not supply them; a URL
    // answer that is not a text counts as the empty text.
    virtual std::optional<Json> netWorkURL() { return std::nullopt; }
    virtual std::optional<Json> netWorkParameters() { return std::nullopt; }
    // After a reply passed the check, before the success callback.
    virtual void netWorkSuccessPreHandle() { }
    // After a refused reply or a transport failure, before the failure callback.
    virtual void netWorkFailedPreHandle() { }

    // Virtual so that a subclass that defers its sends can cancel a deferred one too.
    virtual void cancelAllRequest() { netWorkBase->cancelAllRequest(); }
    size_t operationCount() const { return netWorkBase->operationCount(); }
    std::vector<Ref<HTTPRequestOperation>> operations() const { return netWorkBase->operations(); }

    // Answers this object, which its operation keeps alive until the send has completed. A method outside the
    // four sends nothing. Every instance send below comes here, so a subclass may defer a send by overriding it.
    virtual Ref<TLNetWorking> netWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed);
    Ref<TLNetWorking> netWorkWithURL(
        const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed);
    Ref<TLNetWorking> netWorkWithMethod(TLNetMethod method, const std::optional<std::string>& URL, const Json& params,
        Callback success, Callback failed);
    Ref<TLNetWorking> netWorkWithView(const Ref<UIView>& view, const std::optional<std::string>& URL,
        const Json& params, Callback success, Callback failed);
    Ref<TLNetWorking> netWorkWithMethod(TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, Callback success, Callback failed);

    // Uploads: one part named after the file name, "application/octet-stream". The caller keeps the object.
    Ref<TLNetWorking> netWorkUploadFileLengthDestUrlFileNameParameters(const TLNetWorkingUploadFile& file,
        long long length, const std::optional<std::string>& destUrl, const std::string& fileName,
        const Json& parameters, Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFile(const TLNetWorkingUploadFile& file, Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFileDestUrlParameters(const TLNetWorkingUploadFile& file,
        const std::optional<std::string>& destUrl, const Json& parameters, Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFileFileNameParameters(const TLNetWorkingUploadFile& file,
        const std::string& fileName, const Json& parameters, Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFileDestUrlFileNameParameters(const TLNetWorkingUploadFile& file,
        const std::optional<std::string>& destUrl, const std::string& fileName, const Json& parameters,
        Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFileTo(const std::optional<std::string>& URL, const Ref<UIView>& view,
        const Json& parameters, ConstructingBody constructingBody, Callback success, Callback failure);
    Ref<TLNetWorking> netWorkUploadFileTo(const std::optional<std::string>& URL, const Json& parameters,
        ConstructingBody constructingBody, Callback success, Callback failure);

    // Synchronous sends, waiting in place: answer the reply (whatever the check says) or null. A method outside
    // the four counts as a POST with body.
    Json netWorkSyncWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failed);
    Json netWorkSyncWithMethod(TLNetMethod method, const Ref<UIView>& view, const std::optional<std::string>& URL,
        const Json& params, SyncCallback success, SyncCallback failed);
    Json netWorkSyncWithView(const Ref<UIView>& view, const std::optional<std::string>& URL, const Json& params,
        SyncCallback success, SyncCallback failed);
    Json netWorkSyncWithURL(
        const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failed);
    Json netWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params);

    // The class-level sends: each makes a new request object with the default flags (its hooks are not
    // consulted) and answers it; the operation does not keep it. A reply is checked without the status-200
    // rule.
    static Ref<TLNetWorking> classNetWorkWithMode(TLNetMode mode, TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed);
    static Ref<TLNetWorking> classNetWorkWithURL(
        const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed);
    static Ref<TLNetWorking> classNetWorkWithMethod(TLNetMethod method, const std::optional<std::string>& URL,
        const Json& params, OperationCallback success, OperationCallback failed);
    static Ref<TLNetWorking> classNetWorkWithView(const Ref<UIView>& view, const std::optional<std::string>& URL,
        const Json& params, OperationCallback success, OperationCallback failed);
    static Ref<TLNetWorking> classNetWorkWithMethod(TLNetMethod method, const Ref<UIView>& view,
        const std::optional<std::string>& URL, const Json& params, OperationCallback success, OperationCallback failed);
    // A form POST with body, waiting in place, without the reply check.
    static Json classNetWorkSyncWithView(
        const Ref<UIView>& view, const std::optional<std::string>& URL, const Json& params);
    static Json classNetWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params);

    // Stored; the send operations take the mode as an argument.
    void setEnumNetMode(TLNetMode mode) { _enumNetMode = mode; }
    TLNetMode enumNetMode() const { return _enumNetMode; }

    // Hands the hooks' URL and parameters to the base when the class supplies them.
    void configeNetWorkFromOverload();
    // Copies this object's flags and session block onto the operation.
    void configOperaion(HTTPRequestOperation& operation) const;

    TLNetMethod enumNetMethod { TLNetMethod::PostWithBody };
    std::function<void()> sessionTimeoutBlock;
    // Adds a block that runs once each send has ended, whatever the end: after the success or the failure
    // callback, and alone for an expired session (or a reply that is not JSON), which runs neither. Blocks stay for
    // later sends and run in the order added. Guards that block a second tap are released here.
    void addBlockRequestEnded(std::function<void()> block) { _blocksRequestEnded.push_back(std::move(block)); }
    // The guard's hold taken last is released when a send of this object ends.
    void releaseWhenEnded(const TLBTapGuard& guard);
    // Takes the guard afresh for the send about to start and releases it when that send ends.
    void holdUntilEnded(TLBTapGuard& guard);
    bool isIgnore4Success { false };
    bool isShowToastView4NetWorkState { true };
    bool isIgnoreCommentReqSign { false };
    // The reply of the last send that ended (null before, and after a failure without a reply). It is the
    // operation's own reply, shared: a copy would cost about as much as its parse.
    const Json& responseObject() const;
    const Ref<TLNetWorkBase> netWorkBase;

private:
    void prepare(const Ref<UIView>& view);
    Ref<HTTPRequestOperation> sendPost(const std::optional<std::string>& URL, const Json& params, TLNetMode mode,
        bool withBody, Callback success, Callback failed);
    Ref<HTTPRequestOperation> sendGet(const std::optional<std::string>& URL, const Json& params, TLNetMode mode,
        bool withBody, Callback success, Callback failed);
    TLNetWorkBase::Success instanceSuccess(Callback success, Callback failed);
    TLNetWorkBase::Failure instanceFailure(Callback failed);
    static Ref<HTTPRequestOperation> classSend(const Ref<TLNetWorking>& request, bool isGet,
        const std::optional<std::string>& URL, const Json& params, TLNetMode mode, bool withBody,
        OperationCallback success, OperationCallback failed);

    void reportEnded();
    // Keeps the operation's reply when `reply` is it, else a copy of `reply`.
    void keepReply(const HTTPRequestOperation& operation, const Json& reply);

    TLNetMode _enumNetMode { TLNetMode::Form };
    std::shared_ptr<const Json> _responseObject;
    std::vector<std::function<void()>> _blocksRequestEnded;
};
