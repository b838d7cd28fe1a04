/*
 * Shows the browsing history from the local database, page by page, with related goods from a
 * recommendation service. Each page is read into maryNoRecommendHistory, its ids are sent with the
 * request, and the reply or its failure appends the merged rows to maryHistoryData, which the
 * table shows with one section per product. finishPage closes every load, so the pull-up state,
 * the empty view and the table are settled in one place. The size of maryHistoryData is also the
 * offset of the next page, so rows must be appended once per page and in database order.
 */
#include "src/account/history/TLMyFootprintViewController.h"

#include "src/account/history/TLMyFootprintCell.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMyFootprintViewController, TULO_PROPERTY(prop27))

namespace {

// Makes a product from a history row alone. Its related list is empty, so the cell hides the
// caption and the related buttons.
Ref<TLMBigDataProductList> itemOf(const Json& row)
{
    auto item = std::make_shared<TLMBigDataProductList>();
    item->lst.clear();
    item->strProductName = JsonField::text(row, "GOODSNAME");
    item->strProductPrice = JsonField::text(row, "SALEPRICE");
    item->strProductImageUrl = JsonField::text(row, "GOODSIMGURL");
    item->pid = JsonField::text(row, "GOODSID");
    item->sid = JsonField::text(row, "SKUID");
    return item;
}

// Joins one column of all rows with commas. The flag, not the text's length, decides on the comma,
// so an empty value keeps its place: "12", "" and "7" give "12,,7", and the product and SKU lists
// stay aligned by position.
std::string joined(const Json& rows, const char* key)
{
    std::string text;
    bool first = true;
    for (auto& row : rows) {
        if (!first)
            text += ",";
        first = false;
        text += JsonField::text(row, key);
    }
    return text;
}

}

TLMyFootprintViewController::~TLMyFootprintViewController()
{
    // A request still running has no screen left to report to, so it is cancelled.
    if (reqBigDataGuessUrLik)
        reqBigDataGuessUrLik->cancelAllRequest();
}

void TLMyFootprintViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
    initVariable();
}

void TLMyFootprintViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLMyFootprintViewController::initViews()
{
    auto screen = self<TLMyFootprintViewController>();
    createNavBarViewWithTitle(std::string("我的足迹"));
    createNavLeftBtnWithItem(std::string(), TLBControlAction { screen, &TLMyFootprintViewController::btnClickBack });
    createNavRightBtnWithItem(
        std::string("清空"), TLBControlAction { screen, &TLMyFootprintViewController::cleanBtnClicked });
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Plain, false, true, false);
    sbTableView->showsVerticalScrollIndicator = true;
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
}

void TLMyFootprintViewController::initVariable()
{
    // The list must be empty before loading, because its size is the offset at which the database
    // read starts.
    maryHistoryData.clear();
    loadLocalData();
}

void TLMyFootprintViewController::loadLocalData()
{
    // The rows already shown are skipped: with 40 in maryHistoryData the read starts at index 40.
    auto rows = TLSqlite::selectHistoryDescLimitFromIndex(static_cast<long long>(maryHistoryData.size()), pageSize);
    // A failed read or a value that is no array becomes an empty page, which the code below can
    // walk like any other.
    maryNoRecommendHistory = rows && rows->is_array() ? *rows : Json::array();
    // The request goes out even for an empty page, since its callbacks are what lead to
    // finishPage.
    req_GuessUrLik_URL();
}

void TLMyFootprintViewController::req_GuessUrLik_URL()
{
    // Only one request is current. An older one is cancelled and dropped, so its page cannot be
    // appended beside the new one.
    if (reqBigDataGuessUrLik) {
        reqBigDataGuessUrLik->cancelAllRequest();
        reqBigDataGuessUrLik = nullptr;
    }
    auto request = std::make_shared<TLRBigDataRecommend>();
    reqBigDataGuessUrLik = request;
    auto parameter = std::make_shared<TLMBigDataRequestParam>();
    parameter->boxid = "box206";
    parameter->uni = "box206";
    parameter->currentpage = "1";
    parameter->pagesize = "40";
    parameter->pid = joined(maryNoRecommendHistory, "GOODSID");
    parameter->sid = joined(maryNoRecommendHistory, "SKUID");
    request->modelReqParam = parameter;
    request->isShowToastView4NetWorkState = false;
    WeakRef<TLMyFootprintViewController> weakSelf = self<TLMyFootprintViewController>();
    // The request holds its own callbacks, so capturing it strongly there would keep it alive for
    // good.
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // A reply counts only if its request is still the current one; a late reply of a
            // replaced request would otherwise merge with the wrong page.
            if (strongSelf && finished && finished == strongSelf->reqBigDataGuessUrLik)
                strongSelf->reqSucc_GuessUrLik_URL(finished->maryProductList);
        },
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // The failure passes the same test, or a replaced request could append the current
            // page a second time.
            if (strongSelf && finished && finished == strongSelf->reqBigDataGuessUrLik)
                strongSelf->reqFail_GuessUrLik_URL();
        });
}

