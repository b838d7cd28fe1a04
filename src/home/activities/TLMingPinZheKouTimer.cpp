/*
 * Counts down the remaining seconds held in the rows of a JSON array and drops rows that have run
 * out, telling the delegate about each removal. The regular tick and the catch-up for a longer
 * span share one pass; only the tick stops the timer on an empty list or reports an update.
 */
#include "src/home/activities/TLMingPinZheKouTimer.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMingPinZheKouTimer)

bool TLMingPinZheKouTimer::neverEnds(const Json& row)
{
    auto type = activityTypeOf(row);
    return type == 49 || type == 50;
}

void TLMingPinZheKouTimer::countDown(std::int64_t seconds)
{
    size_t index = 0;
    while (index < dataArray.size()) {
        auto left = delayEndTimeOf(dataArray[index]);
        // Tested before subtracting: a row with 1 second left drops to 0 now and is removed on the
        // next pass.
        if (left > 0 || neverEnds(dataArray[index])) {
            replaceDelayEndTime(index, std::to_string(left - seconds));
            ++index;
            continue;
        }
        // The row that moves into this index is counted in the same pass.
        dataArray.erase(index);
        if (auto listener = delegate.lock())
            listener->deleteRowsAtActivity(static_cast<long>(index));
    }
}

void TLMingPinZheKouTimer::dealWithData()
{
    // Keeps this object alive should a delegate call release its last other owner.
    auto protectedSelf = self<TLMingPinZheKouTimer>();
    if (!dataArray.is_array())
        return;
    countDown(1);
    if (dataArray.empty()) {
        stop();
        return;
    }
    if (auto listener = delegate.lock())
        listener->didupdataTimer();
}

void TLMingPinZheKouTimer::dealWithDataSubFromBackGround(std::int64_t seconds)
{
    auto protectedSelf = self<TLMingPinZheKouTimer>();
    if (dataArray.is_array())
        countDown(seconds);
}

std::string TLMingPinZheKouTimer::getUpdateTimeWithRow(long row) const
{
    // The negative check must precede the cast, which would turn -1 into a huge index.
    if (!dataArray.is_array() || row < 0 || static_cast<size_t>(row) >= dataArray.size())
        return {};
    return countdownText(delayEndTimeOf(dataArray[static_cast<size_t>(row)]));
}
