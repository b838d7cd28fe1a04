/*
 * Turns an asynchronous region request into a call that blocks until it has an answer. A lookup
 * makes its own Wait, which the request's callbacks and the waiting thread share, so a late
 * callback still finds it alive after the call has returned. The request starts on the main thread
 * whatever thread asked; the caller then turns the run loop or sleeps on the semaphore until a
 * callback, a newer lookup or the time-out ends the Wait. _mutex guards which lookup is current,
 * while the Wait's own mutex guards its reply.
 */
#include "src/checkout/area/TLAddress4LevelDataManager.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include <atomic>

TULO_REGISTER_CLASS(TLAddress4LevelDataManager)

struct TLAddress4LevelDataManager::Wait {
    std::atomic<bool> isDone { false };
    std::mutex mutex;
    Json reply; // guarded by mutex; null: none came.
    DispatchSemaphore signal { 0 };

    // Ends the wait without a reply.
    void finish() { finishWithReply(Json()); }
    void finishWithReply(const Json& answer)
    {
        {
            std::lock_guard lock(mutex);
            // The first end wins: once a time-out or a newer lookup has finished the wait, a late
            // reply is dropped and the semaphore is not signalled again.
            if (isDone)
                return;
            reply = answer;
            isDone = true;
        }
        signal.signal();
    }
};

namespace {

void setDivisionIndicatorVisible(bool isVisible)
{
    auto apply = [isVisible] { UIApplication::sharedApplication()->networkActivityIndicatorVisible = isVisible; };
    if (NSRunLoop::isMainThread())
        apply();
    else
        DispatchQueue::main()->async(apply);
}

}

TLAddress4LevelDataManager::TLAddress4LevelDataManager() = default;

TLAddress4LevelDataManager::~TLAddress4LevelDataManager()
{
    std::lock_guard lock(_mutex);
    if (_wait)
        _wait->finish();
    if (_levelDataRequest)
        _levelDataRequest->cancelRequest();
}

Ref<SBRequest> TLAddress4LevelDataManager::levelDataRequest()
{
    std::lock_guard lock(_mutex);
    return _levelDataRequest;
}

std::optional<Json> TLAddress4LevelDataManager::getAddressListWithLevel(
    const std::string& level, const std::string& parentAddressCode)
{
    Json params = Json::object();
    if (!level.empty())
        params["divisionLevel"] = level;
    if (!parentAddressCode.empty())
        params["parentDivisionCode"] = parentAddressCode;
    setDivisionIndicatorVisible(true);

    auto wait = std::make_shared<Wait>();
    auto request = std::make_shared<SBRequest>();
    {
        std::lock_guard lock(_mutex);
        // The request layer calls no block of a cancelled request, so the earlier waiter is released here.
        if (_wait)
            _wait->finish();
        if (_levelDataRequest)
            _levelDataRequest->cancelRequest();
        _wait = wait;
        _levelDataRequest = request;
    }
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/product/addressArea.jsp");
    request->setReqParams(params);
    request->setReqMode(0);
    // An expired session calls none of the blocks below, only this one.
    request->setBlockHuiHuaGuoQi([wait] { wait->finish(); });
    auto start = [request, wait] {
        request->reqSuccess(
            [wait](TLBaseDataRequest& finished, long long) { wait->finishWithReply(finished.idHandleredResult); },
            [wait](TLBaseDataRequest&, long long) { wait->finish(); }, [wait](TLBaseDataRequest&) { wait->finish(); });
    };
    bool isMain = NSRunLoop::isMainThread();
    if (isMain)
        start();
    else
        DispatchQueue::main()->async(start);

    // Polls the flag, not the semaphore, so that work queued on the main thread still runs during
    // the wait.
    if (isMain)
        NSRunLoop::mainRunLoop().runUntil([wait] { return wait->isDone.load(); }, waitTimeOutSeconds);
    else
        wait->signal.wait(waitTimeOutSeconds);

    // Read before finish() sets the flag, or a time-out would look like an answer. A reply that
    // lands between these two lines is still kept and used below.
    bool hasTimedOut = !wait->isDone;
    wait->finish();
    {
        std::lock_guard lock(_mutex);
        // A newer lookup may have put its own pair here by now; clearing that would leave it
        // beyond the reach of a later cancel.
        if (_wait == wait) {
            _wait = nullptr;
            _levelDataRequest = nullptr;
        }
    }
    if (hasTimedOut)
        request->cancelRequest();
    setDivisionIndicatorVisible(false);

    Json reply;
    {
        std::lock_guard lock(wait->mutex);
        reply = wait->reply;
    }
    // A wait ended without a reply holds null, which fails is_object() and so takes the same way
    // out as a refused request.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return std::nullopt;
    auto list = reply.find("divisionList");
    return list != reply.end() && list->is_array() ? *list : Json::array();
}
