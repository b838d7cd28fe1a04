// Submitting the presale order: the checks in order (consignee, payment, invoice, notice number), the pay-password
// gate, the refusals the server can give and the hand-off to the cashier.

#include "src/checkout/presale/TLYuShouTianXieDingDanVC.h"

#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRequests.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwitch.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderSubmission;

namespace {

bool presaleIsInvoiceComplete(const Json& invoice)
{
    // An order reply whose invoice entry is null or not an object asks for no invoice, so nothing
    // is left to fill in.
    if (!invoice.is_object())
        return true;
    auto type = JsonField::plainDescription(invoice, "selectedInvoiceType");
    // Type "1" needs only the shipping address of its "vatInvoice" part, type "0" goes on to the
    // content checks below, and any other type passes unchecked.
    if (type == "1")
        return !JsonField::plainDescription(PresaleRowSupport::dictionary(invoice, "vatInvoice"), "shippingAddress")
                    .empty();
    if (type != "0")
        return true;
    // For type "0" an absent or empty class list counts as incomplete. This test also has to come
    // before the access to element 0 below.
    const auto* classes = list(invoice, "invoiceClassArray");
    if (!classes || classes->empty())
        return false;
    // Only the first class is looked at, and its chosen content needs both an id and a name.
    const auto& chosen = PresaleRowSupport::dictionary((*classes)[0], "currentContextType");
    return !JsonField::plainDescription(chosen, "contextTypeId").empty()
        && !JsonField::plainDescription(chosen, "contextTypeName").empty();
}

}

bool TLYuShouTianXieDingDanVC::isSubmitting() const
{
    // Covers both stages of a submission: the password prompt on screen, when no request exists
    // yet, and the request on its way.
    return requestSubmitOrder_ != nullptr || (passwordPrompt && passwordPrompt->isShown());
}

void TLYuShouTianXieDingDanVC::submitOrderBtnClick(UIControl& sender)
{
    sender.setHighlighted(false);
    // Editing ends before the checks run, because they read strPhoneNumber_ and not the field
    // itself.
    if (textfPhoneNumber_)
        textfPhoneNumber_->resignFirstResponder();
    pressSubmit(*this, mdicTianXieDingDan_, &TLYuShouTianXieDingDanVC::passesSubmitChecks);
}

// Stops at the first failure, so one tap gives one message. The pay password is not asked about
// here; checkZhiFuMiMa deals with it.
bool TLYuShouTianXieDingDanVC::passesSubmitChecks()
{
    const auto& detail = mdicTianXieDingDan_;
    // An absent address becomes a null Json, which goes through the same completeness test as a
    // partly filled one.
    if (!isConsigneeComplete(detail.value("address", Json()))) {
        showAlertWithTitle("提示", "请填写收货人信息");
        return false;
    }
    if (JsonField::plainDescription(detail, "paymentMethodDesc").empty()) {
        showAlertWithTitle("提示", "请选择支付方式");
        return false;
    }
    // The contains test must come first: operator[] on a const Json requires the key to exist. An
    // order without the entry skips the invoice check.
    if (detail.contains("invoiceUnionInfo") && !presaleIsInvoiceComplete(detail["invoiceUnionInfo"])) {
        showAlertWithTitle("提示", "请填写发票信息");
        return false;
    }
    if (strPhoneNumber_.empty()) {
        showToastWithView(view(), std::string("请输入手机号"));
        return false;
    }
    // Both tests must pass: exactly 11 UTF-16 units, then the mobile-number rule. A 10-digit entry
    // fails on length, and the rule is not consulted.
    if (Text::utf16Length(strPhoneNumber_) != 11 || !TLBCheckRule::tlCheckMobileNumber(strPhoneNumber_)) {
        showToastWithView(view(), std::string("请输入正确的手机号"));
        return false;
    }
    return true;
}

// Chooses how the submission gets its pay password. With no account status in the reply the prompt
// comes up at once; otherwise the status decides, and a status not listed below does nothing.
void TLYuShouTianXieDingDanVC::checkZhiFuMiMa()
{
    const auto& detail = mdicTianXieDingDan_;
    auto status = JsonField::plainDescription(detail, "virtualAccountStatus");
    if (status.empty()) {
        showBalanceAlertView();
        return;
    }
    switch (accountStatus(detail)) {
    case 0:
    case -2:
        pushScreen(setPayPasswordScreen(detail));
        break;
    case 1:
        // Once the server has taken a password with an order, later submissions reuse strPassword_
        // without asking. A refusal with E001 clears the flag, and the prompt comes back.
        if (isSeverSavePassWordSuccesed_)
            submitOrderWithPassword(true);
        else
            showBalanceAlertView();
        break;
    case -1:
        showAlertWithTitle("提示", JsonField::plainDescription(detail, "virtualAccountStatusDesc"));
        break;
    default:
        break;
    }
}

void TLYuShouTianXieDingDanVC::showBalanceAlertView()
{
    // The prompt is kept in the same member that isSubmitting reads, so an open prompt counts as a
    // submission under way.
    promptForPayPassword(*this, passwordPrompt, &TLYuShouTianXieDingDanVC::strPassword_);
}

