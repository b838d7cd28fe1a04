/*
 * Loads the booking named by strYuYueId and shows it as a grouped table, with its label and value
 * rows in section 0 and one further section for each result group. The reply drives the screen: it
 * chooses the title-bar action, keeps the amount that a cancel passes on and fills the two arrays
 * that the table callbacks read. Cancel steps are handed to cancelFlow, whose callbacks report the
 * new state to blockChange and load the detail again. strYuYueId has to be set before the view
 * loads, because the first request leaves from viewDidLoad.
 */
#include "src/finance/bookings/TLFJRBookOrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLCJRBookOrderDetailCells.h"
#include "src/finance/bookings/TLFJRBookFillOrderVC.h"
#include "src/finance/bookings/TLJRBookCancelFlow.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLRJRBookOrderListRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJRBookOrderDetailVC, TULO_PROPERTY(strYuYueId))

namespace {

// Only an array counts as rows. A JSON object also has a size, its number of members, which would
// give a malformed group a height with nothing to draw in it.
size_t groupRows(const Json& group) { return group.is_array() ? group.size() : 0; }

}

TLFJRBookOrderDetailVC::~TLFJRBookOrderDetailVC()
{
    // There is no request to cancel if the screen goes away before its view has loaded.
    if (reqDetail)
        reqDetail->cancelRequest();
}

void TLFJRBookOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    cancelFlow = std::make_shared<TLJRBookCancelFlow>();
    cancelFlow->initWithScreen(self<TLFJRBookOrderDetailVC>());
    // The screen owns cancelFlow and cancelFlow owns these callbacks, so a strong reference here
    // would form a cycle and the destructor would never run.
    WeakRef<TLFJRBookOrderDetailVC> weakSelf = self<TLFJRBookOrderDetailVC>();
    cancelFlow->stateChanged = [weakSelf](const Ref<TLMJRBookCancleOrderModel>& state) {
        // blockChange is looked up when a state arrives, not when the callback is made, so an
        // opener may leave it unset or set it later.
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockChange)
            strongSelf->blockChange(state);
    };
    // The screen always ends on the service's latest word.
    cancelFlow->cancelEnded = [weakSelf](bool) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_YuYue_OrderDetail();
    };
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createNavBarViewWithTitle("预约详情");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJRBookOrderDetailVC>(), &TLFJRBookOrderDetailVC::btnClickBack });
    // The table starts below the 64-point title bar and takes the rest: on a screen 667 points
    // high it is 603 high.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 }, UITableViewStyle::Grouped, false, false, false);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    req_URL_YuYue_OrderDetail();
}

void TLFJRBookOrderDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRBookOrderDetailVC::req_URL_YuYue_OrderDetail()
{
    // One detail request counts at a time. A reload, such as the one after a cancel, drops the
    // request still running and puts its own in reqDetail.
    if (reqDetail)
        reqDetail->cancelRequest();
    reqDetail = std::make_shared<TLRJRBookOrderDetailRequest>();
    reqDetail->setReqMode(1);
    reqDetail->setHttpReqType(0);
    reqDetail->strYuYueId = strYuYueId;
    // Without a logged-in user the request keeps the strUserNo it was created with.
    if (financeUserLoggedIn())
        if (auto user = TLFUserInfo::shared())
            reqDetail->strUserNo = user->profileID;
    reqDetail->setIsNotShowToastView(true);
    reqDetail->setNetHUDShowView(view());
    reqDetail->setCanCanCelForHUD(false);
    reqDetail->setCanClickNetViewForHUD(true);
    reqDetail->setIsMask(true);
    // Made only after reqDetail holds the new request, since it ties the handlers to that request.
    // Both handlers ask it first and do nothing when it gives null.
    auto isCurrent = financeWhileCurrent(self<TLFJRBookOrderDetailVC>(), &TLFJRBookOrderDetailVC::reqDetail, reqDetail);
    reqDetail->reqSuccess(
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            auto detail = static_cast<TLRJRBookOrderDetailRequest&>(done).modelDetail;
            // An empty model stands in for a missing one, so the steps below need no null checks
            // and the screen ends up with no rows and a blank amount.
            if (!detail)
                detail = std::make_shared<TLMJRBookOrderDetailModel>();
            strongSelf->hiddenWarningView();
            strongSelf->createNavRightBtnWithState(detail->orderStatus);
            strongSelf->_yuyueLeftAmount = detail->yuyueLeftAmount;
            // The table callbacks call size() and index by number, which suits only arrays. Null
            // or an object from the service therefore becomes an empty array here, once, instead
            // of being checked in each callback.
            strongSelf->maryBookDetail = detail->orderInfo.is_array() ? detail->orderInfo : Json::array();
            strongSelf->maryBookResult = detail->orderList.is_array() ? detail->orderList : Json::array();
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [isCurrent](TLBaseDataRequest&, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            // The arrays are left alone on failure, so rows from an earlier reply are still there
            // when a reload fails.
            financeShowNoNet(strongSelf, &TLFJRBookOrderDetailVC::req_URL_YuYue_OrderDetail);
        },
        nullptr);
}

void TLFJRBookOrderDetailVC::createNavRightBtnWithState(const std::string& state)
{
    // Booking again is tested first and wins if a state allows both. A state that allows neither
    // gives an empty title with an empty action, which also replaces the button of an earlier
    // state after a reload.
    _rightTitle = TLJRBookState::canBookAgain(state) ? "再次预约" : TLJRBookState::canCancel(state) ? "取消预约" : "";
    createNavRightBtnWithItem(SBNavItem(_rightTitle),
        _rightTitle.empty()
            ? TLBControlAction()
            : TLBControlAction { self<TLFJRBookOrderDetailVC>(), &TLFJRBookOrderDetailVC::btnRightClickBack });
}

void TLFJRBookOrderDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFJRBookOrderDetailVC::btnRightClickBack(UIControl&)
{
    // The title shown decides the action, so these two texts must stay identical to those in
    // createNavRightBtnWithState. If one side alone changes, the tap matches neither branch and
    // does nothing.
    if (_rightTitle == "取消预约") {
        req_URL_SendMessage();
    } else if (_rightTitle == "再次预约") {
        auto form = std::make_shared<TLFJRBookFillOrderVC>();
        // The id and the refresh flag are set before the push, so the form has both by the time it
        // appears.
        form->strBookId = strYuYueId;
        form->isRefresh = true;
        if (auto nav = navigationController())
            nav->pushViewController(form, true);
    }
}

void TLFJRBookOrderDetailVC::req_URL_SendMessage()
{
    // The amount is the one from the last detail reply, so it is as fresh as the rows on screen.
    if (cancelFlow)
        cancelFlow->req_URL_SendMessage(strYuYueId, _yuyueLeftAmount);
}

void TLFJRBookOrderDetailVC::req_URL_CanCle_YuYueOrder()
{
    if (cancelFlow)
        cancelFlow->confirm();
}

void TLFJRBookOrderDetailVC::btnSendWQDPayCodeClick(UIControl&)
{
    if (cancelFlow)
        cancelFlow->sendAgain();
}

// The code pop-up's confirm button takes the same path as a direct call to
// req_URL_CanCle_YuYueOrder, so the cancel is confirmed in one place.
void TLFJRBookOrderDetailVC::btnWQDPaySureClick(UIControl&) { req_URL_CanCle_YuYueOrder(); }

void TLFJRBookOrderDetailVC::btnForgetPassWordClick(UIControl&) { }

// MARK: - The table

std::optional<long> TLFJRBookOrderDetailVC::numberOfSectionsInTableView(UITableView&)
{
    // Section 0 is the booking's rows even when there are none, so that every result group keeps its section.
    if (maryBookDetail.empty() && maryBookResult.empty())
        return 0;
    // Six label rows and two result groups give 3 sections. With no label rows and two groups it
    // is still 3, and section 0 is simply empty.
    return 1 + static_cast<long>(maryBookResult.size());
}

long TLFJRBookOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A result group is a single row, because one bordered cell draws all of its entries.
    return section == 0 ? static_cast<long>(maryBookDetail.size()) : 1;
}

std::optional<CGFloat> TLFJRBookOrderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return 44;
    // Section 1 shows group 0, so the index is one less than the section. A group of three entries
    // gets three times rowHeight, and one that is not an array gets 0.
    auto group = static_cast<size_t>(indexPath.section() - 1);
    return group < maryBookResult.size()
        ? TLCJRBookOrderDetailBorderCell::rowHeight * static_cast<double>(groupRows(maryBookResult[group]))
        : 0;
}

std::optional<CGFloat> TLFJRBookOrderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // These heights must match the frames built in tableViewViewForHeaderInSection. Section 1 is
    // taller because its header carries the title for all result groups; later groups get a
    // 10-point gap.
    return section == 0 ? financeNoHeight : section == 1 ? 49 : 10;
}

Ref<UIView> TLFJRBookOrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, section == 0 ? financeNoHeight : section == 1 ? 49.0 : 10.0 });
    header->setBackgroundColor(UIColor::whiteColor());
    // Only the first result group gets the line and the title, so the title appears once however
    // many groups follow.
    if (section != 1)
        return header;
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, 0, width - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    header->addSubview(line);
    header->addSubview(TLBLabel::getWithFrame(CGRect { 15, 20, width - 30, 14 }, " 预约结果详情：",
        ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 14)));
    return header;
}

Ref<UITableViewCell> TLFJRBookOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        auto cell = std::dynamic_pointer_cast<TLCJRBookOrderDetailCommCell>(
            tableView.dequeueReusableCellWithIdentifier("JRBookDetailCommIden"));
        // The cast gives null both when no cell is waiting for reuse and when one of another type
        // comes back; either way a new cell is built.
        if (!cell) {
            cell = std::make_shared<TLCJRBookOrderDetailCommCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "JRBookDetailCommIden");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setIsDivider(false);
        }
        auto row = static_cast<size_t>(indexPath.row());
        // The conditional mixes an element with a temporary, so entry is a copy whose life the
        // const reference extends to the end of the block. A row past the end yields null JSON,
        // which the next check rejects.
        const auto& entry = row < maryBookDetail.size() ? maryBookDetail[row] : Json();
        // Both types are checked first because get<std::string>() throws on a number or null, and
        // the size check keeps the indexes within the entry.
        if (entry.is_array() && entry.size() >= 2 && entry[0].is_string() && entry[1].is_string())
            cell->setLabLeftText(entry[0].get<std::string>(), entry[1].get<std::string>());
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCJRBookOrderDetailBorderCell>(
        tableView.dequeueReusableCellWithIdentifier("JRBookDetailBorderIden"));
    if (!cell) {
        cell = std::make_shared<TLCJRBookOrderDetailBorderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "JRBookDetailBorderIden");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setIsDivider(false);
    }
    auto group = static_cast<size_t>(indexPath.section() - 1);
    // The cell is given data on every pass, an empty array if need be, so a reused cell does not
    // keep another group's entries.
    cell->setMaryBorderData(group < maryBookResult.size() ? maryBookResult[group] : Json::array());
    return cell;
}
