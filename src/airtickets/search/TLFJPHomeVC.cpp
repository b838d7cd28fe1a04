/*
 * Runs the air-ticket search form: the one-way and return tabs, two pages of fields, the pickers
 * for city, day and cabin, and an optional ad banner. The search lives in this screen's own
 * fields; the two pages only display it, so changes are written here first and then pushed to
 * both. It starts from the stored record, and pressing search writes it back and opens the flight
 * list with the parameters. indexSelect decides which kind of search is sent, while strWflx and
 * strPageName feed the page statistics.
 */
#include "src/airtickets/search/TLFJPHomeVC.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/ScreenCover.h"

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPMainPageView.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/airtickets/search/TLFJPSearchCityVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/HeaderView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(TLFJPHomeVC, TULO_PROPERTY(jumpType), TULO_PROPERTY(strLastViewPageName),
    TULO_METHOD("subViewBtnClick:", [](TLFJPHomeVC& screen, const Values& arguments) -> Value {
        // Callers that know the method only by name pass the field's number as JSON text. A
        // missing argument or a numeric 1 becomes an empty string, which matches no field, so
        // nothing opens.
        auto number = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        screen.subViewBtnClick(number.is_string() ? number.get<std::string>() : std::string());
        return {};
    }))

namespace {

constexpr double homeBarHeight = 64;
constexpr double pagerHeight = 190;
constexpr double oneDaySeconds = 86400;

double homeWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<CalendarDayModel> dayFromNow(double seconds)
{
    return CalendarDayModel::calendarDayWithDate(NSDate::dateWithTimeIntervalSinceNow(seconds));
}

// A missing day becomes an empty text, in the stored record as well as in the search parameters.
std::string dayText(const Ref<CalendarDayModel>& day) { return day ? day->toString() : std::string(); }

}

TLFJPHomeVC::~TLFJPHomeVC()
{
    // The banner's timer and the ad request can both outlast the screen's last appearance, so they
    // are ended here too.
    if (viewAd)
        viewAd->stopTimer();
    cancelAllHttpRequest();
}

void TLFJPHomeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    // The order matters: the pages built by createCenterView show the cities and cabin read here,
    // changeDateShow needs those pages, and setPageName needs the trip type that createCenterView
    // sets.
    readLastSelectCity();
    createHeadView();
    createCenterView();
    changeDateShow();
    req_AdList_URL();
    setPageName();
    TLFJPBCLCoder::stateFJPHomeWithPageName(strPageName, strWflx, strLastViewPageName);
}

void TLFJPHomeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The banner turns only while the screen is in front; viewWillDisappear stops it. On the first
    // appearance there may be no banner yet, as it comes with the ad answer.
    if (viewAd)
        viewAd->startTimer();
}

void TLFJPHomeVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    if (viewAd)
        viewAd->stopTimer();
}

// MARK: - The stored search

void TLFJPHomeVC::readLastSelectCity()
{
    auto record = TLBTool::getNSUserDefaultsValueForKey(lastSelectCityKey);
    // Without a stored record the form gets a full default search, leaving tomorrow and returning
    // in three days, and stores it at once.
    if (!record.is_object()) {
        strSelectCangWei = "不限舱位";
        goDate = dayFromNow(oneDaySeconds);
        backDate = dayFromNow(3 * oneDaySeconds);
        strStartCityName = "北京";
        strStartCityId = "BJS";
        strEndCityName = "上海";
        strEndCityId = "SHH";
        saveLastSelectCity();
        return;
    }
    strStartCityName = JsonField::text(record, "startCityName");
    strStartCityId = JsonField::text(record, "startCityId");
    strEndCityName = JsonField::text(record, "endCityName");
    strEndCityId = JsonField::text(record, "endCityId");
    strSelectCangWei = JsonField::text(record, "cangWei");
    if (strSelectCangWei.empty())
        strSelectCangWei = "不限舱位";
    auto storedGo = JsonField::text(record, "goDate");
    auto storedBack = JsonField::text(record, "backDate");
    auto go = WQCalendarLogic::dateFromString(storedGo);
    auto back = WQCalendarLogic::dateFromString(storedBack);
    auto now = NSDate::date();
    // The stored day counts only while it lies after today: the earlier of it and now is then now.
    bool isAhead = go && !storedGo.empty()
        && WQCalendarLogic::stringFromDate(go->timeIntervalSinceDate(now) < 0 ? *go : now) != storedGo;
    // Both days are taken or neither: a return day that can't be parsed also discards a good
    // departure day.
    if (isAhead && back) {
        goDate = CalendarDayModel::calendarDayWithDate(*go);
        backDate = CalendarDayModel::calendarDayWithDate(*back);
        return;
    }
    goDate = dayFromNow(oneDaySeconds);
    backDate = dayFromNow(3 * oneDaySeconds);
    // Only the record's texts and the filled-in cabin are written back, with the old days
    // unchanged. The new days stay in memory until a search stores them. Copying the record first
    // keeps its other entries.
    auto kept = record;
    for (const char* key : { "startCityName", "startCityId", "endCityName", "endCityId", "goDate", "backDate" })
        kept[key] = JsonField::text(record, key);
    kept["cangWei"] = strSelectCangWei;
    TLBTool::setNSUserDefaultsValue(kept, lastSelectCityKey);
}

