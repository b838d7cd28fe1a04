#pragma once

#include "src/account/centre/TLFShouYeBaseVC.h"

class NSTimer;
class TLBButton;
class TLFShouYeHeaderCell;
class TLFShouYeWeathCell;

// The account tab's root screen: one table with the header, the order shortcuts, the wallet row and the entry
// grid, then an endless "你可能喜欢" list of recommended goods. It keeps the header's figures fresh, follows the
// login state (waiting for an automatic login with a one-second watch), and opens the shopping circle when the
// header is pulled far down. Main thread.
class TLFHYShouYeVC : public TLFShouYeBaseVC {
    TULO_OBJECT(TLFHYShouYeVC, TLFShouYeBaseVC)
public:
    // Seconds after which a still running automatic login is no longer awaited.
    static constexpr long long autoLoginWatchLimit = 10;
    static constexpr double loginSheetDelaySeconds = 0.5;
    static constexpr double tagDelaySeconds = 0.2;
    static constexpr double scrollEndDelaySeconds = 0.3;
    // The pull, in points, past which the header opens the shopping circle, and the deepest pull allowed.
    static constexpr double shoppingCirclePull = 110;
    static constexpr double deepestPull = 157;
    static constexpr const char* recommendBox = "box213";

    ~TLFHYShouYeVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The refresh chain of a logged-in user: prepaid cards, profile, then message dot and interest tags.
    void req_URL_UserInfo();
    void endProfilePull();
    void req_URL_XDKCounts();
    void refreshMessageData();
    void req_URL_XiaoXi(bool hasUnreadChat);
    void req_URL_Message();
    void req_URL_UserTag();
    void showUserTag();
    void req_URL_HYSYRecommed();
    void insertReCommend();
    void hideNewMessage(bool hidden);
    void animateNumber();
    void didBeginLoadData(PullRefreshView& view) override;

    void reloadTable() override;
    void scrollTableToTop() override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

    // The first section that shows recommended goods.
    static constexpr long recommendSection = 3;

    WeakRef<TLFShouYeHeaderCell> headerCell;
    WeakRef<TLFShouYeWeathCell> wealthCell;
    Ref<NSTimer> timer;
    bool isContainRecommend { false };
    Ref<UIView> viewRecommendHeader;
    Ref<TLBButton> btnBackToTop;

private:
    void setIsContainRecommend(bool contains);
    void stopTimer();
    void autoLoginTick();
    void presentLoginSheet();
    void btnBackToTopClick(TLBButton& button);
    void scrollEnded();
    // The header cell while it is in the table.
    Ref<TLFShouYeHeaderCell> visibleHeader() const;
    std::string rowIdentifier(const NSIndexPath& indexPath) const;

    // Bumped by every scroll, so that only the last scroll's delayed end runs.
    unsigned long long _scrollGeneration { 0 };
    bool _hasUnreadChat { false };
};
