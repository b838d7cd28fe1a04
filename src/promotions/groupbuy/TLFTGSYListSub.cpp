/*
 * Shows one category's group-buy goods as a paged grid table with running countdowns, and hands
 * each loaded state to a delegate so that it can be put back later without a request.
 * refreshPageDataWithIndex is the way in: it restores a stored state or clears everything and asks
 * for page 1. Goods are kept in three forms that must change together: the flat models in
 * maryData, their raw JSON in dataList and the grid rows in aryData, which the table and the timer
 * work from. The query lives in templeParams and is reused until it is emptied. After a change of
 * aryData, the timer has to be restarted to count the new rows.
 */
#include "src/promotions/groupbuy/TLFTGSYListSub.h"

#include "src/foundation/ReplyList.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGSYSortBar.h"
#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLRTGGoodsList)
TULO_REGISTER_CLASS(TLFTGSYListSub)

namespace {

// The reply handlers test for more than 9 goods to recognise a full page, so a change of this size
// must be made there too.
constexpr long long pageSize = 10;

// Gives the category id as text whether it is held as a string or a number, so the two forms can
// be compared. A missing id or another type gives an empty string, which isStale takes as unknown.
std::string categoryOf(const Json& params)
{
    if (!params.is_object() || !params.contains("categoryId"))
        return {};
    const auto& value = params["categoryId"];
    return value.is_string() ? value.get<std::string>()
        : value.is_number()  ? JsonDescription::jsonText(value)
                             : std::string();
}

// The page's goods as they stand now: each remaining time is the one its countdown has reached, and the moment
// is kept beside them, so that a page restored later counts on from the clock rather than from its load.
Json countedList(const Json& list, const std::vector<Ref<TLMTGGoodsDetail>>& goods)
{
    // Models and raw entries are paired by index, which needs lists of equal length; otherwise the
    // list goes back without its times brought up to date.
    if (!list.is_array() || list.size() != goods.size())
        return list;
    Json counted = list;
    for (size_t index = 0; index < goods.size(); ++index) {
        auto& item = counted[index];
        if (!goods[index] || !item.is_object() || !item.contains("ramainTime"))
            continue;
        auto left = JsonDescription::longLongValue(Json(goods[index]->ramainTime));
        // The entry keeps its own JSON type: a number stays a number, and a text such as "95"
        // becomes another text.
        item["ramainTime"] = item["ramainTime"].is_number() ? Json(left) : Json(std::to_string(left));
    }
    return counted;
}

// The stored list with the seconds passed since it was stored taken off every remaining time, none below 0.
Json restoredList(const Json& list, double savedAt)
{
    // A clock set back since the save would give a negative span, so that counts as 0. Part
    // seconds are dropped: 12.9 seconds take off 12.
    auto passed = static_cast<long long>(std::max(0.0, Clock::now() - savedAt));
    if (!list.is_array() || passed == 0)
        return list;
    Json restored = list;
    for (auto& item : restored) {
        if (!item.is_object() || !item.contains("ramainTime"))
            continue;
        // With 100 seconds left and 130 passed, the difference of -30 is raised to 0.
        auto left = std::max(0LL, saturatingSubtract(JsonField::longLongValue(item, "ramainTime"), passed));
        item["ramainTime"] = item["ramainTime"].is_number() ? Json(left) : Json(std::to_string(left));
    }
    return restored;
}
}

std::string TLRTGGoodsList::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }

void TLRTGGoodsList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before the result is looked at, so a reply that is not an object leaves no goods and
    // a total of 0.
    maryData.clear();
    rawList = Json::array();
    totalCount = 0;
    if (!idHandleredResult.is_object())
        return;
    totalCount = JsonField::longLongValue(idHandleredResult, "totalCount");
    if (auto list = idHandleredResult.find("todayGrouponBuyList"); list != idHandleredResult.end()) {
        // Row for row with the models, which dictionaries alone make.
        rawList = ReplyList::objectsOf(*list);
        if (auto goods = ModelVusk::instanceArrayWithKeyValuesArray<TLMTGGoodsDetail>(*list))
            for (auto& item : *goods)
                if (item)
                    maryData.push_back(item);
    }
}

