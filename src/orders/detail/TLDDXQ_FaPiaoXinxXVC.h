#pragma once

#include "src/ui/base/SBViewController.h"

// The invoice screen of the older order detail: "发票信息" with three fixed captioned rows. It holds no state
// and loads nothing.
class TLDDXQ_FaPiaoXinxXVC : public SBViewController {
    TULO_OBJECT(TLDDXQ_FaPiaoXinxXVC, SBViewController)
public:
    void viewDidLoad() override;
    void initNecessaryViews();
    void drawTableView();
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<UITableView> tabv_DDXQFPXX;
};
