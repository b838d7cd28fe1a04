#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <vector>

class TLFFXUseCouponVC;
class TLMFXCouponInf;

// One list of the coupon picker. The usable list ends in an activation row and lets the user tick one coupon
// (a second tap on the ticked one removes the tick); the unusable list only shows its coupons. With no coupons a
// list shows its empty text. Main thread.
class TLCFXCouponListV : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCFXCouponListV, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLFFXUseCouponVC>& picker, bool isAbled);
    // Stores the coupons and reloads the table.
    void setMaryCouponList(const std::vector<Ref<TLMFXCouponInf>>& coupons);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMFXCouponInf>> maryCouponList;
    Ref<UITableView> tabvList;
    WeakRef<TLFFXUseCouponVC> vcSuper;
    bool isAbledCoupon { false };
    Ref<UIView> viewEmpty;
    std::optional<NSIndexPath> indexPathSelected;

private:
    Ref<UITableViewCell> emptyRow(UITableView& tableView);
};
