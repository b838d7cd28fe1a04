#pragma once

#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a countdown timer tells its owner once a second. Both are optional.
class TLDTimerDelegate {
public:
    virtual ~TLDTimerDelegate() = default;
    // Seconds elapsed for each positional entry, in the order they were added.
    virtual void tldOpDelayTime(const std::vector<double>& elapsedSeconds) { }
    // Seconds elapsed for each keyed entry.
    virtual void tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsedSeconds) { }
};

// The shared countdown engine. An owner registers countdown entries (positional ones, addressed by a 1-based
// page, and keyed ones, addressed by an identifier), starts the tick and, once a second, hears how many seconds
// have passed for each; it turns the rest times the server reported into texts with timeHas. Elapsed time is
// always derived from the platform clock, never counted by ticks, so a late tick or time in the background
// costs nothing. The tick holds the timer only weakly: a timer whose owner lets it go stops. Main thread only.
class TLCTimer : public NSObject {
    TULO_OBJECT(TLCTimer, NSObject)
public:
    TLCTimer();
    // Stops the tick.
    ~TLCTimer() override;

    WeakRef<TLDTimerDelegate> delegate;
    TLE_TimeShowType enumTimeShow { TLE_TimeShowType::Clock };
    // Set when a formatted value falls under one second; only the owner clears it.
    bool isOver { false };

    // A positional entry: the begin text is parsed with the format (an entry that does not parse stays at its
    // pass time for ever); `passTimeSeconds` counts as already elapsed.
    void addBeginTime(const std::string& beginTime, const std::string& dateFormat, double passTimeSeconds);
    void addBeginTime(const std::string& beginTime, const std::string& dateFormat);
    // A keyed entry, replacing one of the same identifier; nothing is stored for an empty identifier or a begin
    // text that does not parse.
    void addBeginTime(const std::string& beginTime, const std::string& dateFormat, const std::string& iden);
    // Stops the tick and forgets every entry.
    void removeAllBeginTimes();

    // Starts (or restarts) the one-second tick in the common run-loop modes; nothing without entries.
    void startTimer();
    void stopTimer();
    bool isStart() const;

    // The rest time less the page's elapsed seconds, in the display form. Pages below 1 mean the first entry;
    // "00:00:00" for a page past the entries; without positional entries the rest time itself.
    std::string timeHas(double restSeconds, long page);
    // The same, less `extraSeconds` too, setting isOver when the value is under one second.
    std::string timeHas(double restSeconds, double extraSeconds, long page);
    // The rest time less the identifier's elapsed seconds, setting isOver under one second; "00:00:00" until the
    // first tick after the identifier was added.
    std::string timeHas(double restSeconds, const std::string& iden);
    // The rest time as a duration text whose format marks "dd", "HH", "mm" and "ss"; without positional entries
    // the text comes back unchanged.
    std::string timeHasWithFmtTime(const std::string& durationText, const std::string& durationFormat, long page);
    // From the page's begin date to the end date, less the page's elapsed seconds; "00:00:00" for a page past
    // the entries, a page whose begin did not parse or an end that does not parse.
    std::string timeHasToEndTime(const std::string& endTime, const std::string& dateFormat, long page);
    // The elapsed seconds of the page (0 and 1 both mean the first); 0 for a page past the entries.
    double timePassAtIndex(long page) const;
    // The elapsed seconds of the identifier; 0 when it has none yet.
    double timePassWithIden(const std::string& iden) const;

    // Begin date of each positional entry; nothing where the begin text did not parse.
    const std::vector<std::optional<NSDate>>& maryBeginTime() const { return _maryBeginTime; }
    const std::map<std::string, NSDate>& mdicBeginTime() const { return _mdicBeginTime; }
    const std::map<std::string, double>& mdicTimeinv() const { return _mdicTimeinv; }
    // Elapsed seconds of each positional entry, in the order of maryBeginTime.
    std::vector<double> maryTimeinv;
    NSDateFormatter& dateFmt() { return _dateFmt; }
    Ref<NSTimer> timer() const { return _timer.lock(); }
    // Seconds: device time at the latest add minus the begin date of that add.
    double timeinvDelay { 0 };
    // Seconds: the pass time of the latest positional add.
    double timeinvPass { 0 };

private:
    void tick();
    std::string format(double seconds) const;

    std::vector<std::optional<NSDate>> _maryBeginTime;
    std::map<std::string, NSDate> _mdicBeginTime;
    std::map<std::string, double> _mdicTimeinv;
    NSDateFormatter _dateFmt;
    // The run loop owns the tick; the timer only points to it.
    WeakRef<NSTimer> _timer;
};
