/*
 * Runs the return list of a round trip on top of the shared flight list. initVariable reads the
 * landing time and resets the filter, shaiXuanWithCondition clips the departure period and refills
 * the list, and toOrderParamWithCW joins both legs into one order. The clipping depends on
 * depTime, which moveDay changes, so it applies only while the return day equals the outbound day
 * in quDic. dicSXInf holds the period used for filtering and strQfsj the period as it stood before
 * clipping.
 */
#include "src/airtickets/lists/TLFJPHangBanFanListVC.h"

#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanFanListV.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLFJPHangBanFanListVC, TULO_PROPERTY(quJPInf), TULO_PROPERTY(quDic), TULO_PROPERTY(dicQJt))

namespace {

// Seconds.
constexpr double fanSecondsPerDay = 86400;

// Gives no value for a day that does not read as a date, which getLowPriceBeginDate answers with
// today.
std::optional<double> fanDayStart(const std::string& day)
{
    auto date = WQCalendarLogic::dateFromString(day);
    return date ? std::optional<double>(date->timeIntervalSince1970()) : std::nullopt;
}

std::string fanDayText(double seconds)
{
    return WQCalendarLogic::stringFromDate(NSDate::dateWithTimeIntervalSince1970(seconds));
}

}

// depTime must be set before isOnOutboundDay is asked, and the landing time must be read before
// "qfsj" is overwritten.
void TLFJPHangBanFanListVC::initVariable()
{
    viewType = 4;
    depTime = searchItem(2);
    auto given = dicSXInf.is_object() ? dicSXInf.value("qfsj", Json()) : Json();
    auto landing = given.is_string() ? given.get<std::string>() : std::string();
    // The handed-in period begins with the landing time, so "14:30-24:00" gives "14:30". Text
    // without a dash is taken whole.
    strQddsj = landing.substr(0, landing.find('-'));
    if (!dicSXInf.is_object())
        dicSXInf = Json::object();
    if (!isOnOutboundDay())
        dicSXInf["qfsj"] = TLFJPSearchDB::any;
    strWflx = "往返";
    strPageName = "机票搜索:往返:" + searchItem(5) + "-" + searchItem(6);
    auto cabin = searchItem(3);
    dicSXInf["cwlx"] = cabin.empty() ? TLFJPSearchDB::any : cabin;
    dicSXInf["jx"] = TLFJPSearchDB::any;
    dicSXInf["hkgs"] = TLFJPSearchDB::any;
    if (auto date = WQCalendarLogic::dateFromString(searchItem(4)))
        goDate = CalendarDayModel::calendarDayWithDate(*date);
}

bool TLFJPHangBanFanListVC::isOnOutboundDay() const
{
    auto outbound = quDic.is_object() ? quDic.value("depDate", Json()) : Json();
    return outbound.is_string() && depTime == outbound.get<std::string>();
}

Ref<TLFJPHangBanListV> TLFJPHangBanFanListVC::makeListView(const CGRect& frame)
{
    auto list = std::make_shared<TLFJPHangBanFanListV>();
    list->initWithFrame(frame);
    list->strQuJPInf = quJPInf;
    return list;
}

void TLFJPHangBanFanListVC::initNecessaryViews()
{
    // The trip label stands in for the title, as on the outbound list of a return trip.
    TLFJPHangBanListVC::initNecessaryViews();
    if (titleLabel)
        titleLabel->removeFromSuperview();
    makeTripTitle("返程" + searchItem(5) + "-" + searchItem(6));
}

// The area starts at 154, which is 64 + 90. On a screen 568 points high it is 367 high and ends at
// 521, 47 points above the bottom.
CGRect TLFJPHangBanFanListVC::noResultFrame() const
{
    auto screen = UIScreen::mainScreen()->bounds();
    return CGRectMake(0, 154, screen.size.width, screen.size.height - 47 - 64 - 90);
}

// Filters again on each return to the screen, but only once flights have been received. The call
// goes straight to SBViewController, so an override in TLFJPHangBanListVC would not run here. The
// timer restarted here is stopped in viewDidDisappear.
void TLFJPHangBanFanListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    if (arrHbRequestInf.is_array() && !arrHbRequestInf.empty() && dicSXInf.is_object()) {
        restartTimer();
        shaiXuanWithCondition();
    }
}

void TLFJPHangBanFanListVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    stopTimer();
}

// With a landing at 14:30, "any" becomes "14:30-24:00", "12:00-18:00" becomes "14:30-18:00", and
// "18:00-20:00" stays. "06:00-12:00" ends before the landing and becomes the one-minute range
// "00:00-00:01". A range already clipped comes back unchanged, so filtering repeatedly does not
// narrow it further. The call also removes the no-result view.
std::string TLFJPHangBanFanListVC::resetSXTime(const std::string& value)
{
    deleteNotFJPView();
    if (value == TLFJPSearchDB::any)
        return strQddsj + "-24:00";
    auto landing = TLFJPSearchDB::getSSFromTime(strQddsj);
    auto dash = value.find('-');
    auto from = TLFJPSearchDB::getSSFromTime(value.substr(0, dash));
    auto to = dash == std::string::npos ? std::nullopt : TLFJPSearchDB::getSSFromTime(value.substr(dash + 1));
    // A range or a landing time that does not read as times of day is left as it is.
    if (!landing || !from || !to || *landing <= *from)
        return value;
    if (*landing <= *to)
        return strQddsj + "-" + value.substr(dash + 1);
    return "00:00-00:01";
}

