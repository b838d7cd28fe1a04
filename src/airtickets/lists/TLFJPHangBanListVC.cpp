/*
 * Runs a flight search and shows the reply as a list with a day header, a bottom bar and a sheet
 * of change rules. The search reply fills the list and starts the low-price request; that reply
 * fills the header values and ends in shaiXuanWithCondition, which rebuilds the list from the kept
 * search reply, filtered and sorted. depTime holds the day asked for, and a change of day sets it
 * and runs the same path again. Replies are compared with the request now held, so late ones are
 * dropped. A booking tap leads to the way back or to the order.
 */
#include "src/airtickets/lists/TLFJPHangBanListVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/lists/TLCJPNoResultView.h"
#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanFanListVC.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/lists/TLFJPSearchReq.h"
#include "src/airtickets/lists/TLFJPShaiXuanVC.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPLowPriceReq.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>

// These names let code that knows the screen only by its class name fill it before it is shown.
// The conditions and the refresh flag go through their setters.
TULO_REGISTER_CLASS(TLFJPHangBanListVC, TULO_PROPERTY(arrSearchParams), TULO_PROPERTY(strLastViewPageName),
    TULO_PROPERTY(dicSXInf), TULO_PROPERTY(isShuaXin),
    TULO_METHOD("setStrLastViewPageName:",
        (NamedSetters::setText<TLFJPHangBanListVC, &TLFJPHangBanListVC::strLastViewPageName>)),
    TULO_METHOD("setDicSXInf:",
        [](TLFJPHangBanListVC& screen, const Values& arguments) -> Value {
            // A call without an argument passes a null Json, which setDicSXInf turns into an empty
            // object.
            screen.setDicSXInf(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return {};
        }),
    TULO_METHOD("setIsShuaXin:",
        [](TLFJPHangBanListVC& screen, const Values& arguments) -> Value {
            screen.setIsShuaXin(!arguments.empty() && arguments[0].isYes());
            return {};
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFJPHangBanListVC& screen, const Values&) -> Value {
        screen.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

// Seconds.
constexpr double listSecondsPerDay = 86400;
constexpr const char* noFlightText = "没有找到符合条件的结果";

CGRect listScreen() { return UIScreen::mainScreen()->bounds(); }

std::optional<double> listDayStart(const std::string& day)
{
    auto date = WQCalendarLogic::dateFromString(day);
    return date ? std::optional<double>(date->timeIntervalSince1970()) : std::nullopt;
}

// The day moved by whole days of 86,400 s; the text itself when it is no date.
std::string listDayMoved(const std::string& day, double days)
{
    // Adding whole days in seconds carries over month and year ends without calendar arithmetic:
    // one day after the 31st comes back as the 1st.
    auto start = listDayStart(day);
    if (!start)
        return day;
    return WQCalendarLogic::stringFromDate(NSDate::dateWithTimeIntervalSince1970(*start + days * listSecondsPerDay));
}

// "specialPolicyId" as the 32-bit number the service takes; 0 for a text that is no such number.
std::int32_t listPolicyNumber(const Json& value)
{
    if (value.is_number_integer()) {
        auto number = JsonNumber::integerOr(value, 0LL);
        // A number outside 32 bits becomes 0 rather than being cut down to some other policy's
        // number.
        return number >= INT32_MIN && number <= INT32_MAX ? static_cast<std::int32_t>(number) : 0;
    }
    if (!value.is_string())
        return 0;
    auto text = value.get<std::string>();
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text has to be used up completely: "123" gives 123, while "12a", an empty text and
    // "3000000000", which is too large, give 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}

TLFJPHangBanListVC::~TLFJPHangBanListVC() { stopTimer(); }

// MARK: - Set-up

void TLFJPHangBanListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The order matters: the views need the search values, and the request writes the date text
    // into listMainView, so the list has to exist by then.
    initVariable();
    initNecessaryViews();
    req_FJPSearch_URL();
}

// Items 0 and 1 are sent as departure and arrival city, 2 is the day, 3 the cabin condition and 4
// the return day of a return trip; the last two are the city names shown. A missing item reads as
// an empty text, which also covers negative indexes such as count - 2 of an empty search.
std::string TLFJPHangBanListVC::searchItem(long index) const
{
    if (!arrSearchParams.is_array() || index < 0 || index >= static_cast<long>(arrSearchParams.size()))
        return {};
    auto& item = arrSearchParams[static_cast<size_t>(index)];
    return item.is_string() ? item.get<std::string>() : std::string();
}

long TLFJPHangBanListVC::searchItemCount() const
{
    return arrSearchParams.is_array() ? static_cast<long>(arrSearchParams.size()) : 0;
}

void TLFJPHangBanListVC::initVariable()
{
    // 4 lies above the four sort orders, so listHB_PaiXuWith leaves the store's own order alone
    // until a sort button is tapped.
    viewType = 4;
    depTime = searchItem(2);
    strWflx = isReturnTrip() ? "往返" : "单程";
    long count = searchItemCount();
    strPageName = "机票搜索:搜索结果页:" + strWflx + ":" + searchItem(count - 2) + "-" + searchItem(count - 1);
    if (!dicSXInf.is_object())
        dicSXInf = Json::object();
    auto cabin = searchItem(3);
    // These four keys are set anew over whatever was handed in, while other keys of the conditions
    // stay. An empty cabin item means no restriction.
    dicSXInf["cwlx"] = cabin.empty() ? TLFJPSearchDB::any : cabin;
    dicSXInf["jx"] = TLFJPSearchDB::any;
    dicSXInf["hkgs"] = TLFJPSearchDB::any;
    dicSXInf["qfsj"] = TLFJPSearchDB::any;
    if (auto date = WQCalendarLogic::dateFromString(depTime))
        goDate = CalendarDayModel::calendarDayWithDate(*date);
}

void TLFJPHangBanListVC::makeTripTitle(const std::string& text)
{
    double width = listScreen().size.width;
    auto shown = text;
    // Up to 12 UTF-16 units are shown whole; a title of 15 units is cut to its first 11 plus two
    // dots.
    if (Text::utf16Length(text) > 12)
        shown = Text::substringToIndex(text, 11) + "..";
    auto label = TLBLabel::getWithFrame(CGRectMake(45, 42 - 10.5, width - 90, 21), shown,
        ControlStyle::rgbColor(73, 77, 85), UIFont::boldSystemFontOfSize(20), NSTextAlignment::Center);
    // The first two characters, the direction word put in front by the caller, are drawn smaller.
    // The range needs a text of at least two units.
    label->setTextColor(nullptr, UIFont::boldSystemFontOfSize(12), NSMakeRange(0, 2));
    titleLabel = label;
    superNavBarView->addSubview(label);
}

Ref<TLFJPHangBanListV> TLFJPHangBanListVC::makeListView(const CGRect& frame)
{
    auto list = std::make_shared<TLFJPHangBanListV>();
    list->initWithFrame(frame);
    return list;
}

void TLFJPHangBanListVC::initNecessaryViews()
{
    TLBUITools::showBottomView(false);
    long count = searchItemCount();
    auto from = searchItem(count - 2);
    auto to = searchItem(count - 1);
    if (isReturnTrip()) {
        // The bar gets an empty title here so that it doesn't show behind the label that
        // makeTripTitle adds.
        createNavBarViewWithTitle(std::string());
        makeTripTitle("去程" + from + "-" + to);
    } else {
        createNavBarViewWithTitle(from + "-" + to);
    }
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPHangBanListVC>(), &TLFJPHangBanListVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("低价日历")),
        TLBControlAction { self<TLFJPHangBanListVC>(), &TLFJPHangBanListVC::toDiJiaRiLiVC });

    // On a screen 667 points high the list runs from 64 to 618 and the bottom bar from 618 to 667.
    auto screen = listScreen();
    double width = screen.size.width;
    double height = screen.size.height;
    // The list ends at the bottom bar's top: the bar's dark glass would let the flights show through it.
    listMainView = makeListView(CGRectMake(0, 64, width, height - 64 - 49));
    listMainView->delegate = std::static_pointer_cast<HangBanListVDelegate>(self<TLFJPHangBanListVC>());
    view()->addSubview(listMainView);
    bottomView = std::make_shared<TLFJPBottomButtonsView>();
    // The bar's bottom on the screen's bottom edge: two points lower and its buttons ran past the glass.
    bottomView->initWithFrame(CGRectMake(0, height - 49, width, 49));
    bottomView->delegate = std::static_pointer_cast<BottomButtonsDelegate>(self<TLFJPHangBanListVC>());
    view()->addSubview(bottomView);
    // The dimming layer is added after the list and the bar and before the sheet, so it covers the
    // first two and stays below the third.
    bg = std::make_shared<UIView>();
    bg->initWithFrame(CGRectMake(0, 64, width, height));
    bg->setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    bg->setHidden(true);
    view()->addSubview(bg);
    tuiView = std::make_shared<TLFJPTuiQianV>();
    // The sheet waits just below the screen. Its top edge is what showTuiQianView and closeView
    // read to tell open from closed, so it has to start at the full height.
    tuiView->initWithFrame(CGRectMake(0, height, width, rulesHeight));
    tuiView->setDelegate(std::static_pointer_cast<TuiQianDelegate>(self<TLFJPHangBanListVC>()));
    // Hidden while out of sight, so that nothing reads the rules of a closed sheet.
    tuiView->setHidden(true);
    view()->addSubview(tuiView);
}

void TLFJPHangBanListVC::setDicSXInf(const Json& conditions)
{
    // Keeps dicSXInf an object, which viewDidAppear requires before it rebuilds. Nothing is
    // filtered here; new conditions take effect when the screen next appears or a low-price reply
    // arrives.
    dicSXInf = conditions.is_object() ? conditions : Json::object();
}

// MARK: - Life cycle and the staleness timer

void TLFJPHangBanListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The refresh flag wins over the kept reply: the flights are asked for again and the rebuild
    // below is skipped, since the new reply brings its own.
    if (isShuaXin) {
        showToastWithMessage("航班信息已经过期，将为您加载最新航班信息！");
        req_FJPSearch_URL();
        return;
    }
    // arrHbRequestInf has three states: a filled array rebuilds the list with the present
    // conditions, an empty array shows the empty result again, and a null value, as
    // prepareCalendar leaves it, does nothing.
    if (arrHbRequestInf.is_array() && !arrHbRequestInf.empty() && dicSXInf.is_object()) {
        restartTimer();
        shaiXuanWithCondition();
    } else if (arrHbRequestInf.is_array() && arrHbRequestInf.empty()) {
        showNotFJPView();
    }
}

void TLFJPHangBanListVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // Cleared on leaving so that one request to refresh causes one reload and not another at the
    // next appearance.
    isShuaXin = false;
    deleteNotFJPView();
    // Without this the price alert could come up while another screen is shown; viewDidAppear
    // starts the wait from the beginning.
    stopTimer();
}

