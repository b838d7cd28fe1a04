#include "platform/core/HeapTrim.h"

#include <atomic>
#include <chrono>
#include <malloc.h>

// mimalloc, where an optimised program links it in place of the C library's allocator; otherwise the weak names stay
// null and only the C library's heaps are trimmed.
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_collect
#pragma weak mi_option_set
#define TULO_HAS_MIMALLOC_HEADER 1
#endif

namespace {

constexpr auto idleTrimInterval = std::chrono::seconds(1);

std::atomic<std::chrono::steady_clock::rep> lastIdleTrim { 0 };
std::atomic<bool> isIdleTrimOn { true };

#ifdef TULO_HAS_MIMALLOC_HEADER
// mimalloc gives a freed page back 25 ms after it empties, by which time a walk's burst of screens has made the next
// ones: back at once, the app's peak resident set after a walk to a paid order is some 2.5 MB lower, for no
// measurable time.
[[maybe_unused]] const bool pagesGoBackAtOnce = [] {
    if (mi_option_set)
        mi_option_set(mi_option_decommit_delay, 0);
    return true;
}();
#endif

}

void HeapTrim::releaseFreePages()
{
#ifdef TULO_HAS_MIMALLOC_HEADER
    if (mi_collect)
        mi_collect(false);
#endif
    malloc_trim(0);
}

void HeapTrim::setIdleTrim(IdleTrim idleTrim) { isIdleTrimOn = idleTrim == IdleTrim::On; }

void HeapTrim::releaseThreadFreePagesWhenIdle()
{
#ifdef TULO_HAS_MIMALLOC_HEADER
    if (!mi_collect || !isIdleTrimOn.load(std::memory_order_relaxed))
        return;
    thread_local std::chrono::steady_clock::time_point lastTrim {};
    auto now = std::chrono::steady_clock::now();
    if (now - lastTrim < idleTrimInterval)
        return;
    lastTrim = now;
    mi_collect(false);
#endif
}

void HeapTrim::releaseFreePagesWhenIdle()
{
    if (!isIdleTrimOn.load(std::memory_order_relaxed))
        return;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    auto last = lastIdleTrim.load(std::memory_order_relaxed);
    if (now.count() - last < std::chrono::duration_cast<std::chrono::steady_clock::duration>(idleTrimInterval).count())
        return;
    if (!lastIdleTrim.compare_exchange_strong(last, now.count(), std::memory_order_relaxed))
        return;
    releaseFreePages();
}
