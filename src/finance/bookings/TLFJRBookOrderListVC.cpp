/*
 * Shows the user's bookings page by page, one table section to a booking, with a state filter and
 * buttons to book anew, book again or cancel. Every load goes through req_URL_MyYuYueOrderList,
 * which reads intPage, strFilterState and isShuaXin, so callers set these first and then call it.
 * modelCell and indexCurrent remember the booking last acted on. State changes from cancelFlow and
 * from the detail screen both come back through updateCellWithModel, which changes that one row
 * without loading the list again.
 */
#include "src/finance/bookings/TLFJRBookOrderListVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/bookings/TLCJRBookFilterSheetView.h"
#include "src/finance/bookings/TLFJRBookFillOrderVC.h"
#include "src/finance/bookings/TLFJRBookOrderDetailVC.h"
#include "src/finance/bookings/TLJRBookCancelFlow.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLRJRBookOrderListRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJRBookOrderListVC, TULO_PROPERTY(prop27))

TLFJRBookOrderListVC::~TLFJRBookOrderListVC()
{
    if (reqList)
        reqList->cancelRequest();
}

void TLFJRBookOrderListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    // A blank model keeps modelCell non-null until the user first picks a booking.
    modelCell = std::make_shared<TLMJRBookOrderModel>();
    maryList.clear();
    strFilterState.clear();
    intPage = 1;
    isShuaXin = false;
    cancelFlow = std::make_shared<TLJRBookCancelFlow>();
    cancelFlow->initWithScreen(self<TLFJRBookOrderListVC>());
    // cancelFlow belongs to this screen, so its callback holds the screen weakly; a strong
    // reference would keep both alive for good.
    WeakRef<TLFJRBookOrderListVC> weakSelf = self<TLFJRBookOrderListVC>();
    cancelFlow->stateChanged = [weakSelf](const Ref<TLMJRBookCancleOrderModel>& state) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateCellWithModel(state);
    };

    auto target = self<TLFJRBookOrderListVC>();
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createNavBarViewWithTitle("我的预约单");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { target, &TLFJRBookOrderListVC::btnClickBack });
    // The 113 points are the 64 above the table and the 49 of the footer. On a screen 667 high the
    // table is 554 high and ends at 618, just where the footer begins.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 113 }, UITableViewStyle::Grouped, true, true, false);
    viewFooter = std::make_shared<UIView>();
    viewFooter->initWithFrame(CGRect { 0, height - 49, width, 49 });
    viewFooter->setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 0, 0, width, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    viewFooter->addSubview(line);
    viewFooter->addSubview(TLBButton::getTypeB20WithFrame(CGRect { 10, 4.5, width - 20, 40 },
        TLBControlAction { target, &TLFJRBookOrderListVC::btnNewBookFinalAction }, "新增预约"));
    view()->addSubview(viewFooter);
    // The load comes last, when the table that its reply fills is in place.
    req_URL_MyYuYueOrderList();
}

void TLFJRBookOrderListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// MARK: - The list

void TLFJRBookOrderListVC::req_URL_MyYuYueOrderList()
{
    // A new load replaces the one still running, so a late reply for an old filter or page cannot
    // mix into the list.
    if (reqList)
        reqList->cancelRequest();
    reqList = std::make_shared<TLRJRBookOrderListRequest>();
    reqList->setReqMode(1);
    reqList->setHttpReqType(0);
    // With no filter chosen, strOrderState keeps the value the request was created with.
    if (!strFilterState.empty())
        reqList->strOrderState = strFilterState;
    reqList->strIntPage = std::to_string(intPage);
    if (financeUserLoggedIn())
        if (auto user = TLFUserInfo::shared())
            reqList->strUseID = user->profileID;
    // A load begun by a pull goes without the masking HUD. The flag serves one load only: it is
    // cleared below, so a later load from the filter shows the HUD again.
    if (!isShuaXin) {
        reqList->setNetHUDShowView(view());
        reqList->setCanCanCelForHUD(false);
        reqList->setCanClickNetViewForHUD(true);
        reqList->setIsMask(true);
    }
    reqList->setIsNotShowToastView(true);
    isShuaXin = false;
    // Made after reqList is assigned, because it ties both handlers to this very request.
    auto isCurrent = financeWhileCurrent(self<TLFJRBookOrderListVC>(), &TLFJRBookOrderListVC::reqList, reqList);
    // Holds _pageGuard while this load runs; didBeginLoadData consults it before moving on to the
    // next page.
    reqList->holdUntilEnded(_pageGuard);
    reqList->reqSuccess(
        [isCurrent](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = isCurrent())
                strongSelf->listArrived(static_cast<TLRJRBookOrderListRequest&>(done));
        },
        [isCurrent](TLBaseDataRequest&, long long) {
            if (auto strongSelf = isCurrent())
                strongSelf->listFailed();
        },
        nullptr);
}

