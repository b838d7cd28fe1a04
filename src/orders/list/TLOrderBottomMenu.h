#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class TLHSZOrderListModel;
class TLMobileListModel;
class TLOrderListBaseModel;
class TLOrderTimeLab;
class TLShip;
class TLShipGroup;
class UILabel;

// The action bar of an order card: up to eight buttons placed from the right edge leftwards (the first in the
// primary look) and the pay countdown left of them. A tap calls the block of the button's title; the owner binds
// the blocks to its order and writes the countdown. Main thread.
class TLOrderBottomMenu : public UIView {
    TULO_OBJECT(TLOrderBottomMenu, UIView)
public:
    using Block = std::function<void()>;

    void initWithFrame(const CGRect& frame) override;

    // Each configures the buttons for its model kind; see the placing rules in the source.
    void setModel(const Ref<TLOrderListBaseModel>& order);
    void setModelShip(const Ref<TLShip>& ship);
    void setModelTrash(const Ref<TLHSZOrderListModel>& order);
    void setModelTrashShipGroup(const Ref<TLShipGroup>& group);
    void setModelMobile(const Ref<TLMobileListModel>& order);
    // Gift orders (the gifts' own models, read by key): buttons only, and the countdown of a sent gift.
    void setModelReceiveGift(const Ref<NSObject>& gift);
    void setModelSendGift(const Ref<NSObject>& gift);
    // Places one more button left of those shown.
    void showTheButton(const Ref<TLBButton>& button);
    void btnClick(UIControl& sender);
    // Shows the countdown and its caption, placed left of the buttons, or hides both.
    void showCountdown(bool isShown);

    Ref<TLOrderTimeLab> timeLabel;
    WeakRef<UILabel> labPayTime;
    WeakRef<TLBButton> btnPay;
    WeakRef<TLBButton> btnBuyAgain;
    WeakRef<TLBButton> btnOrderFollow;
    WeakRef<TLBButton> btnShouHuo;
    WeakRef<TLBButton> btnPingJia;
    WeakRef<TLBButton> btnHuanYuan;
    WeakRef<TLBButton> btnDelete;
    WeakRef<TLBButton> btnActivate;
    std::vector<WeakRef<TLBButton>> marrAllBtns;
    std::vector<WeakRef<TLBButton>> marrBaoGuoBtns;
    Block buyAgainBlock;
    Block pingJiaBlock;
    Block payMoneyBlock;
    Block orderFollowBlock;
    Block shouHuoBlock;
    Block huanYuanBlock;
    Block deleteForeverBlock;
    Block activeBlock;
    Ref<TLOrderListBaseModel> model;
    Ref<TLHSZOrderListModel> modelTrash;
    Ref<TLShipGroup> modelTrashShipGroup;
    Ref<TLMobileListModel> modelMobile;

private:
    void hideAllButtons();
};
