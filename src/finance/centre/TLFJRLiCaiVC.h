#pragma once

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRLiCaiInfCell.h"
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"

#include <optional>
#include <string>
#include <vector>

class TLCJRAdView;
class TLMJRAdDB;
class TLMJRHomeEntranceDB;
class TLMJRPackageDB;
class TLMJRPackageInf;
class TLRJRLiCaiList;

// The wealth list, tab 1 of the finance centre: the page's promotion block over one product row per product,
// both loaded side by side and shown together; pull-down reloads both. An empty list shows one warning row. A
// refusal of the buy check updates the row that holds the refused product. Main thread.
class TLFJRLiCaiVC : public TLFJRHomeBaseVC, public TLDJRPackageCellOwner, public TLDOptionSelectedDelegate {
    TULO_OBJECT(TLFJRLiCaiVC, TLFJRHomeBaseVC)
public:
    static constexpr double productRowHeight = 166;
    static constexpr double warningRowHeight = 300;

    void initVariable() override;
    void initMainViews() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender) override;

    void reqListAndCMS(bool showProgress);
    void didBeginLoadData(PullRefreshView& view) override;
    void btnJRPackageBuy(const NSIndexPath& indexPath) override;
    void timeEndUpdatePackageInf(const NSIndexPath&) override { }
    void tldReSelectedItem(long index) override;
    void btnMessageLoopClick(long tag);
    void bannerClicked(long index);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    bool isWarning { false };
    Ref<TLMJRAdDB> modAdDB;
    Ref<TLRJRLiCaiList> reqLC;
    // The number of the product whose ring started a buy check.
    std::optional<std::string> numIndexCheck;
    long intCountInf { 0 };
    Ref<TLCJRAdView> viewAd;
    Ref<TLMJRHomeEntranceDB> modJumpDB;
    Ref<TLMJRPackageDB> modCheckDB;
    std::vector<Ref<TLMJRPackageInf>> maryLC;

private:
    // The list request's blocks hold the cycle, so the cycle knows the request only weakly (the page keeps it).
    struct Cycle : FinanceLoadCycle {
        WeakRef<TLRJRLiCaiList> list;
    };
    void loadAnswered(const std::shared_ptr<Cycle>& cycle, bool failed);
    void cycleEnded(const Cycle& cycle);
    void applyContent();

    std::shared_ptr<Cycle> _cycle;
};
