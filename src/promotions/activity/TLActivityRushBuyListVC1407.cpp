/*
 * Loads a paged goods list and shows it in a table that is built once goods arrive and reloaded
 * afterwards. All three kinds of request go through send, which cancels the one in flight and
 * routes the answer by kind to an arrived or failed handler. Those handlers change dataArray,
 * pageIndex and the footer flags, from which the table callbacks work out rows, heights and cells.
 * A reply with goods is drawn through initTable, which also restarts the seconds count handed to
 * the row countdowns. Blocks given to the timer, the notifications and the requests hold the
 * screen weakly.
 */
#include "src/promotions/activity/TLActivityRushBuyListVC1407.h"

#include "src/promotions/activity/TLRushBuyGoodsCell.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

// The selector names are plain strings. refreshFailed looks for "update" on its opener, so when
// the opener is another list of this class, this entry is what answers; renaming one side alone
// would drop the reload without an error.
TULO_REGISTER_CLASS(TLActivityRushBuyListVC1407, TULO_PROPERTY(title), TULO_PROPERTY(requestString),
    TULO_PROPERTY(paramDict), TULO_PROPERTY(activityName), TULO_PROPERTY(isPushNotification), TULO_PROPERTY(prop27),
    TULO_PROPERTY(dicMaiMa),
    TULO_METHOD("setSuperViewController:",
        [](TLActivityRushBuyListVC1407& self, const Values& arguments) {
            // A call without arguments clears the opener.
            self.superViewController = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            return Value();
        }),
    TULO_METHOD("update", [](TLActivityRushBuyListVC1407& self, const Values&) {
        self.update();
        return Value();
    }))

namespace {

double rushBuyListWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double rushBuyListHeight() { return UIScreen::mainScreen()->bounds().size.height; }

constexpr double rushBuyFooterHeight = 44;
constexpr long long rushBuyPageSize = 10;

bool rushBuyIsReachable()
{
    return TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable;
}

}

TLActivityRushBuyListVC1407::~TLActivityRushBuyListVC1407()
{
    // Everything that could still fire for this screen is ended here: the seconds timer, the
    // timers of the countdown views, the observers and the request in flight.
    stopPastTimer();
    for (auto& view : itemViewArray)
        view->stopTimers();
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqRushBuyActivity)
        reqRushBuyActivity->cancelRequest();
}

void TLActivityRushBuyListVC1407::viewDidLoad()
{
    SBViewController::viewDidLoad();
    _isSmallMode = true;
    createNavBarViewWithTitle(title);
    createBackBtnAddTarget(
        TLBControlAction { self<TLActivityRushBuyListVC1407>(), &TLActivityRushBuyListVC1407::btnClickBack });
    // Small mode goes with nav_btn_datu and big mode with nav_btn_list; rightBtnClick keeps the
    // same pairing, so a different starting mode needs a different picture here.
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_datu"),
        TLBControlAction { self<TLActivityRushBuyListVC1407>(), &TLActivityRushBuyListVC1407::rightBtnClick });
    if (auto button = modeButton())
        button->exclusiveTouch = true;
    if (rushBuyIsReachable())
        requestData();
    else
        showWarningViewWithImg(UIImage::imageNamed("icon_wuwangluo"), std::nullopt, "网络被拐跑啦！", {}, nullptr);
    // The centre keeps these blocks until the destructor removes the observer. A strong capture
    // would keep the screen alive, and that destructor would never run.
    WeakRef<TLActivityRushBuyListVC1407> weakSelf = self<TLActivityRushBuyListVC1407>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLActivityRushBuyListVC1407>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
    center.addObserver(self<TLActivityRushBuyListVC1407>(), "shouldPopToRootViewController", nullptr,
        [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleDeallocNotify();
        });
}

void TLActivityRushBuyListVC1407::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLActivityRushBuyListVC1407::didMoveToParentViewController(const Ref<UIViewController>& parent)
{
    SBViewController::didMoveToParentViewController(parent);
    // Left the stack by any road (back button, swipe, a pop to the root): the counting stops with it.
    if (!parent)
        stopPastTimer();
}