void TLFJPHomeVC::saveLastSelectCity()
{
    TLBTool::setNSUserDefaultsValue(
        Json { { "startCityName", strStartCityName }, { "startCityId", strStartCityId },
            { "endCityName", strEndCityName }, { "endCityId", strEndCityId }, { "goDate", dayText(goDate) },
            { "backDate", dayText(backDate) }, { "cangWei", strSelectCangWei } },
        lastSelectCityKey);
}

// Reads strWflx, so it must run again whenever the trip type changes.
void TLFJPHomeVC::setPageName() { strPageName = "机票:搜索首页:" + strWflx + "机票"; }

// MARK: - Building

void TLFJPHomeVC::createHeadView()
{
    createNavBarViewWithTitle("机票搜索");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPHomeVC>(), &TLFJPHomeVC::btnClickBack });
}

void TLFJPHomeVC::createCenterView()
{
    double width = homeWidth();
    indexSelect = 0;
    strWflx = "单程";
    segView = std::make_shared<TLSegmentControlView>();
    // The strip reports its first selection while it is made: that is no choice of the user's.
    _isBuildingTabs = true;
    segView->initWithFrame(CGRectMake(0, homeBarHeight, width, 45), 1, { "单程机票", "往返机票" },
        std::static_pointer_cast<TLSegmentControlViewDelegate>(self<TLFJPHomeVC>()), 0, UIColor::colorWithWhite(0.4, 1),
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(16), CGSizeMake(130, 5));
    _isBuildingTabs = false;
    view()->addSubview(segView);

    scrvMain = std::make_shared<UIScrollView>();
    scrvMain->initWithFrame(CGRectMake(0, CGRectGetMaxY(segView->frame()), width, pagerHeight));
    // Two pages side by side make the content twice the screen's width; with paging on, offset 0
    // is the one-way page and one width the return page.
    scrvMain->setContentSize(CGSizeMake(width * 2, pagerHeight));
    scrvMain->pagingEnabled = true;
    scrvMain->bounces = false;
    scrvMain->showsHorizontalScrollIndicator = false;
    scrvMain->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLFJPHomeVC>()));
    view()->addSubview(scrvMain);

    // The pages keep their block and the screen keeps the pages, so a strong reference here would
    // hold all of them in memory for good.
    WeakRef<TLFJPHomeVC> weakSelf = self<TLFJPHomeVC>();
    auto makePage = [&](long type) {
        auto page = std::make_shared<TLFJPMainPageView>();
        page->initWithFrame(CGRectMake(width * type, 0, width, pagerHeight), type);
        page->setCityShow(strStartCityName, strEndCityName);
        page->setCangWei(strSelectCangWei);
        page->exchangeCityBlock = [weakSelf, type] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The screen swaps its own cities once, and only the page that was not tapped is told
            // to follow. That page is looked up at the time of the tap, because the right one does
            // not exist yet when the left one is made.
            strongSelf->exchangeCity();
            auto& other = type == 0 ? strongSelf->pageViewRight : strongSelf->pageViewLeft;
            if (other)
                other->changeCity();
        };
        scrvMain->addSubview(page);
        return page;
    };
    pageViewLeft = makePage(0);
    pageViewRight = makePage(1);

    btnSearch = TLBButton::getTypeB21WithFrame(CGRectMake(15, CGRectGetMaxY(scrvMain->frame()) + 20, width - 30, 42),
        TLBControlAction { self<TLFJPHomeVC>(), &TLFJPHomeVC::searchBtnClick }, "搜索");
    btnSearch->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    view()->addSubview(btnSearch);
}

