#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

class NSTimer;

// What the two countdowns of the brand-sale lists share: the rows being counted, each a dictionary whose
// "delayEndTime" (seconds left, as the server computed them when the page loaded) is rewritten as decimal text
// on every tick, and the one-second timer on the main run loop (in the common modes, so it ticks while a table
// scrolls). No clock is read: a stay in the background is subtracted when the app is active again. Rows are
// replaced by updated copies, never edited in place. Main thread.
class BrandSaleCountdown : public NSObject {
    TULO_OBJECT(BrandSaleCountdown, NSObject)
public:
    ~BrandSaleCountdown() override;

    // Starts the timer when there are rows and none runs yet; a second start does nothing.
    void start();
    void parserData();
    void stop();
    bool isRunning() const;
    // One tick.
    virtual void dealWithData() = 0;

    Json dataArray = Json::array();

    // "delayEndTime" of a row as a 64-bit number of seconds (a number or decimal text; 0 otherwise).
    static std::int64_t delayEndTimeOf(const Json& row);
    // "activityType" of a row as an integer (0 when missing).
    static std::int64_t activityTypeOf(const Json& row);
    // The countdown text of a number of seconds: "剩N天" from a whole day on (a started day counts whole), else
    // "剩HH:MM:SS" (each part given a leading "0" below 10).
    static std::string countdownText(std::int64_t seconds);

protected:
    // Puts a copy of the row with the given "delayEndTime" text at its index.
    void replaceDelayEndTime(size_t index, const std::string& text);

private:
    WeakRef<NSTimer> _timer;
};