void TLFJRBookOrderListVC::listArrived(TLRJRBookOrderListRequest& request)
{
    TLMJinRongMaiMa::stateMyJRBookOrdersPageMaiMa(Json(prop27));
    // Called on success and on failure alike, so a pull is brought to its end whatever the
    // outcome.
    didLoadFinishTableView();
    auto reply = request.modelList ? request.modelList : std::make_shared<TLMJRBookOrderListModel>();
    // Page 1 replaces the list and later pages are appended: 20 bookings followed by a second page
    // of 5 make 25. The old rows are cleared only now, so they stay visible while a refresh is
    // running.
    if (intPage == 1)
        maryList.clear();
    // Null entries are dropped here, and tableViewDidSelectRowAtIndexPath relies on that when it
    // reads yuyueId straight from the chosen element.
    for (const auto& booking : reply->orderList)
        if (booking)
            maryList.push_back(booking);
    // The filter button is created once the service has sent states to choose from. A later reply
    // without states leaves the earlier ones and the button in place.
    if (!reply->orderStatList.empty()) {
        maryStates = reply->orderStatList;
        createNavRightBtnWithItem(SBNavItem(std::string("筛选")),
            TLBControlAction { self<TLFJRBookOrderListVC>(), &TLFJRBookOrderListVC::btnJRBookRightClick });
    }
    // Only an empty first page means that there are no bookings. An empty later page keeps the
    // rows already loaded.
    if (intPage == 1 && maryList.empty())
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_jinrong"), std::string("您还没有相关预约单"), sbTableView);
    else
        hiddenWarningView();
    // With 3 pages in total, page 2 still offers more (2 < 3) and page 3 does not (3 < 3 is
    // false).
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(intPage < JsonDescription::intValue(Json(reply->totalPage)));
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFJRBookOrderListVC::listFailed()
{
    didLoadFinishTableView();
    // intPage and the rows are left as they are, so calling the method handed over here asks for
    // the same page again.
    financeShowNoNet(self<TLFJRBookOrderListVC>(), &TLFJRBookOrderListVC::req_URL_MyYuYueOrderList);
}

void TLFJRBookOrderListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        // The page guard is not consulted for a pull down: starting again from page 1 makes the
        // running load pointless, and the new request cancels it.
        intPage = 1;
    } else if (view.pullType() == PullRefreshView::pullUp) {
        // Must come before the increment. If page 2 were still loading, a second pull would raise
        // intPage to 3 and cancel the request for page 2, whose bookings would then be missing
        // from the list.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intPage;
    } else {
        return;
    }
    // Set before the call, which both reads and clears it.
    isShuaXin = true;
    req_URL_MyYuYueOrderList();
}

// MARK: - The table

std::optional<long> TLFJRBookOrderListVC::numberOfSectionsInTableView(UITableView&)
{
    // Each booking is a section with one row, which lets the 10-point section header act as the
    // gap between bookings. The section number, not the row, is therefore the index into maryList.
    return static_cast<long>(maryList.size());
}

long TLFJRBookOrderListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFJRBookOrderListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 158;
}

std::optional<CGFloat> TLFJRBookOrderListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

Ref<UITableViewCell> TLFJRBookOrderListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCJRBookOrderListCell>(
        tableView.dequeueReusableCellWithIdentifier("JRBookOrderListIden"));
    if (!cell) {
        cell = std::make_shared<TLCJRBookOrderListCell>();
        cell->initWithStyle(UITableViewCellStyle::Value1, "JRBookOrderListIden");
    }
    // The delegate, index path and model are set on every pass, since a reused cell may have stood
    // for another booking.
    cell->deleget = std::static_pointer_cast<TLPJRBookOrderListClickDeleget>(self<TLFJRBookOrderListVC>());
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    // A section beyond the list passes null to the cell instead of reading outside the vector.
    cell->updateContentViewWithModel(section < maryList.size() ? maryList[section] : nullptr);
    return cell;
}

void TLFJRBookOrderListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryList.size())
        return;
    // Remembered before the detail screen opens, because a state it reports through blockChange is
    // applied to modelCell at indexCurrent.
    modelCell = maryList[section];
    indexCurrent = indexPath;
    auto detail = std::make_shared<TLFJRBookOrderDetailVC>();
    detail->strYuYueId = modelCell->yuyueId;
    // Held weakly, so a detail screen that outlives the list does not keep it alive; its reports
    // are then dropped.
    WeakRef<TLFJRBookOrderListVC> weakSelf = self<TLFJRBookOrderListVC>();
    detail->blockChange = [weakSelf](const Ref<TLMJRBookCancleOrderModel>& state) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateCellWithModel(state);
    };
    if (auto nav = navigationController())
        nav->pushViewController(detail, true);
}

