#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <functional>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLMMobileUseCouponInfoModel;
class TLRMobileUseCouponList;

// One usable coupon: the tick, the amount in a dashed red box, the description and the end of validity.
class TLCMobileChargeUseCouponCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMobileChargeUseCouponCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCoupon(const TLMMobileUseCouponInfoModel& coupon, bool isSelected);

    Ref<TLBLabel> labCouponPrice;
    Ref<TLBLabel> labCouponDiscription;
    Ref<TLBLabel> labCouponUseDate;
    Ref<UIImageView> imgvUseConponSelect;
};

// The coupon picker of the top-up fill orders: the coupons the account can use for a brand and category, ten a
// page, with the coupon chosen before ticked wherever it arrives. Tapping another coupon hands it back and
// closes; tapping the ticked one clears the choice, which the back button then hands back. Main thread.
class TLFMobileChargeUseCouponVC final : public SBViewController {
    TULO_OBJECT(TLFMobileChargeUseCouponVC, SBViewController)
public:
    using CouponBlock = std::function<void(const Ref<TLMMobileUseCouponInfoModel>& coupon)>;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Asks for page `intPage`, cancelling the one asked before.
    void req_URL_UseCouponList();
    void btnBack(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();

    void didBeginLoadData(PullRefreshView& view) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    long long intBrandID { 0 };
    long long intCategoryID { 0 };
    CouponBlock blockClickCouponCell;
    Ref<TLMMobileUseCouponInfoModel> modelCouponBack;
    std::string strCouponType;
    Ref<TLRMobileUseCouponList> reqUseCouponList;
    long long intPage { 1 };
    bool isNodata { false };
    std::vector<Ref<TLMMobileUseCouponInfoModel>> maryCoupons;
    std::vector<bool> marySelected;

private:
    void pageArrived(TLRMobileUseCouponList& request);

    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than calling it off to ask
    // for it again.
    TLBTapGuard _pageGuard;
};
