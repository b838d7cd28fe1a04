/*
 * Runs one trade list from request to ticking cards. load sends the current page through the
 * family's sendPage, and the reply comes back through loadSucceeded, which replaces the trades on
 * page one and appends them on later pages, or through loadFailed. Pulls and a newly chosen state
 * adjust the list's request state first and then go through load as well. Each reply's server time
 * goes to one timer, whose tick rewrites the countdowns on the cards. A trade is a table section
 * with a single row, so section numbers index maryOrderList.
 */
#include "src/finance/fixedincome/FinanceTradeListVC.h"

#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* tradeServerTimeFormat = "yyyyMMddHHmmss";

// A missing argument, or one with no JSON form, becomes JSON null, which the caller's type check
// then turns into its default.
Json firstArgument(const Values& arguments) { return arguments.empty() ? Json() : arguments[0].jsonOr(Json()); }

}

TULO_REGISTER_CLASS(FinanceTradeListVC, TULO_PROPERTY(prop27), TULO_PROPERTY(maryOrderState),
    TULO_METHOD("setDelegate:",
        [](FinanceTradeListVC& screen, const Values& arguments) {
            screen.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setFltControllerH:",
        [](FinanceTradeListVC& screen, const Values& arguments) {
            auto height = firstArgument(arguments);
            screen.fltControllerH = height.is_number() ? height.get<double>() : 0;
            return Value();
        }),
    TULO_METHOD("setIsWaitPay:",
        [](FinanceTradeListVC& screen, const Values& arguments) {
            screen.isWaitPay = !arguments.empty() && arguments[0].isYes();
            return Value();
        }),
    TULO_METHOD(
        "maryOrderState", [](FinanceTradeListVC& screen, const Values&) { return Value(screen.maryOrderState); }),
    TULO_METHOD(
        "categaryScrollBarDelegateScrollVC:withIndex:", [](FinanceTradeListVC& screen, const Values& arguments) {
            // The index is the second argument; the scroll bar in front of it is ignored, and a
            // missing index counts as 0.
            auto index = arguments.size() < 2 ? Json() : arguments[1].jsonOr(Json());
            screen.passIndexToDelegate(JsonNumber::integerOr<long>(index, 0));
            return Value();
        }))

FinanceTradeListVC::~FinanceTradeListVC()
{
    // The tick holds the timer only weakly, and the timer holds this list only weakly: stopping it here ends the
    // countdown with the list, whether or not the container said so.
    if (timerTrades)
        timerTrades->stopTimer();
}

void FinanceTradeListVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // The timer has to exist before load, because loadSucceeded and the countdowns use it
    // directly.
    initVariable();
    initMainViews();
    load();
}

void FinanceTradeListVC::initVariable()
{
    maryOrderList.clear();
    maryOrderState = Json::array();
    intReqCurrentPage = 1;
    timerTrades = std::make_shared<TLCTimer>();
    timerTrades->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<FinanceTradeListVC>());
    isShuaXin = false;
}

void FinanceTradeListVC::initMainViews()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    // The page sits at the bottom of the screen: on a screen 667 high, a page height of 559 puts
    // its top at 108. The table's frame is in the page's own coordinates and so starts at 0.
    view()->setFrame(CGRect { 0, screen.height - fltControllerH, screen.width, fltControllerH });
    createTableViewWithFrame(
        CGRect { 0, 0, screen.width, view()->frame().size.height }, UITableViewStyle::Grouped, true, true, false);
    sbTableView->setRowHeight(165);
}

void FinanceTradeListVC::chooseState(const Json& state)
{
    // Anything but an object with a text "stat" clears the filter. Page one makes the reply
    // replace the list, whose old trades stay until then, and clearing isShuaXin brings back the
    // loading indicator after an earlier pull.
    auto stat = state.is_object() ? state.value("stat", Json()) : Json();
    strReqState = stat.is_string() ? stat.get<std::string>() : std::string();
    intReqCurrentPage = 1;
    isShuaXin = false;
    load();
}

void FinanceTradeListVC::closeTimer()
{
    if (timerTrades)
        timerTrades->stopTimer();
}

void FinanceTradeListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    passIndexToDelegate(index);
}

void FinanceTradeListVC::passIndexToDelegate(long index) { financeTradeTellTab(delegate, index); }

void FinanceTradeListVC::load()
{
    sendPage(static_cast<long>(intReqCurrentPage), isWaitPay ? std::string("B001") : strReqState,
        isShuaXin ? nullptr : view());
}

