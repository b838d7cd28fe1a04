#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

class NSTimer;

// What the countdown list tells the page that owns it; both are required.
class GroupStateChangedDelegate {
public:
    virtual ~GroupStateChangedDelegate() = default;
    // The goods at `index` (its index at the moment it left the list) ran out and was removed.
    virtual void didGroupStateChangedRowNum(int index) = 0;
    // A tick has been applied to the whole list.
    virtual void didupdataTimer() = 0;
};

// The countdown list of a goods page: a copy of the page's goods whose "delayTime" goes down once a second on the
// main run loop (in the common modes, so it ticks while a table scrolls). A running rush buy ("goodType" 1,
// "saleState" 1) leaves the list once its time has run out; other goods count on below zero. Main thread.
class TLTimer : public NSObject {
    TULO_OBJECT(TLTimer, NSObject)
public:
    ~TLTimer() override;

    // Starts the one-second timer when the list holds goods and no timer runs yet.
    void start();
    void parserData();
    void stop();
    bool isRunning() const;
    // One tick.
    void dealWithData();
    // Subtracts a stay in the background (seconds) from the running rush buys; one second or less left: removed.
    void dealWithDataSubFromBackGround(long seconds);
    // "HH:MM:SS" of the goods at the index ("99" hours at most; "00:00:00" for a time below zero); "" outside
    // the list.
    std::string getUpdateTimeWithRow(int index) const;

    // The goods, each a dictionary; entries are replaced, never edited in place.
    Json dataArray = Json::array();
    WeakRef<GroupStateChangedDelegate> delegate;

    // "delayTime" of a goods as a signed number of seconds (number or decimal text; 0 otherwise).
    static std::int64_t delayTimeOf(const Json& goods);

private:
    static bool isRunningRushBuy(const Json& goods);
    void replaceDelayTime(size_t index, std::int64_t remaining);

    WeakRef<NSTimer> _timer;
};
