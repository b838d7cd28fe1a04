#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLMP2PFillOrderInfoModel;
class UIImageView;
class UITextFieldDelegate;

// The package name row of the P2P fill order.
class TLFP2PFillOrderTitleCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PFillOrderTitleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setP2PFillOrderTitleCell(const std::string& text);

    Ref<TLBLabel> labTitle;
};

// Yield, project amount and term in three columns, each value over its caption, the units in the smaller type.
class TLFP2PFillOrderContentCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PFillOrderContentCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMP2PFillOrderInfoModel>& model);

    Ref<TLBLabel> labRate;
    Ref<TLBLabel> labRateCaption;
    Ref<TLBLabel> labIssue;
    Ref<TLBLabel> labIssueCaption;
    Ref<TLBLabel> labPeriod;
    Ref<TLBLabel> labPeriodCaption;
};

// One grey line whose first five characters are black.
class TLFP2PFillOrderCommonCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PFillOrderCommonCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const std::string& text);

    Ref<TLBLabel> labContent;
};

// What the amount row tells its screen.
class TLDP2PFillOrderBuyDelegate {
public:
    virtual ~TLDP2PFillOrderBuyDelegate() = default;
    // The keyboard is going away; seconds of its animation.
    virtual void tldReHidekeyboard(double durationSeconds) = 0;
};

// "购买金额：" with the amount entry: a number pad without paste and a "完成" bar above it.
class TLFP2PFillOrderBuyCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PFillOrderBuyCell, SBTableViewCell)
public:
    ~TLFP2PFillOrderBuyCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The action hears every edit; the target becomes the entry's delegate.
    void addTarget(
        const Ref<NSObject>& target, const WeakRef<UITextFieldDelegate>& delegate, const TLBControlAction& action);
    std::string getJinEValue() const;
    void setEmptyJinEValue();
    void setTextfPlaceholder(const std::string& placeholder);
    void endEditState();
    void btnDoneClick(UIControl& sender);

    WeakRef<TLDP2PFillOrderBuyDelegate> delegate;
    Ref<TLBTextField> textfJinE;

private:
    bool _isObserving { false };
};

// The agreement box (checked at first) and the link to the purchase agreement, under the table.
class TLFP2PFillOrderFooterView : public UIView {
    TULO_OBJECT(TLFP2PFillOrderFooterView, UIView)
public:
    void initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol);
    void setBtnSelect(bool selected);
    bool getBtnSelect() const { return _isSelected; }

    Ref<UIImageView> imgvCheck;
    Ref<TLBButton> btnCheck;
    Ref<TLBButton> btnUserProtocol;

private:
    bool _isSelected { true };
};

// The bottom bar: the amount to pay and "提交订单".
class TLFP2PFillOrderBottomView : public UIView {
    TULO_OBJECT(TLFP2PFillOrderBottomView, UIView)
public:
    void initBottomView(const std::string& text, const TLBControlAction& submit);
    void setYingFuJinEValue(const std::string& text);
    void setBtnState(bool enabled);

    Ref<TLBLabel> labPay;
    Ref<TLBButton> btnSubmit;
};
