#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

// The specimen of the shared image-view styles: the default, error and loaded pictures of each style, the
// common content modes, and the round avatar style.
class TLFYSTLBImageViewVC : public SBViewController {
    TULO_OBJECT(TLFYSTLBImageViewVC, SBViewController)
public:
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    // Only reads the tapped image view.
    void btnImageClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    // The sample addresses, on the mobile API host: a page that is not a picture, a picture that fails and a
    // sample picture.
    static std::string notPictureURL();
    static std::string failingPictureURL();
    static std::string samplePictureURL();
};
