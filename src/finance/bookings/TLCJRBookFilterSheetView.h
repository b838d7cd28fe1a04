#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

class TLBLabel;
class TLCActionSheet;
class TLMJRBookOrderStateModel;

// The state filter of "我的预约单": a bottom sheet listing the service's states by name. A choice closes the sheet
// and hands the state's code to clickState. Main thread.
class TLCJRBookFilterSheetView : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCJRBookFilterSheetView, NSObject)
public:
    void initWithMary(const std::vector<Ref<TLMJRBookOrderStateModel>>& states);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMJRBookOrderStateModel>> maryOrderState;
    Ref<TLBLabel> labSheetTop;
    Ref<UITableView> tabvActionSheet;
    Ref<TLCActionSheet> sheetFilter;
    std::function<void(const std::string& stat)> clickState;
};
