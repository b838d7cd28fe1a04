#pragma once

#include "src/finance/fixedincome/TLCGSFillOrderRows.h"

#include <string>

class TLFPJFillOrderInfoModel;

// The rows and bars of a bill product's fill order: the fixed-income fill order's with the bill's differences.
// Each row says its own height.

// The product name, set once when the row is made.
class TLFPJFillOrderTitleCell : public TLCGSFillOrderTittleCell {
    TULO_OBJECT(TLFPJFillOrderTitleCell, TLCGSFillOrderTittleCell)
public:
    void initTitleCell(const std::string& title);
    static double getCellH() { return 44; }
};

// Yield, project amount and term; each value's last character (its unit) at 12 points.
class TLFPJFillOrderContentCell : public TLCGSFillOrderDestributionCell {
    TULO_OBJECT(TLFPJFillOrderContentCell, TLCGSFillOrderDestributionCell)
public:
    void setCellContent(const Ref<TLFPJFillOrderInfoModel>& model);
    static double getCellH() { return 78; }

protected:
    size_t unitLength(const std::string& value, const std::string& unit) const override;
};

// A grey line whose five-character caption is black and whose amount (from the eleventh character) is red.
class TLFPJFillOrderCommonCell : public TLCGSFillOrderCommonCell {
    TULO_OBJECT(TLFPJFillOrderCommonCell, TLCGSFillOrderCommonCell)
public:
    void setCellContent(const std::string& text, const std::string& jinE);
    static double getCellH() { return 44; }
};

// What the bill amount row tells its screen about the keyboard.
class TLDFillOrderBuyDelegate {
public:
    virtual ~TLDFillOrderBuyDelegate() = default;
    // The keyboard's end frame (screen coordinates) and animation duration in seconds.
    virtual void tldReShowkeyboardHeadView(const CGRect& keyboardFrame, double durationSeconds) = 0;
    virtual void tldReHidekeyboardHeadView(double durationSeconds) = 0;
};

// "购买金额：" with the amount field (number pad, no clear button, no pasting, no bar of its own: the screen's Done
// bar serves) and "元"; 58 high. It watches the keyboard from creation until released.
class TLFPJFillOrderBuyCell : public TLCGSFillMoneyCell {
    TULO_OBJECT(TLFPJFillOrderBuyCell, TLCGSFillMoneyCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The target becomes the field's delegate and hears every edit.
    void initContentCell(const WeakRef<UITextFieldDelegate>& target, const TLBControlAction& jinEChanged);
    // The amount with every space removed.
    std::string getJinEValue() const override;
    void setCellContent(const std::string& amount);
    static double getCellH() { return 58; }

    WeakRef<TLDFillOrderBuyDelegate> delegateFillOrderBuy;
};

// The agreement under the coupon row: "我已阅读并同意<<用户协议>>", ticked at the start; 48 high.
class TLFPJFillOrderFooterView : public TLCGSFillOrderFooterView {
    TULO_OBJECT(TLFPJFillOrderFooterView, TLCGSFillOrderFooterView)
public:
    void initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol);
    static double getCellH() { return 48; }
};

// The payable amount and "提交订单"; 50 high.
class TLFPJFillOrderBottomView : public TLCGSFillOrderSubmitView {
    TULO_OBJECT(TLFPJFillOrderBottomView, TLCGSFillOrderSubmitView)
public:
    void initBottomView(const std::string& text, const TLBControlAction& submit);
    static double getCellH() { return 50; }
};