// Ends what could still call back into this view: the running request, the countdown and the
// notification observer.
TLFTGSYListSub::~TLFTGSYListSub()
{
    if (request)
        request->cancelRequest();
    if (timer)
        timer->stop();
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

// No table is made here; drawTableView or a failed first page does that. The sort bar is made here
// if arraySortList is already filled, otherwise on a later refresh.
void TLFTGSYListSub::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    page = 1;
    initSortBar();
    // The clock follows the app's return from the background: the seconds spent away come off every goods.
    WeakRef<TLFTGSYListSub> weakSelf = self<TLFTGSYListSub>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFTGSYListSub>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationDidBecomeActive(static_cast<long long>(gBackgroundSeconds));
        });
}

// Cuts the goods into rows in their given order. Seven goods make rows of 2, 2, 2 and 1 on a phone
// and 3, 3 and 1 on a tablet; no goods make no rows.
TLFTGSYListSub::Rows TLFTGSYListSub::changDataToGirdValue(const std::vector<Ref<TLMTGGoodsDetail>>& goods, bool isPad)
{
    size_t columns = isPad ? 3 : 2;
    Rows rows;
    for (size_t start = 0; start < goods.size(); start += columns)
        rows.emplace_back(goods.begin() + static_cast<long>(start),
            goods.begin() + static_cast<long>(std::min(goods.size(), start + columns)));
    return rows;
}

// Shows the page stored under the index written as text, or loads it when dataDic has no such key.
// The index is kept because it goes back to the delegate with each state, telling it where to
// store that state.
void TLFTGSYListSub::refreshPageDataWithIndex(long long index, const Json& dataDic)
{
    pageIndex = index;
    std::string key = std::to_string(index);
    if (dataDic.is_object() && dataDic.contains(key)) {
        const auto& entry = dataDic[key];
        maryData.clear();
        dataList = Json::array();
        if (entry.is_object()) {
            if (auto list = entry.find("dataList"); list != entry.end() && list->is_array()) {
                auto savedAt = entry.find("savedAt");
                // An entry without a numeric savedAt gives no span to take off, so its times are
                // used as stored.
                dataList = savedAt != entry.end() && savedAt->is_number() ? restoredList(*list, savedAt->get<double>())
                                                                          : *list;
                // The models are made from the list already counted down, so dataList and maryData
                // start from the same times.
                if (auto goods = ModelVusk::instanceArrayWithKeyValuesArray<TLMTGGoodsDetail>(dataList))
                    for (auto& item : *goods)
                        if (item)
                            maryData.push_back(item);
            }
            totalCount = JsonField::longLongValue(entry, "totalCount");
            canLoadMore = JsonField::longLongValue(entry, "canLoadMore") != 0;
            templeParams
                = entry.contains("dicParams") && entry["dicParams"].is_object() ? entry["dicParams"] : Json::object();
            // Paging goes on from the stored page: with 3 stored, the next pull-up asks for 4. A
            // missing or zero value counts as page 1.
            page = std::max(1LL, JsonField::longLongValue(templeParams, "currentPage"));
            sortByClause = JsonField::longLongValue(templeParams, "sortByClause");
            sort = JsonField::longLongValue(templeParams, "sort");
            isBbc = JsonField::longLongValue(templeParams, "isBbc");
            if (!sortBar && !arraySortList.empty()) {
                // Made without resetting the values just restored.
                auto clause = sortByClause;
                // initSortBar sets just the clause and this flag to 0; it does not touch sort,
                // which therefore needs no copy.
                auto bbc = isBbc;
                initSortBar();
                sortByClause = clause;
                isBbc = bbc;
            }
            if (sortBar)
                sortBar->recordLastStatusWithSortByClause(sortByClause, sort, isBbc != 0);
        } else {
            // An entry that is not an object is shown as an empty page with the no-result notice,
            // and no request is sent.
            templeParams = Json::object();
            canLoadMore = false;
        }
        aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
        // Creates the table if there is none yet, which is why tabV can be used unchecked two
        // lines further down.
        drawTableView();
        setHasMore(canLoadMore);
        tabV->setContentOffset(CGPointMake(0, 0), false);
        return;
    }
    // Emptied so that createParams builds a new query from the current fields rather than
    // repeating the last one.
    templeParams = Json::object();
    maryData.clear();
    dataList = Json::array();
    aryData.clear();
    canLoadMore = false;
    if (tabV) {
        tabV->reloadData();
        tabV->setContentOffset(CGPointMake(0, 0), false);
    }
    // With aryData empty this just stops the countdown of the goods shown before.
    restartTimer();
    // Must come before the request, because createParams reads the sort clause and the flag that
    // are reset here.
    initSortBar();
    reqTodayGroupOn_URLWithIsReqSort(false);
}

