#pragma once

#include "src/account/TLFAutoLoginBaseVC.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <array>
#include <string>
#include <vector>

class TLBTableView;
class TLBView;
class TLFMTCouponCountRequest;
class TLFMTCouponListModel;
class TLFMTCouponRequest;

// The member's coupon wallet ("我的优惠券"): three tabs, available, used and expired, each a table paged ten at a
// time and loaded the first time its tab shows. The titles carry the counts. Tapping an available coupon opens
// the place where it can be spent. Needs a logged-in member.
class TLFMTCouponVC : public TLFAutoLoginBaseVC, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFMTCouponVC, TLFAutoLoginBaseVC)
public:
    // The page the tab bar selects by its tag less one; tag 1 available, 2 used, 3 expired.
    static constexpr long tabCount = 3;

    ~TLFMTCouponVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void initVariable();
    void initNavView();
    void initMainViews();
    void JumpToSpecifyThePage(long type);

    void req_URL_Coupon();
    void reqSucc_URL_Coupon(long tab, TLFMTCouponRequest& request);
    void reqFail_URL_Coupon(long tab);
    void req_URL_CouponCount();
    void reqSucc_URL_CouponCount(const Json& reply);

    void autoLoginSuccessed() override;
    void tldOp_loginSuccessAndWillDismiss();
    void activateTicketSuccessed();
    void didBeginLoadData(PullRefreshView& view) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index) override;

    void btnClickBack(UIControl&);
    void btnClickUse(UIControl&);
    void btnToCouponClick(UIControl&);
    void btnAddCouponClick(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The tab's list, page, loaded flag and table.
    std::vector<Ref<TLFMTCouponListModel>>& listOf(long tab);
    int& pageOf(long tab);
    bool& loadedFlagOf(long tab);
    Ref<TLBTableView> tableOf(long tab) const;

    void initHeaderViewWithTablView(const Ref<TLBTableView>& table);
    void initFooterViewWithTablView(const Ref<TLBTableView>& table);
    void showNoDataView();
    void hideNoDataView();
    void initEmptyViewWithArray(const std::vector<Ref<TLFMTCouponListModel>>& list, const Ref<TLBTableView>& table,
        const std::string& message, int page);

    Ref<TLCategaryScrollBar> categaryBar;
    std::array<Ref<TLBTableView>, tabCount> tables;
    Ref<TLFMTCouponRequest> reqCoupon;
    Ref<TLFMTCouponCountRequest> reqCouponCount;
    std::vector<Ref<TLFMTCouponListModel>> maryCouponNotUsed;
    std::vector<Ref<TLFMTCouponListModel>> maryCouponAlreadyUsed;
    std::vector<Ref<TLFMTCouponListModel>> maryCouponHasExpired;
    int intCPNot { 1 };
    int intCPAlr { 1 };
    int intCPExp { 1 };
    bool isLoadNotUsed { false };
    bool isLoadAlreadyUsed { false };
    bool isLoadHasExpired { false };
    long intCouponStatus { 0 };
    std::vector<std::string> maryTitles;
    Ref<UIView> viewNoData;
    bool isCenter { false };
    long enumJumpToTypeCoupon { 0 };

private:
    double pageHeight() const;

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
