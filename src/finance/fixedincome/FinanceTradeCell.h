#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <optional>
#include <string>

class FinanceTradeInfo;
class TLBLabel;
class UIButton;
class UIControl;
class UIImageView;

// What a trade card reports to its list: its button was tapped.
class FinanceTradeCellDelegate {
public:
    virtual ~FinanceTradeCellDelegate() = default;
    virtual void cellButtonTapped(const NSIndexPath& indexPath) = 0;
};

// One trade's card of a family's trade list: number, state, product, order time and amount, and under the second
// line the pay countdown with "立即支付" while the trade can be paid, "支付失败" once its time is up, or "查看详情".
// A reservation ("020") carries the "预" badge. The families name their own subclass; the button goes to the list.
class FinanceTradeCell : public SBTableViewCell {
    TULO_OBJECT(FinanceTradeCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JiaoYiDanCellIdentifier";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initJiaoYiDanCell();
    virtual void setCellContent(const Ref<FinanceTradeInfo>& model);
    // The countdown text (none for a trade not awaiting payment) and whether the trade awaits payment.
    virtual void setCellOrderState(
        const Ref<FinanceTradeInfo>& model, const std::optional<std::string>& time, bool noPay);
    void btnOrderOrSeeClick(UIControl& sender);

    WeakRef<FinanceTradeCellDelegate> delegate;
    Ref<TLBLabel> labYuYue;
    Ref<TLBLabel> labOrderState;
    Ref<TLBLabel> labOrderNumber;
    Ref<UIView> viewFirstDivide;
    Ref<TLBLabel> labPackageName;
    Ref<TLBLabel> labBuyTime;
    Ref<TLBLabel> labOrderAmount;
    Ref<UIView> viewSecondDivide;
    Ref<UIImageView> imgvClock;
    Ref<TLBLabel> labRemainTime;
    Ref<UIButton> btnOrderOrSee;

protected:
    // Widens the order time to its text, as far as the amount beside it leaves room.
    void fitBuyTimeBesideAmount();
    // The row button, before the card styles it and sends its taps to btnOrderOrSeeClick: a plain button by default.
    virtual Ref<UIButton> makeOrderButton(const CGRect& frame);
};