// Returns the query in use if there is one, so a reload or a restored page repeats the same
// search. A caller that has changed the city, category or sort must empty templeParams first, or
// the change is not sent.
Json TLFTGSYListSub::createParams()
{
    if (templeParams.is_object() && !templeParams.empty())
        return templeParams;
    Json params = Json::object();
    if (!divisionCode.empty())
        params["divisionCode"] = divisionCode;
    if (!cityName.empty())
        params["divisionName"] = cityName;
    if (!categoryId.empty())
        params["categoryId"] = categoryId;
    // A negative clause leaves both sort keys out of the query; 0 is a valid clause and is sent.
    if (sortByClause >= 0) {
        params["sortByClause"] = sortByClause;
        params["sort"] = sort;
    }
    params["pageSize"] = pageSize;
    params["isBbc"] = isBbc;
    return params;
}

void TLFTGSYListSub::reqTodayGroupOn_URLWithIsReqSort(bool)
{
    page = 1;
    // The pull-up view stays hidden until firstPageReply shows it again, so it remains hidden if
    // page 1 fails.
    if (tabV && tabV->pullUpView)
        tabV->pullUpView->setHidden(true);
    templeParams = createParams();
    send(1, false);
}

void TLFTGSYListSub::req_TodayGroupOn_More_URLWithPage(long long)
{
    // Counted on before the reply is known; failed takes the step back if the page does not
    // arrive.
    page += 1;
    send(page, true);
}

void TLFTGSYListSub::send(long long currentPage, bool more)
{
    // A new request replaces the one still running, so replies to two different queries do not
    // both fill the list.
    if (request)
        request->cancelRequest();
    auto next = std::make_shared<TLRTGGoodsList>();
    request = next;
    next->dicParams = templeParams;
    // The page number is written to the request's own copy of the query. The reply handlers read
    // that copy later to learn which page and category were asked for.
    next->dicParams["currentPage"] = currentPage;
    next->holdUntilEnded(_pageGuard);
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(true);
    next->setHttpReqType(0);
    // The view holds the request and the request holds these handlers, so a strong reference here
    // would keep both alive in a cycle.
    WeakRef<TLFTGSYListSub> weakSelf = self<TLFTGSYListSub>();
    next->reqSuccess(
        [weakSelf, more](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto* reply = dynamic_cast<TLRTGGoodsList*>(&done);
            if (!strongSelf || !reply)
                return;
            if (more)
                strongSelf->morePageReply(*reply);
            else
                strongSelf->firstPageReply(*reply);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (auto* reply = dynamic_cast<TLRTGGoodsList*>(&done); strongSelf && reply)
                strongSelf->failed(*reply);
        },
        [](TLBaseDataRequest&) {});
}

// A reply is stale when its category differs from the one now shown, such as "12" against "15". If
// either side has no category the reply is accepted. The sort choice is not compared.
bool TLFTGSYListSub::isStale(const TLRTGGoodsList& reply) const
{
    auto sent = categoryOf(reply.dicParams);
    auto shown = categoryOf(templeParams);
    return !sent.empty() && !shown.empty() && sent != shown;
}

void TLFTGSYListSub::firstPageReply(TLRTGGoodsList& reply)
{
    // Done before the stale check, so that a reply which is then dropped still takes the loading
    // sign away.
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    // Cleared only if it is still this request; a later send may already have put another one in
    // its place.
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply)) {
        if (tabV)
            tabV->didLoadFinish();
        return;
    }
    maryData = reply.maryData;
    dataList = reply.rawList;
    aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
    totalCount = reply.totalCount;
    // A full page of ten suggests that more follow; nine or fewer end the list. With exactly 20
    // goods, page 2 is still full, and an empty page 3 ends the paging.
    canLoadMore = reply.maryData.size() > 9;
    drawTableView();
    if (tabV->pullUpView)
        tabV->pullUpView->setHidden(false);
    setHasMore(canLoadMore);
    // These keys are the ones refreshPageDataWithIndex reads back. The times are saved as counted
    // down so far together with the present moment, so a restore has to take off just the seconds
    // since then.
    if (auto listener = delegate.lock())
        listener->requestSuccessWithPageDic({ { "dicParams", reply.dicParams }, { "canLoadMore", canLoadMore },
                                                { "dataList", countedList(dataList, maryData) },
                                                { "totalCount", reply.totalCount }, { "savedAt", Clock::now() } },
            pageIndex);
    tabV->didLoadFinish();
}

