#include "src/finance/bookings/TLRJRBookOrderListRequest.h"

#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/centre/TLJRPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLRJRBookOrderListRequest, TULO_PROPERTY(strUseID), TULO_PROPERTY(strIntPage), TULO_PROPERTY(strOrderState))
TULO_REGISTER_CLASS(TLRJRBookOrderDetailRequest, TULO_PROPERTY(strYuYueId), TULO_PROPERTY(strUserNo))
TULO_REGISTER_CLASS(TLRJRBookCancleOrderRequest, TULO_PROPERTY(strUserNo), TULO_PROPERTY(strYuYueId),
    TULO_PROPERTY(strYuYueAmount), TULO_PROPERTY(strResDesc))

namespace {

template <class Model> Ref<Model> filledFrom(const Json& opened)
{
    auto model = std::make_shared<Model>();
    if (opened.is_object())
        model->toSelf(opened);
    return model;
}

std::string resDescOf(const Json& data)
{
    auto value = data.is_object() ? data.value("resDesc", Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

std::string TLRJRBookOrderListRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookOrderListRequest::getDicParam()
{
    return TLJRBookReply::sealed({ { "reqType", "P900000004" }, { "userNo", strUseID }, { "startIndex", strIntPage },
        { "pageCount", "10" }, { "orderStat", strOrderState } });
}

void TLRJRBookOrderListRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    modelList = filledFrom<TLMJRBookOrderListModel>(TLJRBookReply::opened(idHandleredResult));
}

std::string TLRJRBookOrderDetailRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookOrderDetailRequest::getDicParam()
{
    return TLJRBookReply::sealed({ { "reqType", "P900000005" }, { "userNo", strUserNo }, { "yuyueId", strYuYueId } });
}

void TLRJRBookOrderDetailRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    modelDetail = filledFrom<TLMJRBookOrderDetailModel>(TLJRBookReply::opened(idHandleredResult));
}

std::string TLRJRBookCancleOrderRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRBookCancleOrderRequest::getDicParam()
{
    return TLJRBookReply::sealed({ { "reqType", "P900000006" }, { "userNo", strUserNo }, { "yuyueId", strYuYueId },
        { "messageNum", strMessageNum }, { "yuyueAmount", strYuYueAmount } });
}

void TLRJRBookCancleOrderRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = TLJRBookReply::opened(idHandleredResult);
    modelCancle = filledFrom<TLMJRBookCancleOrderModel>(opened);
    strResDesc = resDescOf(opened);
}

void TLRJRBookCancleOrderRequest::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    modelCancle = filledFrom<TLMJRBookCancleOrderModel>(TLJRBookReply::opened(idHandleredResult));
    strResDesc = resDescOf(idHandleredResult);
}
