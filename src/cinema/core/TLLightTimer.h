#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class NSTimer;

// One timed action of the light timer: every `time` ticks it performs `selector` on `target` with `userInfo`, once
// or again and again.
class TLtimerTagetObj : public NSObject {
    TULO_OBJECT(TLtimerTagetObj, NSObject)
public:
    std::int64_t tagC { 0 };
    // Not kept alive by the entry.
    WeakRef<NSObject> target;
    std::string selector;
    // Ticks between two firings.
    std::int32_t time { 0 };
    // Ticks since the last firing.
    std::int32_t cycletime { 0 };
    Value userInfo;
    bool isRepeat { false };
    // Paused: the tick passes the entry by.
    bool stop { false };
    bool cancel { false };

private:
    friend class TLLightTimer;
    // Cancelled by tag or with everything: a firing still pending in this tick is dropped.
    bool _isRemoved { false };
};

// Timed actions on one shared tick of 1/60 second instead of one timer each. Entries are addressed by the tag
// their registration answered. The tick runs on the main run loop in the common modes, from the first
// shareLightTimer until cancelAllTimer. Actions run on the main thread after the tick has released its lock, so an
// action may cancel or register entries. Main thread.
class TLLightTimer : public NSObject {
    TULO_OBJECT(TLLightTimer, NSObject)
public:
    static constexpr double tickSeconds = 1.0 / 60;

    // Starts the tick again when cancelAllTimer stopped it.
    static Ref<TLLightTimer> shareLightTimer();
    // Drops every entry, the tick and the shared instance.
    static void resetForTesting();

    ~TLLightTimer() override;

    // The interval counts whole ticks (truncated); the selector is performed by name with the user info as its one
    // argument. Answers the entry's tag.
    std::int64_t scheduledTimerWithTimeInterval(double seconds, const WeakRef<NSObject>& target,
        const std::string& selector, const Value& userInfo, bool repeats);
    void timeCycle(NSTimer& timer);
    // The first entry with the tag; nothing when none has it.
    void cancelTimer(std::int64_t tag);
    void stopTimer(std::int64_t tag);
    void starTimer(std::int64_t tag);
    void cancelAllTimer();
    void stopAllTimer();

    // The entries now, in order: a copy.
    std::vector<Ref<TLtimerTagetObj>> entries() const;
    bool isTicking() const;

private:
    void startTick();
    // Guarded by _lock.
    Ref<TLtimerTagetObj> findLocked(std::int64_t tag) const;

    mutable std::mutex _lock;
    std::vector<Ref<TLtimerTagetObj>> targetObjArray; // guarded by _lock
    std::int64_t timerTag { 0 }; // guarded by _lock
    // The entries due in the tick running now, so that cancelAllTimer reaches those already taken off the list.
    std::vector<Ref<TLtimerTagetObj>> _firing; // guarded by _lock
    Ref<NSTimer> _tick;
};
