/*
 * Loads the member's return applications page by page, shows one card per table section and acts
 * on the buttons of a card. The paging base class calls sendListRequest; the answer comes back
 * through reqSucc_URL_RecordList or reqFail_URL_RecordList, which hand the outcome to the base. A
 * card reports its button to btnClickedWithType, which opens another screen or starts a
 * cancellation. Cancelling runs from the confirmation alert to req_URL_CancelApply and ends with a
 * toast, and after success or a lost answer the list is read again. reqRecordList and
 * reqCancelApply name the request whose answer still counts, and cancelGuard spans the whole
 * cancellation.
 */
#include "src/orders/returns/TLFWdtlTHHProgressListVC.h"
#include "src/network/RequestFailure.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/returns/TLFWdtlTHHMainVC.h"
#include "src/orders/returns/TLMWdtlTHHPageInfo.h"
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"
#include "src/orders/returns/TLRWdtlTHHProgressCancel.h"
#include "src/orders/returns/TLRWdtlTHHProgressList.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWdtlTHHProgressListVC, TULO_PROPERTY(prop27))

void TLFWdtlTHHProgressListVC::sendPageState() { TLMyTuloBCL::sendMaiMaTHHProgressListWithProp27(Json(prop27)); }

// Clearing the member matters as much as cancelling: an answer that still arrives no longer equals
// reqRecordList and is dropped.
void TLFWdtlTHHProgressListVC::cancelListRequest()
{
    if (reqRecordList)
        reqRecordList->cancelRequest();
    reqRecordList = nullptr;
}

void TLFWdtlTHHProgressListVC::sendListRequest(const std::string& page, const Ref<UIView>& loadingView)
{
    auto request = std::make_shared<TLRWdtlTHHProgressList>();
    // Stored before the callbacks can run, since they compare themselves with this member to learn
    // whether they are still current.
    reqRecordList = request;
    // The page guard is tied to the request's life, so neither result handler here has to release
    // it.
    request->holdUntilEnded(_pageGuard);
    if (loadingView)
        request->setNetHUDShowView(loadingView);
    request->strDuration = "0";
    request->strReturnRequestState = "0";
    request->strCurrentpage = page;
    // Both captures are weak, so a pending callback keeps neither the controller nor the request
    // alive.
    auto weakSelf = this->weakSelf<TLFWdtlTHHProgressListVC>();
    WeakRef<TLRWdtlTHHProgressList> weakRequest = request;
    // Yields the controller and the request as strong references for the length of the handler, or
    // an empty pair when either is gone or a newer request has taken the member. If request A is
    // replaced by B, A's late answer finds reqRecordList equal to B and does nothing.
    auto current = [weakSelf, weakRequest]() -> std::pair<Ref<TLFWdtlTHHProgressListVC>, Ref<TLRWdtlTHHProgressList>> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqRecordList != sent)
            return {};
        return { strongSelf, sent };
    };
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqSucc_URL_RecordList(*sent);
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqFail_URL_RecordList(*sent);
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHProgressListVC::reqSucc_URL_RecordList(TLRWdtlTHHProgressList& request)
{
    // Holds the controller until the method returns, even if a call below drops the last other
    // reference to it.
    auto protectedSelf = self<TLFWdtlTHHProgressListVC>();
    // Merging comes first because pageArrived is told whether the whole merged list is empty, but
    // how many records this one page brought. A later page may bring 0 records while the list
    // itself is not empty.
    mergePage(maryRecordList, request.maryOrderList);
    pageArrived(request.modelPageInfo.get(), maryRecordList.empty(), request.maryOrderList.size());
}

void TLFWdtlTHHProgressListVC::reqFail_URL_RecordList(TLRWdtlTHHProgressList&)
{
    auto protectedSelf = self<TLFWdtlTHHProgressListVC>();
    pageFailed();
}

std::optional<long> TLFWdtlTHHProgressListVC::numberOfSectionsInTableView(UITableView&)
{
    // Each record is a section with a single row, so the section number, not the row, is the index
    // into maryRecordList.
    return static_cast<long>(maryRecordList.size());
}

Ref<UITableViewCell> TLFWdtlTHHProgressListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFWdtlTHHProgressCell>(tableView, "TLFWdtlTHHProgressCell");
    // Set on each pass, because a cell may be fresh or reused and its buttons have to report to
    // this controller.
    cell->delegateProgress = std::static_pointer_cast<TLDWdtlTHHProgressDelegate>(self<TLFWdtlTHHProgressListVC>());
    auto section = static_cast<size_t>(indexPath.section());
    if (indexPath.section() >= 0 && section < maryRecordList.size())
        cell->setModelOrder(maryRecordList[section]);
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFWdtlTHHProgressListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFWdtlTHHProgressCell::rowHeight;
}

