#pragma once

#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLBaseDataRequest.h"

#include "platform/core/Json.h"

#include <string>

namespace FillOrderSubmission {

// Sends the order over verified HTTPS (the pay password rides in it) as the screen's latest submission, kept in
// `slot`; its reply goes to the screen's `success` or `failure` handler while the screen lives and the request is
// still the one kept.
template <class Screen, class Request>
void sendSubmission(Screen& screen, Ref<Request> Screen::*slot, const Ref<Request>& request, const Json& params,
    const std::string& url, void (Screen::*success)(const Json&), void (Screen::*failure)(const Json&))
{
    auto current = keepAsLatestRequest(screen.template self<Screen>(), slot, request);
    request->reqWithViewParamsUrlIsHTTPS(
        screen.view(), params, url, true,
        [current, weakRequest = std::weak_ptr(request), success](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                ((*screen).*success)(request->idHandleredResult);
        },
        [current, weakRequest = std::weak_ptr(request), failure](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                ((*screen).*failure)(request->idHandleredResult);
        });
}

// The pay-password gate of a fill order: what the account status asks first (see askForPayPassword), the password
// itself through the screen's own dialogue, `showBalanceAlertView`, while the screen lives.
template <class Screen>
void askScreenForPayPassword(Screen& screen, const Json& detail, long setPasswordTag)
{
    askForPayPassword(detail, screen, screen.template self<Screen>(), setPasswordTag,
        [weakScreen = screen.template weakSelf<Screen>()] {
            if (auto strongScreen = weakScreen.lock())
                strongScreen->showBalanceAlertView();
        });
}

// Shows the shared pay-password dialogue, kept in `prompt`; the password confirmed there goes to the screen's
// `password` and is submitted at once while the screen lives.
template <class Screen>
void promptForPayPassword(Screen& screen, Ref<PayPasswordPrompt>& prompt, std::string Screen::*password)
{
    prompt = PayPasswordPrompt::make(
        screen, [weakScreen = screen.template weakSelf<Screen>(), password](const std::string& typed) {
            if (auto strongScreen = weakScreen.lock()) {
                (*strongScreen).*password = typed;
                strongScreen->submitOrderWithPassword(true);
            }
        });
    prompt->show();
}

// The submit button of a fill order: nothing while a submission or its pay-password dialogue is out (a second tap
// must not cancel a submission the server may already hold) or when the screen's own checks refuse; then the pay
// password when the checkout detail asks for one, else the submission itself.
template <class Screen> void pressSubmit(Screen& screen, const Json& detail, bool (Screen::*passesChecks)())
{
    if (screen.isSubmitting())
        return;
    if (!(screen.*passesChecks)())
        return;
    if (JsonField::plainDescription(detail, "isNeedPayPassword") == "Y")
        screen.checkZhiFuMiMa();
    else
        screen.submitOrderWithPassword(false);
}

}
