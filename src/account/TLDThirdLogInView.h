#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class TLDThirdLogInView;
class UIGestureRecognizer;

class TLDThirdLogInViewDelegate {
public:
    virtual ~TLDThirdLogInViewDelegate() = default;
    // The index of the tapped item in the whole list.
    virtual void thirdLoginView(TLDThirdLogInView& view, long clickTheBtnIndex) = 0;
};

// The pop-up grid of the quick logins that do not fit into the login sheet's bar (the items from the fourth on),
// full screen over the key window. A tap on an item reports its index and closes the pop-up.
class TLDThirdLogInView : public UIView {
    TULO_OBJECT(TLDThirdLogInView, UIView)
public:
    // The tag of the item button of list index n is firstItemTag + n.
    static constexpr long firstItemTag = 81100;

    void initWithFrame(const CGRect& frame) override;
    // Builds the item buttons.
    void setAryThirdLogin(const Json& items);
    const Json& aryThirdLogin() const { return _aryThirdLogin; }
    void showViewThird();
    void close();

    WeakRef<TLDThirdLogInViewDelegate> delegate;
    Ref<UIView> viewThird;

private:
    void coverTapped(UIGestureRecognizer&);
    void itemTapped(UIControl& sender);
    void closeTapped(UIControl&);

    Json _aryThirdLogin = Json::array();
};
