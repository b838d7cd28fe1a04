#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <cstdint>

class NSTimer;
class TLYaoYaoXingAlert;
class UIButton;

// What the prize dialog tells the game screen.
class TLYaoYaoXingAlertDelegate {
public:
    virtual ~TLYaoYaoXingAlertDelegate() = default;
    // The action button was tapped; the dialog stays open.
    virtual void yaoYaoXingAlertButtonClickType(TLYaoYaoXingAlert&, long type) { }
    // The close animation has finished.
    virtual void yaoYaoXingAlerlDidDisappear(TLYaoYaoXingAlert&) { }
};

// The shake game's prize dialog: drops in over a dimmed screen with one of six prizes of a draw reply (shop,
// brand, blue or red coupon, an extra draw, a product at an exclusive price). A coupon won while logged out has
// a "登录领券" button counting down the time left to take it up, paused while the app is in the background.
class TLYaoYaoXingAlert : public UIView {
    TULO_OBJECT(TLYaoYaoXingAlert, UIView)
public:
    // The action button's types.
    static constexpr long typeNone = 0;
    static constexpr long typeLoginTakeUp = 99;
    static constexpr long typeProduct = 106;

    ~TLYaoYaoXingAlert() override;
    void initShowToView(const Ref<UIView>& host);
    // Builds the content for the reply's kind; anything but a dictionary of kind 1 to 6 gives a toast and takes
    // the dialog off the screen.
    void setAlertInfoDict(const Json& reply);
    void showAlert();
    void close(UIControl&);
    void close();
    void jump(UIControl&);
    // Starts the countdown from the reply's "aviliableTime" (milliseconds); no countdown for an empty one.
    void jumpBtnCountDownTime(const Ref<UIButton>& button);
    void updateJumpBtn();
    void enterForeground();
    void enterBackground();
    Ref<UIView> hitTest(CGPoint point, const UIEvent* event) override;

    std::int64_t validTime { 0 }; // Seconds left to take the coupon up.
    WeakRef<UIView> superView;
    WeakRef<TLYaoYaoXingAlertDelegate> delegate;
    long alertBtnClickType { typeNone };
    Json alertInfoDict;
    Ref<UIView> backView;
    WeakRef<NSTimer> couponValidTime;
    Ref<UIButton> jumpButton;

private:
    bool _isInvalid { false };
    Ref<NSTimer> _countdown; // Held here as the run loop holds it on the platform; stopped in teardown.
    void stopCountdown();
    void buildCoupon(long kind);
    void buildProduct();
    Ref<UIButton> actionButton(const CGRect& frame, const std::string& title, bool hasDisabledImage);
};
