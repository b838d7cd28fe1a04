/*
 * Builds the parameters that ask for a new card's first code and turns the outcome into
 * modelFSendCode. Both result handlers run the base class's handling first and then store a fresh
 * model, filled from the checked fields on success and holding only resDesc on failure. A model
 * being present therefore does not mean a code was sent.
 */
#include "src/finance/cashier/TLRYBPFSendCodeRequest.h"

#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/FinanceSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMYBPFSendCodeModel, TULO_PROPERTY(resDesc), TULO_PROPERTY(transNo), TULO_PROPERTY(cardSerial),
    TULO_PROPERTY(payMoney), TULO_PROPERTY(moneyUnit), TULO_PROPERTY(countDown), TULO_PROPERTY(rtnTime))
// The holder's numbers and name stay out of the property list, so no description or key path shows them.
TULO_REGISTER_CLASS(TLRYBPFSendCodeRequest, TULO_PROPERTY(strCardType), TULO_PROPERTY(modelFSendCode))

std::string TLRYBPFSendCodeRequest::path() const { return "/sendvalidatecode/firstsend.dhtml"; }

std::vector<std::string> TLRYBPFSendCodeRequest::pairs() const
{
    // The site account, cashier number and bank code come from inherited fields; the rest are this
    // class's own and must be set before the send, userNo included, which is not read from the
    // logged-in user here.
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    TLFYBPPublicUnit::maryAddObject(list, "userNo", strUserNo);
    TLFYBPPublicUnit::maryAddObject(list, "cardNo", strCardNo);
    TLFYBPPublicUnit::maryAddObject(list, "cardType", strCardType);
    TLFYBPPublicUnit::maryAddObject(list, "idCard", strIdCard);
    TLFYBPPublicUnit::maryAddObject(list, "phone", strPhone);
    TLFYBPPublicUnit::maryAddObject(list, "owner", strOwner);
    TLFYBPPublicUnit::maryAddObject(list, "supplierNo", strSupplierNo);
    TLFYBPPublicUnit::maryAddObject(list, "bankCode", strBankCode);
    return list;
}

void TLRYBPFSendCodeRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    auto fields
        = checkedReply({ "transNo", "cardSerial", "payMoney", "moneyUnit", "countDown", "rtnTime" }, { "transNo" });
    // Without checked fields modelFSendCode keeps whatever it held before this reply.
    if (!fields)
        return;
    auto model = std::make_shared<TLMYBPFSendCodeModel>();
    model->toSelf(*fields);
    modelFSendCode = model;
}

void TLRYBPFSendCodeRequest::handleReqFailResult()
{
    TLFWQDPayBaseReq::handleReqFailResult();
    // A new model, rather than an edit of the old one, keeps a transNo from an earlier success
    // from outliving a refusal.
    auto model = std::make_shared<TLMYBPFSendCodeModel>();
    model->resDesc = financeResDesc(idHandleredResult).value_or("");
    modelFSendCode = model;
}
