// Submitting the single-item order: the checks of the submit button, the request with the pay password and the
// captcha, the refusals the server can give and the hand-off to the cashier.

#include "src/checkout/single/TLFTQFillOrderViewController.h"

#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderSubmission;

namespace {

// Screens shorter than this (points) show the captcha toast over the bottom bar.
constexpr double submitTallScreen = 667;
// Seconds before a refused captcha is replaced.
constexpr double submitNewCaptchaDelay = 1;

}

// Counts as submitting from the moment the password prompt is up, before any request exists, until
// both the prompt and reqSubmit are gone.
bool TLFTQFillOrderViewController::isSubmitting() const
{
    return reqSubmit || (passwordPrompt && passwordPrompt->isShown());
}

void TLFTQFillOrderViewController::submitOrderBtnClick(UIControl&)
{
    pressSubmit(*this, dictRusult_, &TLFTQFillOrderViewController::passesSubmitChecks);
}

bool TLFTQFillOrderViewController::passesSubmitChecks()
{
    // The checks stop at the first one that fails, so a missing consignee or payment is reported
    // before an empty captcha.
    if (!hasConsigneeAndPayment(*this, dictRusult_, ""))
        return false;
    // Trimming serves the check alone: a captcha of three spaces is refused here, while
    // submitOrderWithPassword sends the field's text as typed.
    if (isDisplayCode && codeText && TLBExtension::tlSpaceTrim(codeText->text()).empty()) {
        // The comparison is strict: a screen 568 points high uses imgvDiBu_ as the toast's host,
        // one of exactly 667 takes the ordinary toast.
        if (DeviceProfile::shared().screenHeight < submitTallScreen && imgvDiBu_)
            showToastWithView(imgvDiBu_, std::string("请输入验证码"));
        else
            showToastWithMessage(std::string("请输入验证码"));
        codeText->becomeFirstResponder();
        return false;
    }
    return true;
}

void TLFTQFillOrderViewController::submitOrderWithPassword(bool withPassword)
{
    // A pending reqSubmit makes a second call return silently, so one order is not sent twice
    // while the first answer is awaited.
    if (reqSubmit)
        return;
    Json params { { "allowGiftOutOfStock", allowGiftOutOfStock }, { "businessType", businessType } };
    if (remarkText)
        params["orderRemark"] = remarkText->text();
    // When the password cannot be added the method ends before a request is built, so nothing has
    // been sent and the user can submit again.
    if (withPassword && !addPayPassword(params, password, *this, ""))
        return;
    if (isDisplayCode && codeText)
        params["captcha"] = codeText->text();
    params["extendParams"] = extendParams();

    auto request = std::make_shared<SBRequest>();
    // The request's own toast is switched off because handleSubmitFailure picks the message or
    // dialog itself; with both, a refusal could be reported twice.
    request->setIsNotShowToastView(true);
    // The captcha goes only over verified HTTPS as well.
    sendSubmission(*this, &TLFTQFillOrderViewController::reqSubmit, request, params,
        CheckoutRequests::mobileURL("/order/checkout/submitOrder.jsp"),
        &TLFTQFillOrderViewController::handleSubmitSuccess, &TLFTQFillOrderViewController::handleSubmitFailure);
}

// Gives a null Json, not an object with an empty list, when there are no products.
// handleSubmitSuccess passes it as a callback, so it is worked out only if the hand-off asks for
// it.
Json TLFTQFillOrderViewController::zuHeShouYinTaiMaiMa() const
{
    if (!maryTXDDProducts.is_array() || maryTXDDProducts.empty())
        return Json();
    return Json { { "products", joined(maryTXDDProducts) } };
}

void TLFTQFillOrderViewController::handleSubmitSuccess(const Json& reply)
{
    // Cleared before the hand-off, because a reply without an order goes on to
    // handleSubmitFailure, which notes the failure in lostSubmit again. Clearing afterwards would
    // wipe that note.
    lostSubmit.clear();
    // A success without an order cannot be paid: it is a failed submission.
    if (!handOffToCashier(
            *this, reply, pageName(), [this] { return zuHeShouYinTaiMaiMa(); }, RefereeMemory::ForgetAll))
        handleSubmitFailure(reply);
}

