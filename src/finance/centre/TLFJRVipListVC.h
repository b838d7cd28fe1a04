#pragma once

#include "src/finance/centre/TLCJRHeadView.h"
#include "src/finance/centre/TLCJRLiCaiInfCell.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"

#include <optional>
#include <string>
#include <vector>

class TLCLoopPageScrollView;
class TLMJRADImgMod;
class TLMJRPackageDB;
class TLMJRPackageInf;
class TLMJRVipCMSDB;
class TLRJRPackageList;

// The paged product list of one finance family (strPackageType "010" bill, "020" P2P, "030" crowdfunding, "040"
// fixed income) and list kind (strVipType "010" or "000" the family's home list with its banner and newcomer
// product, "020" the newcomer zone). One product per section; products about to start count down; the ring buys
// (after a login when needed) and a row opens the product's detail. A refusal and a resumed purchase find their
// product by its number, wherever a reload has put it. Main thread.
class TLFJRVipListVC : public SBViewController,
                       public TLDJRPackageCellOwner,
                       public TLDJRHomeMoreClickDelegate,
                       public TLDTimerDelegate {
    TULO_OBJECT(TLFJRVipListVC, SBViewController)
public:
    static constexpr double rowHeight = 165;

    ~TLFJRVipListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The family's title; empty for any other family.
    static std::string familyTitle(const std::string& packageType);
    bool isHomeList() const { return strVipType == "000" || strVipType == "010"; }

    void req_URL_JRVipList(bool force);
    void refreshClicked(UIControl& sender);
    void backClicked(UIControl& sender);
    void loadBanner();
    void layBanner();
    void loopScrollViewDidSelectIndex(long index);
    void didBeginLoadData(PullRefreshView& view) override;
    void btnJRPackageBuy(const NSIndexPath& indexPath) override;
    void timeEndUpdatePackageInf(const NSIndexPath& indexPath) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    void tldReJumpToNextView(long long kind) override;
    void tldOp_loginSuccessAndWillDismiss();
    void btnToMyJinRong();
    // The ring's purchase for the product: the login first, then the buy check or the detail.
    void buyProduct(const Ref<TLMJRPackageInf>& product);
    // The section of the row holding the product number; nothing when no row does.
    std::optional<long> sectionOfPackage(const std::string& packageNo) const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    bool isToMyJinRong { false };
    std::string strPackageType;
    std::string strVipType;
    Ref<TLRJRPackageList> reqVipList;
    long intPage { 1 };
    Ref<TLCTimer> timerVip;
    std::vector<Ref<TLMJRPackageInf>> maryVipList;
    // The number of the product whose ring was tapped, kept across a login and a buy check.
    std::optional<std::string> numSelected;
    Ref<TLMJRPackageDB> modCheck;
    std::string strPageName;
    Ref<TLMJRVipCMSDB> modCMSDB;
    std::vector<Ref<TLMJRADImgMod>> aryImgs;
    Ref<TLCLoopPageScrollView> viewLoopAD;
    Ref<TLMJRPackageInf> modVip;

private:
    void replyArrived(TLRJRPackageList& request);
    void replyFailed();
    std::string countdownOf(const TLMJRPackageInf& product);

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
