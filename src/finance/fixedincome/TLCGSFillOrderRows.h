#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBTextField;
class TLMGSFillOrderModel;
class UIImageView;

// The rows and bars of a finance product's fill order (fixed income, and the bill family's variants). They draw
// what the screen hands them and report touches and the keyboard back; every decision is the screen's.

// The product name, one line of 15 points; 44 high.
class TLCGSFillOrderTittleCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSFillOrderTittleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setGSFillOrderTitleCell(const std::string& title);

    Ref<TLBLabel> labTitle;
};

// A grey line of 13 points whose five-character caption is black; 44 high.
class TLCGSFillOrderCommonCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSFillOrderCommonCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const std::string& text);

    Ref<TLBLabel> labCommon;
};

// Yield, project amount and term in three columns, each value's unit in 12 points; 78 high.
class TLCGSFillOrderDestributionCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSFillOrderDestributionCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMGSFillOrderModel>& model);
    // The columns as value and unit texts: left (red), centre and right.
    void setColumns(const std::string& left, const std::string& leftUnit, const std::string& centre,
        const std::string& centreUnit, const std::string& right, const std::string& rightUnit);

protected:
    // How many of the joined value's last characters are the 12-point unit: all of the unit when both parts are
    // there, else none.
    virtual size_t unitLength(const std::string& value, const std::string& unit) const;

public:
    Ref<TLBLabel> labShouYiValue;
    Ref<TLBLabel> labShouYi;
    Ref<TLBLabel> labJinEValue;
    Ref<TLBLabel> labJinE;
    Ref<TLBLabel> labQiXianValue;
    Ref<TLBLabel> labQiXian;
};

// What the amount row tells its screen.
class TLDGSFillOrderBuyDelegate {
public:
    virtual ~TLDGSFillOrderBuyDelegate() = default;
    // The keyboard is about to hide, over the duration in seconds.
    virtual void tldReHidekeyboard(double durationSeconds) = 0;
};

// "购买金额：" with the amount field (decimal keypad, no pasting, a "完成" bar over the keys) and "元"; 58 high. It
// watches the keyboard from creation until released.
class TLCGSFillMoneyCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSFillMoneyCell, SBTableViewCell)
public:
    ~TLCGSFillMoneyCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The action on every edit; the delegate becomes the field's.
    void addTarget(const WeakRef<UITextFieldDelegate>& fieldDelegate, const TLBControlAction& changed);
    virtual std::string getJinEValue() const;
    void setEmptyJinEValue();
    void setTextfPlaceholder(const std::string& placeholder);
    void endEditState(UIControl& sender);

    Ref<TLBLabel> labJinETitle;
    Ref<TLBLabel> labJinEUnit;
    Ref<TLBTextField> textfJinE;
    WeakRef<TLDGSFillOrderBuyDelegate> delegate;
};

// "我已阅读并同意《产品购买协议》" with its tick; 48 high, ticked at the start.
class TLCGSFillOrderFooterView : public UIView {
    TULO_OBJECT(TLCGSFillOrderFooterView, UIView)
public:
    void initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol);
    void setBtnSelect(bool selected);
    bool getBtnSelect() const;

    Ref<TLBImageView> imgvCheck;
    Ref<TLBLabel> labTitle;
    Ref<TLBButton> btnCheckUserProtocol;
    Ref<TLBButton> btnUserProtocol;
};

// The payable amount ("支付金额：" black, the amount red) and "提交订单"; 50 high.
class TLCGSFillOrderSubmitView : public UIView {
    TULO_OBJECT(TLCGSFillOrderSubmitView, UIView)
public:
    void initBottomView(const std::string& text, const TLBControlAction& submit);
    void setBtnState(bool enabled);
    void setYingFuJinEValue(const std::string& text);

    Ref<TLBLabel> labZhiFuJinE;
    Ref<TLBButton> btnCommitOrder;
    Ref<UIImageView> imgvBackground;
};
