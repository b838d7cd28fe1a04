#include "src/finance/bookings/TLRJRBookFillOrder.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/centre/TLJRPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRBookFillOrder, TULO_PROPERTY(yuyueId))
TULO_REGISTER_CLASS(TLRJRBookCheckCode, TULO_PROPERTY(yuyueAmount), TULO_PROPERTY(yuyueId))
TULO_REGISTER_CLASS(TLRJRBookSubmit, TULO_PROPERTY(yuyueAmount), TULO_PROPERTY(packageType), TULO_PROPERTY(period),
    TULO_PROPERTY(userYield), TULO_PROPERTY(yuyueId))

namespace {

std::string profileID()
{
    auto user = TLFUserInfo::shared();
    return user ? user->profileID : std::string();
}

std::string loginName()
{
    auto user = TLFUserInfo::shared();
    return user ? user->loginName : std::string();
}

template <class Model> Ref<Model> filled(const Json& handledResult)
{
    auto model = std::make_shared<Model>();
    auto opened = TLJRBookReply::opened(handledResult);
    if (opened.is_object())
        model->toSelf(opened);
    return model;
}

}

Json TLJRBookReply::opened(const Json& handledResult)
{
    auto sealed = handledResult.is_object() ? handledResult.value("encReqInfo", Json()) : Json();
    auto opened = TLJRPublicUnit::getJRResponseDecryptAES(sealed);
    return opened.is_object() ? opened : Json();
}

Json TLJRBookReply::sealed(Json params)
{
    for (auto it = params.begin(); it != params.end();) {
        if (it->is_string() && it->get_ref<const std::string&>().empty())
            it = params.erase(it);
        else
            ++it;
    }
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

std::string TLRJRBookFillOrder::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookFillOrder::getDicParam()
{
    return TLJRBookReply::sealed({ { "reqType", "P900000001" }, { "yuyueId", yuyueId }, { "userNo", profileID() } });
}

void TLRJRBookFillOrder::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    modJRBook = filled<TLMJRBookInf>(idHandleredResult);
}

std::string TLRJRBookCheckCode::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookCheckCode::getDicParam()
{
    Json params { { "reqType", "P900000002" }, { "userNo", profileID() }, { "loginId", loginName() },
        { "yuyueAmount", yuyueAmount }, { "yuyueId", yuyueId } };
    if (enumType >= 1 && enumType <= 3)
        params["type"] = std::to_string(enumType);
    return TLJRBookReply::sealed(std::move(params));
}

void TLRJRBookCheckCode::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    modCheck = filled<TLMJRBookCheck>(idHandleredResult);
}

void TLRJRBookCheckCode::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    modCheck = filled<TLMJRBookCheck>(idHandleredResult);
}

std::string TLRJRBookSubmit::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookSubmit::getDicParam()
{
    return TLJRBookReply::sealed({ { "reqType", "P900000003" }, { "userNo", profileID() },
        { "yuyueAmount", yuyueAmount }, { "yuyueId", yuyueId }, { "loginId", loginName() },
        { "packageType", packageType }, { "period", period }, { "userYield", userYield },
        { "messageNum", messageNum } });
}

void TLRJRBookSubmit::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    modSubmit = filled<TLMJRBookSubmit>(idHandleredResult);
    modSubmit->packageType = packageType;
}

void TLRJRBookSubmit::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    modSubmit = filled<TLMJRBookSubmit>(idHandleredResult);
    modSubmit->packageType.clear();
}