void TLYuShouTianXieDingDanVC::submitOrderWithPassword(bool withPassword)
{
    // A second call while a submission is on its way is dropped, so it cannot place a second
    // order.
    if (requestSubmitOrder_)
        return;
    Json params { { "allowGiftOutOfStock", strAllowGiftOutOfStock_ } };
    if (withPassword) {
        // Without an encrypted password nothing is sent: the buyer is told to enter one and the
        // balance switch goes off. The return comes before _isSubmittingWithPassword is written,
        // so that flag still describes the last request sent.
        auto encrypted = encryptedPayPassword(strPassword_);
        if (!encrypted) {
            showAlertWithTitle("提示", "请输入支付密码");
            putBalanceSwitch(false, false);
            return;
        }
        params["payPassword"] = *encrypted;
    }
    params["extendParams"] = extendParams();
    params["mobileNum"] = strPhoneNumber_;

    // Recorded before sending, because both reply handlers use it to decide whether the answer
    // says anything about the password.
    _isSubmittingWithPassword = withPassword;
    auto request = std::make_shared<TLYSTXDD_SubmitOrderRequest>();
    auto current = keepAsLatestRequest(
        self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::requestSubmitOrder_, request);
    // The pay password and the mobile number go only over verified HTTPS.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, PresaleRequests::submitOrderURL(), true,
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->handleSubmitSuccess(request->idHandleredResult);
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->handleSubmitFailure(request->idHandleredResult);
        });
}

Json TLYuShouTianXieDingDanVC::cashierTracking() const
{
    // The text is an empty first part, then goods, count and amount, parted by semicolons: goods
    // "1001", count 2 and amount 50.00 give ";1001;2;50.00". The goods id comes from the entry
    // data, the other two from the last order reply.
    return Json { { "products",
        ";" + JsonField::plainDescription(dictYuShouData, "skuID") + ";"
            + JsonField::plainDescription(mdicTianXieDingDan_, "orderProdCount") + ";"
            + JsonField::plainDescription(mdicTianXieDingDan_, "payAmount") } };
}

void TLYuShouTianXieDingDanVC::handleSubmitSuccess(const Json& reply)
{
    // Cleared first, so that if the reply turns out to hold no order, handleSubmitFailure notes
    // the failure afresh.
    lostSubmit.clear();
    // Only a password the server took with an order is remembered.
    if (ReplyId::idOf(reply, "orderId") && _isSubmittingWithPassword)
        isSeverSavePassWordSuccesed_ = true;
    // A success without an order cannot be paid: it is a failed submission.
    if (!handOffToCashier(*this, reply, pageName, [this] { return cashierTracking(); }, RefereeMemory::Keep)) {
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        handleSubmitFailure(reply);
    }
}

void TLYuShouTianXieDingDanVC::handleSubmitFailure(const Json& reply)
{
    // Noted before any return below, so replies that are not objects are recorded too.
    lostSubmit.noteFailure(reply, mdicTianXieDingDan_);
    if (!reply.is_object())
        return;
    auto weakScreen = weakSelf<TLYuShouTianXieDingDanVC>();
    // A refusal handled here ends the method before the password flag is touched, so what is
    // remembered about the password stays as it was.
    if (showOrdinaryGoodsRefusal(reply, weakScreen))
        return;
    // Only a password the server took is remembered: a refusal of a submission that carried none says nothing of
    // a password, and remembering one then would submit an empty password on every later tap.
    if (_isSubmittingWithPassword)
        isSeverSavePassWordSuccesed_ = JsonField::plainDescription(reply, "failCode") != "E001";
    // The request's toast gave the server's words for what changed; the fill order then shows the new figures.
    if (JsonField::plainDescription(reply, "failCode") == figuresChangedCode) {
        // The gift question is skipped here, since it would concern an order whose figures have
        // just changed.
        req_TianXieDingDan();
        return;
    }
    showGiftOutOfStockQuestion(reply, weakScreen);
}

void TLYuShouTianXieDingDanVC::askForLostOrder()
{
    FillOrderSubmission::askForLostOrder(*this, &TLYuShouTianXieDingDanVC::reqLostOrder, &TLYuShouTianXieDingDanVC::lostSubmit, &TLYuShouTianXieDingDanVC::handleSubmitSuccess,
        &TLYuShouTianXieDingDanVC::req_TianXieDingDan);
}

void TLYuShouTianXieDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    // Holds the screen for the whole handler, so it cannot be destroyed while its own method is
    // still running.
    auto protectedSelf = self<TLYuShouTianXieDingDanVC>();
    if (alert.tag == outOfShippingTag && buttonIndex == 1) {
        req_AddressList();
        return;
    }
    if (alert.tag != giftOutOfStockTag || buttonIndex != 1)
        return;
    // Consent is stored before the retry because submitOrderWithPassword reads it into the
    // parameters. The retry goes through the button's own method, so all checks run again; the
    // throwaway button merely supplies the sender, which is used for its highlight alone.
    strAllowGiftOutOfStock_ = "Y";
    submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
}

void TLYuShouTianXieDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLYuShouTianXieDingDanVC>();
    if (alert.tag != balancePasswordTag && alert.tag != couponPasswordTag)
        return;
    if (buttonIndex == 1) {
        // Either prompt leads to the same password screen on button 1, and the balance switch is
        // left as it stands.
        pushScreen(setPayPasswordScreen(mdicTianXieDingDan_));
        return;
    }
    // Declining puts the switch off, since useBalanceClick had already recorded it as on. The
    // coupon prompt changed nothing, so it has nothing to undo.
    if (alert.tag == balancePasswordTag)
        putBalanceSwitch(false, false);
}
