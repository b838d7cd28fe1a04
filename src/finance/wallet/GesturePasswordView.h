#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class UIControl;

// The lock screen's checks of a finished drawing: `verification` against the stored gesture, `resetPassword`
// while setting one. Both answer whether the drawing is accepted.
class VerificationDelegate {
public:
    virtual ~VerificationDelegate() = default;
    virtual bool verification(const std::string& sequence) = 0;
};

class ResetDelegate {
public:
    virtual ~ResetDelegate() = default;
    virtual bool resetPassword(const std::string& sequence) = 0;
    virtual void TentacleViewtouchesEnded() = 0;
};

// What the gesture view's bottom buttons tell the lock screen.
class GesturePasswordDelegate {
public:
    virtual ~GesturePasswordDelegate() = default;
    virtual void forgetPassword() { }
    virtual void changePassword() { }
};

// One point of the grid: only a ring until it joins a drawing, then a dot in a translucent disc, blue while the
// drawing stands and red once it is refused.
class GesturePasswordButton : public UIView {
    TULO_OBJECT(GesturePasswordButton, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void drawRect(const CGRect& rect) override;

    bool selected { false };
    bool success { true };
};

// The touch layer over the grid: a finger joins the points it crosses, each once, drawing lines between them; the
// lifted drawing (the points' numbers in order) goes to the lock screen, which answers whether it stands.
class TentacleView : public UIView {
    TULO_OBJECT(TentacleView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void drawRect(const CGRect& rect) override;
    // Forgets the drawing and returns every point to its plain look.
    void enterArgin();
    // The drawing so far, as the points' numbers in order.
    std::string sequence() const;

    std::vector<Ref<GesturePasswordButton>> buttonArray;
    bool isResetSecret { false };
    bool success { true };
    WeakRef<VerificationDelegate> rerificationDelegate;
    WeakRef<ResetDelegate> resetDelegate;

private:
    std::vector<long> _joined;
    CGPoint _lineEnd {};
};

// The small pattern that shows the first drawing while a new gesture is set.
class LLLockIndicator : public UIView {
    TULO_OBJECT(LLLockIndicator, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setPasswordString(const std::string& sequence);

    std::vector<Ref<TLBButton>> buttonArray;
};

// The lock's full-screen view: the user's portrait and name while checking a stored gesture, the small pattern
// while drawing a new one; the state line, the 3 × 3 grid and one bottom button ("忘记手势密码?" or
// "重新设置手势", hidden until the lock screen shows it). The layout is chosen once, at creation.
class GesturePasswordView : public UIView {
    TULO_OBJECT(GesturePasswordView, UIView)
public:
    // `isReset`: drawing a new gesture even though one is stored.
    void initWithFrame(const CGRect& frame, bool isReset);
    void refreshStatue();
    void clearColor();
    void clearSelectedButton();
    void ClickForget(UIControl& sender);
    void ClickResetPassword(UIControl& sender);
    // The checking layout: a stored gesture, not changing it.
    bool isChecking() const { return _isChecking; }

    std::vector<Ref<GesturePasswordButton>> buttonArray;
    bool isResetSecret { false };
    WeakRef<GesturePasswordDelegate> gesturePasswordDelegate;
    Ref<TLBLabel> labState;
    Ref<TLBLabel> labName;
    Ref<TentacleView> tentacleView;
    Ref<LLLockIndicator> viewYuaDianBiaoShi;
    Ref<TLBButton> btnHead;
    Ref<TLBButton> btnForget;
    Ref<TLBButton> btnChange;
    Ref<UIView> viewGrid;

private:
    bool _isChecking { false };
};
