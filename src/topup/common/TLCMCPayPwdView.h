#pragma once

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIControl;

// What the pay-password panel tells the fill order; each only while the delegate is still there.
class TLDMCPayPwdViewDelegete {
public:
    virtual ~TLDMCPayPwdViewDelegete() = default;
    virtual void tldRePayPwdViewClickBackBtn(UIControl& sender) = 0;
    virtual void tldRePayPwdViewClickDoubtBtn(UIControl& sender) = 0;
    virtual void tldRePayPwdViewClickForgetPwdBtn(UIControl& sender) = 0;
};

// The panel that takes the account pay password before a coupon is used. The password is read without spaces
// and is never shown or kept beyond the field; cleanTextFiled empties it.
class TLCMCPayPwdView final : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCMCPayPwdView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    // The typed password with every space removed.
    std::string getTextString() const;
    void cleanTextFiled();
    void bounceKeyboard();
    void hiddenKeyboard();

    WeakRef<TLDMCPayPwdViewDelegete> delegate;
    Ref<TLBButton> btnBack;
    Ref<TLBLabel> labTitle;
    Ref<TLBButton> btnDoubt;
    Ref<TLBLabel> labTip;
    Ref<UITextField> texfInputPwd;
    Ref<TLBButton> btnForgetPwd;

private:
    void backClick(UIControl& sender);
    void doubtClick(UIControl& sender);
    void forgetClick(UIControl& sender);
};

// What the pay-password explanation tells the fill order.
class TLDMCPayAboutViewDelegete {
public:
    virtual ~TLDMCPayAboutViewDelegete() = default;
    virtual void tldRePayAboutViewClickBackBtn(UIControl& sender) = 0;
};

// The explanation behind the pay-password panel's question mark.
class TLCMCPayAboutView final : public UIView {
    TULO_OBJECT(TLCMCPayAboutView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    WeakRef<TLDMCPayAboutViewDelegete> delegate;
    Ref<TLBButton> btnBack;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labInfo;

private:
    void backClick(UIControl& sender);
};
