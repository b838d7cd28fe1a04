/*
 * Loads the member's refund records in pages and shows each as a card in its own table section.
 * The paging base class asks for a page through sendListRequest, and the answer is merged into
 * maryRefundList before the base is told how the page went. Heights, cells and taps all look
 * records up through recordAt, which turns a bad section into null. A tap opens the order behind
 * the record on the hosting controller.
 */
#include "src/orders/returns/TLFWdtlTHHRefundListVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/returns/TLFWdtlTHHMainVC.h"
#include "src/orders/returns/TLFWdtlTHHRefundCell.h"
#include "src/orders/returns/TLMWdtlTHHPageInfo.h"
#include "src/orders/returns/TLMWdtlTHHRefundList.h"
#include "src/orders/returns/TLRWdtlTHHRefundList.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHRefundListVC, TULO_PROPERTY(prop27))

void TLFWdtlTHHRefundListVC::sendPageState() { TLMyTuloBCL::sendMaiMaTHHRefundListWithProp27(Json(prop27)); }

void TLFWdtlTHHRefundListVC::cancelListRequest()
{
    if (reqRefundList)
        reqRefundList->cancelRequest();
    // With the member empty, a late answer to the cancelled request fails the comparison in
    // sendListRequest and changes nothing.
    reqRefundList = nullptr;
}

void TLFWdtlTHHRefundListVC::sendListRequest(const std::string& page, const Ref<UIView>& loadingView)
{
    auto request = std::make_shared<TLRWdtlTHHRefundList>();
    reqRefundList = request;
    request->holdUntilEnded(_pageGuard);
    if (loadingView)
        request->setNetHUDShowView(loadingView);
    // The three filters are fixed; the page number is the one parameter that varies between calls.
    request->strRefundType = "0";
    request->strApplyDate = "0";
    request->strRefundStatus = "0";
    request->strCurrentpage = page;
    auto weakSelf = this->weakSelf<TLFWdtlTHHRefundListVC>();
    WeakRef<TLRWdtlTHHRefundList> weakRequest = request;
    auto current = [weakSelf, weakRequest]() -> std::pair<Ref<TLFWdtlTHHRefundListVC>, Ref<TLRWdtlTHHRefundList>> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // An answer counts only while its request is still the one in reqRefundList, so a
        // superseded page cannot be merged into the list.
        if (!strongSelf || !sent || strongSelf->reqRefundList != sent)
            return {};
        return { strongSelf, sent };
    };
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqSucc_URL_RefundList(*sent);
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqFail_URL_RefundList(*sent);
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHRefundListVC::reqSucc_URL_RefundList(TLRWdtlTHHRefundList& request)
{
    auto protectedSelf = self<TLFWdtlTHHRefundListVC>();
    // The order matters: the emptiness passed on below is that of the list after merging, while
    // the size is that of this page alone.
    mergePage(maryRefundList, request.maryRefundList);
    pageArrived(request.modelPageInfo.get(), maryRefundList.empty(), request.maryRefundList.size());
}

void TLFWdtlTHHRefundListVC::reqFail_URL_RefundList(TLRWdtlTHHRefundList&)
{
    auto protectedSelf = self<TLFWdtlTHHRefundListVC>();
    pageFailed();
}

const TLMWdtlTHHRefundList* TLFWdtlTHHRefundListVC::recordAt(long section) const
{
    // The sign is tested before the cast, as a negative section would turn into a huge unsigned
    // index.
    if (section < 0 || static_cast<size_t>(section) >= maryRefundList.size())
        return nullptr;
    return maryRefundList[static_cast<size_t>(section)].get();
}

std::optional<long> TLFWdtlTHHRefundListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryRefundList.size());
}

Ref<UITableViewCell> TLFWdtlTHHRefundListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFWdtlTHHRefundCell>(tableView, "TLFWdtlTHHRefundCell");
    // The lookup serves as the bounds check; the cell is then given the shared reference, because
    // it keeps the record.
    if (recordAt(indexPath.section()))
        cell->setModelRefund(maryRefundList[static_cast<size_t>(indexPath.section())]);
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFWdtlTHHRefundListVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto* record = recordAt(indexPath.section());
    // Rounded up so that a fractional text height is not cut off; a section without a record gets
    // height 0.
    return record ? std::ceil(TLFWdtlTHHRefundCell::getRefundCellHeightWithModel(record)) : 0;
}

void TLFWdtlTHHRefundListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFWdtlTHHRefundListVC>();
    auto* record = recordAt(indexPath.section());
    auto host = superVC.lock();
    // Without an order id there is nothing to open, and without a host nowhere to push it.
    if (!record || record->associatedOrderId.empty() || !host)
        return;
    auto detail = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDingDanXiangQingVC"));
    if (!detail)
        return;
    // The id is set before the push, so the screen already has it when it is shown.
    OrderListByName::set(*detail, "strOrderId", Value(record->associatedOrderId));
    host->pushScreen(detail);
}