Ref<TLBButton> TLActivityRushBuyListVC1407::modeButton() const
{
    return superNavBarView ? superNavBarView->btnRight() : nullptr;
}

Json TLActivityRushBuyListVC1407::parametersFor(Kind kind) const
{
    Json parameters = Json::object();
    // Only a next page reads pageIndex; the other kinds ask for page 1. Once requestMoreData has
    // moved pageIndex from 1 to 2, the request carries the text "2" and the number 10.
    parameters["currentPage"] = kind == Kind::NextPage ? std::to_string(pageIndex) : "1";
    parameters["pageSize"] = rushBuyPageSize;
    // A key that is absent or null is left out of the request rather than sent as null.
    auto copy = [&](const char* key) {
        if (paramDict.is_object() && paramDict.contains(key) && !paramDict[key].is_null())
            parameters[key] = paramDict[key];
    };
    copy("activityId");
    // activityType is dropped only for a refresh with isPushNotification set, and activityHtmlUrl
    // for a next page or whenever that flag is set. A refresh with the flag therefore carries
    // activityId alone besides the page fields.
    if (kind != Kind::Refresh || !isPushNotification)
        copy("activityType");
    if (kind != Kind::NextPage && !isPushNotification)
        copy("activityHtmlUrl");
    return parameters;
}

void TLActivityRushBuyListVC1407::send(Kind kind)
{
    // Without this, a next page still on its way during a reload could be appended to the fresh
    // first page.
    if (reqRushBuyActivity)
        reqRushBuyActivity->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqRushBuyActivity = request;
    request->setReqUrl(requestString);
    request->setReqParams(parametersFor(kind));
    // A next page already has the footer row to show progress, so only loads of the whole list get
    // the HUD.
    if (kind != Kind::NextPage)
        request->setNetHUDShowView(view());
    WeakRef<TLActivityRushBuyListVC1407> weakSelf = self<TLActivityRushBuyListVC1407>();
    // The pipeline sends from its own queue and answers on the main thread, where every flag and list stays.
    request->reqSuccess(
        [weakSelf, kind](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (kind == Kind::FirstPage)
                strongSelf->firstPageArrived(done.idHandleredResult);
            else if (kind == Kind::NextPage)
                strongSelf->nextPageArrived(done.idHandleredResult);
            else
                strongSelf->refreshArrived(done.idHandleredResult);
        },
        [weakSelf, kind](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (kind == Kind::FirstPage)
                strongSelf->firstPageFailed();
            else if (kind == Kind::NextPage)
                strongSelf->nextPageFailed();
            else
                strongSelf->refreshFailed();
        },
        [weakSelf, kind](TLBaseDataRequest&) {
            // A next page given up for a reload must not keep the footer from asking again.
            auto strongSelf = weakSelf.lock();
            // A reload sets pageIndex back to 1 before send cancels the old request, so the
            // loading flag is all that is left to undo.
            if (strongSelf && kind == Kind::NextPage)
                strongSelf->isLoading = false;
        });
}

void TLActivityRushBuyListVC1407::requestData()
{
    _isRefresh = true;
    // Next-page replies are ignored while this is false; a full first page or a refresh with goods
    // turns it on again.
    shouldUpdateTable = false;
    pageIndex = 1;
    send(Kind::FirstPage);
}

void TLActivityRushBuyListVC1407::requestMoreData()
{
    isLoading = true;
    // Moved before the send because parametersFor reads it. From page 2 this asks for 3; a failure
    // steps back to 2, so the retry asks for 3 again.
    ++pageIndex;
    send(Kind::NextPage);
}

// Unlike requestData, this leaves the pull-down spinner's flag alone, and its failure closes the
// screen instead of offering a reload.
void TLActivityRushBuyListVC1407::updateData()
{
    pageIndex = 1;
    send(Kind::Refresh);
}

void TLActivityRushBuyListVC1407::update()
{
    if (hasGoods())
        requestData();
}

