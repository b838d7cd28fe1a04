// Submitting the ordinary order: the checks of the submit button, the contract phone's owner identification, the
// pay-password gate, the refusals the server can give and the hand-off to the cashier.

#include "src/checkout/fillorder/TLFPTTianXieDingDanVC.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXinXiCell.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBTool.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace FillOrderSubmission;

// A shown pay-password dialogue counts: a second tap would open another over it.
bool TLFPTTianXieDingDanVC::isSubmitting() const
{
    // Covers the stages during which an order is on its way: the order request, the contract
    // owner's identification before it, and the password dialogue between. The prompt is tested
    // with isShown because a non-null pointer alone does not mean the dialogue is still up.
    return reqSubmit || reqIdentification || (passwordPrompt && passwordPrompt->isShown());
}

void TLFPTTianXieDingDanVC::submitOrderBtnClick(UIControl&)
{
    // A second tap must not replace a submission the server may already have taken.
    if (isSubmitting())
        return;
    // The checks come before anything is sent. A contract phone then takes a detour: saveInfoDXHYJ
    // sends the owner's details, and only a positive answer leads on to checkZhiFuMiMa, where the
    // other types go directly.
    if (!passesSubmitChecks())
        return;
    if (currentBusinessType() == TLFillOrderBusinessTypeContractPhone)
        saveInfoDXHYJ();
    else
        checkZhiFuMiMa();
}

// Stops at the first failed check, so the buyer sees one message at a time. It reads the form and
// changes nothing, which lets the button path run it again after a gift consent.
bool TLFPTTianXieDingDanVC::passesSubmitChecks()
{
    auto type = currentBusinessType();
    // An electronic card is bound to a phone number, so it needs no consignee; every other type
    // must have a complete address.
    if (type == TLFillOrderBusinessTypeElectronicCard) {
        auto number = cellDianZiKa ? cellDianZiKa->getMobileNumber() : std::string();
        if (number.empty()) {
            showAlertWithTitle("", "请填写电话号码");
            return false;
        }
        // Length is counted in UTF-16 units, not bytes: eleven full-width digits are 33 bytes in
        // UTF-8 but still count as 11. Only the length is tested here, not whether the characters
        // are digits.
        if (Text::utf16Length(number) != 11) {
            showAlertWithTitle("", "请输入正确的手机号");
            return false;
        }
    } else {
        if (!isConsigneeComplete(_address)) {
            showAlertWithTitle("", "请填写收货人信息");
            return false;
        }
    }
    if (type == TLFillOrderBusinessTypeContractPhone) {
        // The first gap wins, in the order name, identity number, first-month charge, agreement. A
        // missing cell is treated like an empty name, so the later branches can use the cell
        // without testing it again.
        const char* refusal = nullptr;
        if (!cellRuWangXinXi || cellRuWangXinXi->getCardName().empty())
            refusal = "请填写机主姓名";
        else if (cellRuWangXinXi->getCardNo().empty())
            refusal = "请填写机主身份证号";
        else if (strDangYueZiFei.empty())
            refusal = "请选择入网当月资费";
        else if (isNotAcceptAgreement)
            refusal = "请阅读并同意入网协议";
        if (refusal) {
            showToastWithMessage(std::string(refusal));
            return false;
        }
    }
    // Testing contains first matters: operator[] on a non-const JSON object would insert a null
    // entry for a missing key and so alter the checkout record.
    if (!_detail.contains("paymentMethodDesc") || _detail["paymentMethodDesc"].is_null()) {
        showAlertWithTitle("", "请选择支付方式");
        return false;
    }
    // Only presence is checked here. Whether the number matches the stored referee is decided in
    // submitOrderWithPassword.
    if (isUseTuiJian && (!tfTuiJian || tfTuiJian->text().empty())) {
        showAlertWithTitle("", "请输入门店营业员编号");
        return false;
    }
    return true;
}

