/*
 * Requests one page of trades through the finance envelope and turns the reply into a list model.
 * Unlike the requests built on TLRQHBaseRequest, it seals its parameters and opens its reply
 * itself. The payload gives the lists, the outer reply the server time, and every order is stamped
 * with its page.
 */
#include "src/finance/qianhe/TLRQHJiaoYiDanRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMQianHeJiaoYiDanStateModel)
TULO_REGISTER_CLASS(TLMQHJiaoYiDanListModel, TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(orderStatList), TULO_PROPERTY(systemNo), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(reqTime), TULO_PROPERTY(reqMessageId), TULO_PROPERTY(sign), TULO_PROPERTY(encReqInfo),
    TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount), TULO_PROPERTY(orderStat))
TULO_REGISTER_CLASS(TLRQHJiaoYiDanRequest)

TLMQHJiaoYiDanListModel::TLMQHJiaoYiDanListModel()
    : orderList { std::make_shared<TLMQianHeJiaoYiDanInfoModel>() }
    , orderStatList { std::make_shared<TLMQianHeJiaoYiDanStateModel>() }
{
}

std::string TLRQHJiaoYiDanRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRQHJiaoYiDanRequest::getDicParam()
{
    Json params { { "systemNo", "0002" }, { "reqType", "P500000001" }, { "userNo", strUserNo }, { "pageFlag", "Y" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" }, { "version", "0.1" } };
    // The state key is left out, not sent empty, when no filter is chosen.
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

void TLRQHJiaoYiDanRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = idHandleredResult.is_object()
        ? TLJRPublicUnit::getJRResponseDecryptAES(idHandleredResult.value("encReqInfo", Json()))
        : Json();
    auto model = std::make_shared<TLMQHJiaoYiDanListModel>();
    // Must run before the lists are cleared: the constructor's single elements are still there for
    // the mapping to use.
    model->toSelf(opened);
    // The element prototypes go when the reply has no such list.
    if (!financeReplyHasList(opened, "orderList"))
        model->orderList.clear();
    if (!financeReplyHasList(opened, "orderStatList"))
        model->orderStatList.clear();
    // Read from the outer reply, not the opened payload; a value that is not a text becomes an
    // empty one.
    auto serverTime = idHandleredResult.is_object() ? idHandleredResult.value("serverTime", Json()) : Json();
    model->serverTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
    // Orders of page 2 carry 2, for example; empty entries are skipped.
    for (auto& order : model->orderList)
        if (order)
            order->intPageNum = intStartIndex;
    modelReqResult = model;
}
