#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <vector>

class TLBTableView;

// The online points' usage rules, one row per rule text, shown in the fill order's bottom sheet.
class TLFPTTXDDTuloBeanRuleView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFPTTXDDTuloBeanRuleView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Anything but a non-empty array of texts is ignored; a valid one is measured and listed.
    void setArrInfo(const Json& rules);
    void initCellHeight();

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(arrInfo.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::vector<std::string> arrInfo;
    Ref<TLBTableView> sbTableView;
    // Points, one per rule: measured in a larger font than drawn, so each row keeps space below its text.
    std::vector<double> mArrCellHeights;
};