void TLFJPHangBanListVC::restartTimer()
{
    // Ends the earlier wait first, so a single timer runs at a time and staleSeconds counts from
    // the latest start.
    stopTimer();
    // The timer holds its block until it fires, so the block takes a weak reference and doesn't
    // keep a closed screen alive.
    WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
    myTimer = NSTimer::scheduledTimerWithTimeInterval(staleSeconds, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showTimeOutView();
    });
}

void TLFJPHangBanListVC::stopTimer()
{
    if (myTimer)
        myTimer->invalidate();
    myTimer = nullptr;
}

// A one-shot timer becomes invalid once it has fired, so holding a timer is not enough to call it
// running.
bool TLFJPHangBanListVC::isTimerRunning() const { return myTimer && myTimer->isValid(); }

void TLFJPHangBanListVC::showTimeOutView()
{
    stopTimer();
    showAlertWithMessage("停留太久了，价格已变动，将为您加载最新价格。",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPHangBanListVC>()), std::string("知道了"), std::nullopt);
}

// The alert has a single button, so its index isn't looked at: closing it loads fresh prices.
void TLFJPHangBanListVC::alertViewClickedButtonAtIndex(UIAlertView&, long) { req_FJPSearch_URL(); }

void TLFJPHangBanListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Requests

Ref<TLFJPSearchDB> TLFJPHangBanListVC::storeOfData(const Json& data)
{
    // A new store is built from the raw reply each time and is never null; data that is no object
    // gives a store without flights. The flights have to be read in before they are copied to the
    // rows.
    auto store = std::make_shared<TLFJPSearchDB>();
    store->hb.clear();
    if (data.is_object()) {
        store->toSelf(data);
        store->addHBListToViewList();
    }
    return store;
}

