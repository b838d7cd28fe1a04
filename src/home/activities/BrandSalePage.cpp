/*
 * Loads brand activities page by page, lists them as picture rows and keeps their countdown
 * running. viewDidLoad and both pull gestures lead to send, whose reply passes through takeReply
 * into maryData, then to the countdown and the table. The rows exist twice, in maryData and in the
 * countdown's dataArray: init_MPZKTimer_Data copies them over after a load, and takeCountedRows
 * brings the counted values back. Subclasses supply the countdown, the row filter, the keyword and
 * the tracking.
 */
#include "src/home/activities/BrandSalePage.h"

#include "src/home/activities/BrandSaleCountdown.h"
#include "src/home/activities/TLMingPinZheKouCell.h"
#include "src/home/activities/TL_ZPH_DaoHangReq.h"

#include "src/shell/TLAppGlobals.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(BrandSalePage, TULO_PROPERTY(prop27), TULO_PROPERTY(strURL), TULO_PROPERTY(fltControllerH))

namespace {

constexpr const char* brandPageBecameActive = "applicationDidBecomeActive";
constexpr const char* brandCellIdentifier = "cell";

}

BrandSalePage::~BrandSalePage()
{
    // Both the observer entry and a request still on its way would otherwise outlast the page.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqDaPaiDang)
        reqDaPaiDang->cancelRequest();
}

void BrandSalePage::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    page = 1;
    double width = ControlStyle::screenWidth();
    view()->setFrame(CGRectMake(0, 109, width, fltControllerH));
    tabV = TLBTableView::getWithFrame(
        CGRectMake(0, 0, width, fltControllerH), self<BrandSalePage>(), UITableViewStyle::Plain);
    tabV->setFuncIsPullDownValid(true, true);
    // An empty footer keeps a plain table from drawing separator lines below its last row.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    tabV->setTableFooterView(footer);
    view()->addSubview(tabV);
    // Held weakly, so that the block kept by the notification centre does not keep the page alive.
    WeakRef<BrandSalePage> weakSelf = self<BrandSalePage>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<NSObject>(), brandPageBecameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
    // Sent last, so that the loading cover is added above the table.
    reqDaPaiDang_URL();
}

void BrandSalePage::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void BrandSalePage::reqDaPaiDang_URL()
{
    page = 1;
    send(1, true);
}

void BrandSalePage::reqDaPaiDang_URLWithPage(std::int32_t next) { send(next, false); }

void BrandSalePage::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == 0) {
        reqDaPaiDang_URL();
    } else if (pull.pullType() == 1) {
        // Asking for the next page now would call off the one on its way, and its brands would never show.
        if (pull.finishIfHeld(_pageGuard))
            return;
        // The page counts as shown once it came: a failed page is asked for again by the next pull.
        reqDaPaiDang_URLWithPage(page + 1);
    }
}

// Every load replaces the one in flight, whose blocks are then never called.
void BrandSalePage::send(std::int32_t pageNumber, bool firstPage)
{
    if (reqDaPaiDang)
        reqDaPaiDang->cancelRequest();
    auto request = std::make_shared<TL_ZPH_DaPaiDangReq>();
    request->page = pageNumber;
    request->keyword = requestKeyword();
    // Stored before it is sent, because finish accepts a reply only from the request stored here.
    reqDaPaiDang = request;
    // The guard is held for a first page as well, so a pull-up during a reload is turned away in
    // didBeginLoadData.
    request->holdUntilEnded(_pageGuard);
    if (firstPage)
        showLoadingCover();
    WeakRef<BrandSalePage> weakSelf = self<BrandSalePage>();
    // The request is handed blocks that contain this reference; a strong one could make it keep
    // itself alive.
    WeakRef<TL_ZPH_DaPaiDangReq> weakRequest = request;
    auto finish = [weakSelf, weakRequest, firstPage](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // Drops the result when the page is gone or another load has taken this one's place, so an
        // old reply cannot mix its rows into the newer list.
        if (!strongSelf || !sent || strongSelf->reqDaPaiDang != sent)
            return;
        if (succeeded) {
            // The page number moves only on success. With page 2 shown and page 3 failing, page
            // stays 2 and the next pull-up asks for 3 again.
            strongSelf->page = sent->page;
            strongSelf->takeReply(sent->maryData, firstPage);
        }
        // Needed after success and failure alike, to end the pull views' loading. It has to follow
        // takeReply, which still looks at whether the pull-down view is loading.
        if (strongSelf->tabV)
            strongSelf->tabV->didLoadFinish();
        if (firstPage)
            strongSelf->removeLoadingCover();
        if (succeeded)
            return;
        // Brands shown stay, told that the page did not come; with none, the page's failure view asks again.
        if (!strongSelf->maryData.empty() || !firstPage)
            strongSelf->showReportedFailureToast();
        else
            strongSelf->showLoadDataFailedOnView(
                strongSelf->view(), reloadWhileAlive(strongSelf, &BrandSalePage::reqDaPaiDang_URL));
    };
    request->reqWithViewParamsUrl(
        nullptr, Json(), strURL, [finish](TLBaseDataRequest&) { finish(true); },
        [finish](TLBaseDataRequest&) { finish(false); });
}

