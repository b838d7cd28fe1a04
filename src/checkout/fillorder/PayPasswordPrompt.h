#pragma once

#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/NSObject.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <optional>
#include <string>

class SBViewController;
class UIControl;

// The pay-password dialogue of one fill-order submission, run on the screen's behalf: the password alert with its
// "<" (the give-up question), "?" (the about page) and "忘记支付密码" (the change-password screen), sliding out and
// back as each path asks. "确认使用" refuses a blank password with a toast on the alert; otherwise the alert slides
// away and closes, and `confirmed` gets the password as typed. The screen owns the prompt; the prompt holds the
// screen weakly. The ordinary order's plain layout has a close button and "忘记密码" instead of the "<" and "?",
// closes at once instead of sliding, and confirms on the field's return key too. Main thread.
class PayPasswordPrompt : public NSObject, public TLCusomAlertViewDelegate, public UITextFieldDelegate {
    TULO_OBJECT(PayPasswordPrompt, NSObject)
public:
    using Confirmed = std::function<void(const std::string& password)>;
    enum class Layout { Guided, Plain };

    static Ref<PayPasswordPrompt> make(SBViewController& screen, Confirmed confirmed, Layout layout = Layout::Guided);

    // Shows the password alert with its field focused.
    void show();
    bool isShown() const { return passwordAlert != nullptr; }

    void back(UIControl& sender);
    void help(UIControl& sender);
    void helpBack(UIControl& sender);
    void forgotten(UIControl& sender);
    void close(UIControl& sender);

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    Ref<TLCusomAlertView> passwordAlert;
    Ref<UITextField> field;
    Ref<TLCusomAlertView> giveUpAlert;
    Ref<TLCusomAlertView> aboutAlert;

private:
    void confirm();
    void slide(bool away, std::function<void()> completion);
    void bringBack();
    void closePasswordAlert();

    WeakRef<SBViewController> _screen;
    Confirmed _confirmed;
    Layout _layout { Layout::Guided };
};
