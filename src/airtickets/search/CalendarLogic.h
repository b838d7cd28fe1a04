#pragma once

#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <vector>

class CalendarDayModel;

// Builds the air-ticket calendar's months: each a run of whole weeks, the days of the neighbouring months as
// fillers, the month's own days marked bookable (weekday or weekend) from the start day through the end day. One
// build at a time per object; it may run on any queue and hands the months to its block on that queue.
class CalendarLogic : public NSObject {
    TULO_OBJECT(CalendarLogic, NSObject)
public:
    using Month = std::vector<Ref<CalendarDayModel>>;
    using AllDayBlock = std::function<void(const std::vector<Month>& months)>;

    // Nothing as the start means now; the selected day does not change the result. An end before the start's
    // month gives no month (the block still hears of it).
    std::vector<Month> reloadCalendarView(
        const std::optional<NSDate>& startDate, const std::optional<NSDate>& selectDate, const NSDate& backDate);

    AllDayBlock getAllDayBlock;

private:
    Month buildMonth(const NSDate& dayOfMonth) const;

    NSDate _start;
    NSDate _end;
};