void TLFTGSYListSub::morePageReply(TLRTGGoodsList& reply)
{
    TLTuanGouMaiMa::TuanGouListTrackStateBCL(Json(prop27), Json(categoryName), static_cast<long>(page));
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply)) {
        if (tabV)
            tabV->didLoadFinish();
        return;
    }
    canLoadMore = reply.maryData.size() > 9;
    // An empty reply adds nothing and leaves the table as it is; it still ends the paging through
    // canLoadMore.
    if (!reply.maryData.empty() && !maryData.empty()) {
        maryData.insert(maryData.end(), reply.maryData.begin(), reply.maryData.end());
        // The raw entries are appended in the same order as the models, because countedList pairs
        // the two by index.
        for (const auto& item : reply.rawList)
            dataList.push_back(item);
        // All goods are grouped again, since the last row may have been short. On a tablet 10
        // goods end in a row of 1; with 10 more, that row is filled and the list ends in a row of
        // 2.
        aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
        drawTableView();
    }
    setHasMore(canLoadMore);
    Json params = templeParams;
    // Stores the last page loaded, so that a restored list goes on with the one after it.
    params["currentPage"] = page;
    if (auto listener = delegate.lock())
        listener->requestSuccessWithPageDic(
            { { "dicParams", params }, { "canLoadMore", canLoadMore }, { "dataList", countedList(dataList, maryData) },
                { "totalCount", reply.totalCount }, { "savedAt", Clock::now() } },
            pageIndex);
    if (tabV)
        tabV->didLoadFinish();
}

void TLFTGSYListSub::failed(TLRTGGoodsList& reply)
{
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply)) {
        if (tabV)
            tabV->didLoadFinish();
        return;
    }
    // A later page that fails leaves the goods on screen; the no-network notice is for a failed
    // first page.
    if (JsonField::longLongValue(reply.dicParams, "currentPage") > 1) {
        // The next pull-up asks for the page that failed again.
        page = std::max(1LL, page - 1);
        if (tabV)
            tabV->didLoadFinish();
        return;
    }
    // The first load can fail before a table exists, and the notice needs the table to sit in.
    createTable();
    tabV->didLoadFinish();
    if (tabV->pullUpView)
        tabV->pullUpView->setHidden(true);
    initNoDataViewwWithImageName("icon_wuwangluo", "网络被拐跑啦！");
}

void TLFTGSYListSub::initSortBar()
{
    // Without sort entries there is no bar, and the sort fields keep their values.
    if (arraySortList.empty() || !arraySortList.is_array())
        return;
    if (!sortBar) {
        sortBar = std::make_shared<TLFTGSYSortBar>();
        sortBar->initWithFrame(
            CGRectMake(0, 0, GroupBuySupport::screenWidth(), TLFTGSYSortBar::barHeight), arraySortList);
        sortBar->setBackgroundColor(GroupBuySupport::hexColor("f2f2f2"));
        auto hairline = std::make_shared<UIView>();
        double pixel = TLBUITools::scaleAdaptWidth(1);
        hairline->initWithFrame(
            CGRectMake(0, TLFTGSYSortBar::barHeight - pixel, GroupBuySupport::screenWidth(), pixel));
        hairline->setBackgroundColor(ControlStyle::rgbColor(221, 221, 221));
        sortBar->addSubview(hairline);
        sortName = JsonField::textOrNumber(arraySortList[0], "sortName");
        WeakRef<TLFTGSYListSub> weakSelf = self<TLFTGSYListSub>();
        sortBar->buttonClick = [weakSelf](const Json& entry, bool value) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->sortBarClicked(entry, value);
        };
        // A table made earlier gets the bar here; one made later picks it up in createTable.
        if (tabV)
            tabV->setTableHeaderView(sortBar);
    }
    sortBar->setSortBarDefaultStatus();
    sortByClause = 0;
    isBbc = 0;
}

void TLFTGSYListSub::sortBarClicked(const Json& entry, bool value)
{
    auto name = JsonField::textOrNumber(entry, "sortName");
    // This entry is a switch that works beside the sort order, so the chosen name, clause and
    // direction stay as they are.
    if (name == "只看自营") {
        isBbc = value ? 1 : 0;
    } else if (name == "默认" && sortName == "默认") {
        // Tapping the default order while it is already chosen changes nothing, so no reload is
        // made.
        return;
    } else {
        sortName = name;
        sortByClause = JsonField::longLongValue(entry, "sortId");
        sort = value ? 1 : 0;
    }
    // The parameters are built again from the new choice.
    templeParams = Json::object();
    maryData.clear();
    dataList = Json::array();
    aryData.clear();
    // The table is reloaded at once so that its row count agrees with the emptied aryData while
    // the request runs.
    if (tabV)
        tabV->reloadData();
    restartTimer();
    TLTuanGouMaiMa::TuanGouListTrackActionBCL(
        Json(prop27), Json(categoryName), Json(sortName), static_cast<long>(sort), static_cast<long>(isBbc));
    reqTodayGroupOn_URLWithIsReqSort(true);
}

