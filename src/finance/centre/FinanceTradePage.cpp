#include "src/finance/centre/FinanceTradePage.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <cstdlib>

void financeTradeCountFrom(TLCTimer& timer, const std::string& serverTime)
{
    static constexpr const char* format = "yyyyMMddHHmmss";
    NSDateFormatter parser;
    parser.setDateFormat(format);
    auto base = serverTime;
    if (!parser.dateFromString(base))
        base = parser.stringFromDate(NSDate::date());
    timer.addBeginTime(base, format);
    if (!timer.isStart())
        timer.startTimer();
}

std::string financeTradeRestTime(TLCTimer& timer, const std::string& leftTime, long page)
{
    char* end = nullptr;
    auto left = std::strtod(leftTime.c_str(), &end);
    if (leftTime.empty() || end == leftTime.c_str())
        left = 0;
    return timer.timeHas(left, page);
}

void financeTradePageFailed(SBViewController& screen, unsigned long& page, std::function<void()> reload)
{
    screen.didLoadFinishTableView();
    if (page != 1) {
        --page;
        return;
    }
    screen.updateDefaultTableView();
    screen.showNoNetOnSelfWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), screen.view()->frame().size.height },
        [reload = std::move(reload)](long) { reload(); });
}

bool financeTradePull(const PullRefreshView& view, unsigned long& page)
{
    if (view.pullType() == 0)
        page = 1;
    else if (view.pullType() == 1)
        ++page;
    else
        return false;
    return true;
}
