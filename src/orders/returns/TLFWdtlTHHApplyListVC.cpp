/*
 * Shows the orders as table sections and their products as rows, and opens the application form
 * for a tapped row. The inherited paging calls sendListRequest; a successful answer is merged into
 * maryApplyList and reported through pageArrived, a failed one through pageFailed. reqApplyList
 * marks the request whose answer still counts. The table callbacks and the button handler read the
 * same vector, with their indexes checked before use.
 */
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLFWdtlTHHApplyListOrderView.h"
#include "src/orders/returns/TLFWdtlTHHMainVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"
#include "src/orders/returns/TLMWdtlTHHPageInfo.h"
#include "src/orders/returns/TLRWdtlTHHApplyList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Makes gotoProgress callable by name; arguments are ignored and an empty Value is returned.
TULO_REGISTER_CLASS(TLFWdtlTHHApplyListVC, TULO_PROPERTY(prop27),
    TULO_METHOD("gotoProgress", [](TLFWdtlTHHApplyListVC& self, const Values&) {
        self.gotoProgress();
        return Value();
    }))

void TLFWdtlTHHApplyListVC::sendPageState() { TLMyTuloBCL::sendMaiMaTHHAplyListWithProp27(Json(prop27)); }

void TLFWdtlTHHApplyListVC::cancelListRequest()
{
    if (reqApplyList)
        reqApplyList->cancelRequest();
    // Clearing the member matters as well as cancelling: a callback that still arrives no longer
    // matches it and is dropped.
    reqApplyList = nullptr;
}

void TLFWdtlTHHApplyListVC::sendListRequest(const std::string& page, const Ref<UIView>& loadingView)
{
    auto request = std::make_shared<TLRWdtlTHHApplyList>();
    // Stored before the callbacks are attached, because they compare their own request with this
    // member.
    reqApplyList = request;
    request->holdUntilEnded(_pageGuard);
    if (loadingView)
        request->setNetHUDShowView(loadingView);
    request->duration = "0";
    request->currentpage = page;
    // The callbacks are handed to the request, so capturing it strongly would make it own itself,
    // and a strong list would be kept alive by its own request.
    auto weakSelf = this->weakSelf<TLFWdtlTHHApplyListVC>();
    WeakRef<TLRWdtlTHHApplyList> weakRequest = request;
    // Only the request in flight reports; one cancelled or replaced meanwhile is ignored.
    auto current = [weakSelf, weakRequest]() -> std::pair<Ref<TLFWdtlTHHApplyListVC>, Ref<TLRWdtlTHHApplyList>> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqApplyList != sent)
            return {};
        return { strongSelf, sent };
    };
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            // The pair holds the list and the request strongly while the handler runs, so
            // replacing reqApplyList in there cannot destroy the request being read.
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqSucc_URL_ApplyList(*sent);
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto [strongSelf, sent] = current(); strongSelf)
                strongSelf->reqFail_URL_ApplyList(*sent);
        },
        [](TLBaseDataRequest&) {});
}

void TLFWdtlTHHApplyListVC::reqSucc_URL_ApplyList(TLRWdtlTHHApplyList& request)
{
    auto protectedSelf = self<TLFWdtlTHHApplyListVC>();
    mergePage(maryApplyList, request.maryOrderList);
    // Must follow the merge, since emptiness is judged on the combined list: with 10 orders held
    // and an empty page arriving, it passes false and 0, not true and 0.
    pageArrived(request.modelPageInfo.get(), maryApplyList.empty(), request.maryOrderList.size());
}

void TLFWdtlTHHApplyListVC::reqFail_URL_ApplyList(TLRWdtlTHHApplyList&)
{
    auto protectedSelf = self<TLFWdtlTHHApplyListVC>();
    pageFailed();
}

const TLMWdtlTHHApplyOrder* TLFWdtlTHHApplyListVC::orderAt(long section) const
{
    // Returns a borrowed pointer that is good only while maryApplyList keeps the entry. Negative
    // sections are refused before the cast, which would wrap them to huge values.
    if (section < 0 || static_cast<size_t>(section) >= maryApplyList.size())
        return nullptr;
    return maryApplyList[static_cast<size_t>(section)].get();
}

std::optional<long> TLFWdtlTHHApplyListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryApplyList.size());
}

long TLFWdtlTHHApplyListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto* order = orderAt(section);
    // An unknown section or a null order counts as having no rows.
    return order ? static_cast<long>(order->orderProducts.size()) : 0;
}

Ref<UITableViewCell> TLFWdtlTHHApplyListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFWdtlTHHApplyListProductCell>(tableView, "TLFWdtlTHHApplyListProductCell");
    auto* order = orderAt(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (order && indexPath.row() >= 0 && row < order->orderProducts.size())
        cell->setModelProduct(order->orderProducts[row]);
    // Links and path are set on every pass because a reused cell still carries those of its former
    // row. The cell keeps the list weakly in both roles, so cells and list do not hold each other
    // alive.
    cell->superVC = self<TLFWdtlTHHApplyListVC>();
    cell->delegateApplyTuiHuanHuo = std::static_pointer_cast<TLDWdtlTuiHuanHuoDelegate>(self<TLFWdtlTHHApplyListVC>());
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFWdtlTHHApplyListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFWdtlTHHApplyListProductCell::rowHeight;
}

std::optional<CGFloat> TLFWdtlTHHApplyListVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return TLFWdtlTHHApplyListOrderView::height;
}

Ref<UIView> TLFWdtlTHHApplyListVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    // A new header is built on each call rather than reused, so no text from another section can
    // remain.
    auto header = std::make_shared<TLFWdtlTHHApplyListOrderView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), TLFWdtlTHHApplyListOrderView::height));
    // Reads the vector directly because the header keeps a shared reference, while orderAt gives
    // only a raw pointer.
    if (section >= 0 && static_cast<size_t>(section) < maryApplyList.size())
        header->setModelOrder(maryApplyList[static_cast<size_t>(section)]);
    return header;
}

void TLFWdtlTHHApplyListVC::applyTuiHuanHuo(const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFWdtlTHHApplyListVC>();
    auto* order = orderAt(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    // The path comes from a cell and may be older than the current list, so section, row and the
    // product itself are checked again.
    if (!order || indexPath.row() < 0 || row >= order->orderProducts.size() || !order->orderProducts[row])
        return;
    auto& product = *order->orderProducts[row];
    auto form = std::make_shared<TLFWdtlTHHApplyDetailVC>();
    form->strOrderId = order->returnOrderId;
    form->strShipId = product.shipId;
    form->strCommerceItemId = product.commerceItemId;
    form->strDetailId = product.detailId;
    // The quantity is held as text, shown in the row as "x2" for instance, while the form takes a
    // number.
    form->intProductCount = OrderDetailLayout::longLongValue(product.quantity);
    form->superListVC = protectedSelf;
    form->prop27 = "我的途洛:退换货:退款/售后:申请售后列表";
    // Without a live host the prepared form is simply dropped.
    if (auto host = superVC.lock())
        host->pushScreen(form);
}

void TLFWdtlTHHApplyListVC::gotoProgress()
{
    auto host = superVC.lock();
    // Page 1 of the host's bar is the progress list; nothing happens if the host or its bar is
    // absent.
    if (host && host->categaryBar)
        host->categaryBar->automaticScroll(1);
}
