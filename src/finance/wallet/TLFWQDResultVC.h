#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBImageView;
class TLFWQDResultVC;

// The success row: the icon and the service's two lines.
class TLCWQDResultCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDResultCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setVcResult(const Ref<TLFWQDResultVC>& result);
    // Each text measured as one line, 13 points apart, and 33 below.
    static double getHeightWithContent(const Ref<TLFWQDResultVC>& result);

    WeakRef<TLFWQDResultVC> vcResult;
    Ref<TLBImageView> imgvSmile;
    Ref<TLBLabel> labWelcome;
    Ref<TLBLabel> labDesc;
};

// The page after a card binding that opened the wallet (kind 0), a deposit (1) or a withdrawal (2) the service
// accepted: its two lines and the ways on, to the statements (deposit and withdrawal) and to the wallet home. The
// swipe back is off; back also goes to the wallet home. Main thread.
class TLFWQDResultVC : public SBViewController {
    TULO_OBJECT(TLFWQDResultVC, SBViewController)
public:
    TLFWQDResultVC();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setEnumSuccessType(long long type);
    void setStrNavTitle(const std::string& title);

    void btnClickBack(UIControl& sender);
    void btnToWQDJYMX(UIControl& sender);
    void btnToMyWQDVC(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    long long enumSuccessType { 0 };
    std::string strNavTitle;
    std::string strShowTitle;
    std::string strShowDesc;
    std::string strBankName;
    Ref<TLBButton> btnMingXi;
    Ref<TLBButton> btnMyWQD;
    std::string strPageName;
};