void TLActivityRushBuyListVC1407::replaceEntries(const Json& list)
{
    // Clearing the array only drops its own references, so the timers are stopped first in case a
    // view is still held by a cell.
    for (auto& view : itemViewArray)
        view->stopTimers();
    itemViewArray.clear();
    // Both callers check for a non-empty array beforehand, so a reply without goods leaves the old
    // rows and countdowns standing.
    dataArray = TLRushBuyGoodsEntry::entriesOf(list);
}

void TLActivityRushBuyListVC1407::firstPageArrived(const Json& reply)
{
    // value throws on anything but an object, hence the type test first. The null default makes a
    // missing isSuccess compare unequal to "Y" and count as a refusal.
    if (reply.is_object() && reply.value("isSuccess", Json()) == "Y") {
        auto list = reply.value("rushBuyGoodsList", Json());
        if (list.is_array() && !list.empty()) {
            // A full page is taken as a sign that more may follow: 10 goods turn on the indicator
            // and paging, 7 leave both off.
            bool isFullPage = static_cast<long long>(list.size()) == rushBuyPageSize;
            showIndicator = isFullPage;
            if (isFullPage)
                shouldUpdateTable = true;
            replaceEntries(list);
        }
        auto info = reply.value("activityInfo", Json());
        if (info.is_object()) {
            activityInfoDict = info;
            auto name = info.value("activityName", Json());
            title = name.is_string() ? name.get<std::string>() : "";
            if (superNavBarView)
                superNavBarView->setIdNavTitle(title);
            // Comes after activityInfoDict is replaced, because sendBCL takes the activity name
            // from it.
            sendBCL();
        }
    }
    firstPageEnded();
}

void TLActivityRushBuyListVC1407::firstPageEnded()
{
    doneLoadingData();
    // The stored goods decide, not this reply: after a refused or empty answer, rows from an
    // earlier load stay, and the label appears only when there were none.
    if (dataArray)
        initTable();
    else
        showNoDataView();
}

void TLActivityRushBuyListVC1407::firstPageFailed()
{
    // Goods shown stay, told that the page did not come; with none, the failure's view asks for it again rather than
    // a line saying there are no goods.
    if (hasGoods()) {
        firstPageEnded();
        showReportedFailureToast();
        return;
    }
    // firstPageEnded would stop the spinner too, but it would also put up the no-goods label, so
    // the spinner is stopped directly.
    doneLoadingData();
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLActivityRushBuyListVC1407>(), &TLActivityRushBuyListVC1407::requestData));
}

void TLActivityRushBuyListVC1407::nextPageArrived(const Json& reply)
{
    if (shouldUpdateTable) {
        // Failure is assumed until goods are found. An empty list also turns showIndicator off,
        // which removes the footer row; a reply that is no object leaves the indicator as it was,
        // so a footer that was expecting more offers a retry.
        isLoadMoreFailed = true;
        if (reply.is_object()) {
            auto list = reply.value("rushBuyGoodsList", Json());
            if (list.is_array() && !list.empty()) {
                isLoadMoreFailed = false;
                showIndicator = static_cast<long long>(list.size()) == rushBuyPageSize;
                auto more = TLRushBuyGoodsEntry::entriesOf(list);
                if (!dataArray)
                    dataArray.emplace();
                // Ten rows and a second page of 4 make 14, with showIndicator off; the footer then
                // says there are no more goods.
                dataArray->insert(dataArray->end(), more.begin(), more.end());
            } else {
                showIndicator = false;
            }
        }
        if (isLoadMoreFailed)
            --pageIndex;
        sendBCL();
        initTable();
    }
    isLoading = false;
}

void TLActivityRushBuyListVC1407::nextPageFailed()
{
    // The footer offers the same page again.
    isLoadMoreFailed = true;
    --pageIndex;
    isLoading = false;
    // A plain reload lets pastTime run on; initTable would restart the count although no new
    // entries came.
    if (_tableView)
        _tableView->reloadData();
}

