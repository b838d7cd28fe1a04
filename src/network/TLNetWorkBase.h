#pragma once

#include "src/network/RequestFailure.h"
#include "src/network/TLRequestCheckResult.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class HTTPOperationManager;
class HTTPRequestOperation;
class HTTPRequestSerializer;
class JSONRequestSerializer;
class MultipartFormData;
class UIView;
class Value;

// How a send of the block-based stack writes its parameters.
enum class TLNetMode : long long {
    Form = 0, // URL-encoded form body, query for GET.
    JSON = 1, // JSON body, query for GET; never signed.
};

// The transport of the block-based stack. It puts the mobile-API envelope on every send (device, time-stamp and
// user-agent headers, the session cookies that may go to the URL, the signature "sn"), shapes the parameters
// into the form fields "body" and "sn" or sends them as they are, and shows the loading indicator while a
// send runs. Sends start on the main thread; their callbacks run on the main queue.
class TLNetWorkBase : public NSObject {
    TULO_OBJECT(TLNetWorkBase, NSObject)
public:
    using Success = std::function<void(const Ref<HTTPRequestOperation>& operation, const Json& responseObject)>;
    using Failure = std::function<void(const Ref<HTTPRequestOperation>& operation, const Error& error)>;
    using SyncCallback = std::function<void(const Json& responseObject)>;
    using ConstructingBody = std::function<void(MultipartFormData& formData)>;

    static constexpr double timeoutSeconds = 15;
    static constexpr const char* jsonContentType = "application/json; charset=utf-8; xxoo";
    static constexpr const char* networkFailureMessage = RequestFailure::networkMessage;
    static constexpr double toastSeconds = 1.5;

    // The manager with its own queue, a form serializer of 15 seconds and the JSON reply reader.
    TLNetWorkBase();

    void cancelAllRequest();
    size_t operationCount() const;
    std::vector<Ref<HTTPRequestOperation>> operations() const;

    // A URL or parameters of nothing fall back to strURL and dictParams. The operation is answered at once;
    // exactly one callback runs later, after the indicator has been taken down.
    Ref<HTTPRequestOperation> GET(const std::optional<std::string>& URL, const Json& parameters, TLNetMode mode,
        bool withBody, Success success, Failure failure);
    Ref<HTTPRequestOperation> POST(const std::optional<std::string>& URL, const Json& parameters, TLNetMode mode,
        bool withBody, Success success, Failure failure);
    // A multipart POST in form mode: the fields "body" (and "sn" in the URL when signing), then what the block
    // appends.
    Ref<HTTPRequestOperation> POST(const std::optional<std::string>& URL, const Json& parameters,
        ConstructingBody constructingBody, Success success, Failure failure);

    // Sends one request and waits for it in place (the main run loop keeps turning), 15 seconds at most. The
    // method is "POST" or "GET". Answers the JSON reply, or null after the failure callback (with null): a
    // transport failure, a reply that is not JSON, or an empty reply.
    Json netWorkSyncWithMethod(const std::string& method, const std::optional<std::string>& URL, TLNetMode mode,
        bool withBody, const Json& params, SyncCallback success, SyncCallback failure);
    // A form POST with body.
    Json netWorkSyncWithURL(
        const std::optional<std::string>& URL, const Json& params, SyncCallback success, SyncCallback failure);
    Json netWorkSyncWithURL(const std::optional<std::string>& URL, const Json& params);

    // Writes the envelope headers for a send to the URL in that mode, on the serializer that mode uses.
    void addHTTPHeaders(TLNetMode mode, const std::string& URL);
    // Makes the JSON serializer afresh with every header field of the form serializer.
    void jsonRequestSerialization();
    // A hook for a subclass that must prepare the manager for HTTPS (its own trust or client identity); empty
    // here, and the stack itself never needs it: every TLS peer is verified anyway.
    virtual void isHttpsRequest(HTTPOperationManager& manager) { }
    // { TSP, PATH, SCN } of the signature: the "tsp" just written and the session cookie as the signature
    // takes it.
    std::array<std::string, 3> signCode4JSP(const std::string& path) const;
    // Stores the "sn" of a POST with body in mdictParams2Send; a URL without "/" gets none.
    void addSignCodeWithURL(const std::string& URL, const Json& parameters);
    // The multipart URL with "sn" and the signature appended to its query; a URL without "/" unchanged.
    std::string addSignCode4URL(const std::string& URL, const Json& parameters);
    // With body: stores "sn" in mdictParams2Send and answers nothing. Without: the parameters with "sn" added.
    std::optional<Json> addSignCode4Get(const std::string& URL, bool withBody, const Json& parameters);
    // With body: "body" becomes the pretty-printed parameters. Without: the parameters replace everything.
    void parseParameters(bool withBody, const Json& params);
    // Percent-escapes everything but letters, digits, "-", "." and "_".
    static std::string encodeURL(const std::string& text);

    void setRequestURL(const std::optional<std::string>& URL) { strURL = URL; }
    void setOverloadParameters(Json parameters) { dictParams = std::move(parameters); }
    void setViewIndicator(const Ref<UIView>& view);
    Ref<UIView> viewIndicator() const { return _viewIndicator.lock(); }

    // The reply side, shared by both send roads. Main thread.
    // Shows the loading indicator over the view (when there is one) and the status-bar activity indicator.
    static void showIndicatorInView(const Ref<UIView>& view);
    static void hiddenIndicatorInView(const Ref<UIView>& view);
    // The reply check. `result` is a JSON reply, a request operation (whose reply is read and whose HTTP status
    // 200 counts a plain reply as success) or nothing. Failures show a toast on the view when asked.
    static TLRequestCheckResult checkState4Result(const Value& result, bool ignore4Success, const Ref<UIView>& view,
        bool isShowToastView4NetWorkState, const std::function<void()>& sessionTimeoutBlock);
    // True for a reply whose "isSessionExpired" is "Y": the user is logged out, the app is told, then the block
    // runs.
    static bool isSessionExpired(const Json& reply, const std::function<void()>& sessionTimeoutBlock);
    // Later, on the main queue, while the view lives: a toast of 1.5 seconds on it. Nothing without a view.
    static void showToastInView(const Ref<UIView>& view, const std::string& message);

    bool isIgnoreCommentReqSign { false };
    const Ref<HTTPOperationManager> httpMrg;
    std::optional<std::string> strURL;
    Json dictParams;
    Json mdictParams2Send;

private:
    enum class Method { GET, POST };
    Ref<HTTPRequestOperation> send(Method method, const std::optional<std::string>& URL, const Json& parameters,
        TLNetMode mode, bool withBody, Success success, Failure failure);
    // Steps after an operation has been made: its indicator view, then the indicator.
    Ref<HTTPRequestOperation> track(Ref<HTTPRequestOperation> operation);
    Success hidingSuccess(Success success) const;
    Failure hidingFailure(Failure failure) const;
    Ref<HTTPRequestSerializer> serializerFor(TLNetMode mode) const;

    WeakRef<UIView> _viewIndicator;
    Ref<JSONRequestSerializer> _jsonSerializer;
};
