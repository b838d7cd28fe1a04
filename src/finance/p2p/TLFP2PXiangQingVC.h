#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLFP2PXiangQingRequest;
class TLMP2PXiangQingModel;

// "产品详情": the terms of one P2P package in four grouped sections of caption and value rows, and a row that opens
// the user agreement. Read-only and loaded once; a failure shows the no-network view with a reload. Main thread.
class TLFP2PXiangQingVC : public SBViewController {
    TULO_OBJECT(TLFP2PXiangQingVC, SBViewController)
public:
    ~TLFP2PXiangQingVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A route's dictionary sets the package number ("" when its key is missing or null); nothing without one.
    void schemeData(const Json& data);
    void btnClickBack(UIControl& sender);
    void req_URL_P2PXiangQing();
    // Section 3's agreement row: 1 with a purpose row above it, else 0.
    long linkRow() const;
    void jumpToUserAgreeWithIndex(const NSIndexPath& indexPath, long row);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    Ref<TLMP2PXiangQingModel> modelP2PXiangQing;
    Ref<TLFP2PXiangQingRequest> reqP2PXiangQing;
};
