/*
 * Sends the wallet's code and payment requests as one sealed text in the URL and opens the signed
 * replies. A subclass supplies the path and the pairs; the base class seals them, builds the
 * address and, through checkedReply, gives the reply handlers the decrypted fields. A reply
 * refused there is reported in strFailReason rather than through a block, so callers have to read
 * that field as well as the result.
 */
#include "src/finance/wallet/TLFWQDPayReq.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/TLComJinRongURL.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/foundation/ReplyId.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWQDPayBaseReq, TULO_PROPERTY(strSiteAccount), TULO_PROPERTY(strCashierNo),
    TULO_PROPERTY(strBankCode), TULO_PROPERTY(strFailReason))
TULO_REGISTER_CLASS(TLFWQDPaySendCodeReq, TULO_PROPERTY(modWQDCheckCode))
// The typed code and the pay password stay out of the property list, so no description or key path shows them.
TULO_REGISTER_CLASS(TLFWQDPayReq, TULO_PROPERTY(strTransNo), TULO_PROPERTY(isSuccess))

namespace {

constexpr const char* failedText = "网络请求异常";

std::string httpsURL(std::string url)
{
    if (url.rfind("http://", 0) == 0)
        return "https://" + url.substr(7);
    return url;
}

}

TLFWQDPayBaseReq::TLFWQDPayBaseReq()
{
    setReqMode(1);
    setIsHttpsReq(TLFYBPPublicUnit::isHttps());
}

std::optional<std::string> TLFWQDPayBaseReq::reqInfo() const
{
    return TLFYBPPublicUnit::getYBPRequestEncryptAry(pairs());
}

// The service reads "reqInfo" from the query as it stands, so the sealed text goes out unescaped in the URL and
// there are no parameters for the pipeline to escape into it again.
std::string TLFWQDPayBaseReq::getStrRequestURL()
{
    // send has already tried reqInfo, but the envelope is made again here from the fields as they
    // stand when the URL is asked for.
    auto sealed = reqInfo();
    if (!sealed)
        return {};
    return httpsURL(TLComJinRongURL::getDefaultYBPUrl()) + path() + "?reqInfo=" + *sealed;
}

Json TLFWQDPayBaseReq::getDicParam() { return nullptr; }

void TLFWQDPayBaseReq::send(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel)
{
    // Tests for an envelope before anything goes out, since getStrRequestURL could otherwise only
    // return an empty address.
    if (reqInfo()) {
        reqSuccess(std::move(success), std::move(failed), std::move(cancel));
        return;
    }
    strFailReason = failedText;
    // The strong reference keeps the request alive until the queued block has run. The local name
    // hides the member function, which is why the call needs "this->".
    auto self = this->self<TLFWQDPayBaseReq>();
    onMainQueue([self, failed = std::move(failed)] {
        if (failed)
            failed(*self, self->intReqTag);
    });
}

std::optional<Json> TLFWQDPayBaseReq::checkedReply(
    const std::vector<std::string>& signedFields, std::initializer_list<const char*> namedIds)
{
    strFailReason.clear();
    // The signature is checked before rspInfo is decrypted, so no field of a reply that fails the
    // check is used. The object test comes first because value() below throws on other types.
    if (!idHandleredResult.is_object() || !TLFYBPPublicUnit::checkSignMd5DecryptDic(idHandleredResult, signedFields)) {
        strFailReason = failedText;
        return std::nullopt;
    }
    auto rspInfo = idHandleredResult.value("rspInfo", Json());
    auto fields = TLFYBPPublicUnit::getYBPResponseDecryptAES(rspInfo.is_string() ? rspInfo.get<std::string>() : "");
    // A signed reply can still lack an id that the next step needs. The confirmation passes no
    // ids, so this loop does nothing for it.
    for (auto key : namedIds) {
        if (!ReplyId::idOf(fields, key)) {
            strFailReason = failedText;
            return std::nullopt;
        }
    }
    return fields;
}

std::string TLFWQDPaySendCodeReq::path() const { return "/wqdsendvalidatecode/sendCode.dhtml"; }

std::vector<std::string> TLFWQDPaySendCodeReq::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    // Read from the shared user each time the pairs are built, not when the request is created.
    TLFYBPPublicUnit::maryAddObject(list, "userNo", TLFUserInfo::shared()->profileID);
    TLFYBPPublicUnit::maryAddObject(list, "bankCode", strBankCode);
    return list;
}

void TLFWQDPaySendCodeReq::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    // transNo is required because the confirmation sends it back in its own pairs. On failure the
    // earlier modWQDCheckCode stays.
    auto fields = checkedReply({ "transNo", "countDown", "rtnTime" }, { "transNo" });
    if (!fields)
        return;
    auto code = std::make_shared<TLMWQDCheckCodeMod>();
    code->toSelf(*fields);
    modWQDCheckCode = code;
}

std::string TLFWQDPayReq::path() const { return "/wqdConfirmPay/confirmPay.dhtml"; }

std::vector<std::string> TLFWQDPayReq::pairs() const
{
    std::vector<std::string> list;
    TLFYBPPublicUnit::maryAddObject(list, "version", "0.1");
    TLFYBPPublicUnit::maryAddObject(list, "siteAccount", strSiteAccount);
    TLFYBPPublicUnit::maryAddObject(list, "cashierNo", strCashierNo);
    TLFYBPPublicUnit::maryAddObject(list, "userNo", TLFUserInfo::shared()->profileID);
    TLFYBPPublicUnit::maryAddObject(list, "validateCode", strValidateCode);
    TLFYBPPublicUnit::maryAddObject(list, "bankCode", strBankCode);
    TLFYBPPublicUnit::maryAddObject(list, "transNo", strTransNo);
    TLFYBPPublicUnit::maryAddObject(list, "payPassword", strPayPassword);
    return list;
}

void TLFWQDPayReq::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    auto fields = checkedReply({ "isSuccess", "version", "resDesc", "rtnTime" });
    if (!fields)
        return;
    // Only the exact string "Y" counts; a missing field, "y" or true gives false. A refused reply
    // returns above and leaves isSuccess as it was, so strFailReason has to be read along with it.
    isSuccess = fields->value("isSuccess", Json()) == Json("Y");
}