void TLFJPHomeVC::changeDateShow()
{
    // Both pages get both days, so switching tabs needs no refresh. The null check covers a call
    // before the pages are built.
    for (auto& page : { pageViewLeft, pageViewRight }) {
        if (page)
            page->setDateShow(goDate, backDate);
    }
}

void TLFJPHomeVC::exchangeCity()
{
    // Names and codes must be swapped together, since the search sends both.
    std::swap(strStartCityName, strEndCityName);
    std::swap(strStartCityId, strEndCityId);
}

// MARK: - The banner

void TLFJPHomeVC::cancelAllHttpRequest()
{
    if (requestAdList)
        requestAdList->cancelRequest();
}

void TLFJPHomeVC::req_AdList_URL()
{
    // A request still under way is cancelled before its reference is replaced, as it could not be
    // reached afterwards.
    cancelAllHttpRequest();
    requestAdList = std::make_shared<TLFJPAdListRequest>();
    requestAdList->strCode = "app_syjdt";
    requestAdList->callFrom = 2;
    WeakRef<TLFJPHomeVC> weakSelf = self<TLFJPHomeVC>();
    // The answer block holds the request as well as the screen weakly, so it keeps neither alive.
    auto request = WeakRef<TLFJPAdListRequest>(requestAdList);
    requestAdList->reqVirtualWithView(
        view(), 0,
        [weakSelf, request](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto answered = request.lock();
            if (!strongSelf || !answered)
                return;
            strongSelf->aryAd = answered->maryAdList;
            // An empty list, like a failed request, leaves the form where it is, directly below
            // the bar.
            if (!strongSelf->aryAd.empty()) {
                strongSelf->createAdSclorView();
                strongSelf->changeViewForAd(true);
            }
        },
        [](TLBaseDataRequest&) {});
}

void TLFJPHomeVC::createAdSclorView()
{
    // An earlier banner is stopped and removed first; otherwise its timer would go on and it would
    // stay on the screen under the new one.
    if (viewAd) {
        viewAd->stopTimer();
        viewAd->removeFromSuperview();
    }
    std::vector<std::string> images;
    // A null ad still adds an empty entry, so that image positions match aryAd, which
    // AdImagesClick indexes by the reported number.
    for (auto& ad : aryAd)
        images.push_back(ad ? ad->pul : std::string());
    double width = homeWidth();
    // The banner keeps a shape of 50 by 320: it is 50 points high on a 320-point screen and 75 on
    // a 480-point one.
    viewAd = TLTimerScllorViewDispayView::initWithFrame(CGRectMake(0, homeBarHeight, width, width * 50 / 320), images);
    if (!viewAd)
        return;
    auto dots = std::make_shared<TLCarouselPageControl>();
    dots->initWithFrame(CGRectMake(0, 40, width, 10));
    dots->pageStyle = 0;
    dots->setActiveColor(UIColor::whiteColor());
    dots->setInactiveColor(UIColor::colorWithWhite(1, 0.3));
    dots->numberOfPages = static_cast<long>(aryAd.size());
    viewAd->hiddenCloseBtn();
    viewAd->delegate = std::static_pointer_cast<TLTimerScllorViewDispayViewDelegate>(self<TLFJPHomeVC>());
    viewAd->setPactl(dots);
    view()->addSubview(viewAd);
}