void TLFTGSYListSub::createTable()
{
    if (tabV)
        return;
    tabV = TLBTableView::getWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), frame().size.height),
        self<TLFTGSYListSub>(), UITableViewStyle::Plain);
    tabV->setBackgroundColor(GroupBuySupport::hexColor("f2f2f2"));
    tabV->setFuncIsPullDownValid(false, true);
    if (sortBar)
        tabV->setTableHeaderView(sortBar);
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    tabV->setTableFooterView(footer);
    addSubview(tabV);

    btnBackToTop = std::make_shared<TLBButton>();
    // A square of 44 set 51 in from the right and bottom edges, which leaves a margin of 7. It is
    // added after the table so that it lies above it.
    btnBackToTop->initWithFrame(CGRectMake(frame().size.width - 51, frame().size.height - 51, 44, 44));
    btnBackToTop->setImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->addTarget(self<TLFTGSYListSub>(), &TLFTGSYListSub::goToTopOnClick, UIControlEvents::TouchUpInside);
    btnBackToTop->setHidden(true);
    addSubview(btnBackToTop);
}

// Brings the table, notice, page indicator and countdown into line with aryData, which the caller
// must have set before. A table made here needs no reload, as it has not yet read any rows.
void TLFTGSYListSub::drawTableView()
{
    if (!tabV)
        createTable();
    else
        tabV->reloadData();
    if (!aryData.empty()) {
        tabV->scrollEnabled = true;
        hideWarning();
    } else {
        // Scrolling is turned off while the notice stands in for the goods, and on again once
        // there are rows.
        tabV->scrollEnabled = false;
        initNoDataViewwWithImageName("warning_noResult", "宝贝没找到 T_T");
    }
    if (!numView) {
        numView = std::make_shared<TLPageIndicatorView>();
        numView->initWithFrame(CGRectMake(0, frame().size.height - 35, 0, 0));
        numView->setHidden(true);
        addSubview(numView);
    }
    restartTimer();
}

void TLFTGSYListSub::initNoDataViewwWithImageName(const std::string& imageName, const std::string& title)
{
    if (!tabV)
        return;
    double top = menuHeight();
    if (!warningView) {
        warningView = std::make_shared<TLCWarningView>();
        warningView->initWarningViewWithIcon(UIImage::imageNamed(imageName), std::nullopt, title, tabV, nullptr);
    } else {
        warningView->showIconAndMessage(UIImage::imageNamed(imageName), title);
    }
    // The notice starts menuHeight() below the top of the table and fills what remains, with a
    // height of at least 0.
    warningView->setFrame(
        CGRectMake(0, top, GroupBuySupport::screenWidth(), std::max(0.0, tabV->frame().size.height - top)));
    // hideWarning takes the notice out of the table but keeps the object, so a second showing has
    // to add it again.
    if (!warningView->superview())
        tabV->addSubview(warningView);
}

void TLFTGSYListSub::hideWarning()
{
    if (warningView)
        warningView->removeFromSuperview();
}

void TLFTGSYListSub::setHasMore(bool hasMore)
{
    if (tabV && tabV->pullUpView)
        tabV->pullUpView->setHasMore(hasMore);
}

void TLFTGSYListSub::goToTopOnClick(UIControl&)
{
    if (tabV)
        tabV->setContentOffset(CGPointMake(0, 0), true);
}

// Points the countdown at the present rows. With no rows it is stopped; otherwise it is stopped,
// given the new rows and started again, so it does not go on counting goods that have been
// replaced.
void TLFTGSYListSub::restartTimer()
{
    if (aryData.empty()) {
        if (timer)
            timer->stop();
        return;
    }
    if (!timer) {
        timer = std::make_shared<TLCTGSYTimer>();
        timer->delegate = std::static_pointer_cast<TLCTGSYTimerDelegate>(self<TLFTGSYListSub>());
    }
    timer->stop();
    timer->dataArray = aryData;
    timer->start();
}