Json TLFJPHangBanListVC::searchData() const
{
    // The reply is kept in the request itself, so the list can be rebuilt for new conditions
    // without asking the service again.
    return reqSearch ? TLFJPPublicUnit::dataOfReply(reqSearch->idHandleredResult) : Json();
}

void TLFJPHangBanListVC::req_FJPSearch_URL()
{
    WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
    auto again = reloadWhileAlive(self<TLFJPHangBanListVC>(), &TLFJPHangBanListVC::req_FJPSearch_URL);
    // Leaves before reqSearch is replaced, so without a network the last reply and its request
    // stay in place.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showNoNetOnSelfWithRrefresh(again);
        return;
    }
    // The older search is cancelled, and the comparison in the callbacks drops an answer that
    // still gets through.
    if (reqSearch)
        reqSearch->cancelRequest();
    reqSearch = std::make_shared<TLFJPSearchReq>();
    reqSearch->depCity = searchItem(0);
    if (searchItemCount() > 1)
        reqSearch->arrCity = searchItem(1);
    reqSearch->depDate = depTime;
    reqSearch->setIsNotShowToastView(true);
    auto parts = Text::componentsSeparatedByString(depTime, "-");
    // The header shows the day with slashes followed by its weekday; a text that doesn't split
    // into three parts is shown as it is.
    listMainView->strJP_todayInf = parts.size() == 3
        ? parts[0] + "/" + parts[1] + "/" + parts[2] + getWeekdayFromDate(depTime)
        : depTime + getWeekdayFromDate(depTime);
    // This progress view outlasts the search: on success it stays up until the low-price request
    // has ended too.
    TLBUITools::showHud(view(), std::string());
    restartTimer();
    // A reference of its own keeps the request alive during the call, even if an answer replaces
    // reqSearch meanwhile.
    auto request = reqSearch;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        nullptr, 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqSearch.get())
                return;
            strongSelf->deleteNotFJPView();
            auto data = strongSelf->searchData();
            // The flights appear at once, neither filtered nor sorted; the low-price reply brings
            // the rebuild with the present conditions.
            strongSelf->listMainView->setModHBlistDB(storeOfData(data));
            auto flights = data.is_object() ? data.value("hb", Json()) : Json();
            // After a reply this is always an array, possibly empty, so that viewDidAppear can
            // tell no flights from no reply.
            strongSelf->arrHbRequestInf = flights.is_array() ? flights : Json::array();
            strongSelf->req_FJPLowPrice_URL();
        },
        [weakSelf, again](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqSearch.get())
                return;
            strongSelf->hiddenJinDuView();
            // The service reports a day without flights as a failure. It is shown as an empty
            // result instead of a network fault, and the low prices are still asked for, so that
            // the header can offer the neighbouring days.
            if (JsonField::text(answered.idHandleredResult, "failReason") == TLFJPSearchReq::noFlightsReason) {
                strongSelf->req_FJPLowPrice_URL();
                strongSelf->listMainView->setModHBlistDB(nullptr);
                strongSelf->showNotFJPView();
                return;
            }
            strongSelf->showNoNetOnSelfWithRrefresh(again);
        });
}