void TLFJRBookOrderListVC::updateCellWithModel(const Ref<TLMJRBookCancleOrderModel>& state)
{
    // A report without a status changes nothing, so a blank reply cannot wipe the status the row
    // already shows.
    if (!state || state->orderStatus.empty() || !modelCell)
        return;
    modelCell->orderStatus = state->orderStatus;
    modelCell->orderStatusNm = state->orderStatusNm;
    modelCell->showCancelOrderButton = state->showCancelOrderButton;
    modelCell->showOrderMoreButton = state->showOrderMoreButton;
    auto section = static_cast<size_t>(indexCurrent.section());
    // A refresh or a new filter may have shortened the list since the booking was picked. The
    // model is then updated, but there is no row to redraw.
    if (section >= maryList.size())
        return;
    maryList[section] = modelCell;
    // Redrawing one row is enough, as the other bookings are unchanged.
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ indexCurrent }, UITableViewRowAnimation::Automatic);
}

// MARK: - Actions

Ref<UIViewController> TLFJRBookOrderListVC::bookingForm()
{
    // A new form is made for each call, with this page's name and the refresh flag set. The
    // booking id is left to the caller, since only booking again needs one.
    auto form = std::make_shared<TLFJRBookFillOrderVC>();
    form->prop27 = pageName;
    form->isRefresh = true;
    return form;
}

void TLFJRBookOrderListVC::bookJRAndCancleDelegetWith(
    long kind, const Ref<TLMJRBookOrderModel>& model, const NSIndexPath& indexPath)
{
    if (!model)
        return;
    // Both are stored before the branch, because req_URL_SendMessage takes the booking from
    // modelCell and the cancel's outcome is later applied at indexCurrent. Kind 1 books again,
    // kind 0 starts a cancel, and another kind only moves this selection.
    modelCell = model;
    indexCurrent = indexPath;
    if (kind == 1) {
        auto form = bookingForm();
        // bookingForm returns the base type but creates a TLFJRBookFillOrderVC, which is what
        // makes the unchecked cast valid. If it ever returns another class, this line must change
        // too.
        std::static_pointer_cast<TLFJRBookFillOrderVC>(form)->strBookId = model->yuyueId;
        if (auto nav = navigationController())
            nav->pushViewController(form, true);
    } else if (kind == 0) {
        req_URL_SendMessage();
    }
}

void TLFJRBookOrderListVC::req_URL_SendMessage()
{
    if (cancelFlow && modelCell)
        cancelFlow->req_URL_SendMessage(modelCell->yuyueId, modelCell->yuyueLeftAmount);
}

void TLFJRBookOrderListVC::req_URL_CanCle_YuYueOrder()
{
    // Second step of a cancel: req_URL_SendMessage has already given cancelFlow the booking, so
    // nothing is passed here.
    if (cancelFlow)
        cancelFlow->confirm();
}

void TLFJRBookOrderListVC::btnSendWQDPayCodeClick(UIControl&)
{
    if (cancelFlow)
        cancelFlow->sendAgain();
}

void TLFJRBookOrderListVC::btnWQDPaySureClick(UIControl&) { req_URL_CanCle_YuYueOrder(); }

void TLFJRBookOrderListVC::btnForgetPassWordClick(UIControl&) { }

void TLFJRBookOrderListVC::btnClickBack(UIControl&)
{
    // Unlike the detail screen, this one does not pop itself; where back leads is left to
    // TLMJinRongFManager.
    TLMJinRongFManager::pushJRMineVCFromNav(navigationController(), "");
}

void TLFJRBookOrderListVC::btnJRBookRightClick(UIControl&)
{
    if (maryStates.empty())
        return;
    viewSheetFilter = std::make_shared<TLCJRBookFilterSheetView>();
    viewSheetFilter->initWithMary(maryStates);
    // Cleared for each new sheet, so that a choice made in an earlier one cannot trigger a load
    // when this one closes.
    _isFilterChosen = false;
    WeakRef<TLFJRBookOrderListVC> weakSelf = self<TLFJRBookOrderListVC>();
    // Choosing a state only records it; the load waits for the sheet to close. The page goes back
    // to 1 because the page reached under the old filter means nothing under the new one, and the
    // reply to page 1 clears the old rows.
    viewSheetFilter->clickState = [weakSelf](const std::string& stat) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->strFilterState = stat;
        strongSelf->intPage = 1;
        strongSelf->_isFilterChosen = true;
    };
    // Closing without a choice changes nothing, so it loads nothing.
    viewSheetFilter->sheetFilter->setBlockCloseCompletion([weakSelf](const Ref<NSObject>&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->_isFilterChosen)
            return;
        // Reset before loading, so one choice leads to one load even if the completion runs again.
        strongSelf->_isFilterChosen = false;
        strongSelf->req_URL_MyYuYueOrderList();
    });
    // Shown only after both callbacks are in place, so an early tap finds them set.
    viewSheetFilter->sheetFilter->showInView(view(), [] {});
}

void TLFJRBookOrderListVC::btnNewBookFinalAction(UIControl&)
{
    // The filter sheet is closed before the form is pushed. It may be null, as it is created on
    // the first tap of the filter button.
    if (viewSheetFilter && viewSheetFilter->sheetFilter)
        viewSheetFilter->sheetFilter->close(nullptr);
    if (auto nav = navigationController())
        nav->pushViewController(bookingForm(), true);
}
