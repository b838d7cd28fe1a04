#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;
class TLFApplyCouponRequest;
class TLFListCartCouponRequest;
class TLFUserProfileARequest;
class UIScrollView;

// The red-coupon chooser ("选择红券"): the usable red coupons of the checkout, ticked within the amount to pay, and
// those whose conditions are not met. Leaving by the back button applies the ticked ones on the server; the fill
// order reads the result back when it reappears. Order mode, or presale mode for the presale fill order.
class TLXuanZeHongJuanVC : public SBViewController {
    TULO_OBJECT(TLXuanZeHongJuanVC, SBViewController)
public:
    ~TLXuanZeHongJuanVC() override;

    void setTotalPayAmount(const Decimal& amount) { totalPayAmount = amount; }
    void setIsFromYuShouTianXieDingDan(bool value) { isFromYuShouTianXieDingDan = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_listCartCoupon();
    // Ticks or unticks the usable coupon; a tick that would reach the amount to pay is refused with a toast.
    void tickCoupon(size_t index);
    void btnClickBack(UIControl& sender);
    void pushTLJiFenDuiHuanVC(UIControl& sender);
    Json appCountSendState() const;
    // The help panel, shown and hidden by no control of the screen.
    void xianShiYinYingView();
    void shouQiBtnClick(UIControl& sender);
    void jiHuoYouHuiJuanBtn();
    // Points; the row of a coupon in its block.
    static double rowHeight(const Json& coupon, bool isUsable);

    bool isFromYuShouTianXieDingDan { false };
    Decimal totalPayAmount;
    Json usableList = Json::array();
    Json unusableList = Json::array();
    Json chosenList = Json::array();
    std::vector<bool> ticks;
    Ref<UIScrollView> scrollView;
    Ref<UIView> helpPanel;
    Ref<UIView> dimmingView;
    Ref<UIControl> catcher;
    Ref<TLFListCartCouponRequest> reqList;
    Ref<TLFApplyCouponRequest> reqApply;
    Ref<TLFUserProfileARequest> reqProfile;

private:
    std::string modePath(const std::string& file) const;
    std::string pageName() const;
    void layoutBlocks();
    double addBlock(const Json& coupons, bool isUsable, double top);
    void rowTapped(UIControl& sender);
    void leave();
};