void TLFJPHangBanListVC::req_FJPLowPrice_URL()
{
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showNoNetOnSelfWithReload(&TLFJPHangBanListVC::req_FJPLowPrice_URL);
        return;
    }
    sendLowPriceRequest();
}

void TLFJPHangBanListVC::sendLowPriceRequest()
{
    // One low-price request counts at a time, as with the search; its callbacks compare themselves
    // with reqDiJia.
    if (reqDiJia)
        reqDiJia->cancelRequest();
    reqDiJia = std::make_shared<TLFJPLowPriceReq>();
    // The cities come from the search that was sent, so the prices belong to the same route as the
    // flights.
    reqDiJia->depCity = reqSearch ? reqSearch->depCity : std::string();
    reqDiJia->arrCity = reqSearch ? reqSearch->arrCity : std::string();
    reqDiJia->beginDate = getLowPriceBeginDate(depTime);
    // The end is counted from the begin, so beginDate has to be set before it.
    reqDiJia->endDate = getLowPriceEndDate(reqDiJia->beginDate);
    reqDiJia->setIsNotShowToastView(true);
    WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
    auto request = reqDiJia;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        nullptr, 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqDiJia.get())
                return;
            auto data = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            // The full price list is kept for the calendar; the header takes no more than three
            // days from it.
            strongSelf->lowPriceArr = data.is_array() ? data : Json::array();
            auto& day = strongSelf->depTime;
            auto lastday = getLastDate(day);
            auto tomorrow = gettomorrowDate(day);
            auto& list = *strongSelf->listMainView;
            // Both are emptied first, or prices of the days around an earlier choice would remain
            // for days the new reply doesn't price.
            list.dayPrice = Json::object();
            list.dicLowB_E = Json::object();
            for (auto& entry : strongSelf->lowPriceArr) {
                auto date = JsonField::text(entry, "rq");
                auto price = entry.is_object() ? entry.value("pr", Json()) : Json();
                // When the 10th is listed, the price of the 9th goes under its date, that of the
                // 10th under "today" and that of the 11th under its date; other days are passed
                // over. "today" thus means the listed day, not the current one.
                if (date == lastday)
                    list.dayPrice[lastday] = price;
                else if (date == day)
                    list.dayPrice["today"] = price;
                else if (date == tomorrow)
                    list.dayPrice[tomorrow] = price;
            }
            list.dicLowB_E["tomorrow"] = tomorrow;
            list.dicLowB_E["lastday"] = lastday;
            list.dicLowB_E["begin"] = strongSelf->reqDiJia->beginDate;
            list.dicLowB_E["end"] = strongSelf->reqDiJia->endDate;
            // Comes last because the rebuild reloads the table, and the reload builds the header
            // from the values set above.
            strongSelf->shaiXuanWithCondition();
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && &answered == strongSelf->reqDiJia.get())
                strongSelf->lowPriceFailed();
        });
}

// Without prices the flights that the search reply put in the list stay there; just the progress
// view goes.
void TLFJPHangBanListVC::lowPriceFailed() { hiddenJinDuView(); }

// MARK: - Rebuilding and sorting

void TLFJPHangBanListVC::shaiXuanWithCondition()
{
    deleteNotFJPView();
    auto data = searchData();
    if (!data.is_object()) {
        hiddenJinDuView();
        listMainView->setModHBlistDB(nullptr);
        showNotFJPView();
        return;
    }
    // Starts from the whole reply and not from the store on show, so flights left out by earlier
    // conditions can come back when these are loosened.
    auto store = storeOfData(data);
    store->shaiXuanWith(dicSXInf);
    listMainView->setModHBlistDB(store);
    if (!store->viewListArray.empty())
        fjpSearchMaiMaState();
    else
        showNotFJPView();
    // The progress view goes before the sorting, because this call removes all of them and would
    // also take the one that listHB_PaiXuWith may put up.
    hiddenJinDuView();
    listHB_PaiXuWith(viewType);
}

