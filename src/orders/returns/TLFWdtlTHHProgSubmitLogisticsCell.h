#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFWdtlTHHProgressDetailVC;
class TLMWdtlTHHProgDetailInfo;
class UIControl;

// What the shipment form tells its screen: a company was chosen; "提交" with the company shown and the number.
class TLDWdtlTHHProgDetailDelegate {
public:
    virtual ~TLDWdtlTHHProgDetailDelegate() = default;
    virtual void btnClickedExpressName(const std::string& expressName) = 0;
    virtual void btnClickedSubmit(const std::string& expressName, const std::string& expressNo) = 0;
};

// The return shipment form: the company from a picker, the waybill number (at most 15 characters) and "提交".
// The choice lives in the reply's "isSelected" flags.
class TLFWdtlTHHProgSubmitLogisticsCell : public SBTableViewCell,
                                          public UITextFieldDelegate,
                                          public CustomPickerViewDelegate {
    TULO_OBJECT(TLFWdtlTHHProgSubmitLogisticsCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 145;
    static constexpr long long numberFieldTag = 201700200;

    ~TLFWdtlTHHProgSubmitLogisticsCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();
    void btnClickedCompany(UIControl& sender);
    void btnClickSubmit(UIControl& sender);
    void textFieldDidChange(const Ref<NSObject>& field);
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    WeakRef<TLFWdtlTHHProgressDetailVC> superVC;
    WeakRef<TLDWdtlTHHProgDetailDelegate> delegetExpress;
    Ref<TLBLabel> labCompany;
    Ref<TLBLabel> labNumber;
    Ref<TLBButton> btnCompany;
    Ref<TLBTextField> textfieldNumber;
    Ref<TLBButton> btnSubmit;
    Ref<CustomPickerView> pickViewExpressName;

private:
    void dropPicker();
};
