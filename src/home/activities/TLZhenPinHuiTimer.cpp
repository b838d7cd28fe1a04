/*
 * Counts the rows of a list down to 0 without removing them, so a row keeps its index for as long
 * as the list stands. dealWithData applies one tick and then tells the delegate; the text is
 * worked out on request from the stored time.
 */
#include "src/home/activities/TLZhenPinHuiTimer.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZhenPinHuiTimer)

void TLZhenPinHuiTimer::dealWithData()
{
    // Keeps the object alive should the delegate drop it during the callback.
    auto protectedSelf = self<TLZhenPinHuiTimer>();
    if (!dataArray.is_array())
        return;
    for (size_t index = 0; index < dataArray.size(); ++index) {
        auto left = delayEndTimeOf(dataArray[index]);
        replaceDelayEndTime(index, left >= 1 ? std::to_string(left - 1) : "0");
    }
    if (dataArray.empty()) {
        stop();
        return;
    }
    if (auto listener = delegate.lock())
        listener->didupdataTimer();
}

void TLZhenPinHuiTimer::dealWithDataSubFromBackGround(std::int64_t seconds)
{
    if (!dataArray.is_array() || dataArray.empty())
        return;
    for (size_t index = 0; index < dataArray.size(); ++index) {
        auto left = delayEndTimeOf(dataArray[index]);
        // 20 seconds left after 30 away stores "-10", which already reads as over; the next tick
        // turns it into "0".
        replaceDelayEndTime(index, left > 1 ? std::to_string(left - seconds) : "0");
    }
}

std::string TLZhenPinHuiTimer::getUpdateTimeWithRow(std::int32_t row) const
{
    if (!dataArray.is_array() || row < 0 || static_cast<size_t>(row) >= dataArray.size())
        return {};
    auto left = delayEndTimeOf(dataArray[static_cast<size_t>(row)]);
    return left < 1 ? std::string("已结束") : countdownText(left);
}