void TLFJPHangBanListVC::hiddenJinDuView() { MBProgressHUD::hideAllHUDsForView(view(), true); }

void TLFJPHangBanListVC::listHB_PaiXuWith(unsigned long order)
{
    // 0 and 1 sort by price up and down, 2 and 3 by time up and down. Anything higher, such as the
    // initial 4, leaves order and table as they are.
    if (order > 3)
        return;
    if (showsSortProgress()) {
        TLBUITools::showHud(view(), std::string());
        WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
        // The progress view stays for one second whatever the sort takes; the sort below doesn't
        // wait for it.
        DispatchQueue::main()->after(1, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->hiddenJinDuView();
        });
    }
    // setModHBlistDB puts an empty store in place of nothing, which is why the store is used here
    // without a test.
    auto& store = *listMainView->modHBlistDB;
    switch (order) {
    case 0:
        store.orderByPriceAsc();
        break;
    case 1:
        store.orderByPriceDesc();
        break;
    case 2:
        store.orderByTimeAsc();
        break;
    default:
        store.orderByTimeDesc();
        break;
    }
    // The sort changes the store behind the table, so the visible rows are out of date until this
    // reload.
    listMainView->reloadTable();
    fjpSearchMaiMaState();
}

std::string TLFJPHangBanListVC::orderTypeWithViewType(unsigned long order)
{
    switch (order) {
    case 1:
        return "价格降序";
    case 2:
        return "时间升序";
    case 3:
        return "时间降序";
    // Covers 0 and also the initial 4, so a list not yet sorted by the user is reported as price
    // ascending.
    default:
        return "价格升序";
    }
}

void TLFJPHangBanListVC::fjpSearchMaiMaState()
{
    // Reports the sort order from viewType and not from an argument, so viewType has to be set
    // before this is called.
    TLFJPBCLCoder::stateFJPSearchWithPageName(
        strPageName, strWflx, orderTypeWithViewType(viewType), strLastViewPageName);
}

void TLFJPHangBanListVC::priceButtonClick(unsigned long order)
{
    // Stored before sorting, both for the report and so that later rebuilds keep the chosen order.
    viewType = order;
    listHB_PaiXuWith(viewType);
}

void TLFJPHangBanListVC::timeButtonClick(unsigned long order)
{
    viewType = order;
    listHB_PaiXuWith(viewType);
}

void TLFJPHangBanListVC::showBottomButtonView() { bottomView->setHidden(false); }

void TLFJPHangBanListVC::hiddenBottomButtonView() { bottomView->setHidden(true); }

// MARK: - Days

std::string TLFJPHangBanListVC::getLowPriceBeginDate(const std::string& day)
{
    auto start = listDayStart(day);
    auto today = WQCalendarLogic::stringFromDate(NSDate::date());
    if (!start)
        return today;
    // For the day that getfatureDate gives, the span is the 30 days up to that day, so the
    // following day falls outside it and the header's next tap stays off.
    if (day == WQCalendarLogic::stringFromDate(TLFJPRiLiDateSelectVC::getfatureDate()))
        return listDayMoved(day, -30);
    // A day 20 days ahead gets a span from 6 to 36 days ahead, with prices on both sides of it.
    // Nearer days use a span that starts today; since this branch needs more than 15 days, going
    // back 14 can't reach into the past.
    if (*start - NSDate::date().timeIntervalSince1970() > 15 * listSecondsPerDay)
        return listDayMoved(day, -14);
    return today;
}

std::string TLFJPHangBanListVC::getLowPriceEndDate(const std::string& begin) { return listDayMoved(begin, 30); }

std::string TLFJPHangBanListVC::getLastDate(const std::string& day) { return listDayMoved(day, -1); }

std::string TLFJPHangBanListVC::gettomorrowDate(const std::string& day) { return listDayMoved(day, 1); }

std::string TLFJPHangBanListVC::getWeekdayFromDate(const std::string& day)
{
    auto date = WQCalendarLogic::dateFromString(day);
    // A text that is no date gives an empty weekday, so the header then shows the day's text
    // alone.
    if (!date)
        return {};
    return WQCalendarLogic::getWeekStringFromInteger(WQCalendarLogic::getWeekIntValueWithDate(*date)).value_or("");
}

void TLFJPHangBanListVC::moveDay(const std::string& day)
{
    // Set before the request, which reads depTime for the search, the header text and later the
    // price span. goDate follows for the calendar and keeps its old value if the day can't be
    // read.
    depTime = day;
    if (auto date = WQCalendarLogic::dateFromString(day))
        goDate = CalendarDayModel::calendarDayWithDate(*date);
    req_FJPSearch_URL();
}

