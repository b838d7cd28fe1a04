#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <memory>
#include <mutex>

class DispatchSemaphore;
class TLBaseDataRequest;

// The transfer permits of one archive downloader: a semaphore that counts its free permits, so that ending a
// batch can give back every permit its steps took, and never more than it was made with.
class TransferPermits {
public:
    explicit TransferPermits(long long count);
    ~TransferPermits();
    TransferPermits(const TransferPermits&) = delete;
    TransferPermits& operator=(const TransferPermits&) = delete;

    // Blocks the calling step until a permit is free.
    void take();
    // Gives one permit back; one beyond the count it was made with is dropped.
    void giveBack();
    // Gives back every permit taken.
    void giveAllBack();

private:
    const long long _count;
    std::unique_ptr<DispatchSemaphore> _semaphore;
    std::mutex _mutex;
    long long _free; // Guarded by _mutex.
};

namespace ArchiveTransfer {

// Starts the transfer on the main thread, unless `isStillWanted` then says that its batch has dropped it. `ended`
// runs once with whether the archive was fetched: 200, 201, 202, or 206 for a resumed transfer.
void startOnMainThread(const Ref<TLBaseDataRequest>& request, std::function<bool()> isStillWanted,
    std::function<void(bool isFetched)> ended);

}
