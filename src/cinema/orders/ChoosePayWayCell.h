#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <string>

// The pay-platform choice of the cinema pay confirmations: three rows (支付宝, 微信, 银联) with a red mark on the
// chosen one. A change is reported once to the owning screen as "SetZhiFuStyle:" with the index; picking the
// chosen row again reports nothing. Main thread.
class ChoosePayWayCell : public UITableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(ChoosePayWayCell, UITableViewCell)
public:
    static constexpr double cellHeight = 134;
    static constexpr double rowHeight = 45;
    static constexpr long shownRows = 3;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The row title of a pay-platform index (0 to 4); "" outside.
    static std::string payWayTitle(long index);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::int64_t payTypeIndex { 0 };
    Ref<UITableView> tableView;
};
