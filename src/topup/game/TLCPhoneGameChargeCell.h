#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIPickerView.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLBTextField;
class UIButton;
class UIControl;

// The texts the game tab hands its rows.
class TLFPhoneGameChargeItemModel : public NSObject {
    TULO_OBJECT(TLFPhoneGameChargeItemModel, NSObject)
public:
    std::string strGdid;
    std::string strGameName;
    std::string strPingTai;
    std::string strQuFu;
    std::string strLeiXing;
    std::string strGuiShu;
    std::string strMianZhi;
    std::string strExChange;
    std::string strShuLiang;
    std::string strBiaoqian;
    std::string strPass;
    // One area with at most one server: nothing to choose, the area row is greyed.
    bool isOnly { false };
};

// A choice row of the game tab (codes "A" to "J" but the sale mode and the accounts): label, value and arrow.
class TLCPhoneGameChargeCell final : public SBTableViewCell {
    TULO_OBJECT(TLCPhoneGameChargeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Shows the row whose code stands at the cell's own row.
    void setCellWithModel(const Ref<TLFPhoneGameChargeItemModel>& model, const std::vector<std::string>& aryResult);

    Ref<TLBLabel> labGameKey;
    Ref<TLBLabel> labGameValue;
    Ref<TLBImageView> imagJianTou;
    Ref<TLBLabel> labExchange;
};

// The sale-mode row: one radio button per mode (2 "点售", 4 "包时", 5 "寄售"); a new choice is reported.
class TLCPhoneGameChargeFangShiCell final : public SBTableViewCell {
    TULO_OBJECT(TLCPhoneGameChargeFangShiCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Rebuilds the buttons; `intSelectTag` must be set first.
    void setAryFangShi(const std::vector<long long>& modes);
    void btnClick(UIControl& sender);

    std::vector<long long> aryFangShi;
    std::function<void(UIButton&)> blockClickFangShiBtn;
    long long intSelectTag { 0 };
    Ref<TLBLabel> labGameKey;
};

// An account row: "F" the game account (type 1), "E" the second account field (type 2), with "完成" above the
// keyboard; the text is reported when editing ends.
class TLCPhoneGameChargeZhangHaoCell final : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCPhoneGameChargeZhangHaoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContentCellwithModel(const Ref<TLFPhoneGameChargeItemModel>& model, const std::vector<std::string>& ary,
        const std::vector<std::string>& aryField);
    void btnClick(UIControl& sender);
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<TLBTextField> textZhanghao;
    std::function<void(const std::string&)> blockMCGameTextField;
    unsigned long long enumZhaoHaoType { 0 };
    Ref<TLBLabel> labGameKey;
};

// The quantity wheel over the whole screen ("1" to `intBuyNum`): it slides in, and half a second after "取消", the
// cover or "确定" it calls the matching block; the caller removes it.
class TLFPhoneGameChargeBuyNumView final : public UIView, public UIPickerViewDataSource, public UIPickerViewDelegate {
    TULO_OBJECT(TLFPhoneGameChargeBuyNumView, UIView)
public:
    void initInputViewWithBuyNum(const std::string& buyNum);
    void btnCancelLeft(UIControl& sender);
    void btnQueRenRight(UIControl& sender);
    void coverTapped(UIGestureRecognizer&);

    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long pickerViewNumberOfRowsInComponent(UIPickerView&, long) override { return intBuyNum; }
    std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long) override;
    void pickerViewDidSelectRowInComponent(UIPickerView&, long row, long) override;

    int intBuyNum { 0 };
    std::function<void(const std::string&)> blockBtnQueRenClick;
    std::function<void()> blockBtnOtherClick;
    Ref<UIView> inputView;
    Ref<UIPickerView> pickview;
    Ref<UIView> viewCover;
    std::vector<std::string> maryBuyNum;
    std::string strBuyNum;

private:
    void slideOut(bool confirmed);
};
