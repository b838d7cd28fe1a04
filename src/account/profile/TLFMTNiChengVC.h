#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBTextField;
class TLFMTNiChengRequest;

// The nickname page's one row: the field, with the keyboard up from the start. Every edit is allowed; the length
// is checked when the page confirms.
class TLFMTNiChengCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFMTNiChengCell, SBTableViewCell)
public:
    static constexpr long fieldTag = 3333;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The user's nickname when it is a non-empty text, else nothing.
    void cellContent();
    std::string getTextFieldString() const;
    std::optional<bool> textField(UITextField&, NSRange, const std::string&) override { return true; }

    Ref<TLBTextField> textfNiCheng;
};

// Edits the logged-in user's nickname: "确认" checks the length (4 to 20 bytes in GB 18030, spaces not counted) and
// sends it; on success the shared user keeps it and the page goes back.
class TLFMTNiChengVC : public SBViewController {
    TULO_OBJECT(TLFMTNiChengVC, SBViewController)
public:
    // The failure code of a nickname someone else has.
    static constexpr const char* takenFailCode = "E002";

    // The length the rule counts: the text without its spaces " ", in bytes of GB 18030.
    static size_t nickNameLength(const std::string& text);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickConfirm(UIControl&);
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 10; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 40; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    Ref<TLFMTNiChengCell> cellNiCheng;
    std::string strNiCheng;
    Ref<TLFMTNiChengRequest> reqNiCheng;
    // Held while a new nickname is on its way: a second "确认" sends nothing until it has ended.
    TLBTapGuard sendGuard;

private:
    void sendNickName();
};