void TLActivityRushBuyListVC1407::refreshArrived(const Json& reply)
{
    auto list = reply.is_object() ? reply.value("rushBuyGoodsList", Json()) : Json();
    // A reply without goods is dropped whole: rows, countdowns and paging flags stay as they were.
    if (!list.is_array() || list.empty())
        return;
    sendBCL();
    // More than 9 is the same rule as a full page of 10: 9 goods mean no further page, 10 mean
    // there may be one.
    showIndicator = list.size() > 9;
    shouldUpdateTable = true;
    isLoading = false;
    replaceEntries(list);
    initTable();
}

void TLActivityRushBuyListVC1407::refreshFailed()
{
    // Popping the screen may release its last outside reference. This one, and the opener locked
    // before the pop, keep both objects usable for the call that follows.
    auto protectedSelf = self<TLActivityRushBuyListVC1407>();
    auto opener = superViewController.lock();
    leave();
    if (opener && opener->respondsToSelector("update"))
        opener->performSelector("update", {});
}

void TLActivityRushBuyListVC1407::handleNotify()
{
    // A list without goods is not refreshed on return to the app and keeps whatever it is showing.
    if (isFirstResponderController() && hasGoods())
        updateData();
}

void TLActivityRushBuyListVC1407::handleDeallocNotify() { stopPastTimer(); }

void TLActivityRushBuyListVC1407::stopPastTimer()
{
    // A run loop holds a scheduled timer, so dropping the reference alone would not stop it.
    // Several exits can reach this in a row; later calls find null and do nothing.
    if (pastTimer)
        pastTimer->invalidate();
    pastTimer = nullptr;
}

void TLActivityRushBuyListVC1407::btnClickBack(UIControl&) { leave(); }

void TLActivityRushBuyListVC1407::leave()
{
    stopPastTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLActivityRushBuyListVC1407::sendBCL()
{
    // The result is kept because openEntryAt passes its pageName on to the goods page. Until an
    // activityInfo object has arrived, the activity name goes out as null.
    activityMaiMa = TLActivityMaiMa::sendActivityBCLWithDic(dicMaiMa,
        activityInfoDict.is_object() ? activityInfoDict.value("activityName", Json()) : Json(),
        Json(std::to_string(pageIndex)), Json(prop27));
}

void TLActivityRushBuyListVC1407::reset()
{
    // With the old timer left running, two would tick and pastTime would grow by 2 each second.
    stopPastTimer();
    // Zero marks the moment a reply is drawn. A row first built 15 seconds later hands about 15 to
    // countdownFor.
    pastTime = 0;
    WeakRef<TLActivityRushBuyListVC1407> weakSelf = self<TLActivityRushBuyListVC1407>();
    pastTimer = TLNewRushBuyTimeView::secondTimerInCommonModes([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerHandle();
    });
}

void TLActivityRushBuyListVC1407::timerHandle() { ++pastTime; }

void TLActivityRushBuyListVC1407::initTable()
{
    reset();
    if (noDataLabel) {
        noDataLabel->removeFromSuperview();
        noDataLabel = nullptr;
    }
    // From the second reply on, the existing table is reused. The animation block captures the
    // table itself, not this, so it does not depend on the screen still being there.
    if (_tableView) {
        auto table = _tableView;
        UIView::animateWithDuration(0.2, [table] { table->setContentInset(UIEdgeInsetsMake(0, 0, 0, 0)); });
        _tableView->reloadData();
        return;
    }
    double width = rushBuyListWidth();
    _tableView = std::make_shared<UITableView>();
    // The top offset of 64 is also taken off the height, so the bottom meets the screen's edge: a
    // screen 568 high gives a table of 504.
    _tableView->initWithFrame(CGRectMake(0, 64, width, rushBuyListHeight() - 64), UITableViewStyle::Plain);
    _tableView->setBackgroundColor(UIColor::clearColor());
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    _tableView->setTableFooterView(footer);
    _tableView->setDataSource(self<TLActivityRushBuyListVC1407>());
    _tableView->setDelegate(self<TLActivityRushBuyListVC1407>());
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, -40, width, 40));
    band->setBackgroundColor(UIColor::clearColor());
    _tableView->addSubview(band);
    rHeaderView = std::make_shared<PullDownRefreshHeaderView>();
    // The negative offset places the header just above the first row, from -80 to 0, where it
    // stays out of sight until the table is pulled down.
    rHeaderView->initWithFrame(CGRectMake(0, -80, width, 80));
    rHeaderView->delegate = self<TLActivityRushBuyListVC1407>();
    rHeaderView->refreshLastUpdatedDate();
    _tableView->addSubview(rHeaderView);
    view()->addSubview(_tableView);
}