void TLFTQFillOrderViewController::handleSubmitFailure(const Json& reply)
{
    // Noted ahead of the early returns below, so that every kind of refusal is recorded, including
    // those a dialog takes over.
    lostSubmit.noteFailure(reply, dictRusult_);
    // The callbacks below may run long after this method, so they hold the screen weakly and do
    // nothing once it is gone.
    auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
    // From here on the handlers form a chain: one that returns true has dealt with the reply, and
    // the plain toast is reached only when all three decline.
    if (showStoreGoodsRefusal(*this, reply, weakScreen, true))
        return;
    if (showFiguresChanged(*this, reply, [weakScreen] {
            if (auto screen = weakScreen.lock())
                screen->req_mobileCheckoutDetailV2_URL();
        }))
        return;
    auto code = JsonField::plainDescription(reply, "failCode");
    auto reason = JsonField::plainDescription(reply, "failReason");
    if (showGoBackRefusal(code, reason, self<TLFTQFillOrderViewController>(), "返回"))
        return;
    showToastWithMessage(RequestFailure::ofAnswer(reply).message());
    // isDisplayCode is tested now and again after the delay, since the captcha may have been
    // switched off in the meantime.
    if (code == "E000" && isDisplayCode) {
        DispatchQueue::main()->after(submitNewCaptchaDelay, [weakScreen] {
            if (auto screen = weakScreen.lock(); screen && screen->isDisplayCode)
                screen->getCodeImage();
        });
    }
}

void TLFTQFillOrderViewController::askForLostOrder()
{
    // An order found this way goes through the same handleSubmitSuccess as a direct answer, so it
    // clears lostSubmit and reaches the cashier alike.
    FillOrderSubmission::askForLostOrder(*this, &TLFTQFillOrderViewController::reqLostOrder, &TLFTQFillOrderViewController::lostSubmit, &TLFTQFillOrderViewController::handleSubmitSuccess,
        &TLFTQFillOrderViewController::req_mobileCheckoutDetailV2_URL);
}

// Goes through the button's handler with a throwaway button, so a repeated submission passes the
// same checks as a tap. The handler ignores its sender.
void TLFTQFillOrderViewController::resubmit()
{
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFTQFillOrderViewController::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag)
        return;
    // Cancel leaves the screen; any other button accepts the missing gifts and submits again.
    if (buttonIndex == alert.cancelButtonIndex) {
        btnBackClick(*TLBButton::getWithFrame(CGRectZero));
        return;
    }
    // Every later submission of this screen accepts the missing gifts.
    allowGiftOutOfStock = "Y";
    resubmit();
}

void TLFTQFillOrderViewController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Holds the screen until the method returns, since going back or releasing an alert may drop
    // other references to it.
    auto protectedSelf = self<TLFTQFillOrderViewController>();
    auto sender = TLBButton::getWithFrame(CGRectZero);
    // Two alerts are recognised by identity and return early; the rest are told apart by tag in
    // the switch.
    if (huoQuYanZhengMa_Alert && &alert == huoQuYanZhengMa_Alert.get()) {
        if (buttonIndex == 0) {
            stopSmsCountdown();
            huoQuYanZhengMa_Alert->dismiss();
            // This may release the last reference to the alert, so it comes after dismiss() and
            // the alert is not touched again. The other button keeps the alert stored while the
            // SMS check is sent.
            huoQuYanZhengMa_Alert = nullptr;
        } else {
            sendSmsCheck();
        }
        return;
    }
    if (alertMiMaCuoWu_ && &alert == alertMiMaCuoWu_.get()) {
        alertMiMaCuoWu_ = nullptr;
        if (buttonIndex == 1) {
            auto modify = std::make_shared<TLModifyPayPasswordVC>();
            modify->isSetPayPassword = false;
            pushScreen(modify);
        }
        return;
    }
    switch (alert.tag) {
    case setPayPasswordTag:
        if (buttonIndex == 0) {
            // Declining to set a pay password turns payment from the balance off; the other button
            // opens the setting screen if dictRusult_ yields one.
            isUseBalanceFlag_ = false;
        } else if (auto screen = setPayPasswordScreen(dictRusult_)) {
            pushScreen(screen);
        }
        break;
    default:
        // An answer that is neither GoBack nor Resubmit leaves the screen as it is.
        if (auto answer = goBackRefusalAnswer(alert.tag, buttonIndex); answer == RefusalAnswer::GoBack)
            btnBackClick(*sender);
        else if (answer == RefusalAnswer::Resubmit)
            resubmit();
        break;
    }
}
