/*
 * Carries a bound card's payment from the code request to the final answer.
 * TLFSecondSendCodeRequest obtains the transNo that TLRYBPPayRequest sends back with the typed
 * code, and cashierReadOrderPaid asks for the order's state when a payment's answer was lost. The
 * requests let the base class handle a result before they read their own part of it.
 */
#include "src/finance/cashier/TLRYBPPayRequest.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderCheckRequest.h"
#include "src/finance/centre/TLMJROrderCheckModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMYBPSecondSendModel, TULO_PROPERTY(transNo), TULO_PROPERTY(countDown), TULO_PROPERTY(rtnTime))
TULO_REGISTER_CLASS(TLFSecondSendCodeRequest, TULO_PROPERTY(modelSecondSend))
// The typed code and the card's serial stay out of the property list, so no description or key path shows them.
TULO_REGISTER_CLASS(TLRYBPPayRequest, TULO_PROPERTY(strTransNo), TULO_PROPERTY(strPayModel), TULO_PROPERTY(strResDesc))

std::string cashierCardText(const std::string& bankName, const std::string& cardType)
{
    // Bank name "X" with type "010" gives "X储蓄卡".
    if (cardType == "010")
        return bankName + "储蓄卡";
    if (cardType == "020")
        return bankName + "信用卡";
    // An unknown type drops the bank name too, so callers get an empty text and not a bare name.
    return {};
}

std::string TLFSecondSendCodeRequest::path() const { return "/sendvalidatecode/secondsend.dhtml"; }

std::vector<std::string> TLFSecondSendCodeRequest::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    // The user number is read when the parameters are built, unlike the payment's, which
    // prepareForScreen copies beforehand.
    TLFYBPPublicUnit::maryAddObject(list, "userNo", TLFUserInfo::shared()->profileID);
    TLFYBPPublicUnit::maryAddObject(list, "cardSerial", strCardSerial);
    return list;
}

void TLFSecondSendCodeRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    auto fields = checkedReply({ "transNo", "countDown", "rtnTime" }, { "transNo" });
    // modelSecondSend is left untouched when the check yields no fields.
    if (!fields)
        return;
    auto model = std::make_shared<TLMYBPSecondSendModel>();
    model->toSelf(*fields);
    modelSecondSend = model;
}

std::string TLRYBPPayRequest::path() const { return "/secondpayapi/secondpay.dhtml"; }

std::vector<std::string> TLRYBPPayRequest::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    TLFYBPPublicUnit::maryAddObject(list, "userNo", strUserNo);
    TLFYBPPublicUnit::maryAddObject(list, "validateCode", strValidateCode);
    TLFYBPPublicUnit::maryAddObject(list, "cardSerial", strCardSerial);
    TLFYBPPublicUnit::maryAddObject(list, "transNo", strTransNo);
    TLFYBPPublicUnit::maryAddObject(list, "payMode", strPayModel);
    return list;
}

void TLRYBPPayRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    // The returned fields are not needed, as a payment fills no model. cashierSendPay decides
    // between a clean reply and a refused one by strFailReason, not by this value.
    checkedReply({ "rtnTime" });
}

void TLRYBPPayRequest::handleReqFailResult()
{
    TLFWQDPayBaseReq::handleReqFailResult();
    // Empty when the reply brought no words, which sends failureText to its fallback.
    strResDesc = financeResDesc(idHandleredResult).value_or("");
}

void TLRYBPPayRequest::prepareForScreen(const Ref<UIView>& indicatorView)
{
    setHttpReqType(1);
    setTimeOut(30);
    setNetHUDShowView(indicatorView);
    setIsNotShowToastView(true);
    // While nobody is logged in, strUserNo keeps the value the caller gave it.
    if (TLFBaseUserInfo::shared()->isLogined)
        strUserNo = TLFUserInfo::shared()->profileID;
}

// The service's own words win; strFailReason is used only when there are none.
std::string TLRYBPPayRequest::failureText() const { return strResDesc.empty() ? strFailReason : strResDesc; }

void cashierReadOrderPaid(const std::string& orderNo, const std::string& orderType, const Ref<UIView>& indicator,
    std::function<void(bool isPaid)> then)
{
    auto request = std::make_shared<TLFJROrderCheckRequest>();
    request->strOrderNo = orderNo;
    request->strOrderType = orderType;
    // Kept by its own blocks until it ends, whatever the end: a transfer in flight does not keep its request.
    auto keep = std::make_shared<Ref<TLFJROrderCheckRequest>>(request);
    // The request holds this block, the block holds keep, and keep holds the request. Emptying
    // keep breaks that circle; otherwise the request would never be freed.
    request->addBlockRequestEnded([keep] { keep->reset(); });
    request->reqVirtualWithView(
        indicator, 0,
        [then, keep](TLBaseDataRequest&) {
            // A keep already emptied, or a reply without a model, counts as not paid. With a
            // model, failType "3" gives true and any other text gives false.
            auto check = *keep ? (*keep)->modelOrderCheck : nullptr;
            if (then)
                then(check && check->failType == "3");
        },
        [then](TLBaseDataRequest&) {
            // A failed check still answers, so a caller waiting for the outcome is not left
            // without one.
            if (then)
                then(false);
        });
}