void TLFJPHangBanFanListVC::shaiXuanWithCondition()
{
    if (!dicSXInf.is_object())
        dicSXInf = Json::object();
    auto period = dicSXInf.value("qfsj", Json());
    strQfsj = period.is_string() ? period.get<std::string>() : std::string();
    // The old store is let go first, so the branch without usable data reloads an empty table
    // instead of earlier flights.
    listMainView->setModHBlistDB(nullptr);
    if (isOnOutboundDay())
        dicSXInf["qfsj"] = resetSXTime(strQfsj);
    auto data = searchData();
    auto clipped = dicSXInf.value("qfsj", Json());
    if (!clipped.is_string() || clipped.get<std::string>().empty() || !data.is_object()) {
        showNotFJPView();
        listMainView->reloadTable();
    } else {
        // A fresh store is built from the received data on each pass, so a wider filter can bring
        // back flights that a narrower one removed. The search is reported only when flights
        // remain.
        auto store = storeOfData(data);
        store->shaiXuanWith(dicSXInf);
        listMainView->setModHBlistDB(store);
        if (!store->viewListArray.empty()) {
            fjpSearchFanMaiMaState();
            deleteNotFJPView();
        } else {
            showNotFJPView();
        }
        listHB_PaiXuWith(viewType);
    }
    hiddenJinDuView();
}

void TLFJPHangBanFanListVC::fjpSearchMaiMaState() { fjpSearchFanMaiMaState(); }

void TLFJPHangBanFanListVC::fjpSearchFanMaiMaState()
{
    TLFJPBCLCoder::stateFJPSearchWithPageName(
        strPageName, "往返", orderTypeWithViewType(viewType), strLastViewPageName);
}

// Picks the first day of the low-price range from the return day, the outbound day and today.
// Unreadable days give today, and the calendar's last day gives a start 30 days before it.
std::string TLFJPHangBanFanListVC::getLowPriceBeginDate(const std::string& day)
{
    auto now = NSDate::date().timeIntervalSince1970();
    auto today = WQCalendarLogic::stringFromDate(NSDate::date());
    auto outboundDay = searchItem(4);
    auto returnStart = fanDayStart(day);
    auto outboundStart = fanDayStart(outboundDay);
    if (!returnStart || !outboundStart)
        return today;
    if (day == WQCalendarLogic::stringFromDate(TLFJPRiLiDateSelectVC::getfatureDate()))
        return fanDayText(*returnStart - 30 * fanSecondsPerDay);
    if (day == outboundDay)
        return outboundDay;
    // Both differences are negative for days still ahead. At noon on day 0, a return on day 20
    // gives -19.5 days, beyond the 15 day limit. An outbound flight on day 10 gives -9.5, within
    // it, so the range starts on the outbound day.
    double sinceReturn = now - *returnStart;
    double sinceOutbound = now - *outboundStart;
    if (sinceReturn < -15 * fanSecondsPerDay)
        return sinceOutbound <= -15 * fanSecondsPerDay ? fanDayText(*returnStart - 14 * fanSecondsPerDay) : outboundDay;
    // For a nearer return the range starts on the outbound day while that day has not begun, and
    // today afterwards.
    return sinceOutbound < 0 ? outboundDay : today;
}

void TLFJPHangBanFanListVC::lowPriceFailed()
{
    // The list empties rather than keep rows of a store it no longer holds.
    listMainView->setModHBlistDB(nullptr);
    hiddenJinDuView();
    showToastWithMessage("低价请求失败！");
}

void TLFJPHangBanFanListVC::moveDay(const std::string& day)
{
    // The calendar's first day stays the outbound day.
    depTime = day;
    req_FJPSearch_URL();
}

void TLFJPHangBanFanListVC::prepareCalendar(TLFJPRiLiDateSelectVC& calendar)
{
    // The calendar refuses the days before the outbound day; the list is rebuilt on coming back without a day.
    if (auto date = WQCalendarLogic::dateFromString(searchItem(2)))
        calendar.backDateForprice = CalendarDayModel::calendarDayWithDate(*date);
    calendar.cellPriceStyle = 1;
}

void TLFJPHangBanFanListVC::shaiXuanButtonClick()
{
    // Puts back the period from before clipping, so the base handler works with the chosen range.
    // This must come before the base call.
    dicSXInf["qfsj"] = strQfsj.empty() ? std::string(TLFJPSearchDB::any) : strQfsj;
    TLFJPHangBanListVC::shaiXuanButtonClick();
}

void TLFJPHangBanFanListVC::toOrderOrFanTicketParamWithCW(
    const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight)
{
    toOrderParamWithCW(cabin, flight);
}

// Does nothing without both a cabin and a flight. In "travels" and "arrJTParams" alike the
// outbound leg comes first and the return leg second.
void TLFJPHangBanFanListVC::toOrderParamWithCW(const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight)
{
    if (!cabin || !flight)
        return;
    auto trip = tripOf(*cabin, *flight);
    trip["wflx"] = 2;
    // The cities are swapped on purpose: the return runs from item 5 to item 6, so the order,
    // named after the outbound trip, departs from item 6.
    Json order { { "gys", cabin->gys }, { "travels", Json::array({ quDic, trip }) }, { "depCityName", searchItem(6) },
        { "arrCityName", searchItem(5) } };
    pushByName(fillOrderClassName,
        { { "dicOrderParams", order }, { "arrJTParams", Json::array({ dicQJt, legOf(*flight) }) },
            { "strLastPageName", strPageName }, { "strWflx", "往返" } });
}
