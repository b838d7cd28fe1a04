#include "src/checkout/fillorder/PayPasswordPrompt.h"

#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/checkout/fillorder/PayPasswordDialogue.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(PayPasswordPrompt)

namespace {

constexpr long passwordTag = 1403251740;
constexpr long giveUpTag = 1410221002;
constexpr long aboutTag = 1410221439;

}

Ref<PayPasswordPrompt> PayPasswordPrompt::make(SBViewController& screen, Confirmed confirmed, Layout layout)
{
    auto prompt = std::make_shared<PayPasswordPrompt>();
    prompt->_screen = screen.self<SBViewController>();
    prompt->_confirmed = std::move(confirmed);
    prompt->_layout = layout;
    return prompt;
}

void PayPasswordPrompt::show()
{
    auto prompt = self<PayPasswordPrompt>();
    auto shown = _layout == Layout::Plain
        ? PayPasswordDialogue::showPlainPasswordAlert(prompt, prompt,
            { { prompt, &PayPasswordPrompt::close }, { prompt, &PayPasswordPrompt::forgotten } }, passwordTag)
        : PayPasswordDialogue::showPasswordAlert(prompt, prompt,
            { { prompt, &PayPasswordPrompt::back }, { prompt, &PayPasswordPrompt::help },
                { prompt, &PayPasswordPrompt::forgotten } },
            passwordTag);
    passwordAlert = shown.alert;
    field = shown.field;
}

void PayPasswordPrompt::slide(bool away, std::function<void()> completion)
{
    if (_layout == Layout::Guided) {
        PayPasswordDialogue::slide(passwordAlert, field, away, std::move(completion));
        return;
    }
    // The plain alert never slides: leaving it ends the typing and goes on at once.
    if (away && passwordAlert)
        passwordAlert->endEditing(true);
    if (completion)
        completion();
}

void PayPasswordPrompt::bringBack()
{
    slide(false, [weakSelf = weakSelf<PayPasswordPrompt>()] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->field)
            strongSelf->field->becomeFirstResponder();
    });
}

void PayPasswordPrompt::closePasswordAlert()
{
    if (passwordAlert)
        passwordAlert->dismiss();
    passwordAlert = nullptr;
}

void PayPasswordPrompt::confirm()
{
    if (!passwordAlert || !field)
        return;
    if (TLBExtension::tlSpaceTrim(field->text()).empty()) {
        if (auto screen = _screen.lock())
            screen->showToastWithView(passwordAlert, std::string("请输入支付密码"));
        return;
    }
    slide(true, [weakSelf = weakSelf<PayPasswordPrompt>()] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->field)
            return;
        auto password = strongSelf->field->text();
        strongSelf->closePasswordAlert();
        if (strongSelf->_confirmed)
            strongSelf->_confirmed(password);
    });
}

void PayPasswordPrompt::back(UIControl&)
{
    slide(true, [weakSelf = weakSelf<PayPasswordPrompt>()] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->giveUpAlert = PayPasswordDialogue::showGiveUpAlert(strongSelf, giveUpTag);
    });
}

void PayPasswordPrompt::help(UIControl&)
{
    slide(true, [weakSelf = weakSelf<PayPasswordPrompt>()] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->aboutAlert = PayPasswordDialogue::showAboutAlert(
                strongSelf, { strongSelf, &PayPasswordPrompt::helpBack }, aboutTag);
    });
}

void PayPasswordPrompt::helpBack(UIControl&)
{
    if (aboutAlert)
        aboutAlert->dismiss();
    aboutAlert = nullptr;
    bringBack();
}

void PayPasswordPrompt::forgotten(UIControl&)
{
    slide(true, [weakSelf = weakSelf<PayPasswordPrompt>()] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->closePasswordAlert();
        auto screen = strongSelf->_screen.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation)
            return;
        auto modify = std::make_shared<TLModifyPayPasswordVC>();
        modify->isSetPayPassword = false;
        navigation->pushViewController(modify, true);
    });
}

void PayPasswordPrompt::close(UIControl&)
{
    // The plain alert's close button gives up the submission without a question.
    if (passwordAlert)
        passwordAlert->endEditing(true);
    closePasswordAlert();
}

void PayPasswordPrompt::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<PayPasswordPrompt>();
    switch (alert.tag) {
    case passwordTag:
        confirm();
        break;
    case giveUpTag:
        if (giveUpAlert)
            giveUpAlert->dismiss();
        giveUpAlert = nullptr;
        if (buttonIndex == 0)
            bringBack();
        else
            closePasswordAlert();
        break;
    default:
        break;
    }
}

std::optional<bool> PayPasswordPrompt::textFieldShouldReturn(UITextField& typed)
{
    if (_layout == Layout::Plain && field && &typed == field.get()) {
        confirm();
        return true;
    }
    typed.resignFirstResponder();
    return true;
}
