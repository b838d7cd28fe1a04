#include "platform/core/InstructionCollection.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TULO_HAS_VALGRIND_HEADERS 1
#endif

#include <atomic>

namespace {

std::atomic<bool> isTimed { false };
// Callgrind's switch for this thread, as last set here: every thread starts with it off (--collect-atstart=no).
thread_local bool isThisThreadCollecting = false;

std::function<void()>& toggleForTesting()
{
    static std::function<void()> toggle;
    return toggle;
}

bool isUnderValgrind()
{
#ifdef TULO_HAS_VALGRIND_HEADERS
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

}

std::atomic<bool> InstructionCollection::_isFollowing { isUnderValgrind() };

void InstructionCollection::setTimedPart(bool isTimedNow)
{
    isTimed.store(isTimedNow, std::memory_order_release);
    setThreadCollecting(isTimedNow);
}

bool InstructionCollection::isTimedPart() { return isTimed.load(std::memory_order_acquire); }

bool InstructionCollection::setThreadCollecting(bool isCollecting)
{
    bool was = isThisThreadCollecting;
    if (was == isCollecting)
        return was;
    isThisThreadCollecting = isCollecting;
    if (auto& toggle = toggleForTesting())
        toggle();
#ifdef TULO_HAS_VALGRIND_HEADERS
    else
        CALLGRIND_TOGGLE_COLLECT;
#endif
    return was;
}

bool InstructionCollection::isThreadCollecting() { return isThisThreadCollecting; }

void InstructionCollection::setToggleForTesting(std::function<void()> toggle)
{
    toggleForTesting() = std::move(toggle);
    _isFollowing = toggleForTesting() || isUnderValgrind();
}
