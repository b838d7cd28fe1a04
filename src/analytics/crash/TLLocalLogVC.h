#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

// The debug list of locally kept crash logs of the folders "LocalExceptionLog" and "KSCrashLocalExceptionLog":
// a row per log with its time and reason; a tap opens the log, the right button deletes them all.
class TLLocalLogVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLLocalLogVC, SBViewController)
public:
    void viewDidLoad() override;

    // The entries of both folders, read again each time the screen is built.
    void loadLogs();
    void btnClickBack(UIControl& sender);
    // Asks before deleting every log.
    void btnClickDeleteAll(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    // The log entries shown, in row order.
    Json aryLogs = Json::array();
};
