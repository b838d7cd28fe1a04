// The subsidy fill order's funds and submission: the balance button, the checks of the submit button, the
// pay-password dialogue with its give-up and help pages, the refusals the server can give and the hand-off to the
// cashier.

#include "src/checkout/subsidy/TLFJNBTTianXieDingDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderSubmission;

// Balance.

void TLFJNBTTianXieDingDanVC::useBalanceClick(UIControl&)
{
    // Taking the balance off needs no look at the account, so it comes before the status checks.
    if (isUseBalanceFlag_) {
        cancelBalance();
        return;
    }
    // Statuses 0 and -2 lead to the alert for setting a pay password, -1 shows the account's own
    // description, and any other value applies the balance.
    auto status = accountStatus(dictRusult_);
    if (status == 0 || status == -2)
        showSetPayPasswordAlert(self<TLFJNBTTianXieDingDanVC>(), setPayPasswordTag);
    else if (status == -1)
        showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc);
    else
        checkBalancePwd();
}

void TLFJNBTTianXieDingDanVC::balanceReplied(bool isApplied)
{
    // This value is provisional: the read started next sets the flag again from payBalance. It
    // remains only if that read brings no usable reply.
    isUseBalanceFlag_ = isApplied;
    req_allowance_MobileCheckoutDetail_URL();
}

void TLFJNBTTianXieDingDanVC::cancelBalance()
{
    auto request = std::make_shared<TLFCancelVirtualAccountPay>();
    auto current = keepAsLatestRequest(
        self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::requestCancelVirtualAccountPay_, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), request->getStrRequestURL(),
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(false);
        },
        [current](TLBaseDataRequest&) {
            // A cancel that failed leaves the balance in use, so the flag goes back to true. In
            // checkBalancePwd the two outcomes are the other way round.
            if (auto screen = current())
                screen->balanceReplied(true);
        });
}

void TLFJNBTTianXieDingDanVC::checkBalancePwd()
{
    // No password is asked for or sent here: the request carries only the amount, which is the
    // whole balance of the last reply.
    auto request = std::make_shared<TLFVirtualAccountPayRequest>();
    auto current = keepAsLatestRequest(
        self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::requestVirtualAccountPay_, request);
    // The amount as a JSON number read from its decimal text, never through a binary float.
    auto amount = JsonDescription::parse(decimalValue(dictRusult_.value("balance", Json())).toString());
    // Text that does not parse as JSON is sent as 0.
    request->reqWithViewParamsUrl(
        view(), Json { { "vPayAmount", amount.value_or(Json(0)) } }, CheckoutRequests::virtualAccountPayURL(),
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(false);
        });
}

// Submission.

void TLFJNBTTianXieDingDanVC::submitOrderBtnClick(UIControl&)
{
    pressSubmit(*this, dictRusult_, &TLFJNBTTianXieDingDanVC::passesSubmitChecks);
}

bool TLFJNBTTianXieDingDanVC::passesSubmitChecks() { return hasConsigneeAndPayment(*this, dictRusult_, "提示"); }

void TLFJNBTTianXieDingDanVC::checkZhiFuMiMa() { askScreenForPayPassword(*this, dictRusult_, setPayPasswordTag); }

bool TLFJNBTTianXieDingDanVC::isSubmitting() const
{
    // An open password prompt counts as submitting. submitOrderWithPassword returns at once in
    // that state, so the prompt must be closed before it is called.
    return requestSubmitOrder_ != nullptr || (passwordPrompt && passwordPrompt->isShown());
}

void TLFJNBTTianXieDingDanVC::showBalanceAlertView()
{
    promptForPayPassword(*this, passwordPrompt, &TLFJNBTTianXieDingDanVC::password);
}

void TLFJNBTTianXieDingDanVC::submitOrderWithPassword(bool withPassword)
{
    if (isSubmitting())
        return;
    Json params { { "orderRemark", "" }, { "allowGiftOutOfStock", allowGiftOutOfStock } };
    // When the password cannot be added, nothing is sent and no request takes the slot, so the
    // user can press submit again.
    if (withPassword && !addPayPassword(params, password, *this, "提示"))
        return;
    params["extendParams"] = extendParams();

    auto request = std::make_shared<TLFPuTongSubmitOrder>();
    sendSubmission(*this, &TLFJNBTTianXieDingDanVC::requestSubmitOrder_, request, params, request->getStrRequestURL(),
        &TLFJNBTTianXieDingDanVC::handleSubmitSuccess, &TLFJNBTTianXieDingDanVC::handleSubmitFailure);
}

void TLFJNBTTianXieDingDanVC::handleSubmitSuccess(const Json& reply)
{
    // Also reached when askForLostOrder finds the order. Clearing first keeps later reads from
    // asking for the same order again.
    lostSubmit.clear();
    // A success without an order cannot be paid: it is a failure.
    if (!handOffToCashier(*this, reply, "购物流程:普通:填写订单", nullptr, RefereeMemory::ForgetAll))
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLFJNBTTianXieDingDanVC::handleSubmitFailure(const Json& reply)
{
    // Noted before anything below can start a new read, because dictRusult_ must still be the
    // checkout that was submitted.
    lostSubmit.noteFailure(reply, dictRusult_);
    // A refusal shown here ends the handling, so the user does not get a second message about
    // changed figures.
    if (showStoreGoodsRefusal(*this, reply, weakSelf<TLFJNBTTianXieDingDanVC>(), false))
        return;
    // The store refused figures that no longer hold: the fill order shows what the order would charge now.
    showFiguresChanged(*this, reply, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        // The user may have left by the time this runs. The weak reference lets the screen go, and
        // the read is then skipped.
        if (auto screen = weakScreen.lock())
            screen->req_allowance_MobileCheckoutDetail_URL();
    });
}

void TLFJNBTTianXieDingDanVC::askForLostOrder()
{
    // A found order continues exactly like a successful submit; the other way out is a fresh read
    // of the checkout.
    FillOrderSubmission::askForLostOrder(*this, &TLFJNBTTianXieDingDanVC::reqLostOrder,
        &TLFJNBTTianXieDingDanVC::lostSubmit, &TLFJNBTTianXieDingDanVC::handleSubmitSuccess,
        &TLFJNBTTianXieDingDanVC::req_allowance_MobileCheckoutDetail_URL);
}

void TLFJNBTTianXieDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag || buttonIndex != 1)
        return;
    // Set before the press is repeated, because the parameters are built from it. The press starts
    // from the beginning, so consignee and payment are checked again. The button exists only to
    // satisfy the signature, as the handler ignores its sender.
    allowGiftOutOfStock = "Y";
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFJNBTTianXieDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Keeps the screen alive until the end of the method, even if handling the alert releases the
    // last other reference.
    auto protectedSelf = self<TLFJNBTTianXieDingDanVC>();
    switch (alert.tag) {
    case setPayPasswordTag:
        // Button 1 goes on to set a password. Any other button gives up on the balance, so the
        // flag is cleared.
        if (buttonIndex == 1)
            pushScreen(setPayPasswordScreen(dictRusult_));
        else
            isUseBalanceFlag_ = false;
        break;
    default:
        break;
    }
}
