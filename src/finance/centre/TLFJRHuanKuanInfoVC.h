#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLRJRHuanKuanInfoRequest;

// "还款明细": the repayment schedule of one holding, one card per repayment, loaded once when the view loads.
// The holdings lists open it with the holding's order and package numbers. Main thread.
class TLFJRHuanKuanInfoVC : public SBViewController {
    TULO_OBJECT(TLFJRHuanKuanInfoVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_OrderHKDetail();
    void backClicked(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    std::string strPackageNo;
    std::string strOrderNo;
    Ref<TLRJRHuanKuanInfoRequest> reqHKMX;
};
