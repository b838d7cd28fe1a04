#pragma once

#include "src/account/prepaid/XDKCardListVC.h"

// The usable cards of the card centre, headed by the row that leads to binding a card. It loads page 1 on every
// appearance, except the one right after the tab control brought it back (which loaded already).
class TLFXDKAvaliableVC : public XDKCardListVC {
    TULO_OBJECT(TLFXDKAvaliableVC, XDKCardListVC)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A screen pushed over the list ends what the tab control's bring-back started: coming back loads again.
    void viewWillDisappear(bool animated) override;

    void req_URL_avaliableXDK();
    void reqSucc_URl_avaliableXDKsList(TLRXDKAvaliableReq& request);
    void reqFail_URl_avaliableXDKsList(TLRXDKAvaliableReq& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;

    // The usable cards shown.
    std::vector<Ref<TLMXDKItemModel>>& modelAvaliableXDKs() { return cards(); }
    // The pending request asks for the next page.
    bool isPullDown { false };
    // The tab control has just brought the list back and loaded it.
    bool isScroll { false };
    // Told the total count of every first or next page.
    std::function<void(long long)> blockXDKAvaliableCount;
    // Handed to the binding screen.
    std::function<void()> blockRefreshAvaliable;

protected:
    std::string isUse() const override { return "1"; }
    std::string emptyText() const override { return "暂无可使用星点卡"; }
    std::function<void()> refreshCallback() const override { return blockRefreshAvaliable; }
    void pageArrived(TLRXDKAvaliableReq& request) override { reqSucc_URl_avaliableXDKsList(request); }
    void pageFailed(TLRXDKAvaliableReq& request) override { reqFail_URl_avaliableXDKsList(request); }
};