void TLFJPHomeVC::changeViewForAd(bool hasAd)
{
    auto place = [](const Ref<UIView>& view, double top) {
        if (!view)
            return;
        auto frame = view->frame();
        frame.origin.y = top;
        view->setFrame(frame);
    };
    // Each view is placed below the new position of the one before, so the order counts. On a
    // 320-point screen the strip, pager and button lie at 64, 109 and 319 without a banner, and at
    // 114, 159 and 369 with one. If no banner could be made, the first layout applies.
    place(segView, hasAd && viewAd ? CGRectGetMaxY(viewAd->frame()) : homeBarHeight);
    place(scrvMain, CGRectGetMaxY(segView->frame()));
    place(btnSearch, CGRectGetMaxY(scrvMain->frame()) + 20);
}

void TLFJPHomeVC::AdImagesClick(std::int32_t index)
{
    // A position outside the list or a null ad is ignored, and so is an ad whose address webLink
    // does not accept.
    if (index < 0 || static_cast<size_t>(index) >= aryAd.size() || !aryAd[static_cast<size_t>(index)])
        return;
    auto ad = aryAd[static_cast<size_t>(index)];
    auto link = TLFJPPublicUnit::webLink(ad->plk);
    if (!link)
        return;
    // Two messages go out by name: the first one's answer, the tracking values, is passed as the
    // last argument of the second, which opens the web page. No answer is sent on as JSON null.
    auto tracking = TLBCommonTool::sendMessageToPodManagerCanBack("TLMAirTicketManager",
        "getCuXiaoListBCL:eVar3:prop27:", { Value(Json(ad->name)), Value(Json("")), Value(Json(strPageName)) });
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushTLWebViewControllerFromNav:URL:title:dicWebBCL:",
        { Value(navigationController()), Value(Json(*link)), Value(Json(ad->name)), Value(tracking.jsonOr(Json())) });
}

// MARK: - Tabs and pager

void TLFJPHomeVC::btnClick(int index)
{
    if (_isBuildingTabs)
        return;
    if (index == 2) {
        indexSelect = 1;
        return;
    }
    if (index != 0 && index != 1)
        return;
    indexSelect = index;
    // The trip type has to be set before setPageName and the statistics call, since both use it.
    strWflx = index == 0 ? "单程" : "往返";
    setPageName();
    TLFJPBCLCoder::stateFJPHomeWithPageName(strPageName, strWflx, strLastViewPageName);
    // The animated scroll runs through scrollViewDidScroll, which moves the strip's line along
    // with the page.
    if (scrvMain)
        scrvMain->setContentOffset(CGPointMake(index * homeWidth(), 0), true);
}

void TLFJPHomeVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The line follows the raw offset, so it moves with the finger and not only when a page is
    // reached.
    if (&scrollView == scrvMain.get() && segView)
        segView->resetLine(scrollView.contentOffset().x);
}

void TLFJPHomeVC::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    if (&scrollView != scrvMain.get())
        return;
    double width = scrollView.bounds().size.width;
    // The division gives the page: offset 375 on a width of 375 is page 1. A view without width
    // counts as page 0, which avoids dividing by zero.
    indexSelect = width > 0 ? static_cast<long>(scrollView.contentOffset().x / width) : 0;
    if (segView)
        segView->resetSelectIndex(static_cast<int>(indexSelect));
}

// MARK: - Cities, days and cabin

void TLFJPHomeVC::subViewBtnClick(const std::string& number)
{
    // Fields 1 and 2 are the departure and arrival cities, 3 the day of a one-way trip, 4 both
    // days of a return trip and 5 the cabin. Any other text does nothing.
    if (number == "1" || number == "2")
        pickCity(number == "1" ? 0 : 1);
    else if (number == "3" || number == "4")
        pickDate(number == "4");
    else if (number == "5")
        openCabinPicker();
}