// The return day itself is still allowed: with a return on the 12th, moving to the 12th passes and
// moving to the 13th is refused with a message. One-way searches have no such limit.
bool TLFJPHangBanListVC::nextDayAllowed(const std::string& next)
{
    // Dates of one fixed pattern compare as their texts.
    if (isReturnTrip() && next > searchItem(4)) {
        showToastWithMessage("去程日期不得晚于返程日期！");
        return false;
    }
    return true;
}

void TLFJPHangBanListVC::lastDayButtonClick()
{
    TLFJPBCLCoder::actionFJPSearchWflx(strWflx, "前一天", strPageName);
    // No check of the day here: the header leaves this tap off when the day before lies ahead of
    // the price span's begin.
    moveDay(getLastDate(depTime));
}

void TLFJPHangBanListVC::nextDayButtonClick()
{
    TLFJPBCLCoder::actionFJPSearchWflx(strWflx, "后一天", strPageName);
    auto next = gettomorrowDate(depTime);
    if (nextDayAllowed(next))
        moveDay(next);
}

void TLFJPHangBanListVC::prepareCalendar(TLFJPRiLiDateSelectVC& calendar)
{
    // A return trip also hands over its return day, so the calendar knows both ends of the
    // journey.
    if (isReturnTrip()) {
        if (auto date = WQCalendarLogic::dateFromString(searchItem(4)))
            calendar.backDateForprice = CalendarDayModel::calendarDayWithDate(*date);
        calendar.cellPriceStyle = 0;
    } else {
        calendar.cellPriceStyle = 2;
    }
    // Coming back without a day rebuilds nothing.
    arrHbRequestInf = Json();
}

void TLFJPHangBanListVC::toDiJiaRiLiVC(UIControl&)
{
    TLFJPBCLCoder::actionFJPSearchWflx(strWflx, "价格日历", strPageName);
    auto calendar = std::make_shared<TLFJPRiLiDateSelectVC>();
    calendar->type = 2;
    calendar->aryRiLiPrice = lowPriceArr;
    calendar->goDate = goDate;
    // Has to run before the push, so that the calendar has its values when its views load.
    prepareCalendar(*calendar);
    WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
    // The calendar keeps this block, hence the weak reference. No day means no change, and the
    // second day is ignored, since this screen lists one direction.
    calendar->selectDateBlock = [weakSelf](const Ref<CalendarDayModel>& day, const Ref<CalendarDayModel>&) {
        if (auto strongSelf = weakSelf.lock(); strongSelf && day)
            strongSelf->moveDay(day->toString());
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(calendar, true);
}

// MARK: - Filter

void TLFJPHangBanListVC::shaiXuanButtonClick()
{
    auto filter = std::make_shared<TLFJPShaiXuanVC>();
    // The airline choices are taken from the store on show, and the present conditions go along so
    // that the filter opens with them.
    filter->arrHkgs = listMainView->modHBlistDB->arrayHkgs;
    filter->dicSX = dicSXInf;
    filter->strLastViewPageName = strPageName;
    filter->strWflx = strWflx;
    if (auto navigation = navigationController())
        navigation->pushViewController(filter, true);
}

// MARK: - Change rules

void TLFJPHangBanListVC::tuiQianClick(const Json& rules)
{
    reqTuiGaiQian = std::make_shared<TLFJPTuiQianReq>();
    reqTuiGaiQian->cabin = JsonField::text(rules, "cabinCode");
    reqTuiGaiQian->flightNo = JsonField::text(rules, "flightNo");
    // The day of the last search sent is preferred to depTime: after a change of day without a
    // network depTime has moved on while the list still shows the earlier day's flights.
    reqTuiGaiQian->depDate = reqSearch ? reqSearch->depDate : depTime;
    reqTuiGaiQian->specialPolicyId
        = listPolicyNumber(rules.is_object() ? rules.value("specialPolicyId", Json()) : Json());
    reqTuiGaiQian->beginAirPort = JsonField::text(rules, "beginAirPort");
    reqTuiGaiQian->endAirPort = JsonField::text(rules, "endAirPort");
    reqTuiGaiQian->setIsNotShowToastView(true);
    req_FJPTuiQian_URL(reqTuiGaiQian);
}

void TLFJPHangBanListVC::req_FJPTuiQian_URL(const Ref<TLFJPTuiQianReq>& request)
{
    // Where this is asked for, the old rules are cleared before the request, so the sheet can't
    // show another cabin's rules while waiting.
    if (emptiesRulesBeforeAsking()) {
        tuiView->setTuiMod(nullptr);
        tuiView->tabvTuiGaiInf->reloadData();
    }
    WeakRef<TLFJPHangBanListVC> weakSelf = self<TLFJPHangBanListVC>();
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // The request passed in has to be the one held in reqTuiGaiQian, or its answer is
            // ignored. Two quick taps thus show the rules of the later one.
            if (!strongSelf || &answered != strongSelf->reqTuiGaiQian.get())
                return;
            auto rules = std::make_shared<TLFJPTuiQianMod>();
            rules->toSelf(TLFJPPublicUnit::dataOfReply(answered.idHandleredResult));
            // The rules are set and the table reloaded before the sheet slides up, so it never
            // opens on earlier contents.
            strongSelf->tuiView->setTuiMod(rules);
            strongSelf->tuiView->tabvTuiGaiInf->reloadData();
            strongSelf->showTuiQianView();
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && &answered == strongSelf->reqTuiGaiQian.get())
                strongSelf->showToastWithMessage("暂无退改签说明");
        });
}

