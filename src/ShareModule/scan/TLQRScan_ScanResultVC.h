#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UIControl;

// The goods a bar-code lookup found (type 1), the similar goods offered for a code the store does not carry
// (type 2), or a not-found view (type 3). Built once when it loads.
class TLQRScan_ScanResultVC : public SBViewController {
    TULO_OBJECT(TLQRScan_ScanResultVC, SBViewController)
public:
    // The icon of a promotion type; empty for a type without one.
    static std::string promotionImageName(long long promType);

    void viewDidLoad() override;
    void btnClickBack(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    long long scanResultType { 0 };
    Json dataArray;
    std::string gscnProductName;
    std::string barCode;
    Ref<UITableView> tView;

private:
    size_t entryCount() const { return dataArray.is_array() ? dataArray.size() : 0; }
};
