#pragma once

#include "src/orders/returns/THHPagedListVC.h"
#include "src/orders/returns/TLFWdtlTHHApplyListProductCell.h"

#include <vector>

class TLMWdtlTHHApplyOrder;
class TLRWdtlTHHApplyList;

// "申请售后": the member's orders open to after-sales service, one section per order with a row per item. An
// item's button opens the application form; after a successful submission the form turns the host to the
// progress list.
class TLFWdtlTHHApplyListVC : public THHPagedListVC, public TLDWdtlTuiHuanHuoDelegate {
    TULO_OBJECT(TLFWdtlTHHApplyListVC, THHPagedListVC)
public:
    void req_URL_ApplyList() { requestNextPage(); }
    void reqSucc_URL_ApplyList(TLRWdtlTHHApplyList& request);
    void reqFail_URL_ApplyList(TLRWdtlTHHApplyList& request);
    void applyTuiHuanHuo(const NSIndexPath& indexPath) override;
    // Turns the host to "进度查询".
    virtual void gotoProgress();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;

    std::vector<Ref<TLMWdtlTHHApplyOrder>> maryApplyList;
    Ref<TLRWdtlTHHApplyList> reqApplyList;

protected:
    void cancelListRequest() override;
    void sendListRequest(const std::string& page, const Ref<UIView>& loadingView) override;
    const char* emptyImageName() const override { return "MT_Empty_dingdan"; }
    const char* emptyMessage() const override { return "您还没有相关订单"; }
    size_t shownRecordCount() const override { return maryApplyList.size(); }
    void sendPageState() override;

private:
    const TLMWdtlTHHApplyOrder* orderAt(long section) const;
};