void TLMyFootprintViewController::reqSucc_GuessUrLik_URL(
    const std::optional<std::vector<Ref<TLMBigDataProductList>>>& lists)
{
    // Holds the screen until the method ends, whatever the calls below release.
    auto protectedSelf = self<TLMyFootprintViewController>();
    hiddenWarningView();
    // Without recommendations the page is still shown, as plain history rows.
    if (!lists || lists->empty()) {
        appendWithoutRecommendation();
        finishPage();
        return;
    }
    // The walk follows the history, not the reply, so the rows keep the order of the database and
    // reply entries that match no row are left out.
    for (auto& row : maryNoRecommendHistory) {
        auto key = JsonField::text(row, "SKUID");
        Ref<TLMBigDataProductList> match;
        for (auto& entry : *lists) {
            // The SKU links a reply entry to a history row; the first match wins.
            if (entry && entry->sid == key) {
                match = entry;
                break;
            }
        }
        // A row the service did not answer for is kept, without related goods.
        if (!match) {
            maryHistoryData.push_back(itemOf(row));
            continue;
        }
        // Name, price, picture and product id come from the local history and replace those of the
        // reply; the related goods in lst are what the match adds.
        match->strProductName = JsonField::text(row, "GOODSNAME");
        match->strProductPrice = JsonField::text(row, "SALEPRICE");
        match->strProductImageUrl = JsonField::text(row, "GOODSIMGURL");
        match->pid = JsonField::text(row, "GOODSID");
        maryHistoryData.push_back(match);
    }
    finishPage();
}

void TLMyFootprintViewController::reqFail_GuessUrLik_URL()
{
    auto protectedSelf = self<TLMyFootprintViewController>();
    // A failed request costs only the related goods: the page read from the database is still
    // appended, and the offset moves on as after a success.
    appendWithoutRecommendation();
    finishPage();
}

void TLMyFootprintViewController::appendWithoutRecommendation()
{
    for (auto& row : maryNoRecommendHistory)
        maryHistoryData.push_back(itemOf(row));
}

void TLMyFootprintViewController::finishPage()
{
    // A page shorter than pageSize is the last one, so pulling up stops. A full last page leaves
    // it on, and the next, empty page then turns it off.
    if (maryNoRecommendHistory.size() < static_cast<size_t>(pageSize) && sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(false);
    // This tests the whole list, not the page, so an empty later page does not bring up the empty
    // view.
    if (maryHistoryData.empty()) {
        if (superNavBarView && superNavBarView->btnRight())
            superNavBarView->btnRight()->setEnabled(false);
        showEmptyView();
    }
    if (sbTableView) {
        // The table takes in the new rows before the load is marked as finished.
        sbTableView->reloadData();
        sbTableView->didLoadFinish();
    }
}

// Pulling up reads the next page, as the offset has grown with the rows appended so far.
void TLMyFootprintViewController::didBeginLoadData(PullRefreshView&) { loadLocalData(); }

void TLMyFootprintViewController::showEmptyView()
{
    WeakRef<TLMyFootprintViewController> weakSelf = self<TLMyFootprintViewController>();
    // There is a single button, so the block ignores the index it is given. It holds the screen
    // weakly because the screen may keep the warning view.
    showWarningViewWithImg(
        UIImage::imageNamed("zuji"), std::nullopt, std::string("您还没有浏览记录"), { "随便逛逛" }, [weakSelf](long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnClickGG();
        });
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

void TLMyFootprintViewController::btnClickGG()
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The method is called by name through the class registry, so this code needs no header of the
    // application's delegate class.
    if (delegate)
        ClassRegistry::shared().performOn(*delegate, "backToFirstNavController", {});
}

void TLMyFootprintViewController::cleanBtnClicked(UIControl&) { confirmCleanFootPrint(); }

void TLMyFootprintViewController::confirmCleanFootPrint()
{
    // The member keeps the alert for as long as it waits for an answer; the click handler clears
    // it.
    alertClean = std::make_shared<TLCusomAlertView>();
    alertClean->initWithContentView(nullptr, std::string("确认清空浏览历史么？"), std::nullopt, false,
        self<TLMyFootprintViewController>(), std::string("取消"), { "确定" });
    alertClean->tag = cleanAlertTag;
    alertClean->show();
}

void TLMyFootprintViewController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLMyFootprintViewController>();
    alertClean = nullptr;
    // Only button 1 of the alert with this tag goes on to delete; any other index, such as that of
    // the cancel button, leaves the history alone.
    if (alert.tag != cleanAlertTag || buttonIndex != 1)
        return;
    // The database is emptied first. If that fails, the rows stay on screen, so the list still
    // matches what is stored.
    if (!TLSqlite::deleteAllHistoryGoods())
        return;
    maryHistoryData.clear();
    if (sbTableView)
        sbTableView->reloadData();
    // With nothing left to clear, the button is switched off, as finishPage does for an empty
    // history.
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setEnabled(false);
    showEmptyView();
    showToastWithMessage(std::string("清空浏览历史成功"));
}

void TLMyFootprintViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLMyFootprintViewController::numberOfSectionsInTableView(UITableView&)
{
    // Each product is a section of its own with one row, which lets the section footers serve as
    // gaps between products.
    return static_cast<long>(maryHistoryData.size());
}

long TLMyFootprintViewController::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLMyFootprintViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLMyFootprintCell::rowHeight;
}

std::optional<CGFloat> TLMyFootprintViewController::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The gap comes after each section but the last: with three products, sections 0 and 1 get 10
    // and section 2 gets 0.
    return section + 1 < static_cast<long>(maryHistoryData.size()) ? 10 : 0;
}

Ref<UIView> TLMyFootprintViewController::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    // The clear view lets the table's background show through the gap.
    footer->setBackgroundColor(UIColor::clearColor());
    return footer;
}

Ref<UITableViewCell> TLMyFootprintViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLMyFootprintCell>(
        tableView.dequeueReusableCellWithIdentifier(TLMyFootprintCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLMyFootprintCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLMyFootprintCell::reuseIdentifier);
    }
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryHistoryData.size())
        cell->setContent(maryHistoryData[section]);
    // This runs for reused cells too, since their block still carries the section they were last
    // shown in.
    funcTLMyFootprintCellResponseToEvents(*cell, indexPath);
    return cell;
}

void TLMyFootprintViewController::funcTLMyFootprintCellResponseToEvents(
    TLMyFootprintCell& cell, const NSIndexPath& indexPath)
{
    WeakRef<TLMyFootprintViewController> weakSelf = self<TLMyFootprintViewController>();
    long section = indexPath.section();
    // The cell keeps this block, so the screen is held weakly. The section is checked at the tap,
    // because the list may have been cleared since the cell was filled.
    cell.blockBtnXGTJ = [weakSelf, section](long long tag) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || section < 0 || section >= static_cast<long>(strongSelf->maryHistoryData.size()))
            return;
        strongSelf->pushGoodsDetailVCWithRecommond(
            strongSelf->maryHistoryData[static_cast<size_t>(section)], section, tag);
    };
}

void TLMyFootprintViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = static_cast<size_t>(indexPath.section());
    // A stale index or a null product opens nothing.
    if (section >= maryHistoryData.size() || !maryHistoryData[section])
        return;
    pushGoodsDetailVCWithPid(maryHistoryData[section]->pid, maryHistoryData[section]->sid);
}

void TLMyFootprintViewController::pushGoodsDetailVCWithPid(const std::string& pid, const std::string& sid)
{
    GoodsPageLink link { .goodsNo = pid, .skuId = sid };
    // The source is extended only when there is one: "home" becomes "home:我的足迹", while an empty
    // prop27 leaves the link's field at its default.
    if (!prop27.empty())
        link.prop27 = prop27 + ":我的足迹";
    GoodsPage::open(navigationController(), link);
}

void TLMyFootprintViewController::pushGoodsDetailVCWithRecommond(
    const Ref<TLMBigDataProductList>& item, long section, long long tag)
{
    // Turns the button's tag back into a position: 20160709 - 20160708 = 1, the second related
    // product. A tag below the base counts as the first.
    long long index = tag - TLMyFootprintCell::relatedButtonTag;
    if (index < 0)
        index = 0;
    // The position is checked against this product's own list, which may hold fewer goods than the
    // cell has buttons.
    if (!item || static_cast<long long>(item->lst.size()) <= index || !item->lst[static_cast<size_t>(index)])
        return;
    auto& product = *item->lst[static_cast<size_t>(index)];
    // The position text counts from 1: section 2 and index 1 give "box206-", the group id, then
    // "-3_2".
    GoodsPageLink link { .goodsNo = product.pid,
        .skuId = product.sid,
        .strRecommendPostion
        = "box206-" + product.strGroupID() + "-" + std::to_string(section + 1) + "_" + std::to_string(index + 1) };
    if (!prop27.empty())
        link.prop27 = prop27 + ":我的足迹";
    GoodsPage::open(navigationController(), link);
}