void TLActivityRushBuyListVC1407::showNoDataView()
{
    // Repeated empty replies end here instead of stacking labels; initTable removes the label and
    // resets the field once there are goods.
    if (noDataLabel)
        return;
    noDataLabel = std::make_shared<UILabel>();
    noDataLabel->initWithFrame(CGRectMake(0, 64, rushBuyListWidth(), 50));
    noDataLabel->setBackgroundColor(UIColor::clearColor());
    noDataLabel->setFont(UIFont::systemFontOfSize(15));
    noDataLabel->setTextAlignment(NSTextAlignment::Center);
    noDataLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    noDataLabel->setText("暂无商品信息");
    view()->addSubview(noDataLabel);
}

void TLActivityRushBuyListVC1407::doneLoadingData()
{
    // The header's loading question is answered from this flag, so it is cleared before the header
    // is told that loading has ended.
    _isRefresh = false;
    if (rHeaderView && _tableView)
        rHeaderView->refreshScrollViewDataSourceDidFinishedLoading(*_tableView);
}

void TLActivityRushBuyListVC1407::didRushBuyStateChanged()
{
    // Cells are filled again without going through initTable, so pastTime and the stored countdown
    // views carry on.
    if (_tableView)
        _tableView->reloadData();
}

void TLActivityRushBuyListVC1407::loadMore() { requestMoreData(); }

void TLActivityRushBuyListVC1407::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&)
{
    if (rushBuyIsReachable()) {
        requestData();
        return;
    }
    // Offline there is no reply to end the pull, so the header is closed by a delayed call after
    // half a second.
    WeakRef<TLActivityRushBuyListVC1407> weakSelf = self<TLActivityRushBuyListVC1407>();
    DispatchQueue::main()->after(0.5, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->doneLoadingData();
    });
}

std::optional<bool> TLActivityRushBuyListVC1407::refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&)
{
    return _isRefresh;
}

std::optional<NSDate> TLActivityRushBuyListVC1407::refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
{
    return NSDate::date();
}

void TLActivityRushBuyListVC1407::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (rHeaderView && &scrollView == _tableView.get())
        rHeaderView->refreshScrollViewDidScroll(scrollView);
}

void TLActivityRushBuyListVC1407::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    if (rHeaderView && &scrollView == _tableView.get())
        rHeaderView->refreshScrollViewDidEndDragging(scrollView);
}

long TLActivityRushBuyListVC1407::tableViewNumberOfRowsInSection(UITableView&, long)
{
    if (!hasGoods())
        return 1;
    long rows = static_cast<long>(dataArray->size());
    // The footer row goes away only when no more is expected and the last next page brought
    // nothing. Ten goods with showIndicator on give 11 rows; with it off and isLoadMoreFailed on,
    // 10.
    if (showIndicator || !isLoadMoreFailed)
        ++rows;
    return rows;
}

std::optional<CGFloat> TLActivityRushBuyListVC1407::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Rows count from 0, so with 10 goods row 10 is the footer. The single row of an empty list
    // gets the same height.
    if (!hasGoods() || indexPath.row() >= static_cast<long>(dataArray->size()))
        return rushBuyFooterHeight;
    return _isSmallMode ? TLRushBuyGoodsCell::smallHeight : TLRushBuyGoodsCell::bigHeight;
}

