// Submitting the overseas order: the checks of the submit button, the pay-password dialogue with its give-up and
// help pages, the refusals the server can give and the hand-off to the cashier.

#include "src/checkout/overseas/TLFHaiWaiGouTXDingDanVC.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/overseas/OverseasRequests.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderSubmission;

void TLFHaiWaiGouTXDingDanVC::submitOrderBtnClick(UIControl&)
{
    pressSubmit(*this, dictRusult_, &TLFHaiWaiGouTXDingDanVC::passesSubmitChecks);
}

// The identity needs both a name and a number. A reply with a name alone shows that name in its
// row but is refused here with the alert.
bool TLFHaiWaiGouTXDingDanVC::passesSubmitChecks()
{
    if (!hasConsigneeAndPayment(*this, dictRusult_, ""))
        return false;
    // Customs clears the order only for the person its identity names.
    auto bean = dictRusult_.value("identificationBean", Json());
    if (JsonField::plainDescription(bean, "name").empty()
        || JsonField::plainDescription(bean, "identificationNum").empty()) {
        showAlertWithTitle("", "请填写个人信息，以便通报海关");
        return false;
    }
    return true;
}

void TLFHaiWaiGouTXDingDanVC::checkZhiFuMiMa()
{
    askScreenForPayPassword(*this, dictRusult_, setPayPasswordTag);
}

// Covers both halves of a submission: the password dialogue on show and the request under way.
// submitOrderWithPassword returns at once while this is true, so a second tap sends no second
// order. It also means that the dialogue must be hidden before that method is called, or nothing
// is sent.
bool TLFHaiWaiGouTXDingDanVC::isSubmitting() const
{
    return requestSubmitOrder != nullptr || (passwordPrompt && passwordPrompt->isShown());
}

void TLFHaiWaiGouTXDingDanVC::showBalanceAlertView()
{
    promptForPayPassword(*this, passwordPrompt, &TLFHaiWaiGouTXDingDanVC::password);
}

void TLFHaiWaiGouTXDingDanVC::submitOrderWithPassword(bool withPassword)
{
    if (isSubmitting())
        return;
    Json params { { "orderRemark", "" }, { "allowGiftOutOfStock", allowGiftOutOfStock } };
    // The password is added only when the caller asks for it; if it cannot be added, the order is
    // not sent.
    if (withPassword && !addPayPassword(params, password, *this, "提示"))
        return;
    // Taken from the parameters the detail was read with, so the order is submitted for the same
    // kind of checkout that is on show.
    params["businessType"] = JsonField::plainDescription(paramsBusinessType, "businessType");
    params["extendParams"] = extendParams();

    auto request = std::make_shared<TLFHaiWaiGouSubmitOrder>();
    request->setIsNotShowToastView(true);
    sendSubmission(*this, &TLFHaiWaiGouTXDingDanVC::requestSubmitOrder, request, params, request->getStrRequestURL(),
        &TLFHaiWaiGouTXDingDanVC::handleSubmitSuccess, &TLFHaiWaiGouTXDingDanVC::handleSubmitFailure);
}

Json TLFHaiWaiGouTXDingDanVC::zuHeShouYinTaiMaiMa() const { return Json { { "products", joined(maryTXDDProducts) } }; }

void TLFHaiWaiGouTXDingDanVC::handleSubmitSuccess(const Json& reply)
{
    // Cleared before the hand-off: if that fails, handleSubmitFailure may note a new lost submit,
    // which a later clear would wipe out.
    lostSubmit.clear();
    auto tracking = [this] {
        bool hasProducts = maryTXDDProducts.is_array() && !maryTXDDProducts.empty();
        return hasProducts ? zuHeShouYinTaiMaiMa() : Json();
    };
    // A success without an order cannot be paid: it is a failure.
    if (!handOffToCashier(*this, reply, "购物流程:海外购:填写订单", tracking, RefereeMemory::ForgetAll))
        handleSubmitFailure(reply);
}

void TLFHaiWaiGouTXDingDanVC::handleSubmitFailure(const Json& reply)
{
    // Comes before all the returns below, so the failure is noted whichever message is shown, and
    // the next detail reply can be checked against it.
    lostSubmit.noteFailure(reply, dictRusult_);
    // The request shows no toast of its own: without a reply the screen says the network failed (the user can
    // submit again).
    if (!reply.is_object()) {
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        return;
    }
    auto weakScreen = weakSelf<TLFHaiWaiGouTXDingDanVC>();
    // Each helper returns true when it has dealt with the reply, and the first one to do so ends
    // the method. The plain toast at the end is left for failures none of them recognises. They
    // get the screen weakly because an alert can still be open when the screen is gone.
    if (showGoodsRefusal(
            reply, weakScreen, { "建议您返回购物车重新选择或修改配送方式", "建议您返回购物车重新选择或更改地址" })
        || showGiftOutOfStockQuestion(reply, weakScreen))
        return;
    if (showFiguresChanged(*this, reply, [weakScreen] {
            if (auto screen = weakScreen.lock())
                screen->req_mobileCheckoutDetailV2_URL();
        }))
        return;
    auto code = JsonField::plainDescription(reply, "failCode");
    auto reason = JsonField::plainDescription(reply, "failReason");
    if (showGoBackRefusal(code, reason, self<TLFHaiWaiGouTXDingDanVC>(), "返回购物车"))
        return;
    showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLFHaiWaiGouTXDingDanVC::askForLostOrder()
{
    // An order that is found takes the same way to the cashier as a normal success; the detail
    // request is handed over as the other way on.
    FillOrderSubmission::askForLostOrder(*this, &TLFHaiWaiGouTXDingDanVC::reqLostOrder, &TLFHaiWaiGouTXDingDanVC::lostSubmit, &TLFHaiWaiGouTXDingDanVC::handleSubmitSuccess,
        &TLFHaiWaiGouTXDingDanVC::req_mobileCheckoutDetailV2_URL);
}

// Goes through the button's handler, not straight to the request, so the checks run again. The
// button made here only fills the sender parameter, which the handler ignores.
void TLFHaiWaiGouTXDingDanVC::resubmit()
{
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFHaiWaiGouTXDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag || buttonIndex != 1)
        return;
    // Set before the resubmit, which reads it into the parameters. It stays "Y" for later submits
    // from this screen.
    allowGiftOutOfStock = "Y";
    resubmit();
}

void TLFHaiWaiGouTXDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Keeps the screen alive to the end of this method, since going back pops it and may drop the
    // last other reference.
    auto protectedSelf = self<TLFHaiWaiGouTXDingDanVC>();
    auto sender = TLBButton::getWithFrame(CGRectZero);
    if (alert.tag == setPayPasswordTag) {
        if (buttonIndex == 1)
            pushScreen(setPayPasswordScreen(dictRusult_));
        return;
    }
    auto answer = goBackRefusalAnswer(alert.tag, buttonIndex);
    if (answer == RefusalAnswer::GoBack)
        btnBackClick(*sender);
    else if (answer == RefusalAnswer::Resubmit)
        resubmit();
}
