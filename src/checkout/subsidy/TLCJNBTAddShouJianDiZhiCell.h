#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/TextInput.h"

#include <functional>
#include <optional>
#include <string>

class TLBTextView;
class UIButton;
class UIControl;
class UILabel;
class UITableView;
class UITextField;
class UITextFieldDelegate;
class UITextViewDelegate;

// An input row of a subsidy address form: a right-aligned title beside one value control chosen by `enumStyle`
// (0 a label, 1 a combo box whose tap asks the owner to choose an area or a date, 2 a text field, 3 a text view).
// Each style has its own reuse identifier, so a reused row keeps its style; controls are made on first use. Main
// thread.
class TLCJNBTAddShouJianDiZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLCJNBTAddShouJianDiZhiCell, SBTableViewCell)
public:
    // A row of the style, dequeued from the table or made new.
    static Ref<TLCJNBTAddShouJianDiZhiCell> jbntASJDiZhiCell(UITableView& tableView, unsigned long style);
    // The style's reuse identifier; nothing for a style outside 0 to 3.
    static std::optional<std::string> identifierWithStyle(unsigned long style);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // "first" the title, "second" the value.
    void setDictData(const Json& data);
    const Json& dictData() const { return _dictData; }
    void setStrPlaceHolder(const std::string& placeholder) { strPlaceHolder = placeholder; }
    void setEnumBtnType(unsigned long type) { enumBtnType = type; }
    void setBlock2SelectAreaOrDate(std::function<void()> block) { block2SelectAreaOrDate = std::move(block); }
    void delegateForTextField(const WeakRef<UITextFieldDelegate>& delegate);
    void delegateForTextView(const WeakRef<UITextViewDelegate>& delegate);
    // Style 2 only.
    void setTagForTextField(long long tag);
    void disableTextField(bool isDisabled);
    void textFieldKeyBoardType(UIKeyboardType type);
    // 1 shows the value as a price in red with "￥" before it; 0 returns to the plain colour.
    void updateTextColorWithIndex(unsigned long index);
    void btnClick2Area(UIControl& sender);

    Ref<UILabel> labTitle();
    Ref<UILabel> labContent();
    Ref<UITextField> txtfldContent();
    Ref<UIButton> btnAddress();
    Ref<TLBTextView> txtvContent();

    unsigned long enumStyle { 0 };
    // Kept for the owner; the row does not read it.
    unsigned long enumBtnType { 0 };
    std::optional<std::string> strPlaceHolder;
    std::function<void()> block2SelectAreaOrDate;

private:
    // A clear view of the control's size over it that draws the light grey border and lets touches through.
    static void addBorderOver(UIView& control);

    Json _dictData;
    WeakRef<UILabel> _labTitle;
    WeakRef<UILabel> _labContent;
    WeakRef<UITextField> _txtfldContent;
    WeakRef<UIButton> _btnAddress;
    WeakRef<TLBTextView> _txtvContent;
};
