#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLMQianHeJiaoYiDanInfoModel;
class UIImageView;

// What a QianHe trade row reports to its list.
class TLDQHJiaoYiDanCellDeleget {
public:
    virtual ~TLDQHJiaoYiDanCellDeleget() = default;
    virtual void tldReClickQianHeJiaoYiDanCellBtn(const NSIndexPath& indexPath) = 0;
};

// One trade of the QianHe trade list: number, state, product, time, amount and, while it awaits payment, the pay
// countdown and the pay button. Main thread.
class TLCQHJiaoYiDanListCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHJiaoYiDanListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMQianHeJiaoYiDanInfoModel>& trade);
    // The time is the list's countdown text; awaitingPayment is set for a trade in state "B001".
    void setCellOrderState(
        const Ref<TLMQianHeJiaoYiDanInfoModel>& trade, const std::string& time, bool awaitingPayment);
    void btnOrderOrSeeClick(UIControl& sender);

    WeakRef<TLDQHJiaoYiDanCellDeleget> delegate;
    Ref<UIImageView> imgvClock;
    Ref<TLBLabel> labRemainTime;
    Ref<TLBLabel> labOrderNumber;
    Ref<TLBLabel> labOrderState;
    Ref<UIView> viewFirstDivide;
    Ref<TLBLabel> labPackageName;
    Ref<TLBLabel> labOrderAmount;
    Ref<TLBLabel> labBuyTime;
    Ref<UIView> viewSecondDivide;
    Ref<TLBButton> btnOrderOrSee;

private:
    void initJiaoYiDanCell();
};
