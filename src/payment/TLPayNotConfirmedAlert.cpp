#include "src/payment/TLPayNotConfirmedAlert.h"

#include "platform/core/Registration.h"
#include "platform/ui/AlertPresenter.h"

TULO_REGISTER_CLASS(TLPayNotConfirmedAlert)

Ref<TLPayNotConfirmedAlert> TLPayNotConfirmedAlert::showWith(
    std::function<void()> checkAgain, std::function<void()> openUnpaidOrders)
{
    // One at a time: an earlier one says the same of an older check.
    dismissShown();
    auto alert = std::make_shared<TLPayNotConfirmedAlert>();
    std::vector<std::string> buttons;
    if (checkAgain) {
        alert->_checkAgainIndex = static_cast<long>(buttons.size()) + 1;
        buttons.push_back(checkAgainTitle);
    }
    if (openUnpaidOrders) {
        alert->_unpaidOrdersIndex = static_cast<long>(buttons.size()) + 1;
        buttons.push_back(unpaidOrdersTitle);
    }
    alert->_checkAgain = std::move(checkAgain);
    alert->_openUnpaidOrders = std::move(openUnpaidOrders);
    alert->initWithTitle(
        title, message, std::static_pointer_cast<UIAlertViewDelegate>(alert), std::string(closeTitle), buttons);
    alert->show();
    return alert;
}

void TLPayNotConfirmedAlert::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    auto protectedSelf = self<TLPayNotConfirmedAlert>();
    // Taken out first: a block may show the next alert, and this one lets go of the screens it reached.
    auto checkAgain = std::move(_checkAgain);
    auto openUnpaidOrders = std::move(_openUnpaidOrders);
    if (buttonIndex == _checkAgainIndex && checkAgain)
        checkAgain();
    else if (buttonIndex == _unpaidOrdersIndex && openUnpaidOrders)
        openUnpaidOrders();
}

void TLPayNotConfirmedAlert::dismissShown()
{
    // A copy: dismissing takes the alert off the presenter's list.
    auto shown = AlertPresenter::shared().visibleAlerts();
    for (const auto& alert : shown)
        if (auto stale = std::dynamic_pointer_cast<TLPayNotConfirmedAlert>(alert))
            stale->dismissWithClickedButtonIndex(stale->cancelButtonIndex, false);
}
