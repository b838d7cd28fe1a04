#pragma once

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <string>

// The wallet's SMS code dialogue of the fill orders: asking for the code with its countdown on the send button, and
// checking the code typed before the wallet is applied. Each screen lays its dialogue out itself and names the
// members the dialogue works on; the screen's `handleTime` runs each second of the countdown. Main thread.
namespace WalletSmsCode {

template <class Screen> struct Parts {
    Ref<TLCusomAlertView> Screen::*alert;
    std::string Screen::*code;
    Ref<TLBButton> Screen::*sendButton;
    Ref<UIImageView> Screen::*countdownBack;
    Ref<UILabel> Screen::*countdownLabel;
    long Screen::*seconds;
    Ref<NSTimer> Screen::*timer;
    // True from a tap on the send button until the countdown ends or a request fails: the button's guard, written
    // only by requestCode and endSending.
    bool Screen::*isSending;
    Ref<TLFSendAndCheckWqdSMSRequest> Screen::*request;
    // Applies the wallet with the operation type the server asks for ("1" once the code passed).
    void (Screen::*applyWallet)(const std::string& opType);
    long fullSeconds;
};

// The send button may be tapped again: the countdown ended, a request of the dialogue failed or the wallet is being
// applied.
template <class Screen> void endSending(Screen& screen, const Parts<Screen>& parts) { screen.*parts.isSending = false; }

// Ends the countdown: the seconds start again from full, the timer stops and the send button may be tapped.
template <class Screen> void stopCountdown(Screen& screen, const Parts<Screen>& parts)
{
    screen.*parts.seconds = parts.fullSeconds;
    if (auto& timer = screen.*parts.timer) {
        timer->invalidate();
        timer = nullptr;
    }
    endSending(screen, parts);
}

// The send button: once per countdown, hides itself behind the countdown, starts the timer (it holds the screen
// weakly and stops itself once the screen has gone) and asks for the code ("opType" "1") on the dialogue; a failed
// request lets the button be tapped again.
template <class Screen> void requestCode(Screen& screen, const Parts<Screen>& parts, bool overHttps)
{
    if (screen.*parts.isSending)
        return;
    screen.*parts.isSending = true;
    if (auto& button = screen.*parts.sendButton)
        button->setHidden(true);
    if (auto& back = screen.*parts.countdownBack)
        back->setHidden(false);
    screen.*parts.seconds = parts.fullSeconds;
    if (auto& label = screen.*parts.countdownLabel)
        label->setAttributedText(FillOrderRowSupport::smsCountdownText(screen.*parts.seconds));
    if (auto& timer = screen.*parts.timer)
        timer->invalidate();
    screen.*parts.timer = NSTimer::scheduledTimerWithTimeInterval(
        1, true, [weakScreen = screen.template weakSelf<Screen>()](NSTimer& timer) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen) {
                timer.invalidate();
                return;
            }
            strongScreen->handleTime();
        });

    auto request = std::make_shared<TLFSendAndCheckWqdSMSRequest>();
    auto current = keepAsLatestRequest(screen.template self<Screen>(), parts.request, request);
    request->reqWithViewParamsUrlIsHTTPS(
        screen.*parts.alert, Json { { "opType", "1" } }, std::string(), overHttps,
        [current](TLBaseDataRequest&) { current(); },
        [current, parts](TLBaseDataRequest&) {
            if (auto strongScreen = current())
                endSending(*strongScreen, parts);
        });
}

// One second of the countdown: the label shows the seconds left; once they have run out the countdown ends and the
// send button comes back as "重新获取验证码".
template <class Screen> void tick(Screen& screen, const Parts<Screen>& parts)
{
    auto& seconds = screen.*parts.seconds;
    auto previous = seconds;
    seconds = previous - 1;
    if (previous != 0) {
        if (auto& label = screen.*parts.countdownLabel)
            label->setAttributedText(FillOrderRowSupport::smsCountdownText(seconds));
        return;
    }
    stopCountdown(screen, parts);
    if (auto& back = screen.*parts.countdownBack)
        back->setHidden(true);
    if (auto& button = screen.*parts.sendButton) {
        button->setHidden(false);
        button->setTitle("重新获取验证码", UIControlState::Normal);
    }
}

// Checks the code the screen took from its field ("opType" "2", without "verifyCode" when none was typed) over
// verified HTTPS, since the code proves the wallet's owner: a pass applies the wallet, a refusal lets the send
// button be tapped again.
template <class Screen> void checkCode(Screen& screen, const Parts<Screen>& parts)
{
    const auto& code = screen.*parts.code;
    Json params { { "opType", "2" } };
    if (!code.empty())
        params["verifyCode"] = code;
    auto request = std::make_shared<TLFSendAndCheckWqdSMSRequest>();
    auto current = keepAsLatestRequest(screen.template self<Screen>(), parts.request, request);
    request->reqWithViewParamsUrlIsHTTPS(
        screen.*parts.alert, params, std::string(), true,
        [current, applyWallet = parts.applyWallet](TLBaseDataRequest&) {
            if (auto strongScreen = current())
                ((*strongScreen).*applyWallet)("1");
        },
        [current, parts](TLBaseDataRequest&) {
            if (auto strongScreen = current())
                endSending(*strongScreen, parts);
        });
}

}