// Creates the screen from its class name and sets its properties by name, so no header of the
// target screen is needed. Nothing is pushed when the hosting controller is gone or the name
// yields no view controller.
void TLFWdtlTHHProgressListVC::openByName(const char* className, const std::string& returnRequestId)
{
    auto host = superVC.lock();
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!host || !screen)
        return;
    // The cash-back screen is given its application first, the progress detail its page name first.
    bool isCashBack = std::string_view(className) == "TLFWdtlTHHCashBackVC";
    if (isCashBack)
        OrderListByName::set(*screen, "strReturnRequestId", Value(returnRequestId));
    // The opened screen receives the fixed openedProp27, not the prop27 this list was itself
    // given.
    OrderListByName::set(*screen, "prop27", Value(openedProp27));
    if (!isCashBack)
        OrderListByName::set(*screen, "strReturnRequestId", Value(returnRequestId));
    host->pushScreen(screen);
}

// Type 1 opens the progress detail, 3 the cash-back screen and 2 asks whether to cancel; other
// values do nothing. A record without an id is turned away first, as each of these actions needs
// the id.
void TLFWdtlTHHProgressListVC::btnClickedWithType(long long type, const Ref<TLMWdtlTHHReturnRecord>& order)
{
    auto protectedSelf = self<TLFWdtlTHHProgressListVC>();
    if (!order || order->returnRequestId.empty())
        return;
    switch (type) {
    case 1:
        openByName("TLFWdtlTHHProgressDetailVC", order->returnRequestId);
        break;
    case 3:
        openByName("TLFWdtlTHHCashBackVC", order->returnRequestId);
        break;
    case 2:
        // A failed take means a confirmation or a cancel is already under way, so the tap is
        // ignored before anything is logged or modelDelete is overwritten.
        if (!cancelGuard.take())
            break;
        TLMyTuloBCL::sendMaiMaTHHProgressListCancelWithProp27(Json(prop27));
        // The alert's answer carries just a button index, so the record has to be remembered here.
        modelDelete = order;
        showAlertWithTitle("确认取消此退换货单？", "", std::static_pointer_cast<UIAlertViewDelegate>(protectedSelf),
            cancelAlertTag, std::string("取消"), std::string("确认"));
        break;
    default:
        break;
    }
}

void TLFWdtlTHHProgressListVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != cancelAlertTag)
        return;
    // Index 1 is the confirming button. Any other index ends the attempt and must release the
    // guard, or no later cancel could start; on confirmation the guard stays held and passes to
    // the request.
    if (buttonIndex != 1) {
        cancelGuard.release();
        return;
    }
    TLMyTuloBCL::sendMaiMaTHHProgressListCancel1WithProp27(Json(prop27));
    req_URL_CancelApply(modelDelete);
}

void TLFWdtlTHHProgressListVC::req_URL_CancelApply(const Ref<TLMWdtlTHHReturnRecord>& order)
{
    hiddenWarningView();
    if (reqCancelApply)
        reqCancelApply->cancelRequest();
    auto request = std::make_shared<TLRWdtlTHHProgressCancel>();
    reqCancelApply = request;
    // From here the end of the request frees the guard, whichever way it ends.
    request->releaseWhenEnded(cancelGuard);
    request->setNetHUDShowView(view());
    request->strReturnRequestId = order ? order->returnRequestId : std::string();
    // The list says itself how a cancellation failed.
    request->setIsNotShowToastView(true);
    auto weakSelf = this->weakSelf<TLFWdtlTHHProgressListVC>();
    WeakRef<TLRWdtlTHHProgressCancel> weakRequest = request;
    // Unlike the list's check, this one also clears reqCancelApply, so a cancel request is handled
    // at most once.
    auto current = [weakSelf, weakRequest]() -> Ref<TLFWdtlTHHProgressListVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqCancelApply != sent)
            return nullptr;
        strongSelf->reqCancelApply = nullptr;
        return strongSelf;
    };
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto strongSelf = current())
                strongSelf->reqSucc_URL_CancelApply();
        },
        [current](TLBaseDataRequest& sent, long long) {
            // The failure is read from the request passed in, because current() has already
            // cleared the member.
            if (auto strongSelf = current())
                strongSelf->reqFail_URL_CancelApply(sent.failure());
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHProgressListVC::reqSucc_URL_CancelApply()
{
    auto protectedSelf = self<TLFWdtlTHHProgressListVC>();
    showToastWithMessage(std::string("取消成功"));
    readListFromTop();
}

void TLFWdtlTHHProgressListVC::readListFromTop()
{
    // Resetting the counter makes requestNextPage start over at page 1; it has to happen before
    // that call.
    intCurrentPage = 0;
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), false);
    requestNextPage();
}

void TLFWdtlTHHProgressListVC::reqFail_URL_CancelApply(const RequestFailure& failure)
{
    // A cancel whose answer was lost may have been carried out: the list is read again from its top and shows the
    // application as the store holds it, rather than offering 取消申请 of one the store has cancelled.
    if (failure.readAgainIfLost([this] {
            // A true result means the lost answer was dealt with in this block, so the plain
            // failure toast below is skipped. Capturing this is fine here because the calling
            // callback holds a strong reference.
            showToastWithMessage(std::string(RequestFailure::networkMessage));
            readListFromTop();
        }))
        return;
    showToastWithMessage(std::string("取消失败"));
}
