#pragma once

#include "src/ui/base/SBViewController.h"

#include <map>
#include <string>

class UIControl;

// The local scan history, newest first, ten records at a time: a record reopens what its code showed without a
// new lookup, and can be swiped away.
class TLQRScan_HistoryVC : public SBViewController {
    TULO_OBJECT(TLQRScan_HistoryVC, SBViewController)
public:
    // Records shown per page.
    static constexpr size_t pageSize = 10;

    void viewDidLoad() override;
    void btnClickBack(UIControl&);

    void requestData();
    void requestMoreData();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<UITableViewCellEditingStyle> tableViewEditingStyleForRowAtIndexPath(
        UITableView&, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView&, const NSIndexPath&) override;
    void tableViewCommitEditingStyle(
        UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath) override;

    Json allData;
    Json dataArray;
    Ref<UITableView> tView;
    bool showIndicator { false };
    bool loading { false };

private:
    bool isFooterRow(const NSIndexPath& indexPath) const;
    Ref<UITableViewCell> recordCell(const Json& record);
    Ref<UITableViewCell> footerCell();

    // A code's cell, made once.
    std::map<std::string, Ref<UITableViewCell>> _cellsByCode;
};
