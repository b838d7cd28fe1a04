#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomDatePicker.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

class TLBTableView;
class TLFJPAddDJRRequest;
class TLFJPDengJiRenModel;
class TLFJPModifyDJRRequest;
class TLFJPModifyDengJiRenVC;
class UIButton;
class UIImageView;
class UILabel;

// One row of the passenger editor: kind 0 name (with the name help), 1 certificate type, 2 certificate number,
// 3 birthday.
class TLFJPModifyDengJiRenCell : public UITableViewCell {
    TULO_OBJECT(TLFJPModifyDengJiRenCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setTypeName(std::int32_t kind);
    void desBtnClicked(UIControl& sender);

    std::int32_t typeName { -1 };
    WeakRef<TLFJPModifyDengJiRenVC> modifyVC;
    Ref<UILabel> typeNameLabel;
    Ref<UITextField> msgTextField;
    Ref<UIImageView> infoImageView;

private:
    Ref<UIImageView> _dashLine;
    Ref<UIButton> _helpButton;
};

// Adds (page type 1) or edits (page type 0) a stored passenger: name, certificate type and number, birthday. The
// entries are checked (the name pattern, the identity card and the birthday it holds) before the add or update
// request; a save runs once however often "保存" is tapped. The entries change a copy: the record handed in as `model`
// takes them only once its update succeeds, so leaving unsaved leaves it as it was. After a save `modifyBlock` hears
// the reply's "data" (add) or the updated record (edit) and the screen closes. Main thread.
class TLFJPModifyDengJiRenVC : public SBViewController,
                               public UITextFieldDelegate,
                               public UIAlertViewDelegate,
                               public CustomPickerViewDelegate,
                               public CustomDatePickerDelegate {
    TULO_OBJECT(TLFJPModifyDengJiRenVC, SBViewController)
public:
    static constexpr long nameFieldTag = 1411181058;
    static constexpr long typeFieldTag = 1411181059;
    static constexpr long numberFieldTag = 1411181060;
    static constexpr long birthdayFieldTag = 1411181061;
    static constexpr long noFailTag = LONG_MAX;

    ~TLFJPModifyDengJiRenVC() override;
    void viewDidLoad() override;

    // Whether the name passes: Latin letters, "_", "/" and Chinese characters, neither starting nor ending with
    // "_" or "/", and not Latin letters alone unless a "/" parts them.
    static bool isValidName(const std::string& name);
    // The birthday ("yyyy-MM-dd", the pieces as they stand) an identity card number holds: characters 7 to 14 of
    // 18, or "19" and characters 7 to 12 of 15; nothing for a shorter number.
    static std::optional<std::string> birthdayOfCertNum(const std::string& number);
    // Whether "yyyy-MM-dd" names a day of the Gregorian calendar.
    static bool isPossibleDate(const std::string& birthday);

    void showNameDesPresentView();
    void descriptionBtnClicked(UIControl& sender);
    void saveBtnClicked(UIControl& sender);
    void btnClickBack(UIControl& sender);

    Ref<UITextField> fieldWithTag(long tag) const;
    Ref<TLBTableView> tableView() const { return _table; }
    bool isSaving() const { return _reqAdd != nullptr || _reqModify != nullptr; }

    std::int32_t pageType { 1 };
    Ref<TLFJPDengJiRenModel> model;
    Value::Callback modifyBlock;
    Json dicDJR = Json::object();
    bool isTxtFinish { false };
    long failTag { noFailTag };

    // UITableViewDataSource and UITableViewDelegate.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    // UITextFieldDelegate.
    void textFieldDidBeginEditing(UITextField&) override;
    std::optional<bool> textFieldShouldReturn(UITextField&) override;
    void textFieldDidEndEditing(UITextField&) override;

    // The pickers.
    void pickerFinished(CustomPickerView&) override;
    void pickerCancled(CustomPickerView&) override;
    void datePickerFinished(CustomDatePicker&) override;
    void datePickerCancled(CustomDatePicker&) override;

    // UIAlertViewDelegate: the leave prompt.
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

private:
    void leaveField(UITextField& field);
    void numberChanged(UIControl& field);
    void openTypePicker();
    void openDatePicker();
    void showHelp(const std::string& title, const std::vector<std::string>& lines);
    bool isIdentityCardShown() const;
    bool checkIdentityCard(const std::string& number);
    void sendAdd();
    void sendModify();
    void finishSave(const Value& argument);

    Ref<TLBTableView> _table;
    Ref<TLFJPAddDJRRequest> _reqAdd;
    Ref<TLFJPModifyDJRRequest> _reqModify;
    // The entries of the screen, on a copy of `model` until a save succeeds.
    Ref<TLFJPDengJiRenModel> _draft;
    Ref<CustomPickerView> _typePicker;
    Ref<CustomDatePicker> _datePicker;
};
