#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class TLCusomAlertView;
class TLCusomAlertViewDelegate;
class UITextField;
class UITextFieldDelegate;

// The pay-password dialogue of the fill orders: the alert with its "<", "?" and "忘记支付密码" controls, the give-up
// question and the about page, or the ordinary order's plain alert. Whoever shows them keeps the alerts and the field,
// and answers the alerts' buttons by their tags. Main thread.
namespace PayPasswordDialogue {

struct PasswordAlert {
    Ref<TLCusomAlertView> alert;
    Ref<UITextField> field;
};
struct Controls {
    TLBControlAction back;
    TLBControlAction help;
    TLBControlAction forgotten;
};
// Shows the pay-password alert ("确认使用", staying open after its button) with the field focused.
PasswordAlert showPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate,
    const WeakRef<UITextFieldDelegate>& fieldDelegate, const Controls& controls, long tag);
struct PlainControls {
    TLBControlAction close;
    TLBControlAction forgotten;
};
// Shows the ordinary order's pay-password alert: a close button, the note, a bordered field and "忘记密码" above
// "确认使用" (staying open after its button), with the field focused.
PasswordAlert showPlainPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate,
    const WeakRef<UITextFieldDelegate>& fieldDelegate, const PlainControls& controls, long tag);
// Slides the alert out of the screen (the field losing focus) or back onto it; the completion runs when the slide
// ends, at once without an alert.
void slide(
    const Ref<TLCusomAlertView>& alert, const Ref<UITextField>& field, bool away, std::function<void()> completion);
// "确认放弃使用优惠券、余额等？" with "取消" and a red "确定", staying open after a tap.
Ref<TLCusomAlertView> showGiveUpAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag);
// "关于支付密码" with its "<" control and no buttons.
Ref<TLCusomAlertView> showAboutAlert(
    const WeakRef<TLCusomAlertViewDelegate>& delegate, const TLBControlAction& back, long tag);

}
