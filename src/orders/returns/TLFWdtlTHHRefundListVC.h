/*
 * Declares the refund list screen, which fills in the request, the records and the empty-state
 * texts that its paging base class asks for. Section numbers index maryRefundList throughout, with
 * one row per section.
 */
#pragma once

#include "src/orders/returns/THHPagedListVC.h"

#include <vector>

// Forward declarations are enough here, as the header uses these types just through references,
// pointers and Ref.
class TLMWdtlTHHRefundList;
class TLRWdtlTHHRefundList;

// "退款记录": the member's refund records as read-only cards; a record opens its order's detail.
class TLFWdtlTHHRefundListVC : public THHPagedListVC {
    TULO_OBJECT(TLFWdtlTHHRefundListVC, THHPagedListVC)
public:
    void req_URL_RefundList() { requestNextPage(); }
    void reqSucc_URL_RefundList(TLRWdtlTHHRefundList& request);
    void reqFail_URL_RefundList(TLRWdtlTHHRefundList& request);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMWdtlTHHRefundList>> maryRefundList;
    // The request whose answer is still wanted; null after cancelListRequest.
    Ref<TLRWdtlTHHRefundList> reqRefundList;

protected:
    void cancelListRequest() override;
    void sendListRequest(const std::string& page, const Ref<UIView>& loadingView) override;
    const char* emptyImageName() const override { return "MT_Empty_jinrong"; }
    const char* emptyMessage() const override { return "您还没有退款记录"; }
    size_t shownRecordCount() const override { return maryRefundList.size(); }
    void sendPageState() override;

private:
    // Null when the section is out of range. The pointer is borrowed from maryRefundList, so it
    // must not be kept past a change to that list.
    const TLMWdtlTHHRefundList* recordAt(long section) const;
};
