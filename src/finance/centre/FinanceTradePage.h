#pragma once

#include <functional>
#include <string>

class PullRefreshView;
class SBViewController;
class TLCTimer;

// What the pages of the finance trade list share: each page of trades counts its pay countdowns from its own reply,
// a pull down reloads page 1 and a pull up asks for the next, and a failed later page is asked for again by the next
// pull up. Main thread.

// Adds the page's countdown entry from the reply's server time ("yyyyMMddHHmmss") and starts the tick; a server time
// that does not parse would never count down, so such a page counts from its arrival.
void financeTradeCountFrom(TLCTimer& timer, const std::string& serverTime);
// The pay time left of a trade of the page, as the countdown shows it; an absent or unreadable rest time counts as
// none left.
std::string financeTradeRestTime(TLCTimer& timer, const std::string& leftTime, long page);
// A page that failed: page 1 shows the no-network view over the list, whose refresh runs `reload`; a later page
// steps the counter back.
void financeTradePageFailed(SBViewController& screen, unsigned long& page, std::function<void()> reload);
// The page a pull asks for: 1 for a pull down, the next for a pull up; false for any other pull.
bool financeTradePull(const PullRefreshView& view, unsigned long& page);