void TLFJPHangBanListVC::showTuiQianView()
{
    double height = listScreen().size.height;
    // A top edge above the screen's bottom means that the sheet is open or on its way up, so a
    // second answer just changes its contents.
    if (tuiView->frame().origin.y < height)
        return;
    auto sheet = tuiView;
    bg->setHidden(false);
    // Unhidden before the animation, or the sheet would slide up unseen. The frame also gets its
    // full height back, as closing shrinks it to 0.
    sheet->setHidden(false);
    UIView::animateWithDuration(0.5, [sheet, height] {
        auto frame = sheet->frame();
        sheet->setFrame(CGRectMake(frame.origin.x, height - rulesHeight, frame.size.width, rulesHeight));
    });
}

void TLFJPHangBanListVC::closeView()
{
    double height = listScreen().size.height;
    if (tuiView->frame().origin.y >= height)
        return;
    auto sheet = tuiView;
    bg->setHidden(true);
    // The sheet is hidden once it has slid out. The position is tested again at the end, because a
    // sheet reopened within the half second has moved up by then and must stay visible.
    UIView::animateWithDuration(
        0.5,
        [sheet, height] {
            auto frame = sheet->frame();
            sheet->setFrame(CGRectMake(frame.origin.x, height, frame.size.width, 0));
        },
        [sheet, height](bool) { sheet->setHidden(sheet->frame().origin.y >= height); });
}

// MARK: - Booking

void TLFJPHangBanListVC::yuDingClick(TLFJPCangWeiCell& cell)
{
    // The row is looked up from the cell at the tap, as rows shift when flights unfold. Without
    // both a cabin and its open flight nothing is booked.
    auto indexPath = listMainView->tabvTicketList->indexPathForCell(cell);
    auto cabin = indexPath ? listMainView->cabinAtRow(indexPath->row()) : nullptr;
    auto flight = listMainView->openFlight();
    if (!cabin || !flight)
        return;
    // Kept in members because the login may come in between; tldOp_loginSuccessAndWillDismiss
    // carries on with the same pair, even if the list has been rebuilt meanwhile.
    cwmod = cabin;
    hbmod = flight;
    auto user = TLFBaseUserInfo::shared();
    if (user && user->isLogined) {
        toOrderOrFanTicketParamWithCW(cwmod, hbmod);
        return;
    }
    TLFLoginTool::toLoginVCWithCurrentVC(self(), self(), Json(), [] {});
}

void TLFJPHangBanListVC::tldOp_loginSuccessAndWillDismiss()
{
    // A login that didn't start from a booking tap finds no pair here and leads nowhere.
    if (cwmod && hbmod)
        toOrderOrFanTicketParamWithCW(cwmod, hbmod);
}

Json TLFJPHangBanListVC::tripOf(const TLFJPCangWeiMod& cabin, const TLFJPHangBanMod& flight) const
{
    Json trip = Json::object();
    if (searchItemCount() > 0)
        trip["depCity"] = searchItem(0);
    if (searchItemCount() > 1)
        trip["arrCity"] = searchItem(1);
    trip["depDate"] = reqSearch ? reqSearch->depDate : depTime;
    trip["flightNo"] = flight.hbh;
    trip["cabin"] = cabin.c;
    trip["subCabin"] = cabin.zc;
    trip["airline"] = flight.hkgs;
    trip["wflx"] = 1;
    std::string airlineName;
    auto& store = *listMainView->modHBlistDB;
    // The two arrays run side by side: the key at index 2 has its name at index 2. The loop ends
    // with the shorter one, and an airline not found leaves the name empty.
    for (size_t index = 0; index < store.arrayHkgsKey.size() && index < store.arrayHkgs.size(); ++index) {
        if (store.arrayHkgsKey[index] == flight.hkgs) {
            airlineName = store.arrayHkgs[index];
            break;
        }
    }
    trip["hkgsName"] = airlineName;
    return trip;
}