void TLFJPHomeVC::openCabinPicker()
{
    TLFJPBCLCoder::actionFJPHomeCWPageName(strPageName, strWflx);
    // A picker still open is removed first, so the screen holds one at most.
    closePicker();
    pickerV = std::make_shared<CustomPickerView>();
    pickerV->initWithFrame(UIScreen::mainScreen()->bounds());
    pickerV->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFJPHomeVC>()));
    pickerV->setDataList({ { "不限舱位", "经济舱", "头等舱/商务舱" } });
    pickerV->setSelectedValue({ strSelectCangWei });
    // The row must match the order of the list given above. A cabin that is not in the list, such
    // as a stored "商务舱", selects row 0.
    long row = strSelectCangWei == "经济舱" ? 1 : strSelectCangWei == "头等舱/商务舱" ? 2 : 0;
    pickerV->selectRow = row;
    pickerV->updatePickerView();
    if (pickerV->cover) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        WeakRef<TLFJPHomeVC> weakSelf = self<TLFJPHomeVC>();
        // The recognizer belongs to a view inside the picker, which the screen owns, so the
        // handler holds the screen weakly.
        tap->addTarget(WeakRef<NSObject>(self<TLFJPHomeVC>()), [weakSelf](UIGestureRecognizer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tapPickerClose();
        });
        pickerV->cover->addGestureRecognizer(tap);
    }
    ScreenCover::showOnKeyWindow(self(), pickerV);
}

void TLFJPHomeVC::pickCity(long end)
{
    auto picker = std::make_shared<TLFJPSearchCityVC>();
    // End 0 chooses the departure city and end 1 the arrival city; the block below keeps the same
    // number to know which pair to write.
    picker->style = end;
    WeakRef<TLFJPHomeVC> weakSelf = self<TLFJPHomeVC>();
    picker->selectCityBlock = [weakSelf, end](const Ref<TLFJPSearchCityListModel>& city) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !city)
            return;
        auto& other = end == 0 ? strongSelf->strEndCityName : strongSelf->strStartCityName;
        // The chosen name is compared with the opposite end. Equal names bring up a message and
        // leave both ends as they were.
        if (city->cn == other) {
            strongSelf->showToastWithMessage(std::string("出发和到达不能为同一个城市!"));
            return;
        }
        (end == 0 ? strongSelf->strStartCityName : strongSelf->strEndCityName) = city->cn;
        (end == 0 ? strongSelf->strStartCityId : strongSelf->strEndCityId) = city->cc;
        // Both pages are updated, but the stored record is not; the new city is saved with the
        // next search.
        for (auto& page : { strongSelf->pageViewLeft, strongSelf->pageViewRight })
            page->setCityShow(strongSelf->strStartCityName, strongSelf->strEndCityName);
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void TLFJPHomeVC::pickDate(bool twoDays)
{
    auto calendar = std::make_shared<TLFJPRiLiDateSelectVC>();
    calendar->type = twoDays ? 1 : 0;
    calendar->goDate = goDate;
    // The return day is passed on only when two days are chosen, so a one-way calendar opens
    // without one.
    if (twoDays)
        calendar->backDate = backDate;
    WeakRef<TLFJPHomeVC> weakSelf = self<TLFJPHomeVC>();
    calendar->selectDateBlock
        = [weakSelf, twoDays](const Ref<CalendarDayModel>& first, const Ref<CalendarDayModel>& second) {
              auto strongSelf = weakSelf.lock();
              if (!strongSelf || !first)
                  return;
              strongSelf->goDate = first;
              if (twoDays) {
                  // If the calendar reports no second day, the earlier return day stays.
                  if (second)
                      strongSelf->backDate = second;
              } else if (!strongSelf->backDate || strongSelf->backDate->toString() < first->toString()) {
                  // A one-way choice moves the return day only if it is missing or now lies before
                  // the departure. With a return on 2025-03-18, choosing 2025-03-20 moves it to
                  // 2025-03-22. Comparing texts works because "yyyy-MM-dd" sorts like the dates.
                  strongSelf->backDate = CalendarDayModel::calendarDayWithDate(
                      first->date().dateByAddingTimeInterval(2 * oneDaySeconds));
                  auto latest = CalendarDayModel::calendarDayWithDate(TLFJPRiLiDateSelectVC::getfatureDate());
                  // The moved day may not pass the calendar's last day: if that is 2025-03-21, the
                  // return becomes 2025-03-21 and not the 22nd.
                  if (latest->toString() < strongSelf->backDate->toString())
                      strongSelf->backDate = latest;
              }
              strongSelf->changeDateShow();
          };
    if (auto navigation = navigationController())
        navigation->pushViewController(calendar, true);
}

