/*
 * Collects the settings of a request step by step and turns them into a fresh TLNetWorking for
 * each send. Both ways of sending wrap the caller's callbacks: the caller's own block runs first,
 * then the dependents whose option matches the outcome are started. A dependent goes through the
 * same path, so chains of several levels need nothing extra.
 */
#include "src/network/TLNetRequestModel.h"

#include "platform/core/Registration.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLNetRequestModel)

Ref<TLNetRequestModel> TLNetRequestModel::defaultModel() { return std::make_shared<TLNetRequestModel>(); }

// A parent listed first is sent before its dependents are attached, which works as long as its
// callbacks run after this pass. A parent that is not in the list is not started here; its
// dependents only wait on it.
void TLNetRequestModel::requset(const std::vector<Ref<TLNetRequestModel>>& models)
{
    for (const auto& model : models) {
        if (!model)
            continue;
        // The parent is held weakly: if it is already gone, the model counts as one without a
        // parent and is sent at once.
        if (auto parent = model->dependModel.lock())
            parent->addDependencyRequest(model);
        else
            model->request();
    }
}

// The parent holds its dependents strongly while they point back weakly, so the pair forms no
// cycle. Duplicates are kept: a model attached twice is sent twice.
void TLNetRequestModel::addDependencyRequest(const Ref<TLNetRequestModel>& model)
{
    if (model)
        maryDependencyRequest.push_back(model);
}

// Each send gets its own request object, so one builder can be sent again, as a dependent is when
// its parent completes repeatedly. The blocks and flags are copied here; setting them later does
// not reach a send under way.
Ref<TLNetWorking> TLNetRequestModel::makeRequest() const
{
    auto request = std::make_shared<TLNetWorking>();
    request->isShowToastView4NetWorkState = isShowToastView4NetWorkState;
    request->isIgnore4Success = isIgnore4Success;
    request->isIgnoreCommentReqSign = isIgnoreCommentReqSign;
    request->sessionTimeoutBlock = sessionTimeoutBlock;
    if (endedBlock)
        request->addBlockRequestEnded(endedBlock);
    return request;
}

void TLNetRequestModel::startDependents(unsigned long long outcome)
{
    // A copy: a dependent's own start may not change the list being walked.
    auto dependents = maryDependencyRequest;
    for (const auto& dependent : dependents) {
        // The option is a bit mask: 3 (success and failure) & dependOnFailure gives 2 and starts
        // the dependent, 1 & 2 gives 0 and leaves it waiting.
        if (dependent->optionDependType & outcome)
            dependent->request();
    }
}

void TLNetRequestModel::request()
{
    auto protectedSelf = self<TLNetRequestModel>();
    auto onSuccess = [protectedSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>& operation) {
        // The block is read from the builder when the answer comes, not when the send starts. It
        // runs before the dependents, so it can still fill in their parameters from this reply.
        if (protectedSelf->blkSuccess)
            protectedSelf->blkSuccess(request, operation);
        protectedSelf->startDependents(dependOnSuccess);
    };
    auto onFailure = [protectedSelf](const Ref<TLNetWorking>& request, const Ref<HTTPRequestOperation>& operation) {
        if (protectedSelf->blkFailed)
            protectedSelf->blkFailed(request, operation);
        protectedSelf->startDependents(dependOnFailure);
    };
    makeRequest()->netWorkWithMode(
        enumNetMode, enumNetMethod, viewIndicator.lock(), strUrl, dictParams, onSuccess, onFailure);
}

void TLNetRequestModel::syncRequest()
{
    auto protectedSelf = self<TLNetRequestModel>();
    auto onSuccess = [protectedSelf](const Ref<TLNetWorking>& request, const Json&) {
        // The JSON reply is not passed on and the operation is null, so a block used on this road
        // must not dereference it.
        if (protectedSelf->blkSuccess)
            protectedSelf->blkSuccess(request, nullptr);
        protectedSelf->startDependents(dependOnSuccess);
    };
    auto onFailure = [protectedSelf](const Ref<TLNetWorking>& request, const Json&) {
        if (protectedSelf->blkFailed)
            protectedSelf->blkFailed(request, nullptr);
        protectedSelf->startDependents(dependOnFailure);
    };
    makeRequest()->netWorkSyncWithView(viewIndicator.lock(), strUrl, dictParams, onSuccess, onFailure);
}

Ref<TLNetRequestModel> TLNetRequestModel::method(TLNetMethod value)
{
    enumNetMethod = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::mode(TLNetMode value)
{
    enumNetMode = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::url(const std::optional<std::string>& value)
{
    strUrl = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::params(const Json& value)
{
    dictParams = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::Indicator(const Ref<UIView>& value)
{
    viewIndicator = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::success(Callback value)
{
    blkSuccess = std::move(value);
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::failed(Callback value)
{
    blkFailed = std::move(value);
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::sessionTimeout(std::function<void()> value)
{
    sessionTimeoutBlock = std::move(value);
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::ended(std::function<void()> value)
{
    endedBlock = std::move(value);
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::ignore4Success(bool value)
{
    isIgnore4Success = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::showToast(bool value)
{
    isShowToastView4NetWorkState = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::ignoreReqSign(bool value)
{
    isIgnoreCommentReqSign = value;
    return self<TLNetRequestModel>();
}

Ref<TLNetRequestModel> TLNetRequestModel::depend(const Ref<TLNetRequestModel>& value)
{
    dependModel = value;
    return self<TLNetRequestModel>();
}

// Takes dependOnSuccess, dependOnFailure or both joined with "|"; with 0 the model would not be
// started by its parent at all.
Ref<TLNetRequestModel> TLNetRequestModel::optionDepend(unsigned long long value)
{
    optionDependType = value;
    return self<TLNetRequestModel>();
}
