#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>

class TLBLabel;

// The rows of a booking's detail: a label and its value.
class TLCJRBookOrderDetailCommCell : public TLBTableViewCell {
    TULO_OBJECT(TLCJRBookOrderDetailCommCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setLabLeftText(const std::string& left, const std::string& right);

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
};

// One row inside a result group's bordered table; a value that is missing, not a text or empty shows "--".
class TLCJRBookBorderCell : public TLBTableViewCell {
    TULO_OBJECT(TLCJRBookBorderCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setBorderLabLeftText(const Json& left, const Json& right);

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
};

// One result group of a booking (a product the reserved money went to): its label and value rows in a small
// bordered table, 30 points a row.
class TLCJRBookOrderDetailBorderCell : public TLBTableViewCell,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate {
    TULO_OBJECT(TLCJRBookOrderDetailBorderCell, TLBTableViewCell)
public:
    static constexpr double rowHeight = 30;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The group's rows (arrays of texts); anything but an array shows none.
    void setMaryBorderData(const Json& rows);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Json maryBorderData;
    Ref<UITableView> tabBookDetail;
};