void TLFPTTianXieDingDanVC::saveInfoDXHYJ()
{
    std::string wayCode;
    // The list lives in the contract record held here, not in a copy gone by the next line.
    const auto bean = _detail.value("identificationBean", Json());
    // Turns the charge name the buyer picked back into its code. The first entry with that name
    // wins, and without a match wayCode stays empty.
    if (const auto* ways = list(bean, "chargesWays")) {
        for (auto& way : *ways) {
            if (JsonField::plainDescription(way, "wayName") == strDangYueZiFei) {
                wayCode = JsonField::plainDescription(way, "wayCode");
                break;
            }
        }
    }
    // Never logged: the owner's name and identity-card number.
    Json params { { "idCardRealName", cellRuWangXinXi ? cellRuWangXinXi->getCardName() : std::string() },
        { "idCardNumber", cellRuWangXinXi ? cellRuWangXinXi->getCardNo() : std::string() },
        { "selectChargesWay", wayCode }, { "businessType", currentBusinessType() } };
    auto request = std::make_shared<SBRequest>();
    auto current
        = keepAsLatestRequest(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::reqIdentification, request);
    // The callback takes the request weakly, because a request that stores a callback owning it
    // would keep itself alive. The result is read from the locked request.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, CheckoutRequests::mobileURL("/order/checkout/saveOperatorIdenInfo.jsp"), true,
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto screen = current();
            // Only "Y" lets the order go on to the password gate; with any other answer the flow
            // ends here and no order is sent.
            if (screen && JsonField::plainDescription(request->idHandleredResult, "isSuccess") == "Y")
                screen->submitOrderDXHYJ();
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFPTTianXieDingDanVC::submitOrderDXHYJ() { checkZhiFuMiMa(); }

void TLFPTTianXieDingDanVC::checkZhiFuMiMa()
{
    // Anything but "Y", a missing field included, submits at once without a password.
    if (JsonField::plainDescription(_detail, "isNeedPayPassword") != "Y") {
        submitOrderWithPassword(false);
        return;
    }
    askScreenForPayPassword(*this, _detail, setPayPasswordTag);
}

void TLFPTTianXieDingDanVC::showSetPayPasswordAlert()
{
    FillOrderSubmission::showSetPayPasswordAlert(self<TLFPTTianXieDingDanVC>(), setPayPasswordTag);
}

// The shared dialogue in the ordinary order's own plain layout; the password is kept for a later submission and never
// logged.
void TLFPTTianXieDingDanVC::showBalanceAlertView()
{
    // The screen owns the prompt and the prompt's callback refers to the screen, so the capture is
    // weak to avoid a cycle. The typed password is stored before submitting because
    // submitOrderWithPassword reads it from strPayPassword.
    passwordPrompt = PayPasswordPrompt::make(
        *this,
        [weakScreen = weakSelf<TLFPTTianXieDingDanVC>()](const std::string& typed) {
            auto screen = weakScreen.lock();
            if (!screen)
                return;
            screen->strPayPassword = typed;
            screen->hasPayPassword = true;
            screen->submitOrderWithPassword(true);
        },
        PayPasswordPrompt::Layout::Plain);
    passwordPrompt->show();
}

void TLFPTTianXieDingDanVC::submitOrderWithPassword(bool withPassword)
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo");
    if (isUseTuiJian) {
        // The typed text may match either the stored refereeInfo or the stored refereeNo. With
        // refereeNo "1024", typing "1024" passes; with nothing stored under refereeInfo, no input
        // does.
        bool hasInfo = stored.is_object() && stored.contains("refereeInfo") && !stored["refereeInfo"].is_null();
        auto typed = tfTuiJian ? tfTuiJian->text() : std::string();
        if (!hasInfo
            || (typed != JsonField::plainDescription(stored, "refereeInfo")
                && typed != JsonField::plainDescription(stored, "refereeNo"))) {
            showAlertWithTitle("", "请输入正确门店营业员编号");
            return;
        }
    }
    Json params { { "orderRemark", "" }, { "allowGiftOutOfStock", allowGiftOutOfStock } };
    // The helper runs only when a password is wanted, and if it returns false nothing is sent.
    if (withPassword && !addPayPassword(params, strPayPassword, *this, ""))
        return;
    // The stored number is sent, not the typed text, so an entry that matched refereeInfo still
    // reaches the server as refereeNo.
    if (isUseTuiJian && !JsonField::plainDescription(stored, "refereeNo").empty())
        params["refereeNo"] = JsonField::plainDescription(stored, "refereeNo");
    params["businessType"] = paramsBusinessType()["businessType"];
    params["extendParams"] = extendParams();
    if (currentBusinessType() == TLFillOrderBusinessTypeElectronicCard)
        params["mobileNum"] = consigneeEncryptedMobile(cellDianZiKa ? cellDianZiKa->getMobileNumber() : std::string());

    auto request = std::make_shared<TLFPuTongSubmitOrder>();
    // handleSubmitFailure picks the alert or toast for each refusal itself.
    request->setIsNotShowToastView(true);
    // The card's mobile number goes only over verified HTTPS as well.
    sendSubmission(*this, &TLFPTTianXieDingDanVC::reqSubmit, request, params, std::string(),
        &TLFPTTianXieDingDanVC::handleSubmitSuccess, &TLFPTTianXieDingDanVC::handleSubmitFailure);
}

Json TLFPTTianXieDingDanVC::zuHeShouYinTaiMaiMa()
{
    // Products already built are preferred; otherwise they are parsed from the shop goods.
    if (maryTXDDProducts.is_array() && !maryTXDDProducts.empty())
        return Json { { "products", joined(maryTXDDProducts) } };
    auto goods = _detail.value("shopGoodsList", Json::array());
    // value() falls back only when the key is missing. A key present with null comes back as null,
    // so the array test is still needed before parsing.
    return Json { { "products", joined(maiMa()->parserMaiMaDataTXDD(goods.is_array() ? goods : Json::array())) } };
}

