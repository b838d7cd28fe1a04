/*
 * Builds the parameters of the wallet's bank list, bank detail, code and binding requests and of
 * the cashier's card lookup, and turns replies into models or plain fields. Callers set the
 * request's fields first; ownParameters, or pairs for the lookup, reads them when the parameters
 * are built. Each handleReqSuccResult here runs the base handling before it reads the result. The
 * binding sends the application number and product codes for which the code and bank detail
 * requests have reply fields.
 */
#include "src/finance/wallet/TLFWQDBindCardReq.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMBankInfComMod.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMWQDCheckCode, TULO_PROPERTY(leftSec), TULO_PROPERTY(applicationNo))
TULO_REGISTER_CLASS(
    TLFWQDBankAbleReq, TULO_PROPERTY(enumWQDReqType), TULO_PROPERTY(intCurrentPage), TULO_PROPERTY(modWQDBank))
TULO_REGISTER_CLASS(
    TLFWQDBankInfReq, TULO_PROPERTY(strBankId), TULO_PROPERTY(strPlatformCode), TULO_PROPERTY(strFundCode))
// The card, identity and phone numbers, names and codes stay out of the property lists, so no description shows
// them.
TULO_REGISTER_CLASS(TLFWQDKHCheckCodeReq, TULO_PROPERTY(enumCodeType), TULO_PROPERTY(modCheckCode))
TULO_REGISTER_CLASS(TLFWQDBindCardReq, TULO_PROPERTY(modBank))
TULO_REGISTER_CLASS(TLFCheckCardRequest, TULO_PROPERTY(modelCardInf))

namespace {

// The code and binding requests both encrypt through here, so the same number is treated alike in
// each.
std::string sealed(const std::string& value)
{
    return TLFWQDPublicUnit::encryptField(value, TLFWQDPublicUnit::fieldKey());
}

}

Json TLFWQDBankAbleReq::ownParameters() const
{
    // Numbers travel as text, so type 2 is sent as "2". With 20 entries to a page, page 3 covers
    // entries 41 to 60.
    return { { "type", std::to_string(enumWQDReqType) }, { "platformCode", strPlatformCode },
        { "fundCode", strFundCode }, { "currentPage", std::to_string(intCurrentPage) }, { "pageSize", "20" } };
}

void TLFWQDBankAbleReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    // A result that is not an object leaves modWQDBank as it was.
    if (!idHandleredResult.is_object())
        return;
    auto banks = std::make_shared<TLMBankInfComMod>();
    banks->toSelf(idHandleredResult);
    modWQDBank = banks;
}

Json TLFWQDBankInfReq::ownParameters() const { return { { "bankId", strBankId } }; }

void TLFWQDBankInfReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    // A missing key or a value that is not a string, such as the number 7, becomes an empty string
    // instead of raising a type error.
    auto text = [this](const char* key) {
        auto value = idHandleredResult.is_object() ? idHandleredResult.value(key, Json()) : Json();
        return value.is_string() ? value.get<std::string>() : std::string();
    };
    // Both codes are overwritten on each handled reply, so one without them clears the earlier
    // values.
    strPlatformCode = text("platformCode");
    strFundCode = text("fundCode");
}

std::string TLFWQDKHCheckCodeReq::codeType(long long type)
{
    // The codes do not rise with the type (0 gives "011", 1 gives "009"), so they have to be
    // listed, not computed.
    switch (type) {
    case 0:
        return "011";
    case 1:
        return "009";
    case 2:
        return "010";
    case 3:
        return "012";
    default:
        return {};
    }
}

Json TLFWQDKHCheckCodeReq::ownParameters() const
{
    // The identity number is held in strCerificateNo here and in strCertificateNo in the binding
    // request; both send it as certificateNo.
    return { { "type", codeType(enumCodeType) }, { "bankId", strBankID }, { "bankCode", strBankCode },
        { "bankType", strBankType }, { "bankCardNo", sealed(strBankCardNo) }, { "userName", strUserName },
        { "certificateNo", sealed(strCerificateNo) }, { "mobileNumber", sealed(strMobileNumber) } };
}

void TLFWQDKHCheckCodeReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    if (!idHandleredResult.is_object())
        return;
    // A fresh model replaces the old one, so whoever still holds the earlier reply sees it
    // unchanged.
    auto code = std::make_shared<TLMWQDCheckCode>();
    code->toSelf(idHandleredResult);
    modCheckCode = code;
}

Json TLFWQDBindCardReq::ownParameters() const
{
    // Without a chosen bank its three fields are sent as empty strings, so the keys are present
    // either way.
    return { { "bankId", modBank ? modBank->bankId : "" }, { "bankCode", modBank ? modBank->bankCode : "" },
        { "bankType", modBank ? modBank->bankType : "" }, { "bankCardNo", sealed(strBankCardNo) },
        { "userName", strUserName }, { "certificateNo", sealed(strCertificateNo) },
        { "mobileNumber", sealed(strMobileNumber) }, { "verifyCode", strVerifyCode },
        { "platformCode", strPlatformCode }, { "fundCode", strFundCode }, { "applicationNo", strApplicationNo } };
}

std::vector<std::string> TLFCheckCardRequest::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cardNo", strCardNo);
    TLFYBPPublicUnit::maryAddObject(list, "cashierCode", strCashierCode);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    TLFYBPPublicUnit::maryAddObject(list, "payMode", strPayModel);
    // The user number is read from the shared user info when the list is built, not when the
    // request is created.
    TLFYBPPublicUnit::maryAddObject(list, "userNo", TLFUserInfo::shared()->profileID);
    return list;
}

void TLFCheckCardRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    auto fields = checkedReply(
        { "owner", "idCard", "bankCode", "bankName", "cardNoShort", "cardType", "supplierNo", "rtnTime" });
    // When the checked reply yields no fields, modelCardInf is left alone.
    if (!fields)
        return;
    auto card = std::make_shared<TLMCheckCardModel>();
    card->toSelf(*fields);
    modelCardInf = card;
}
