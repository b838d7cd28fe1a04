/*
 * Gives the timer one begin time in place of those it held and sets it running.
 */
#include "src/finance/wallet/WalletCountdown.h"

#include "src/ui/controls/TLCTimer.h"

#include "platform/core/NSDate.h"

void walletStartCountdown(TLCTimer& timer, const std::string& beginTime, const std::string& format)
{
    timer.removeAllBeginTimes();
    timer.dateFmt().setDateFormat(format);
    // Parses with the format set just above.
    auto begin = timer.dateFmt().dateFromString(beginTime) ? beginTime : timer.dateFmt().stringFromDate(NSDate::date());
    timer.addBeginTime(begin, format);
    timer.startTimer();
}
