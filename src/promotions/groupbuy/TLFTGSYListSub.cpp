#include "src/promotions/groupbuy/TLFTGSYListSub.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLRTGGoodsList)
TULO_REGISTER_CLASS(TLFTGSYListSub)

namespace {

constexpr long long pageSize = 10;

std::string categoryOf(const Json& params)
{
    if (!params.is_object() || !params.contains("categoryId"))
        return {};
    const auto& value = params["categoryId"];
    return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
}

long long number(const Json& params, const char* key)
{
    if (!params.is_object() || !params.contains(key))
        return 0;
    const auto& value = params[key];
    if (value.is_number())
        return value.get<long long>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        try {
            return std::stoll(value.get<std::string>());
        } catch (...) {
        }
    return 0;
}

}

std::string TLRTGGoodsList::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }

void TLRTGGoodsList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryData.clear();
    rawList = Json::array();
    totalCount = 0;
    if (!idHandleredResult.is_object())
        return;
    totalCount = number(idHandleredResult, "totalCount");
    if (auto list = idHandleredResult.find("todayGrouponBuyList"); list != idHandleredResult.end()) {
        if (list->is_array())
            rawList = *list;
        if (auto goods = ModelVusk::instanceArrayWithKeyValuesArray<TLMTGGoodsDetail>(*list))
            for (auto& item : *goods)
                if (item)
                    maryData.push_back(item);
    }
}

TLFTGSYListSub::~TLFTGSYListSub()
{
    if (request)
        request->cancelRequest();
    if (timer)
        timer->stop();
}

void TLFTGSYListSub::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    page = 1;
    // The clock follows the app's return from the background: the seconds spent away come off every goods.
    WeakRef<TLFTGSYListSub> weakSelf = self<TLFTGSYListSub>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFTGSYListSub>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationDidBecomeActive(static_cast<long long>(gBackgroundSeconds));
        });
}

TLFTGSYListSub::Rows TLFTGSYListSub::changDataToGirdValue(const std::vector<Ref<TLMTGGoodsDetail>>& goods, bool isPad)
{
    size_t columns = isPad ? 3 : 2;
    Rows rows;
    for (size_t start = 0; start < goods.size(); start += columns)
        rows.emplace_back(goods.begin() + static_cast<long>(start),
            goods.begin() + static_cast<long>(std::min(goods.size(), start + columns)));
    return rows;
}

void TLFTGSYListSub::refreshPageDataWithIndex(long long index, const Json& dataDic)
{
    pageIndex = index;
    std::string key = std::to_string(index);
    if (dataDic.is_object() && dataDic.contains(key)) {
        const auto& entry = dataDic[key];
        maryData.clear();
        dataList = Json::array();
        if (entry.is_object()) {
            if (auto list = entry.find("dataList"); list != entry.end() && list->is_array())
                dataList = *list;
            if (auto list = entry.find("dataList"); list != entry.end())
                if (auto goods = ModelVusk::instanceArrayWithKeyValuesArray<TLMTGGoodsDetail>(*list))
                    for (auto& item : *goods)
                        if (item)
                            maryData.push_back(item);
            totalCount = number(entry, "totalCount");
            canLoadMore = number(entry, "canLoadMore") != 0;
            templeParams
                = entry.contains("dicParams") && entry["dicParams"].is_object() ? entry["dicParams"] : Json::object();
            page = std::max(1LL, number(templeParams, "currentPage"));
            sortByClause = number(templeParams, "sortByClause");
            sort = number(templeParams, "sort");
            isBbc = number(templeParams, "isBbc");
        } else {
            templeParams = Json::object();
        }
        aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
        drawTableView();
        tabV->setContentOffset(CGPointMake(0, 0), false);
        return;
    }
    templeParams = Json::object();
    maryData.clear();
    dataList = Json::array();
    aryData.clear();
    canLoadMore = false;
    sortByClause = 0;
    isBbc = 0;
    reqTodayGroupOn_URLWithIsReqSort(false);
    drawTableView();
    tabV->setContentOffset(CGPointMake(0, 0), false);
}

Json TLFTGSYListSub::createParams()
{
    if (templeParams.is_object() && !templeParams.empty())
        return templeParams;
    Json params = Json::object();
    if (!categoryId.empty())
        params["categoryId"] = categoryId;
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
    templeParams = createParams();
    send(1, false);
}

void TLFTGSYListSub::req_TodayGroupOn_More_URLWithPage(long long)
{
    page += 1;
    send(page, true);
}