void FinanceTradeListVC::loadSucceeded(const FinanceTradePage& page)
{
    TLFPJMaiMa::stateMyOrderPageMaiMa(Json(prop27), Json(trackingType()));
    auto firstPage = intReqCurrentPage == 1;
    // Trades and base times are dropped together: countdownOf works with a trade's page number,
    // and times kept from the former list would no longer fit the new pages.
    if (firstPage) {
        maryOrderList.clear();
        timerTrades->removeAllBeginTimes();
    }
    maryOrderList.insert(maryOrderList.end(), page.orderList.begin(), page.orderList.end());
    countFrom(page.serverTime);
    // More can be loaded after page 2 of "3" but not after page 3. An unreadable total counts as 0
    // and ends loading; since the count is not negative, the cast to unsigned cannot turn it into
    // a huge one.
    financeTradeShowPage(*this, firstPage && maryOrderList.empty(),
        intReqCurrentPage < static_cast<unsigned long>(financePageCount(page.totalPage)));
    if (financeTradeTakeStates(maryOrderState, page.orderStatList))
        passIndexToDelegate(tabIndex());
    didLoadFinishTableView();
    updateDefaultTableView();
}

void FinanceTradeListVC::countFrom(const std::string& serverTime)
{
    timerTrades->addBeginTime(serverTime, tradeServerTimeFormat);
    // A further page usually arrives while the timer is ticking, so it adds its base time without
    // starting the timer again.
    if (!timerTrades->isStart())
        timerTrades->startTimer();
}

void FinanceTradeListVC::loadFailed()
{
    // The callback loads whatever page number is current when it runs; holding the list weakly, it
    // does nothing once the list is gone.
    WeakRef<FinanceTradeListVC> weakSelf = self<FinanceTradeListVC>();
    financeTradePageFailed(*this, intReqCurrentPage, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->load();
    });
}

void FinanceTradeListVC::holdPage(TLBaseDataRequest& request) { request.holdUntilEnded(_pageGuard); }

void FinanceTradeListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullUp && view.finishIfHeld(_pageGuard))
        return;
    if (!financeTradePull(view, intReqCurrentPage))
        return;
    // The flag outlives this load: later loads also go without the indicator until chooseState
    // clears it.
    isShuaXin = true;
    load();
}

std::optional<std::string> FinanceTradeListVC::countdownOf(const FinanceTradeInfo& order)
{
    if (order.orderStat != "B001")
        return std::nullopt;
    return financeTradeRestTime(*timerTrades, order.leftTime, order.intPageNum);
}

void FinanceTradeListVC::setCellOrderState(FinanceTradeCell& cell, const Ref<FinanceTradeInfo>& order)
{
    if (!order)
        return;
    // A trade whose time is up still has a text, "00:00:00", so it counts as awaiting payment
    // here; only a state other than "B001" gives no text and false.
    auto time = countdownOf(*order);
    cell.setCellOrderState(order, time, time.has_value());
}

void FinanceTradeListVC::tldOpDelayTime(const std::vector<double>&)
{
    financeTradeTick<FinanceTradeCell>(sbTableView.get(), maryOrderList,
        [this](FinanceTradeCell& cell, const Ref<FinanceTradeInfo>& order) { setCellOrderState(cell, order); });
}

void FinanceTradeListVC::openDetail(long section)
{
    // A tap can name a section that is gone after page one has replaced a longer list, so the
    // range is checked before indexing, and an empty entry is passed over.
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size()
        || !maryOrderList[static_cast<size_t>(section)])
        return;
    pushOrderDetail(*maryOrderList[static_cast<size_t>(section)]);
}

void FinanceTradeListVC::tradeButtonTapped(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size()
        || !maryOrderList[static_cast<size_t>(section)])
        return;
    auto& order = maryOrderList[static_cast<size_t>(section)];
    if (financeTradeCardPays<FinanceTradeCell>(sbTableView.get(), indexPath, order->orderStat)) {
        pushCashier(*order);
        return;
    }
    openDetail(section);
}

std::optional<long> FinanceTradeListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryOrderList.size());
}

long FinanceTradeListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> FinanceTradeListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<FinanceTradeCell>(
        tableView.dequeueReusableCellWithIdentifier(FinanceTradeCell::reuseIdentifier));
    if (!cell) {
        // Set up once per card: the reuse pool belongs to this list's table, so the delegate stays
        // right when the card is used again.
        cell = makeCell();
        cell->initWithStyle(UITableViewCellStyle::Default, FinanceTradeCell::reuseIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->delegate = std::static_pointer_cast<FinanceTradeCellDelegate>(self<FinanceTradeListVC>());
        cell->tableViewCell(tableView, indexPath, true);
        cell->setIsDivider(false);
    }
    // Renewed on every use, because a reused card still carries its former position and the
    // button's tap is resolved by index path.
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryOrderList.size()) {
        // Content goes in before the state, so that the countdown is written onto a card already
        // showing this trade.
        cell->setCellContent(maryOrderList[section]);
        setCellOrderState(*cell, maryOrderList[section]);
    }
    return cell;
}

std::optional<CGFloat> FinanceTradeListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The same height as the table's row height in initMainViews; the two have to change together.
    return 165;
}

std::optional<CGFloat> FinanceTradeListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void FinanceTradeListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    openDetail(indexPath.section());
}
