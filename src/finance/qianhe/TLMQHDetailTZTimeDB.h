#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UITableView.h"

#include <vector>

class SBViewController;
class TLBTableView;
class TLCActionSheet;
class TLMQHTZFS;

// The deposit-period chooser of the QianHe product page: a bottom sheet with the product's periods, the row last
// tapped in red. A pick goes to the page (by its selector "changeTZTimeAndUpdatePriceInf:") and closes the sheet.
// The highlighted row is a position: it stays when the page hands over new periods. Main thread.
class TLMQHDetailTZTimeDB : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMQHDetailTZTimeDB, NSObject)
public:
    static constexpr double rowHeight = 50;

    // The page is kept weakly.
    void initWithVC(const Ref<SBViewController>& vc);
    // Makes the table on the first call, reloads it on later ones.
    void setAryAllQX(const std::vector<Ref<TLMQHTZFS>>& periods);
    // A new sheet each time, over the page's view.
    void showTimeSelectView();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMQHTZFS>> aryAllQX;
    WeakRef<SBViewController> vcSuper;
    Ref<TLBTableView> tabvTime;
    Ref<TLCActionSheet> actionSheet;
    long intSelected { 0 };
};
