/*
 * Asks for one page of trades and turns the decrypted reply into a model left in modelReqResult.
 * The base class handles the reply first, then the lists, the clock and the page numbers are put
 * right before the model is published.
 */
#include "src/finance/bill/TLFPJJiaoYiDanRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJJiaoYiDanInfoModel)
TULO_REGISTER_CLASS(TLFPJJiaoYiDanStateModel)
TULO_REGISTER_CLASS(TLFPJJiaoYiDanModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage), TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount),
    TULO_PROPERTY(orderStatList))
TULO_REGISTER_CLASS(TLFPJJiaoYiDanRequest)

TLFPJJiaoYiDanModel::TLFPJJiaoYiDanModel()
    : orderList { std::make_shared<TLFPJJiaoYiDanInfoModel>() }
    , orderStatList { std::make_shared<TLFPJJiaoYiDanStateModel>() }
{
}

Json TLFPJJiaoYiDanRequest::serviceParams() const
{
    Json params { { "systemNo", "0002" }, { "reqType", "P100000012" }, { "userNo", strUserNo }, { "pageFlag", "Y" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" }, { "version", "3.0" } };
    // With no state chosen the key is left out rather than sent blank.
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return params;
}

void TLFPJJiaoYiDanRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLFPJJiaoYiDanModel>();
    model->toSelf(opened);
    // The model's constructor seeds both lists with one blank element, which must not pass for a
    // real trade or state when the reply has no such list.
    if (!financeReplyHasList(opened, "orderList"))
        model->orderList.clear();
    if (!financeReplyHasList(opened, "orderStatList"))
        model->orderStatList.clear();
    // The rest times are valid at the decrypted reply's own clock; the outer one is not read.
    auto serverTime = opened.is_object() ? opened.value("serverTime", Json()) : Json();
    // A missing or non-string time becomes "".
    model->serverTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
    // Trades of a request for page 3 all get intPageNum 3; null entries are skipped.
    for (auto& order : model->orderList)
        if (order)
            order->intPageNum = intStartIndex;
    modelReqResult = model;
}
