#pragma once

#include "src/home/activities/BrandSaleCountdown.h"

// What the big-brand page hears of its countdown.
class TLMingPinZheKouTimerDelegate {
public:
    virtual ~TLMingPinZheKouTimerDelegate() = default;
    // The row that was at the index has run out and left the rows.
    virtual void deleteRowsAtActivity(long index) { }
    // A second has passed and every row has been counted down.
    virtual void didupdataTimer() { }
};

// The countdown of the big-brand page: a row leaves once its time is up, except shop and web-page rows
// (activity types 49 and 50), which have no end and count on below zero.
class TLMingPinZheKouTimer : public BrandSaleCountdown {
    TULO_OBJECT(TLMingPinZheKouTimer, BrandSaleCountdown)
public:
    void dealWithData() override;
    // Takes a stay in the background (seconds) off every row; rows that run out leave as on a tick. No
    // didupdataTimer follows.
    void dealWithDataSubFromBackGround(std::int64_t seconds);
    // The countdown text of the row (the clock form with zeros at 0); "" outside the rows.
    std::string getUpdateTimeWithRow(long row) const;

    // Shop and web-page rows never end.
    static bool neverEnds(const Json& row);

    WeakRef<TLMingPinZheKouTimerDelegate> delegate;

private:
    // One pass taking `seconds` off every row.
    void countDown(std::int64_t seconds);
};
