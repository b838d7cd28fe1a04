#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

class TLBButton;
class TLBLabel;
class TLMJRWQDInf;
class UIControl;

// The wallet's yield card on the finance home: title, description and "存入", then the seven-day yearly yield and
// the yield per ten thousand units. "存入" sends btnToWQDChargeVC: to the target (held weakly). Main thread.
class TLCJRWQDInfCell : public TLBTableViewCell {
    TULO_OBJECT(TLCJRWQDInfCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& target);
    void setModWQD(const Ref<TLMJRWQDInf>& model);

    Ref<TLMJRWQDInf> modWQD;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDesc;
    Ref<TLBButton> btnCharge;
    Ref<UIView> viewLine;
    Ref<TLBLabel> labSYL;
    Ref<TLBLabel> labMillonSY;
    Ref<TLBLabel> labSYLValue;
    Ref<TLBLabel> labSYValue;

private:
    void chargeTapped(UIControl& sender);

    WeakRef<NSObject> _target;
};