void TLFJPHomeVC::closePicker()
{
    if (!pickerV)
        return;
    // Calling this with no picker open does nothing, so every way of closing can end here.
    pickerV->removeFromSuperview();
    pickerV = nullptr;
}

void TLFJPHomeVC::pickerFinished(CustomPickerView& picker)
{
    // Keeps the screen alive to the end of the callback, whatever closing the picker releases.
    auto protectedSelf = self<TLFJPHomeVC>();
    // The choice is copied before closePicker drops the screen's reference to the picker. An empty
    // selection gives an empty cabin, which cabinCode turns into an empty code.
    strSelectCangWei = picker.selectedValue.empty() ? std::string() : picker.selectedValue.front();
    TLFJPBCLCoder::actionFJPHomeCWPageName(strPageName, strWflx, strSelectCangWei);
    for (auto& page : { pageViewLeft, pageViewRight })
        page->setCangWei(strSelectCangWei);
    closePicker();
}

void TLFJPHomeVC::pickerCancled(CustomPickerView&)
{
    auto protectedSelf = self<TLFJPHomeVC>();
    closePicker();
}

void TLFJPHomeVC::tapPickerClose()
{
    if (!pickerV)
        return;
    // A tap beside the panel is handed to the picker's own cancel, with the panel's header as the
    // sender. The loop ends right after it, since cancelling may already have cleared pickerV.
    // Without a header the picker is closed directly.
    auto panel = pickerV->viewBg();
    for (auto& subview : panel ? panel->subviews() : std::vector<Ref<UIView>> {}) {
        if (auto header = std::dynamic_pointer_cast<HeaderView>(subview)) {
            pickerV->cancled(*header);
            return;
        }
    }
    closePicker();
}

// MARK: - Search and back

std::string TLFJPHomeVC::cabinCode(const std::string& cangWei)
{
    // The picker offers first and business class as one entry, with code A; the separate names can
    // still come from a stored record. "不限舱位" and unknown texts give an empty code.
    if (cangWei == "经济舱")
        return "Y";
    if (cangWei == "头等舱")
        return "F";
    if (cangWei == "商务舱")
        return "C";
    if (cangWei == "头等舱/商务舱")
        return "A";
    return {};
}

Json TLFJPHomeVC::searchParams() const
{
    auto code = cabinCode(strSelectCangWei);
    // The receiver tells the values apart by position. One-way has six of them, with the city
    // names at 4 and 5; a return trip puts the return day at 4 and moves the names to 5 and 6.
    if (indexSelect == 0)
        return Json::array({ strStartCityId, strEndCityId, dayText(goDate), code, strStartCityName, strEndCityName });
    return Json::array(
        { strStartCityId, strEndCityId, dayText(goDate), code, dayText(backDate), strStartCityName, strEndCityName });
}

void TLFJPHomeVC::searchBtnClick(UIControl&)
{
    TLFJPBCLCoder::actionFJPHomeSouSuoPageName(strPageName, strWflx);
    auto params = searchParams();
    // Saved before the list is created, so the search is remembered even if the list can't be
    // opened.
    saveLastSelectCity();
    // The flight list is a screen of its own, reached by name.
    auto made = ClassRegistry::shared().create("TLFJPHangBanListVC");
    // An unregistered name, or a class that is no view controller, gives null here and the tap
    // ends without a new screen.
    auto list = std::dynamic_pointer_cast<UIViewController>(made);
    if (!list)
        return;
    // Values are set by property name because this code knows the list only as a UIViewController.
    // They are set before the push so that the list has them when it loads.
    NamedSetters::setKey(*list, "arrSearchParams", Value(params));
    NamedSetters::setKey(*list, "strLastViewPageName", Value(Json(strPageName)));
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

void TLFJPHomeVC::btnClickBack(UIControl&)
{
    if (viewAd)
        viewAd->stopTimer();
    auto navigation = navigationController();
    if (!navigation)
        return;
    // A jumpType of 1 returns to the root of the navigation stack; any other value goes back one
    // screen.
    if (jumpType == 1)
        navigation->popToRootViewControllerAnimated(true);
    else
        navigation->popViewControllerAnimated(true);
}
