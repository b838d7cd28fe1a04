#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

class TLBTableView;

// The certificate-type list inside the screen's action sheet: the four names in type order; a tap hands the row,
// which is the type, to the block. Main thread.
class TLCJNZiGeRenZhengTypeView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCJNZiGeRenZhengTypeView, TLBView)
public:
    using Block = std::function<void(unsigned long type)>;

    static Ref<TLCJNZiGeRenZhengTypeView> zgrzTypeView();
    void setupSubViews();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<std::string> aryTypes;
    WeakRef<TLBTableView> tableView;
    Block blockSelectCertificateType;
};
