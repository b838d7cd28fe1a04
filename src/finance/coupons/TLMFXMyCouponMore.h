#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class SBViewController;
class TLBLabel;
class TLCActionSheet;

// The "更多" menu of the user's coupons: an action sheet of 50-point rows whose tap asks the screen for
// "moreOptionClickWithIndex:" with the row number, then closes. Holds the screen weakly. Main thread.
class TLMFXMyCouponMore : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMFXMyCouponMore, NSObject)
public:
    static constexpr double rowHeight = 50;

    void initWithVC(const Ref<SBViewController>& screen, const std::vector<std::string>& items);
    void showActionSheet();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<SBViewController> vcSuper;
    Ref<TLBLabel> labTopActionSheet;
    Ref<UITableView> tabvActionSheet;
    Ref<TLCActionSheet> viewActionSheet;
    std::vector<std::string> maryMore;
};
