#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2PJiaoYiDanInfoModel, TULO_PROPERTY(note))
TULO_REGISTER_CLASS(TLMP2PJiaoYiDanStateModel)
TULO_REGISTER_CLASS(TLMP2PJiaoYiDanModel, TULO_PROPERTY(systemNo), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(reqTime), TULO_PROPERTY(reqMessageId), TULO_PROPERTY(sign), TULO_PROPERTY(encReqInfo),
    TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage), TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount),
    TULO_PROPERTY(orderStatList), TULO_PROPERTY(orderStat))
TULO_REGISTER_CLASS(TLFP2PJiaoYiDanRequest)

TLMP2PJiaoYiDanModel::TLMP2PJiaoYiDanModel()
    : orderList { std::make_shared<TLMP2PJiaoYiDanInfoModel>() }
    , orderStatList { std::make_shared<TLMP2PJiaoYiDanStateModel>() }
{
}

std::string TLFP2PJiaoYiDanRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PJiaoYiDanRequest::getDicParam()
{
    Json params { { "reqType", "P200000010" }, { "userNo", strUserNo }, { "pageFlag", "Y" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" } };
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return TLP2PPublicUnit::getP2PRequestEncryptDict(params);
}

void TLFP2PJiaoYiDanRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    auto model = std::make_shared<TLMP2PJiaoYiDanModel>();
    model->toSelf(opened);
    // The element prototypes stay when the reply has no such list.
    for (auto key : { "orderList", "orderStatList" })
        if (!opened.is_object() || !opened.contains(key) || !opened[key].is_array()) {
            if (std::string(key) == "orderList")
                model->orderList.clear();
            else
                model->orderStatList.clear();
        }
    auto serverTime = idHandleredResult.is_object() ? idHandleredResult.value("serverTime", Json()) : Json();
    model->serverTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
    for (auto& order : model->orderList)
        if (order)
            order->intPageNum = intStartIndex;
    modelReqResult = model;
}
