#include "platform/core/HeapTrim.h"

#include <atomic>
#include <chrono>
#include <malloc.h>

// mimalloc, where a program links it in place of the C library's allocator: its own free pages of the calling thread
// and of threads that ended. Nothing otherwise.
extern "C" void mi_collect(bool force) __attribute__((weak));

namespace {

constexpr auto idleTrimInterval = std::chrono::seconds(1);

std::atomic<std::chrono::steady_clock::rep> lastIdleTrim { 0 };

}

void HeapTrim::releaseFreePages()
{
    if (mi_collect)
        mi_collect(false);
    malloc_trim(0);
}

void HeapTrim::releaseFreePagesWhenIdle()
{
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    auto last = lastIdleTrim.load(std::memory_order_relaxed);
    if (now.count() - last < std::chrono::duration_cast<std::chrono::steady_clock::duration>(idleTrimInterval).count())
        return;
    if (!lastIdleTrim.compare_exchange_strong(last, now.count(), std::memory_order_relaxed))
        return;
    releaseFreePages();
}
