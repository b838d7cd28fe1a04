#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>
#include <vector>

class TLBLabel;
class TLBTableView;
class TLCActionSheet;
class TLFJRMineLiCaiVC;
class TLFP2PMineRequest;
class TLMP2POrderModel;
class TLMP2POrderStateModel;

// "聚金盒", the P2P page of "我的理财": the member's P2P holdings ten a page, the totals handed to the container,
// the state filter sheet, the coupon details and contract of a holding, and its repayment schedule on a tap. Sends
// nothing until its page is first shown. Main thread.
class TLFP2PMineVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFP2PMineVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的金融:我的理财";

    ~TLFP2PMineVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The container's calls.
    void showActionSheet();
    void pullDownRefreshRequest();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void firstShow();

    void req_URL_P2POrder();
    void reqSucc_P2POrder(TLFP2PMineRequest& request);
    void reqFail_URL_P2POrder(TLFP2PMineRequest& request);
    void updateMoneyInf(TLFP2PMineRequest& request);
    void showFilterButton();
    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    // The holding's contract: the finance mobile web host followed by its two parts, or nothing when it has none
    // or when the parts would lead off that host.
    static std::optional<std::string> contractAddress(const TLMP2POrderModel& holding);
    void LookAtTheContractWithIndex(const NSIndexPath& indexPath);
    // The pop-over's lines: the immediate benefit, then each later coupon's amount and description.
    static std::vector<std::string> couponLines(const TLMP2POrderModel& holding);
    void orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender);
    Ref<TLFJRMineLiCaiVC> container() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMP2POrderModel>> maryP2POrderList;
    std::vector<Ref<TLMP2POrderStateModel>> maryOrderState;
    Ref<TLFP2PMineRequest> reqMainP2P;
    long intPage { 1 };
    std::string strReqState;
    Ref<TLCActionSheet> viewActionSheet;
    Ref<TLBLabel> labTopActionSheet;
    Ref<TLBTableView> tabvActionSheet;
    bool isNoReq { false };
    bool isShowSX { false };
    bool isShowIndicator { true };
};
