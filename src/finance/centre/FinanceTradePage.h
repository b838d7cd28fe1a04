#pragma once

#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PullRefreshView;
class SBViewController;
class TLBLabel;
class UIButton;
class UIColor;
class UIImageView;
class UIView;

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

// Tells the container ("tldOpCategaryScrollBarCurrentIndex:") the tab index, when it answers.
void financeTradeTellTab(const WeakRef<NSObject>& container, long index);
// After a page: the empty view over the list when page 1 brought no trade (else none), and whether a pull up may
// ask for a further page.
void financeTradeShowPage(SBViewController& screen, bool firstPageEmpty, bool hasMore);
// Takes a reply's state list as {"stat", "statNm"}; a reply with none keeps the last. True when the list held none
// before, so the container is told the list's tab.
template <class States> bool financeTradeTakeStates(Json& states, const States& stateList)
{
    if (stateList.empty())
        return false;
    auto wasEmpty = states.empty();
    states = Json::array();
    for (const auto& state : stateList)
        if (state)
            states.push_back({ { "stat", state->stat }, { "statNm", state->statNm } });
    return wasEmpty;
}
// Refreshes the pay state of each visible card of the list from its trade (the section's).
template <class Cell, class Order, class Show>
void financeTradeTick(TLBTableView* table, const std::vector<Ref<Order>>& orders, Show show)
{
    if (!table)
        return;
    for (auto& visible : table->visibleCells()) {
        auto cell = std::dynamic_pointer_cast<Cell>(visible);
        auto path = cell ? table->indexPathForCell(*cell) : std::nullopt;
        if (path && path->section() >= 0 && static_cast<size_t>(path->section()) < orders.size())
            show(*cell, orders[static_cast<size_t>(path->section())]);
    }
}
// Whether the card's button pays: the trade awaits payment ("B001") and its card still shows the countdown.
template <class Cell> bool financeTradeCardPays(TLBTableView* table, const NSIndexPath& path, const std::string& stat)
{
    auto cell = table ? std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath(path)) : nullptr;
    return stat == "B001" && cell && !cell->imgvClock->isHidden();
}

// A trade card's line divider.
Ref<UIView> financeTradeDivide(double y);
// The amount and its unit, the amount in bold.
void financeTradeShowAmount(TLBLabel& label, const std::string& amount, const Ref<UIColor>& color);
// A trade card's pay state: while it awaits payment and time is left, the countdown with the clock and a red
// "立即支付"; once its time is up "支付失败" and a pale "查看详情"; otherwise its state name and "查看详情".
void financeTradeShowPayState(TLBLabel& remain, UIImageView& clock, TLBLabel& state, UIButton& button,
    const std::string& stateName, const std::string& time, bool awaiting, bool timeUp);
