#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <optional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLMJRBookInf;
class UIControl;
class UIViewController;

// The booking form's amount row: the wallet line with its button (open, deposit or call), the invest-all tick, the
// amount field (whole yuan, at most twelve digits) and the note under it. Each end of editing ticks invest-all
// exactly when the amount equals the balance and hands the text to the form's texFieldInputEnd:. Main thread.
class TLCJRBookTexfCell : public TLBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCJRBookTexfCell, TLBTableViewCell)
public:
    static constexpr size_t maximumDigits = 12;

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<UIViewController>& vcSuper);
    void setModBook(const Ref<TLMJRBookInf>& model);
    // Empties the field, runs the end of editing, closes the keyboard and unticks invest-all.
    void clearAllContent();
    // The wallet screen for a state: "1" the first binding, "2" the deposit card list, pushed on the screen's stack
    // with the page name; other states open nothing.
    static void buttonWQDStateClick(
        const std::string& state, const Ref<UIViewController>& screen, const std::string& strPageName);
    // "%@起，单笔限额%@", "%@起", "单笔限额%@" or empty, by which limits the service gave.
    static std::string placeholderFor(const std::string& minAmount, const std::string& maxAmount);

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<TLMJRBookInf> modBook;
    Ref<TLBLabel> labWQDInf;
    Ref<TLBButton> btnAllCheck;
    Ref<TLBButton> btnCharge;
    Ref<TLBTextField> texfvBook;
    WeakRef<UIViewController> vcSuper;
    Ref<TLBLabel> labRead;

private:
    void allCheckTapped(UIControl& sender);
    void chargeTapped(UIControl& sender);
    void finishTapped(UIControl& sender);
    // Ticks invest-all by the amount and tells the form.
    void editingEnded();
    void layoutWalletLine();
};
