#pragma once

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/network/TLBaseDataRequest.h"

#include "platform/ui/UINavigationController.h"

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

// What the store made of a lost submit, settled: the order it made is told and paid at the screen's cashier through
// its own `handOff` of a submit answered with that order; without one, nothing is left to order here.
template <class Screen>
void settleLostSubmit(Screen& screen, const std::optional<std::string>& orderId, void (Screen::*handOff)(const Json&))
{
    if (orderId) {
        (screen.*handOff)(Json { { "isSuccess", "Y" }, { "orderId", *orderId } });
        return;
    }
    screen.showToastWithMessage(std::string("结算商品已失效，请返回购物车"));
    if (auto navigation = screen.navigationController())
        navigation->popViewControllerAnimated(true);
}

// Asks the store's unpaid orders which one the screen's lost submit (`lost`) made, as its latest such request kept in
// `slot`, and settles it (see settleLostSubmit); a list not read reads the fill order again (`reload`), which asks
// again.
template <class Screen>
void askForLostOrder(Screen& screen, Ref<SBRequest> Screen::*slot, LostSubmit Screen::*lost,
    void (Screen::*handOff)(const Json&), void (Screen::*reload)())
{
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(screen.template self<Screen>(), slot, request);
    request->reqWithViewParamsUrl(
        screen.view(), unpaidOrdersQuery(), CheckoutRequests::mobileURL("/profile/order/newUserOrderListView.jsp"),
        [current, weakRequest = std::weak_ptr(request), lost, handOff](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto strongScreen = current();
            if (request && strongScreen)
                settleLostSubmit(*strongScreen, ((*strongScreen).*lost).settle(request->idHandleredResult), handOff);
        },
        [current, reload](TLBaseDataRequest&) {
            if (auto strongScreen = current())
                strongScreen->showLoadDataFailedOnSelfAndReload(Screen::reloadWhileAlive(strongScreen, reload));
        });
}

}
