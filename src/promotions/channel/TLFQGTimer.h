#pragma once

#include "src/ui/controls/TLCTimer.h"

#include "platform/core/NSObject.h"

#include <string>

class TLFQGTimerDelegate {
public:
    virtual ~TLFQGTimerDelegate() = default;
    // Every tick: whole seconds since the page's server time by the device clock, and the countdown text.
    virtual void callBackPassTime(long long passTime, const std::string& countText) = 0;
};

// One countdown of a time-slot header over the multi-countdown timer: it ticks once a second on the main run
// loop and stops itself on the tick after its rest time has run out. Its own timer is reused across countdowns.
class TLFQGTimer : public NSObject, public TLDTimerDelegate {
    TULO_OBJECT(TLFQGTimer, NSObject)
public:
    ~TLFQGTimer() override;

    // The elapsed seconds start at the device's time less the server time (0 when it cannot be read).
    void initTimerWithStarDate(
        const std::string& startDate, const std::string& serverTime, const std::string& restTime);
    void initTimerWithBegainTime(const std::string& beginTime, double passTimeSeconds);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    WeakRef<TLFQGTimerDelegate> delegate;
    Ref<TLCTimer> timer;
    std::string strRestTime; // Whole seconds to the target moment, plus one.
};