Json TLFJPHangBanListVC::legOf(const TLFJPHangBanMod& flight) const
{
    auto date = reqSearch ? reqSearch->depDate : depTime;
    // The flight's time has no seconds, so "08:30" is sent as the day, a space and "08:30:00".
    return { { "flightNo", flight.hbh }, { "depTime", date + " " + flight.qfsj + ":00" }, { "departPort", flight.qfjc },
        { "arrivelPort", flight.ddjc } };
}

void TLFJPHangBanListVC::pushByName(const char* className, const Json& values)
{
    // The fill order is a screen of its own module, reached by name.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    // A name that isn't registered, or whose class is no view controller, opens nothing.
    if (!screen)
        return;
    // The values are set by name before the push, so the new screen has them when its views load.
    for (auto& [key, value] : values.items())
        NamedSetters::setKey(*screen, key, Value(value));
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void TLFJPHangBanListVC::toOrderOrFanTicketParamWithCW(
    const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight)
{
    if (!cabin || !flight)
        return;
    auto trip = tripOf(*cabin, *flight);
    auto leg = legOf(*flight);
    if (isReturnTrip()) {
        auto date = Text::componentsSeparatedByString(JsonField::text(trip, "depDate"), "-");
        // Makes the three parts below valid to read even if the day has fewer; missing ones are
        // empty texts.
        date.resize(3);
        // adFareTulo is the price shown unless it is 0; then crj takes its place.
        auto price = TLFJPCangWeiMod::yuanText(cabin->adFareTulo != 0 ? cabin->adFareTulo : cabin->crj);
        auto back = std::make_shared<TLFJPHangBanFanListVC>();
        back->quJPInf = "已选择去程：" + date[0] + "/" + date[1] + "/" + date[2] + "  " + flight->qfsj + "-"
            + flight->ddsj + "  " + flight->hbh + "  " + price;
        // The search turned round, in the layout that searchItem reads: the cities and their names
        // change places, the return day moves to item 2 as the day to search, and the outbound day
        // goes to item 4.
        back->arrSearchParams = Json::array(
            { searchItem(1), searchItem(0), searchItem(4), searchItem(3), depTime, searchItem(6), searchItem(5) });
        back->quDic = trip;
        back->dicQJt = leg;
        // The way back is offered from the outbound arrival on: an arrival at 10:45 gives
        // "10:45-24:00".
        back->dicSXInf = Json { { "qfsj", flight->ddsj + "-24:00" } };
        back->strLastViewPageName = strPageName;
        if (auto navigation = navigationController())
            navigation->pushViewController(back, true);
        return;
    }
    long count = searchItemCount();
    // Json::array makes a list even of a single trip, where plain braces could be taken as the
    // trip itself.
    Json order { { "gys", cabin->gys }, { "travels", Json::array({ trip }) }, { "depCityName", searchItem(count - 2) },
        { "arrCityName", searchItem(count - 1) } };
    pushByName(fillOrderClassName,
        { { "arrJTParams", Json::array({ leg }) }, { "strLastPageName", strPageName }, { "strWflx", strWflx },
            { "dicOrderParams", order } });
}

// MARK: - The empty result

CGRect TLFJPHangBanListVC::noResultFrame() const
{
    auto screen = listScreen();
    // Starts at 114, which is the list's top at 64 plus its header of 50, so the day taps stay in
    // reach when a day has no flights.
    return CGRectMake(0, 114, screen.size.width, screen.size.height - 47 - 64 - 50);
}

void TLFJPHangBanListVC::showNotFJPView()
{
    long count = searchItemCount();
    TLFJPBCLCoder::stateFJPSearchNoResultPageName(
        "机票搜索:搜索无结果页:" + strWflx + ":" + searchItem(count - 2) + "-" + searchItem(count - 1), strWflx,
        strLastViewPageName);
    listMainView->tabvTicketList->scrollEnabled = false;
    // Built once and kept. Adding it again while it is already shown just brings it to the front,
    // so repeated calls don't stack views.
    if (!notView) {
        double width = listScreen().size.width;
        notView = std::make_shared<TLCJPNoResultView>();
        notView->initWithFrame(noResultFrame());
        notView->setBackgroundColor(UIColor::whiteColor());
        notView->imageView->setFrame(CGRectMake((width - 110) / 2, 70, 110, 110));
        notView->imageView->setImage(UIImage::imageNamed("none_flight.png"));
        auto frame = notView->label->frame();
        frame.origin.y = 70 + 120;
        notView->label->setFrame(frame);
        notView->label->setText(noFlightText);
    }
    view()->addSubview(notView);
    // With no flights listed there are no prices to go out of date, so the wait for the alert
    // ends.
    stopTimer();
}

void TLFJPHangBanListVC::deleteNotFJPView()
{
    // Undoes the scroll lock of showNotFJPView. The view leaves the screen but is kept for the
    // next empty result.
    if (listMainView)
        listMainView->tabvTicketList->scrollEnabled = true;
    if (notView)
        notView->removeFromSuperview();
}
