#pragma once

#include "src/network/TLNetWorking.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class HTTPRequestOperation;
class UIView;

// A chainable description of one block-based request: each step stores its value and answers the builder,
// and the chain ends in request or syncRequest. A builder may wait for another: started through requset, it
// is sent after its parent succeeded, failed, or either (optionDependType). Main thread.
class TLNetRequestModel : public NSObject {
    TULO_OBJECT(TLNetRequestModel, NSObject)
public:
    // (request object, operation); the operation is nothing on the synchronous road.
    using Callback = TLNetWorking::Callback;

    static constexpr unsigned long long dependOnSuccess = 1;
    static constexpr unsigned long long dependOnFailure = 2;

    static Ref<TLNetRequestModel> defaultModel();
    // Starts each builder that has no parent and attaches each one that has to its parent, in one pass.
    static void requset(const std::vector<Ref<TLNetRequestModel>>& models);

    // The dependent is started again each time this request completes as it asks.
    void addDependencyRequest(const Ref<TLNetRequestModel>& model);
    // Sends asynchronously; the builder lives until its callbacks have run.
    void request();
    // Sends a form POST with body whatever the method and mode say, waiting in place; the dependents then
    // start asynchronously.
    void syncRequest();

    Ref<TLNetRequestModel> method(TLNetMethod value);
    Ref<TLNetRequestModel> mode(TLNetMode value);
    Ref<TLNetRequestModel> url(const std::optional<std::string>& value);
    Ref<TLNetRequestModel> params(const Json& value);
    Ref<TLNetRequestModel> Indicator(const Ref<UIView>& value);
    Ref<TLNetRequestModel> success(Callback value);
    Ref<TLNetRequestModel> failed(Callback value);
    Ref<TLNetRequestModel> sessionTimeout(std::function<void()> value);
    // Runs once the send has ended, however it ended (an expired session too): where a guard is released.
    Ref<TLNetRequestModel> ended(std::function<void()> value);
    Ref<TLNetRequestModel> ignore4Success(bool value);
    Ref<TLNetRequestModel> showToast(bool value);
    Ref<TLNetRequestModel> ignoreReqSign(bool value);
    // Only records the parent (held weakly); the link takes effect through requset.
    Ref<TLNetRequestModel> depend(const Ref<TLNetRequestModel>& value);
    Ref<TLNetRequestModel> optionDepend(unsigned long long value);

    TLNetMethod enumNetMethod { TLNetMethod::PostWithBody };
    TLNetMode enumNetMode { TLNetMode::Form };
    std::optional<std::string> strUrl;
    Json dictParams;
    WeakRef<UIView> viewIndicator;
    Callback blkSuccess;
    Callback blkFailed;
    std::function<void()> sessionTimeoutBlock;
    std::function<void()> endedBlock;
    bool isIgnore4Success { false };
    bool isShowToastView4NetWorkState { true };
    bool isIgnoreCommentReqSign { false };
    WeakRef<TLNetRequestModel> dependModel;
    unsigned long long optionDependType { dependOnSuccess };
    std::vector<Ref<TLNetRequestModel>> maryDependencyRequest;

private:
    Ref<TLNetWorking> makeRequest() const;
    void startDependents(unsigned long long outcome);
};
