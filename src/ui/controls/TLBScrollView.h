#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/KeyboardAvoidance.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"

#include <memory>

class PullRefreshView;

// A plain scroll view with the base table's house style, refresh header and footer and keyboard avoidance.
// The refresh views hear of a pull only through a delegate set after they were made. Main thread only.
class TLBScrollView : public UIScrollView {
    TULO_OBJECT(TLBScrollView, UIScrollView)
public:
    TLBScrollView();
    // Takes the refresh views off and leaves the notification centre.
    ~TLBScrollView() override;

    // The target becomes the delegate (held weakly). Always a TLBScrollView.
    static Ref<TLBScrollView> getWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    // The platform's initialiser, then setCustomAttribute.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    // Background (242, 242, 242), no scroll indicators.
    virtual void setCustomAttribute();
    // Empty hooks of the base controls, not called.
    virtual void initVariable();
    virtual void setCommonAttribute();

    // Also hands a delegate to the switched-on refresh views.
    void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) override;

    Json& mdicParam();
    // Points kept free above the keyboard besides the 50-point margin.
    double fltHeight { 0 };
    bool isPullDownValid { false };
    bool isPullUpValid { false };
    Ref<PullRefreshView> pullDownView;
    Ref<PullRefreshView> pullUpView;

    // Stores both switches and makes the switched-on refresh views, without a delegate.
    void setIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    bool isKeyBoardResponse() const { return _isKeyBoardResponse; }
    // Stores the switch; on, the keyboard notifications are observed from then on (registered once).
    void setIsKeyBoardResponse(bool isKeyBoardResponse);
    void didLoadFinish();

    void regNotification();
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void changeofface();
    UIEdgeInsets contentInsetForKeyboard() const;
    double idealOffsetForView(const UIView& view, double space) const;
    CGRect keyboardRect() const;
    static Ref<UIView> findFirstResponderBeneathView(const UIView& view);
    const KeyboardAvoidance& keyboardAvoidance() const { return _keyboard; }

    void setFrame(const CGRect& frame) override;
    void setContentSize(CGSize size) override;
    // With avoidance on, a tap ends editing of the field inside.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    KeyboardAvoidance _keyboard;
    bool _isKeyBoardResponse { false };
    std::unique_ptr<Json> _mdicParam;
};
