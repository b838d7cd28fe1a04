#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFWdtlTHHCashBackVC;
class TLMWdtlTHHCashBack;
class UIControl;

// The claim form: the company from a picker, the waybill number (at most 15 characters) and the postage (up to
// 99999.99 yuan with two decimals). The fields hand their texts to the screen when they end editing.
class TLFWdtlTHHCashBackFillExpress : public SBTableViewCell,
                                      public UITextFieldDelegate,
                                      public CustomPickerViewDelegate {
    TULO_OBJECT(TLFWdtlTHHCashBackFillExpress, SBTableViewCell)
public:
    static constexpr double rowHeight = 193;
    static constexpr long long numberFieldTag = 20168000;
    static constexpr long long feeFieldTag = 20168001;

    // A postage as it may stand in the field: "0" or one to five digits not starting with 0, then optionally a
    // point and up to two decimals.
    static bool isPostageText(const std::string& text);

    ~TLFWdtlTHHCashBackFillExpress() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model);
    void updateViews();
    void btnClickedCompany(UIControl& sender);
    void textFieldDidChange(const Ref<NSObject>& field);
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    Ref<TLMWdtlTHHCashBack> modelCashBack;
    WeakRef<TLFWdtlTHHCashBackVC> superVC;
    Ref<TLBButton> btnCompany;
    Ref<TLBTextField> textFieldExpressNO;
    Ref<TLBTextField> textFieldExpressFree;
    Ref<TLBLabel> labUnit;
    Ref<CustomPickerView> pickViewExpressName;

private:
    void dropPicker();
};