void TLFTGSYListSub::didupdataTimer()
{
    if (!timer || !tabV)
        return;
    // All rows are looked at, not just those on screen, because goods further down may still have
    // time left when the visible ones have run out.
    bool anyLeft = false;
    for (const auto& row : timer->dataArray)
        for (const auto& item : row)
            if (item && JsonDescription::longLongValue(Json(item->ramainTime)) > 0)
                anyLeft = true;
    // Visible cells alone are rewritten; a row that scrolls in later gets its texts when its cell
    // is made ready.
    for (const auto& cell : tabV->visibleCells()) {
        auto row = std::dynamic_pointer_cast<TLGroupSYBaoKuanTuanCell>(cell);
        if (!row)
            continue;
        auto path = tabV->indexPathForCell(*row);
        if (!path)
            continue;
        if (auto texts = timer->getUpdateTimeArrayWithRow(static_cast<long>(path->row())))
            row->updateCellDateWithDateArray(*texts);
    }
    // Stopped after the texts are written, so the last change to 0 still reaches the screen.
    if (!anyLeft)
        timer->stop();
}

void TLFTGSYListSub::applicationDidBecomeActive(long long seconds)
{
    if (!timer || aryData.empty())
        return;
    // Takes off the seconds spent in the background, then redraws at once instead of waiting for
    // the next tick.
    timer->dealWithDataSubFromBackGround(seconds);
    didupdataTimer();
}

void TLFTGSYListSub::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        reqTodayGroupOn_URLWithIsReqSort(false);
        return;
    }
    // A pull-up during a running request ends here, before the page is counted on. Otherwise, with
    // page 3 still loading, the step to 4 would cancel it and its goods would be left out.
    if (view.finishIfHeld(_pageGuard))
        return;
    req_TodayGroupOn_More_URLWithPage(page);
}

// One table row is one grid row: ten goods on a phone give 5 rows.
long TLFTGSYListSub::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryData.size()); }

std::optional<CGFloat> TLFTGSYListSub::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLGroupSYBaoKuanTuanCell::getCellHeight();
}

Ref<UITableViewCell> TLFTGSYListSub::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLGroupSYBaoKuanTuanCell>(
        table.dequeueReusableCellWithIdentifier("TLGroupSYBaoKuanTuanCell"));
    if (!cell) {
        cell = std::make_shared<TLGroupSYBaoKuanTuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLGroupSYBaoKuanTuanCell");
    }
    cell->setIsDivider(false);
    cell->rootVC = rootVC;
    cell->prop27 = prop27;
    auto row = indexPath.row();
    if (row >= 0 && row < static_cast<long>(aryData.size()))
        cell->setModel(TLFTGSYObjects(aryData[static_cast<size_t>(row)]));
    // A reused cell may come from another row, so while the countdown runs it gets this row's
    // current texts at once rather than at the next tick.
    if (timer && timer->isRunning())
        if (auto texts = timer->getUpdateTimeArrayWithRow(static_cast<long>(row)))
            cell->updateCellDateWithDateArray(*texts);
    return cell;
}

void TLFTGSYListSub::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
}

void TLFTGSYListSub::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != tabV.get())
        return;
    // In a table 600 high the button appears once the content has been scrolled by 900.
    if (btnBackToTop)
        btnBackToTop->setHidden(scrollView.contentOffset().y < 1.5 * scrollView.frame().size.height);
    updatePageIndicator();
}

void TLFTGSYListSub::updatePageIndicator()
{
    if (!numView || !tabV || aryData.empty())
        return;
    long last = -1;
    // Takes the highest visible row without relying on the order of the paths; -1 remains if no
    // row is visible.
    for (const auto& path : tabV->indexPathsForVisibleRows())
        last = std::max(last, path.row());
    if (last < 0)
        return;
    long current = 0;
    // Adds up real row sizes, so a short last row counts correctly. With row 4 the lowest visible
    // on a phone, five full rows give 10 goods.
    for (long row = 0; row <= last && row < static_cast<long>(aryData.size()); ++row)
        current += static_cast<long>(aryData[static_cast<size_t>(row)].size());
    numView->setHidden(false);
    numView->changeCurNum(saturatingCast<std::int32_t>(current), saturatingCast<std::int32_t>(totalCount));
    numView->show(true);
}

void TLFTGSYListSub::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    // If the table is still gliding, the indicator stays until scrollViewDidEndDecelerating hides
    // it.
    if (&scrollView == tabV.get() && !willDecelerate && numView)
        numView->show(false);
}

void TLFTGSYListSub::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    if (&scrollView == tabV.get() && numView)
        numView->show(false);
}
