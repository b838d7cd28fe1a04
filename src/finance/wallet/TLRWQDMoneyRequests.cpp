#include "src/finance/wallet/TLRWQDMoneyRequests.h"

#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Card ids and numbers, passwords, codes and amounts stay out of the property lists, so no description shows them.
TULO_REGISTER_CLASS(TLRWQDCardDetailRequest, TULO_PROPERTY(model))
TULO_REGISTER_CLASS(TLRWQDCardJieBangRequest, TULO_PROPERTY(strError))
TULO_REGISTER_CLASS(TLRWQDCheckLimitCardRequest, TULO_PROPERTY(modelCardLimit))
TULO_REGISTER_CLASS(
    TLRWQDChargeRequest, TULO_PROPERTY(strBankType), TULO_PROPERTY(modelResult), TULO_PROPERTY(strChargeError))
TULO_REGISTER_CLASS(TLRWQDTiXianViewInfoRequest, TULO_PROPERTY(enumReqType), TULO_PROPERTY(strBankCode),
    TULO_PROPERTY(StrBankType), TULO_PROPERTY(modelTiXian))
TULO_REGISTER_CLASS(TLRWQDTiXianAlertInfoRequest, TULO_PROPERTY(strBankCode), TULO_PROPERTY(strBankType),
    TULO_PROPERTY(strChooseType), TULO_PROPERTY(modelAlert))
TULO_REGISTER_CLASS(TLRWQDTiXianOrderRequest, TULO_PROPERTY(strChooseType), TULO_PROPERTY(strBankCode),
    TULO_PROPERTY(strBankType), TULO_PROPERTY(modelTiXianResult), TULO_PROPERTY(strTiXianError))
TULO_REGISTER_CLASS(TLRWQDTradingCodeRequest, TULO_PROPERTY(strType), TULO_PROPERTY(strBankCode),
    TULO_PROPERTY(strLeftSec), TULO_PROPERTY(strError))

namespace {

std::string failReason(const Json& reply)
{
    auto value = reply.is_object() ? reply.value("failReason", Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

template <class Model> Ref<Model> modelOf(const Json& reply)
{
    auto model = std::make_shared<Model>();
    model->toSelf(reply.is_object() ? reply : Json::object());
    return model;
}

}

std::string walletSealed(const std::string& value)
{
    return TLFWQDPublicUnit::encryptField(value, TLBCommonCrypto::keyOfWQD());
}

Json TLRWQDCardDetailRequest::ownParameters() const
{
    return { { "bankCardId",
        strCardID ? TLFWQDPublicUnit::encryptField(*strCardID, TLFWQDPublicUnit::fieldKey()) : std::string() } };
}

void TLRWQDCardDetailRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    auto detail = idHandleredResult.is_object() ? idHandleredResult.value("bankDetail", Json()) : Json();
    model = modelOf<TLMWQDCardDetailModel>(detail);
}

Json TLRWQDCardJieBangRequest::ownParameters() const { return { { "bankCardId", strCardID } }; }

void TLRWQDCardJieBangRequest::handleReqFailResult()
{
    TLFWQDBaseReq::handleReqFailResult();
    strError = failReason(idHandleredResult);
}

void TLRWQDCheckLimitCardRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modelCardLimit = modelOf<TLMCheckCardLimitModel>(idHandleredResult);
}

Json TLRWQDChargeRequest::ownParameters() const
{
    return { { "bankCardId", strBankCardID }, { "bankNo", strBankCardNo }, { "bankType", strBankType },
        { "amount", strAmount }, { "password", strPassword }, { "verifyCode", strVerifyCode } };
}

void TLRWQDChargeRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modelResult = modelOf<TLMWQDChargeResultModel>(idHandleredResult);
}

void TLRWQDChargeRequest::handleReqFailResult()
{
    TLFWQDBaseReq::handleReqFailResult();
    strChargeError = failReason(idHandleredResult);
}

Json TLRWQDTiXianViewInfoRequest::ownParameters() const
{
    return { { "opType", std::to_string(enumReqType) }, { "bankId", strBankID }, { "bankCode", strBankCode },
        { "bankType", StrBankType } };
}

void TLRWQDTiXianViewInfoRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modelTiXian = modelOf<TLMWQDTiXianInfoModel>(idHandleredResult);
}

Json TLRWQDTiXianAlertInfoRequest::ownParameters() const
{
    return { { "bankCode", strBankCode }, { "bankType", strBankType }, { "bankName", strBankName },
        { "bankCardTailNo", strTailNo }, { "amount", strAmount }, { "redeemTypeValue", strChooseType } };
}

void TLRWQDTiXianAlertInfoRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modelAlert = modelOf<TLMWQDTiXianAlertModel>(idHandleredResult);
}

Json TLRWQDTiXianOrderRequest::ownParameters() const
{
    return { { "getType", strChooseType }, { "bankCode", strBankCode }, { "bankCardId", strBankCardId },
        { "bankType", strBankType }, { "amount", strTiXianAmount }, { "password", strPassword },
        { "verifyCode", strTiXianVerifyCode } };
}

void TLRWQDTiXianOrderRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    modelTiXianResult = modelOf<TLMWQDTiXianResultModel>(idHandleredResult);
}

void TLRWQDTiXianOrderRequest::handleReqFailResult()
{
    TLFWQDBaseReq::handleReqFailResult();
    strTiXianError = failReason(idHandleredResult);
}

Json TLRWQDTradingCodeRequest::ownParameters() const
{
    Json pairs { { "type", strType }, { "cardId", strCardId }, { "bankCode", strBankCode } };
    if (strAmount)
        pairs["amount"] = *strAmount;
    if (strGetType)
        pairs["getType"] = *strGetType;
    if (strPassword)
        pairs["password"] = *strPassword;
    return pairs;
}

void TLRWQDTradingCodeRequest::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    auto value = idHandleredResult.is_object() ? idHandleredResult.value("leftSec", Json()) : Json();
    strLeftSec = value.is_string() ? value.get<std::string>()
        : value.is_number()        ? JsonDescription::jsonText(value)
                                   : std::string();
}

void TLRWQDTradingCodeRequest::handleReqFailResult()
{
    TLFWQDBaseReq::handleReqFailResult();
    strError = failReason(idHandleredResult);
}
