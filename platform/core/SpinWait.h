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

// The look before sleeping for a waiter whose work comes in bursts with long gaps between (a worker of the global
// queue between one request's hand-offs): a look that found nothing makes the next waits sleep at once, one, then
// three, then up to fifteen of them, and a look that finds its work looks every time again. A look costs its whole
// length whenever the work is not near, on a core another thread could have had.
class BackingOffSpin {
public:
    template <class Ready> bool spinUntil(Ready&& ready)
    {
        if (_sleepsLeft > 0) {
            --_sleepsLeft;
            return ready();
        }
        if (spinBrieflyUntil(ready)) {
            _misses = 0;
            return true;
        }
        _misses = _misses < maximumMisses ? _misses + 1 : maximumMisses;
        _sleepsLeft = (1 << _misses) - 1;
        return false;
    }

private:
    static constexpr int maximumMisses = 4;
    int _misses { 0 };
    int _sleepsLeft { 0 };
};
