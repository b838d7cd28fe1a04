#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>
#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMMCGameOrderInfoModel;
class UIControl;

// The card of one game order: "游戏充值" and the state, the game icon, the description and the game account, the
// amount, and "立即支付" (waiting for payment) or "再次购买" (completed, failed, partly topped up or cancelled) on
// one spot. A card shows only what its own order gives.
class TLCMCGameOrderCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCGameOrderCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initMCGameOrderCell();
    void setModelOrderInf(const Ref<TLMMCGameOrderInfoModel>& order);

    Ref<TLMMCGameOrderInfoModel> modelOrderInf;
    // Called with the card's index path.
    std::function<void(const NSIndexPath&)> blockPayBtnClick;
    std::function<void()> blockAgainBtnClick;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labStatus;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labAccount;
    Ref<TLBLabel> labMoney;
    Ref<TLBImageView> imgIcon;
    Ref<TLBButton> btnPay;
    Ref<TLBButton> btnAgain;

private:
    void payTapped(UIControl& sender);
    void againTapped(UIControl& sender);
};
