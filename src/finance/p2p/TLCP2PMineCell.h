#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLFP2PMineVC;
class TLMP2POrderModel;
class UIControl;

// One P2P holding: name, yield and state on the head line (with the coupon mark after the yield), the expected
// profit, amount held and due date in three columns, and "查看合同" under a second line when the holding has a
// contract (164 points then, else 120).
class TLCP2PMineCell : public SBTableViewCell {
    TULO_OBJECT(TLCP2PMineCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "PJCellIdentifier";
    // Points: the gap after the yield and the coupon mark's width the head line keeps before the state.
    static constexpr double headRoom = 23;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFP2PMineVC>& owner);
    void setModelP2POrder(const Ref<TLMP2POrderModel>& model);
    void btnShowFXYHJ(UIControl& sender);
    void contractJRClickAction(UIControl& sender);
    // Whether a holding shows the coupon mark, and whether it has a contract.
    static bool hasCouponMark(const TLMP2POrderModel& model);
    static bool hasContract(const TLMP2POrderModel& model);

    WeakRef<TLFP2PMineVC> deleget;
    WeakRef<TLFP2PMineVC> vcSuper;
    Ref<TLMP2POrderModel> modelP2POrder;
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
};
