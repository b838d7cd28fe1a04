#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class UILabel;

// A service-centre row; the phone row shows the hotline in `tel`.
class TLServiceCenterCell : public UITableViewCell {
    TULO_OBJECT(TLServiceCenterCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<UILabel> tel;
};

// "帮助": notices, stores, use help, the timed delivery page, pick-up help and the hotline. The first tap on the
// store row asks whether to locate the user.
class TLServiceCenterVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLServiceCenterVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    std::vector<std::vector<std::string>> dataArray;
    int locationCount { 0 };

private:
    void pushScreen(const Ref<UIViewController>& screen);
    void pushNearestStores();
};