Ref<UITableViewCell> TLActivityRushBuyListVC1407::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (!hasGoods()) {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "emptyCell");
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(0, 0, rushBuyListWidth(), 40));
        label->setBackgroundColor(UIColor::clearColor());
        label->setTextColor(UIColor::whiteColor());
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextAlignment(NSTextAlignment::Center);
        label->setText("暂无抢购商品");
        cell->contentView()->addSubview(label);
        return cell;
    }
    if (indexPath.row() >= static_cast<long>(dataArray->size())) {
        auto cell
            = std::dynamic_pointer_cast<TLQGLoadMoreCell>(tableView.dequeueReusableCellWithIdentifier("loadMoreCell"));
        if (!cell) {
            cell = std::make_shared<TLQGLoadMoreCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
        }
        cell->delegate = std::static_pointer_cast<NSObject>(self<TLActivityRushBuyListVC1407>());
        // Two flags choose the footer: more expected after a failed page is state 2, more expected
        // otherwise is state 1, and nothing more is state 3 with its closing line.
        if (showIndicator && isLoadMoreFailed) {
            cell->setCellState(2);
        } else if (showIndicator) {
            cell->setCellState(1);
        } else {
            cell->setCellState(3);
            cell->textLabel()->setText("没有更多商品了");
        }
        return cell;
    }
    // A goods cell is built once for one size, so each mode needs its own identifier; a shared one
    // would hand small cells to big rows.
    const char* identifier = _isSmallMode ? "smallCell" : "bigCell";
    auto cell = std::dynamic_pointer_cast<TLRushBuyGoodsCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLRushBuyGoodsCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->buildWithIsBig(!_isSmallMode,
            TLBControlAction { self<TLActivityRushBuyListVC1407>(), &TLActivityRushBuyListVC1407::goodsBtnClicked });
    }
    auto& entry = (*dataArray)[static_cast<size_t>(indexPath.row())];
    cell->fillWithEntry(*entry, indexPath);
    // Done on every pass, for reused cells too, so that a cell shows the countdown of its present
    // entry and not of the row it served before.
    cell->placeCountdown(TLRushBuyGoodsCell::countdownFor(itemViewArray, entry,
        _isSmallMode ? TLRushBuyGoodsCell::smallFlag : TLRushBuyGoodsCell::bigFlag, pastTime,
        self<TLActivityRushBuyListVC1407>()));
    return cell;
}

void TLActivityRushBuyListVC1407::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    if (!hasGoods() || indexPath.row() < static_cast<long>(dataArray->size()))
        return;
    // Displaying the footer is what asks for the next page. isLoading stops a repeat when the
    // footer is shown again before the answer; after a failure the footer no longer asks by
    // itself, and loadMore, which skips this test, does the retry.
    if (showIndicator && !isLoading && !isLoadMoreFailed)
        requestMoreData();
}

void TLActivityRushBuyListVC1407::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    openEntryAt(indexPath);
}

void TLActivityRushBuyListVC1407::goodsBtnClicked(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    // The button carries the path of its row; a sender of another type, or one without a path, is
    // ignored.
    if (button && button->indexPath)
        openEntryAt(*button->indexPath);
}

void TLActivityRushBuyListVC1407::openEntryAt(const NSIndexPath& indexPath)
{
    // The path may stem from before a reload that shortened the list, so it is checked against the
    // present goods. A tap on the footer, row 10 of 10 goods, also ends here.
    if (!hasGoods() || indexPath.row() < 0 || indexPath.row() >= static_cast<long>(dataArray->size()))
        return;
    auto& entry = *(*dataArray)[static_cast<size_t>(indexPath.row())];
    // The page name is empty as long as sendBCL has not stored a record.
    TLRushBuyGoodsCell::openGoodsPage(
        entry, navigationController(), activityMaiMa ? activityMaiMa->pageName : std::string(), activityName);
}

void TLActivityRushBuyListVC1407::rightBtnClick(UIControl&)
{
    if (!hasGoods() || !_tableView)
        return;
    _isSmallMode = !_isSmallMode;
    if (auto button = modeButton())
        button->setNorImg(UIImage::imageNamed(_isSmallMode ? "nav_btn_datu" : "nav_btn_list"));
    // Read before the reload, because row heights change with the mode and the old offset would
    // land on other goods. The first visible row is then put back at the top without animation.
    auto visible = _tableView->indexPathsForVisibleRows();
    _tableView->reloadData();
    if (!visible.empty())
        _tableView->scrollToRowAtIndexPath(visible.front(), UITableViewScrollPosition::Top, false);
}