void TLFPTTianXieDingDanVC::askForLostOrder()
{
    FillOrderSubmission::askForLostOrder(*this, &TLFPTTianXieDingDanVC::reqLostOrder,
        &TLFPTTianXieDingDanVC::lostSubmit, &TLFPTTianXieDingDanVC::handleSubmitSuccess,
        &TLFPTTianXieDingDanVC::req_mobileCheckoutDetailV2_URL);
}

void TLFPTTianXieDingDanVC::handleSubmitSuccess(const Json& reply)
{
    // Must come before the hand-off: if that fails, handleSubmitFailure notes the failure in
    // lostSubmit, and clearing afterwards would wipe the note.
    lostSubmit.clear();
    // A success without an order cannot be paid: it is a failure.
    if (!handOffToCashier(
            *this, reply, "购物流程:普通:填写订单", [this] { return zuHeShouYinTaiMaiMa(); },
            RefereeMemory::ForgetNumber))
        handleSubmitFailure(reply);
}

void TLFPTTianXieDingDanVC::handleSubmitFailure(const Json& reply)
{
    // Noted first, since the branches below return early. They go from the specific refusals to a
    // plain toast, and the first that applies ends the handling.
    lostSubmit.noteFailure(reply, _detail);
    if (showStoreGoodsRefusal(*this, reply, weakSelf<TLFPTTianXieDingDanVC>(), true))
        return;
    if (showFiguresChanged(*this, reply, [weakScreen = weakSelf<TLFPTTianXieDingDanVC>()] {
            if (auto screen = weakScreen.lock())
                screen->req_mobileCheckoutDetailV2_URL();
        }))
        return;
    auto code = JsonField::plainDescription(reply, "failCode");
    auto reason = JsonField::plainDescription(reply, "failReason");
    bool isCard = isCardOrder();
    // The server's failReason is always the message; callers vary the title, buttons and tag. In
    // customAlertViewClickedButtonAtIndex, index 0 is the first button and 1 the second.
    auto customAlert = [&](const std::optional<std::string>& title, const std::string& first, const std::string& second,
                           long tag) {
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, title, reason, false, self<TLFPTTianXieDingDanVC>(), first, { second });
        alert->tag = tag;
        alert->show();
    };
    if (isGoBackCode(code)) {
        // The code itself becomes the tag for non-card orders. std::stol drops leading zeros, so a
        // code such as "0042" would become tag 42, and the click handler puts "00" back in front
        // to recognise it.
        customAlert(std::nullopt, "取消", isCard ? "返回" : "返回购物车", isCard ? cardGoBackTag : std::stol(code));
        return;
    }
    if (code == giftRemovedCode) {
        customAlert("无货或下架赠品将被移除", isCard ? "返回" : "返回购物车", "继续提交",
            isCard ? cardGiftTag : giftRemovedTag);
        return;
    }
    showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLFPTTianXieDingDanVC::continueAfterGiftConsent()
{
    // Set before resubmitting because submitOrderWithPassword copies the flag into the parameters.
    allowGiftOutOfStock = "Y";
    // A password already typed is reused, which skips the button's checks and the dialogue.
    // Otherwise the whole button path runs again.
    if (hasPayPassword) {
        submitOrderWithPassword(true);
        return;
    }
    // The button exists only to fill the reference parameter, which submitOrderBtnClick ignores.
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFPTTianXieDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag)
        return;
    // Cancel leaves the screen; any other button counts as consent to go on without the gift. This
    // path always goes through the button, even when a password is stored.
    if (buttonIndex == alert.cancelButtonIndex) {
        goBack();
        return;
    }
    allowGiftOutOfStock = "Y";
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFPTTianXieDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Keeps the screen alive to the end of the handler, since leaving the screen or dropping an
    // alert could release its last other owner.
    auto protectedSelf = self<TLFPTTianXieDingDanVC>();
    // The SMS alert is recognised by identity, not by tag, and must be handled before the switch.
    if (alertSMS && &alert == alertSMS.get()) {
        if (buttonIndex == 0) {
            stopSmsCountdown();
            alertSMS->dismiss();
            // This may destroy the object that alert refers to, so alert must not be used after
            // this line.
            alertSMS = nullptr;
        } else {
            sendSmsCheck();
        }
        return;
    }
    switch (alert.tag) {
    case setPayPasswordTag:
        // Declining to set a password turns off paying with the balance; accepting opens the
        // setting screen if there is one for this order.
        if (buttonIndex == 0) {
            isUseBalance = false;
        } else if (auto screen = setPayPasswordScreen(_detail)) {
            pushScreen(screen);
        }
        break;
    case cardGoBackTag:
        if (buttonIndex == 1)
            goBack();
        break;
    case cardGiftTag:
    // Both gift alerts put going back first and continuing second, so card and ordinary orders
    // share this branch.
    case giftRemovedTag:
        if (buttonIndex == 0)
            goBack();
        else
            continueAfterGiftConsent();
        break;
    default:
        // Rebuilds the failure code from the tag, so 42 becomes "0042", and leaves only on the
        // second button; tags that do not form a go-back code are ignored.
        if (isGoBackCode("00" + std::to_string(alert.tag)) && buttonIndex == 1)
            goBack();
        break;
    }
}
