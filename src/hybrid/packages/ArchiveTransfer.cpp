#include "src/hybrid/packages/ArchiveTransfer.h"

#include "src/network/TLBaseDataRequest.h"

#include "platform/core/DispatchQueue.h"

TransferPermits::TransferPermits(long long count)
    : _count(count)
    , _semaphore(std::make_unique<DispatchSemaphore>(count))
    , _free(count)
{
}

TransferPermits::~TransferPermits() = default;

void TransferPermits::take()
{
    {
        std::lock_guard lock(_mutex);
        --_free;
    }
    _semaphore->wait(DispatchSemaphore::forever);
}

void TransferPermits::giveBack()
{
    {
        std::lock_guard lock(_mutex);
        if (_free >= _count)
            return;
        ++_free;
    }
    _semaphore->signal();
}

void TransferPermits::giveAllBack()
{
    while (true) {
        {
            std::lock_guard lock(_mutex);
            if (_free >= _count)
                break;
        }
        giveBack();
    }
}

namespace ArchiveTransfer {

void startOnMainThread(const Ref<TLBaseDataRequest>& request, std::function<bool()> isStillWanted,
    std::function<void(bool isFetched)> ended)
{
    auto succeeded = [ended](TLBaseDataRequest& finished, long long) {
        int status = finished.responseStatusCode;
        ended(status == 200 || status == 201 || status == 202 || status == 206);
    };
    auto failed = [ended](TLBaseDataRequest&, long long) { ended(false); };
    auto cancelled = [ended](TLBaseDataRequest&) { ended(false); };
    DispatchQueue::main()->async([request, isStillWanted = std::move(isStillWanted), succeeded, failed, cancelled] {
        if (isStillWanted())
            request->reqDownloadFileViewSuccess(succeeded, failed, cancelled);
    });
}

}
