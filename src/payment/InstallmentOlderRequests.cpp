/*
 * Registers the instalment models and requests by name and gives each request its address. The six
 * requests share three paths, two classes to a path, so both classes of a pair ask the same page
 * and a changed path constant moves both. Only TLSYTQueRenOrGengGaiRequest adds handling of the
 * reply, which it maps into a TLSYTFenQiPayModel.
 */
#include "src/payment/InstallmentOlderRequests.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// These lists repeat the fields declared in the header; a field added, renamed or removed there
// has to be changed here too.
TULO_REGISTER_CLASS(TLSYTRateInfosModel, TULO_PROPERTY(available), TULO_PROPERTY(periods), TULO_PROPERTY(label),
    TULO_PROPERTY(selected), TULO_PROPERTY(firstPortion), TULO_PROPERTY(eachPortion), TULO_PROPERTY(totalFee),
    TULO_PROPERTY(totalAmount))
TULO_REGISTER_CLASS(TLSYTUserBankInfosModel, TULO_PROPERTY(bankId), TULO_PROPERTY(label), TULO_PROPERTY(cardNo),
    TULO_PROPERTY(selected), TULO_PROPERTY(available), TULO_PROPERTY(rateInfos))
TULO_REGISTER_CLASS(TLSYTFenQiPayModel, TULO_PROPERTY(userBankInfos), TULO_PROPERTY(bankInfos),
    TULO_PROPERTY(installmentSummary), TULO_PROPERTY(bankId), TULO_PROPERTY(label), TULO_PROPERTY(cardNoLabel),
    TULO_PROPERTY(cardNo))
TULO_REGISTER_CLASS(TLFGetInstallmentPaymentVerifyCode)
TULO_REGISTER_CLASS(TLSYTHuoQuYanZhengMaRequest)
TULO_REGISTER_CLASS(TLFDoInstallmentPay)
TULO_REGISTER_CLASS(TLSYQueRenFuKuanRequest)
TULO_REGISTER_CLASS(TLFUpdateInstallmentPayment)
TULO_REGISTER_CLASS(TLSYTQueRenOrGengGaiRequest)

namespace {

// Nothing is put between the parts, so a path must begin with its own slash. The base address is
// asked for at each call, not kept.
std::string olderInstallmentURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

constexpr const char* verifyCodePath = "/order/checkout/submitorder/getInstallmentPaymentVerifyCode.jsp";
constexpr const char* doPayPath = "/order/checkout/submitorder/doInstallmentPay.jsp";
constexpr const char* updatePath = "/order/checkout/submitorder/updateInstallmentPayment.jsp";

}

std::string TLFGetInstallmentPaymentVerifyCode::getStrRequestURL() { return olderInstallmentURL(verifyCodePath); }
std::string TLSYTHuoQuYanZhengMaRequest::getStrRequestURL() { return olderInstallmentURL(verifyCodePath); }
std::string TLFDoInstallmentPay::getStrRequestURL() { return olderInstallmentURL(doPayPath); }
std::string TLSYQueRenFuKuanRequest::getStrRequestURL() { return olderInstallmentURL(doPayPath); }
std::string TLFUpdateInstallmentPayment::getStrRequestURL() { return olderInstallmentURL(updatePath); }
std::string TLSYTQueRenOrGengGaiRequest::getStrRequestURL() { return olderInstallmentURL(updatePath); }

void TLSYTQueRenOrGengGaiRequest::handleReqSuccResult()
{
    // The base handling comes first, and idHandleredResult is read only after it.
    SBRequest::handleReqSuccResult();
    // A null result leaves installmentInfo as it was, which may be the model of an earlier reply.
    if (idHandleredResult.is_null())
        return;
    // A new model for each reply: whoever still holds the previous one sees no change in it.
    installmentInfo = std::make_shared<TLSYTFenQiPayModel>();
    installmentInfo->toSelf(idHandleredResult);
}
