#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLCJROrderRecorderHeaderView;
class TLMJROrderRecodInfoModel;
class TLRJROrderRecorderRequest;

// "交易记录": the purchases all investors made of one finance product, in pages of 20 loaded as the user pulls
// up. The product pages of the families open it with the product's number and family. Main thread.
class TLFJROrderRecorderVC : public SBViewController {
    TULO_OBJECT(TLFJROrderRecorderVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_JiaoYiRecordRequest();
    void backClicked(UIControl& sender);
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    // 0 bill, 1 P2P, 2 crowdfunding, 3 fixed income.
    long long enum_Recorder { 0 };
    std::string strJYRUserNo;
    Ref<TLCJROrderRecorderHeaderView> viewJYHeader;
    Ref<TLRJROrderRecorderRequest> reqJiaoYiRecord;
    std::vector<Ref<TLMJROrderRecodInfoModel>> maryJYRData;
    // The page to ask for next, from 1.
    long long intJYRPage { 1 };
    Ref<UIView> viewEmpty;
    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than asking for that page again.
    TLBTapGuard pageGuard;

    // The outcome of the page asked for: a reply adds its records and moves to the next page; a failure of the
    // first page offers a retry, of a later page changes nothing.
    void replyArrived(TLRJROrderRecorderRequest& request);
    void replyFailed();
};
