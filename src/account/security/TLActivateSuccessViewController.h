#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLBTableView;

// The page that confirms a verified phone: the account name and the number, and "完成", which announces the
// number ("ActivitySuccess") and returns to where the flow began.
class TLActivateSuccessViewController : public SBViewController {
    TULO_OBJECT(TLActivateSuccessViewController, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void finishBtnClick(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 130; }

    std::string userNameText;
    std::string phoneText;
    bool fromZhangHuAnQuan { false };
    Ref<TLBTableView> tableView;

protected:
    virtual void returnAfterFinish();
};

// The login side's page: "完成" closes the whole presented sheet.
class TLActivateSuccessVC : public TLActivateSuccessViewController {
    TULO_OBJECT(TLActivateSuccessVC, TLActivateSuccessViewController)

protected:
    void returnAfterFinish() override;
};
