#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class NSTimer;

class YueYueTimeDelegate {
public:
    virtual ~YueYueTimeDelegate() = default;
    // The countdown of that row has run out; sent every tick while it stays at 0 or below.
    virtual void startchangewithtime(int row) = 0;
    virtual void didupdataTimer() = 0;
};

// One countdown per row of the reservation list, each taken down by one second a second on the main run loop (in
// its common modes, so it ticks while the list scrolls). The time spent in the background is taken off in one
// step. The delegate may write a row's next countdown into `dataArray` from `startchangewithtime`. Main thread.
class TLYuYueTimer : public NSObject {
    TULO_OBJECT(TLYuYueTimer, NSObject)
public:
    ~TLYuYueTimer() override;

    // Nothing for an empty list; otherwise appends the countdowns (seconds) and runs the clock.
    void adddatewithdate(const std::vector<long long>& countdowns);
    void start();
    void parserData();
    void stop();
    void dealWithData();
    // `seconds`: whole seconds in the background plus one, 0 when the app did not go there.
    void dealWithDataSubFromBackGround(long long seconds);
    // "days:hours:minutes:seconds" without leading zeros; "0:0:0:0" for a row that does not exist.
    std::string getUpdateTimeWithRow(int row) const;

    std::vector<long long> dataArray;
    Ref<NSTimer> timer;
    WeakRef<YueYueTimeDelegate> delegate;
};
