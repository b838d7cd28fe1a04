#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

// The specimen of the shared text-field styles. As the fields' delegate it keeps each field to 11 characters.
class TLFYSTLBTextFiledVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFYSTLBTextFiledVC, SBViewController)
public:
    ~TLFYSTLBTextFiledVC() override;

    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    // Pops the screen, then ends editing in its view.
    void btnClickBack(UIControl& sender);
    // Shows the alert "触发了textField的changeValue事件".
    void textfChangeValue(UIControl& sender);

    // Accepts deletions, and other edits while the result stays under 12 UTF-16 units.
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
};
