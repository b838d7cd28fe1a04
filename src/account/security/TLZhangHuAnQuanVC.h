#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLBTableView;

// The account-security page: whether the phone is verified, the login password's strength and the pay
// password's state, each row leading to the screen that changes it. It keeps nothing: every row is read from the
// shared user each time the page shows.
class TLZhangHuAnQuanVC : public SBViewController {
    TULO_OBJECT(TLZhangHuAnQuanVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    // The level text and its colour (red, green, blue of 255) of a strength text.
    struct Strength {
        std::string text;
        int red, green, blue;
    };
    static Strength strengthOf(const std::string& passwordStrength);
    // The pay-password row's value for a status text; empty for a status outside -2 to 1.
    static std::string payStatusText(const std::string& virtualAccountStatus);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 50; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBTableView> tableView;

private:
    enum class Row { Phone, LoginPassword, PayPassword };
    Row rowOf(long section) const;
    void openPayPassword(bool isQuickLogin);
    void presentVerification();
    void pushScreen(const Ref<UIViewController>& screen);
};
