#pragma once

#include "src/home/activities/BrandSaleCountdown.h"

// What a channel tab hears of its countdown.
class TLZhenPinHuiTimerDelegate {
public:
    virtual ~TLZhenPinHuiTimerDelegate() = default;
    // A second has passed and every row has been counted down.
    virtual void didupdataTimer() { }
};

// The countdown of a brand-sale channel tab: every row counts down to 0 and stays, reading "已结束" once over.
class TLZhenPinHuiTimer : public BrandSaleCountdown {
    TULO_OBJECT(TLZhenPinHuiTimer, BrandSaleCountdown)
public:
    void dealWithData() override;
    // Takes a stay in the background (seconds) off every row; a row at 1 second or less goes to 0. No
    // didupdataTimer follows.
    void dealWithDataSubFromBackGround(std::int64_t seconds);
    // The countdown text of the row; "已结束" below 1 second; "" outside the rows.
    std::string getUpdateTimeWithRow(std::int32_t row) const;

    WeakRef<TLZhenPinHuiTimerDelegate> delegate;
};
