#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLMFXCouponInf;
class TLRFXMyAllCoupon;

// What the user's coupons and the coupon history share: pages of ten coupon cards loaded by pull-up and
// refreshed by pull-down, the empty state "您还没有相关理财券", and a failure that offers a retry over an empty
// list or otherwise steps the page back and shows the service's words. Main thread.
class FinanceCouponListVC : public SBViewController {
    TULO_OBJECT(FinanceCouponListVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void backClicked(UIControl& sender);

    // Loads page intPage; the progress indicator only when asked (the first load and a retry).
    void loadPage(bool showProgress);
    void reqSucc_URL_MyAllCouponUnused(TLRFXMyAllCoupon& request);
    void reqFail_URL_MyAllCouponUnused(TLRFXMyAllCoupon& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    long long intPage { 1 };
    std::vector<Ref<TLMFXCouponInf>> maryCoupon;
    // The rules page of the latest reply.
    std::string strCouponRulesUrl;

protected:
    virtual bool isHistoryList() const = 0;
    virtual std::string listTitle() const = 0;
    // The unfolded row; only the user's own coupons unfold.
    virtual std::optional<long> unfoldedSection() const { return std::nullopt; }
    virtual void addNavigationButtons() { }
    Ref<TLRFXMyAllCoupon>& listRequest() { return _request; }

private:
    Ref<TLRFXMyAllCoupon> _request;
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
