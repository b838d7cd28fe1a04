#pragma once

#include "src/account/prepaid/XDKCardListVC.h"

// The used-up, expired and frozen cards of the card centre. It loads page 1 when its view is first built (the
// first time the member reaches its tab) and whenever the tab control brings it back.
class TLFXDKExpiredVC : public XDKCardListVC {
    TULO_OBJECT(TLFXDKExpiredVC, XDKCardListVC)
public:
    void viewDidLoad() override;

    void req_URL_expiredXDKList();
    void reqSucc_URl_expiredXDKList(TLRXDKAvaliableReq& request);
    void reqFail_URl_expiredXDKList(TLRXDKAvaliableReq& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;

    std::vector<Ref<TLMXDKItemModel>>& modelExpiredXDKs() { return cards(); }
    // Told the total count of a reply that has one or more.
    std::function<void(long long)> blockXDKExpiredCount;
    std::function<void()> blockRefreshExpired;

protected:
    std::string isUse() const override { return "2"; }
    std::string emptyText() const override { return "暂无星点卡记录"; }
    std::function<void()> refreshCallback() const override { return blockRefreshExpired; }
    void pageArrived(TLRXDKAvaliableReq& request) override { reqSucc_URl_expiredXDKList(request); }
    void pageFailed(TLRXDKAvaliableReq& request) override { reqFail_URl_expiredXDKList(request); }
};
