#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class FinanceHoldingInfo;
class FinanceHoldingsVC;
class TLBButton;
class TLBLabel;
class UIColor;
class UIControl;
class UIFont;

// One holding's card in a family's holdings list: name, yield and state over the earnings, the amount held and the
// maturity date, a coupon icon when coupons were used, and "查看合同" under a second line when there is a contract
// (the card is then 164 points high, else 120). The families name their own subclass and the font of the amounts'
// last character (the unit), and may lay out the amounts their own way.
class FinanceHoldingCell : public SBTableViewCell {
    TULO_OBJECT(FinanceHoldingCell, SBTableViewCell)
public:
    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<FinanceHoldingsVC>& vcSuper);
    virtual void initPJMineCell();
    void setCellContent(const Ref<FinanceHoldingInfo>& model);
    void btnShowFXYHJ(UIControl& sender);
    void contractJRClickAction(UIControl& sender);
    static bool hasContract(const FinanceHoldingInfo& model);
    // The coupon icon shows for a coupon paid later or a benefit granted at once.
    static bool hasCouponMark(const FinanceHoldingInfo& model);

    WeakRef<FinanceHoldingsVC> deleget; // Answers "LookAtTheContractWithIndex:".
    Ref<TLBLabel> labPackageName;
    Ref<TLBLabel> labPackageRate;
    Ref<TLBLabel> labOrderStateName;
    Ref<UIView> viewFirstDivide;
    Ref<TLBLabel> labUserProfit;
    Ref<TLBLabel> labOrderMoney;
    Ref<TLBLabel> labPackageStopDate;
    Ref<TLBLabel> labCanProfit;
    Ref<TLBLabel> labHoldMoney;
    Ref<TLBLabel> labStopDate;
    Ref<TLBButton> btnYHJ;
    Ref<UIView> viewDownLine;
    Ref<TLBButton> btnContract;
    WeakRef<FinanceHoldingsVC> vcSuper;

protected:
    // The font of an amount's last character.
    virtual Ref<UIFont> unitFont() const;
    // "value unit" with all but its last character in Arial 16, or "--" without a value.
    virtual void showAmount(
        const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, const Ref<UIColor>& color);
};