void TLFTGSYListSub::send(long long currentPage, bool more)
{
    if (request)
        request->cancelRequest();
    auto next = std::make_shared<TLRTGGoodsList>();
    request = next;
    next->dicParams = templeParams;
    next->dicParams["currentPage"] = currentPage;
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(true);
    next->setHttpReqType(0);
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

bool TLFTGSYListSub::isStale(const TLRTGGoodsList& reply) const
{
    auto sent = categoryOf(reply.dicParams);
    auto shown = categoryOf(templeParams);
    return !sent.empty() && !shown.empty() && sent != shown;
}

void TLFTGSYListSub::firstPageReply(TLRTGGoodsList& reply)
{
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply))
        return;
    maryData = reply.maryData;
    dataList = reply.rawList;
    aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
    totalCount = reply.totalCount;
    canLoadMore = reply.maryData.size() > 9;
    if (auto listener = delegate.lock())
        listener->requestSuccessWithPageDic({ { "dicParams", reply.dicParams }, { "canLoadMore", canLoadMore },
                                                { "dataList", dataList }, { "totalCount", reply.totalCount } },
            pageIndex);
    drawTableView();
}

void TLFTGSYListSub::morePageReply(TLRTGGoodsList& reply)
{
    TLTuanGouMaiMa::TuanGouListTrackStateBCL(Json(prop27), Json(categoryName), static_cast<long>(page));
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply))
        return;
    canLoadMore = reply.maryData.size() > 9;
    if (reply.maryData.empty()) {
        // Nothing came: the same page is asked for again on the next reach of the end.
        page = std::max(1LL, page - 1);
    } else {
        maryData.insert(maryData.end(), reply.maryData.begin(), reply.maryData.end());
        for (const auto& item : reply.rawList)
            dataList.push_back(item);
        aryData = changDataToGirdValue(maryData, GroupBuySupport::isPad());
        drawTableView();
    }
    Json params = templeParams;
    params["currentPage"] = page;
    if (auto listener = delegate.lock())
        listener->requestSuccessWithPageDic({ { "dicParams", params }, { "canLoadMore", canLoadMore },
                                                { "dataList", dataList }, { "totalCount", reply.totalCount } },
            pageIndex);
}

void TLFTGSYListSub::failed(TLRTGGoodsList& reply)
{
    if (auto owner = rootVC.lock())
        owner->tuloShowHUD(false);
    if (request.get() == &reply)
        request = nullptr;
    if (isStale(reply))
        return;
    // A failed further page is asked for again on the next reach of the end.
    if (number(reply.dicParams, "currentPage") > 1)
        page = std::max(1LL, page - 1);
    drawTableView();
}

void TLFTGSYListSub::drawTableView()
{
    if (!tabV) {
        tabV = TLBTableView::getWithFrame(
            CGRectMake(0, 0, GroupBuySupport::screenWidth(), frame().size.height), self<TLFTGSYListSub>());
        tabV->setBackgroundColor(GroupBuySupport::hexColor("f2f2f2"));
        addSubview(tabV);
    } else {
        tabV->reloadData();
    }
    tabV->scrollEnabled = !aryData.empty();
    showWarning(aryData.empty() && !request);
    restartTimer();
}

void TLFTGSYListSub::showWarning(bool show)
{
    if (!show) {
        if (warningView)
            warningView->removeFromSuperview();
        return;
    }
    if (!warningView) {
        warningView = TLBLabel::getWithFrame(CGRectMake(0, 60, GroupBuySupport::screenWidth(), 30), "宝贝没找到 T_T",
            GroupBuySupport::hexColor("999999"), GroupBuySupport::systemFont(14));
        std::static_pointer_cast<TLBLabel>(warningView)->setTextAlignment(NSTextAlignment::Center);
    }
    if (!warningView->superview())
        tabV->addSubview(warningView);
}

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
    bool anyLeft = false;
    for (const auto& row : timer->dataArray)
        for (const auto& item : row)
            if (item && !item->ramainTime.empty() && item->ramainTime != "0" && item->ramainTime[0] != '-')
                anyLeft = true;
    for (const auto& cell : tabV->visibleCells()) {
        auto row = std::dynamic_pointer_cast<TLGroupSYBaoKuanTuanCell>(cell);
        if (!row)
            continue;
        auto path = tabV->indexPathForCell(*row);
        if (!path)
            continue;
        if (auto texts = timer->getUpdateTimeArrayWithRow(static_cast<long>(path->row())))
            row->updateLableDates(*texts);
    }
    if (!anyLeft)
        timer->stop();
}

void TLFTGSYListSub::applicationDidBecomeActive(long long seconds)
{
    if (!timer || aryData.empty())
        return;
    timer->dealWithDataSubFromBackGround(seconds);
    didupdataTimer();
}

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
    cell->rootVc = rootVC;
    cell->prop27 = prop27;
    auto row = indexPath.row();
    cell->setGroupModel(row >= 0 && row < static_cast<long>(aryData.size()) ? aryData[static_cast<size_t>(row)]
                                                                            : std::vector<Ref<TLMTGGoodsDetail>>());
    if (timer)
        if (auto texts = timer->getUpdateTimeArrayWithRow(static_cast<long>(row)))
            cell->updateLableDates(*texts);
    return cell;
}

void TLFTGSYListSub::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != tabV.get() || !canLoadMore || request)
        return;
    // The end of the list asks for the next page.
    if (scrollView.contentOffset().y + scrollView.frame().size.height >= scrollView.contentSize().height - 1)
        req_TodayGroupOn_More_URLWithPage(page);
}
