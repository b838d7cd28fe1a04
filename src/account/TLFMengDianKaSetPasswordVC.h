#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UITextField.h"

#include <string>
#include <vector>

class SBRequest;
class TLBButton;
class TLBTextField;
class TLBTableView;
class TLFMengDianKaSetPasswordVC;

// A row of the member-card reset with one number field: it hands the field's whole text to the screen on every
// change and when editing ends.
class TLFMenDianKaFieldCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFMenDianKaFieldCell, SBTableViewCell)
public:
    ~TLFMenDianKaFieldCell() override;
    // Builds the title and the field; `isPhone` picks the phone rules.
    void build(const std::string& title, const std::string& placeholder, bool isPhone);
    void resignResponder();
    void becomeResponder();
    void tlnTLBTextFieldTextDidChange();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    WeakRef<TLFMengDianKaSetPasswordVC> superVC;
    Ref<TLBTextField> field;
    bool isPhone { false };
};

class TLFMenDianNumberKaCell : public TLFMenDianKaFieldCell {
    TULO_OBJECT(TLFMenDianNumberKaCell, TLFMenDianKaFieldCell)
};

class TLFMenDianKaPhoneCell : public TLFMenDianKaFieldCell {
    TULO_OBJECT(TLFMenDianKaPhoneCell, TLFMenDianKaFieldCell)
};

// The row of the reset button.
class TLFMenDianKaSetingCell : public SBTableViewCell {
    TULO_OBJECT(TLFMenDianKaSetingCell, SBTableViewCell)
public:
    void build();
    void changeResettingBtnStatus(bool isEnabled);
    bool getResettingBtnStatus() const;
    void btnClickSettding(UIControl&);

    WeakRef<TLFMengDianKaSetPasswordVC> superVC;
    Ref<TLBButton> btnSetting;
};

// Resets the password of a store member card: the store sends a new one by SMS to the phone kept with the card.
// Reached from the member-card login, which it reports back to ("gotoBack:") when the user goes to log in.
class TLFMengDianKaSetPasswordVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFMengDianKaSetPasswordVC, SBViewController)
public:
    ~TLFMengDianKaSetPasswordVC() override;
    void viewDidLoad() override;

    // The store-card service hotline, a setting.
    static std::string hotline();
    // An 11-character phone in groups of 3, 4 and 4 with two spaces between; any other as it is.
    static std::string groupedPhone(const std::string& phone);

    void btnClickBack(UIControl&);
    void setStrMenDianKaNo(const std::string& text);
    void setStrMenDianPhone(const std::string& text);
    void menDianKaCellShouldReturn(long index);
    void btnClickedReSettingPassword();
    void req_URL_SetHuiYuanKaPassword();
    void reqSuc_URL_SetHuiYuanKaPassword(const Json& reply);
    void reqFail_URL_SetHuiYuanKaPassword() { }
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void phoneCall();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 0.01; }

    WeakRef<NSObject> superVC;
    std::string strMenDianKaNo;
    std::string strMenDianPhone;
    std::vector<std::string> maryTableViewCellKey;
    WeakRef<TLFMenDianNumberKaCell> cellMenDianKaNo;
    WeakRef<TLFMenDianKaPhoneCell> cellMenDianKaPhone;
    WeakRef<TLFMenDianKaSetingCell> cellMenDianKaReSeting;
    Ref<SBRequest> reqReSettingPassword;
    Ref<UIView> viewHeader;
    Ref<TLBTableView> tableView;

private:
    void updateButton();
    void buildHeader();
};
