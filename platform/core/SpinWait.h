#pragma once

#include <chrono>
#include <thread>

// A thread about to sleep on a condition variable looks for its work a little longer first. The blocks of a chain
// of hand-offs between threads usually follow each other within microseconds, while waking a sleeping thread costs
// a system call and a trip through the scheduler, several microseconds more per hand-off. The look is bounded, so an
// idle thread still sleeps at once after it, and it yields between looks, so on a machine with fewer cores than
// busy threads the thread that would post the work gets the core.
template <class Ready>
bool spinBrieflyUntil(Ready&& ready)
{
    constexpr auto spinBeforeSleeping = std::chrono::microseconds(20);
    constexpr int looksBetweenClockReads = 32;
    auto until = std::chrono::steady_clock::now() + spinBeforeSleeping;
    do {
        for (int look = 0; look < looksBetweenClockReads; ++look) {
            if (ready())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < until);
    return ready();
}