void BrandSalePage::takeReply(const Json& items, bool firstPage)
{
    // Counted for each successful reply, further pages and empty ones included.
    sendPageView();
    // An empty further page marks the end of the list. The rows already shown stay as they are in
    // either case.
    if (!items.is_array() || items.empty()) {
        if (!firstPage && tabV && tabV->pullUpView)
            tabV->pullUpView->setHasMore(false);
        return;
    }
    Json accepted = Json::array();
    for (auto& item : items)
        if (item.is_object() && accepts(item))
            accepted.push_back(item);
    // A first page replaces the rows, but only when at least one of its items was accepted;
    // further pages are appended.
    if (firstPage) {
        if (!accepted.empty())
            maryData = std::move(accepted);
    } else {
        for (auto& item : accepted)
            maryData.push_back(item);
    }
    // Counts the items as received, not those accepted: a reply of 10 of which 4 are filtered out
    // adds 6 rows, yet there may be more to fetch. A reply of 7 ends the list.
    if (tabV && tabV->pullUpView)
        tabV->pullUpView->setHasMore(items.size() >= 10);
    if (maryData.empty())
        return;
    // The countdown rewrites rows by index, so it must get the new list before the table is drawn
    // from it.
    init_MPZKTimer_Data();
    // A list being pulled down keeps its offset while the pull view is loading; other first pages
    // start at the top.
    if (firstPage && tabV && !(tabV->pullDownView && tabV->pullDownView->state() == PullRefreshView::stateLoading))
        tabV->setContentOffset(CGPointMake(0, 0));
    if (tabV)
        tabV->reloadData();
}

void BrandSalePage::showLoadingCover()
{
    // Takes away an earlier cover first, so repeated first-page loads never stack two of them.
    removeLoadingCover();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    _loadingCover = std::make_shared<UIView>();
    // The offset is relative to this view, which itself starts at 109. On a screen 568 high with
    // fltControllerH 459, y is 64 - 109 = -45, which places the cover at 64 in the parent view.
    _loadingCover->initWithFrame(CGRectMake(0, 64 - (height - fltControllerH), width, height));
    view()->addSubview(_loadingCover);
    // The progress display sits inside the cover, so removing the cover takes it away too.
    MBProgressHUD::showHUDAddedTo(_loadingCover, true);
}

void BrandSalePage::removeLoadingCover()
{
    if (!_loadingCover)
        return;
    _loadingCover->removeFromSuperview();
    _loadingCover = nullptr;
}

// isStartTimer means that a start is due: it is cleared once the timer has been started and set
// again when the list is empty and the timer stopped. While it is clear, a further page only swaps
// the rows under the running timer.
void BrandSalePage::init_MPZKTimer_Data()
{
    auto timer = countdown();
    timer->dataArray = maryData;
    if (!maryData.empty() && isStartTimer) {
        timer->start();
        isStartTimer = false;
    } else if (maryData.empty()) {
        timer->stop();
        isStartTimer = true;
    }
}

// Without this copy back, the next page would be appended to rows with outdated seconds, and
// handing those to the countdown would set it back.
void BrandSalePage::takeCountedRows() { maryData = countdown()->dataArray; }

// Changes the tags in place, which spares a reload of the table on each tick. Cells of another
// class or without an index path are skipped.
void BrandSalePage::retitleVisibleRows(bool withTagColour)
{
    if (!tabV)
        return;
    for (auto& cell : tabV->visibleCells()) {
        auto row = std::dynamic_pointer_cast<TLMingPinZheKouCell>(cell);
        auto path = row ? tabV->indexPathForCell(*row) : std::nullopt;
        if (!path)
            continue;
        row->timerBtn->setFrame(CGRectMake(0, 0, 78, 24));
        row->timerBtn->setTitle(countdownTextOfRow(path->row()), UIControlState::Normal);
        if (withTagColour)
            row->timerBtn->setBackgroundColor(ControlStyle::rgbColor(255, 209, 53));
    }
}

long BrandSalePage::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(maryData.size()); }

std::optional<CGFloat> BrandSalePage::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    Json item;
    // A row past the end of the data is measured with a null item instead of reading outside the
    // array. The 45 below is added to the picture's height.
    if (indexPath.row() < static_cast<long>(maryData.size()))
        item = maryData[static_cast<size_t>(indexPath.row())];
    return TLMingPinZheKouCell::pictureHeight(item, ControlStyle::screenWidth()) + 45;
}

Ref<UITableViewCell> BrandSalePage::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLMingPinZheKouCell>(table.dequeueReusableCellWithIdentifier(brandCellIdentifier));
    // Style, selection and background are set once per new cell; a reused one only gets new
    // content below.
    if (!cell) {
        cell = std::make_shared<TLMingPinZheKouCell>();
        cell->initWithStyle(UITableViewCellStyle::Subtitle, brandCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    if (indexPath.row() < static_cast<long>(maryData.size()))
        cell->initMingPinZheKouMDict(
            maryData[static_cast<size_t>(indexPath.row())], countdownTextOfRow(indexPath.row()));
    return cell;
}
