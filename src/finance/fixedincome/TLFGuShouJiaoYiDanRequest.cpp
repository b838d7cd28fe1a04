/*
 * Asks for one page of trades and turns the opened reply into a model for the trade list. The
 * parameters are built from the fields the screen sets before sending. When the reply arrives, the
 * base class handles it first, then the model is filled, its lists are corrected and each trade is
 * stamped with its page.
 */
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGuShouJiaoYiDanInfoModel, TULO_PROPERTY(note))
TULO_REGISTER_CLASS(TLMGuShouJiaoYiDanStateModel)
TULO_REGISTER_CLASS(TLMGuShouJiaoYiDanModel, TULO_PROPERTY(systemNo), TULO_PROPERTY(reqTime), TULO_PROPERTY(sign),
    TULO_PROPERTY(encReqInfo), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc), TULO_PROPERTY(reqMessageId),
    TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage), TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount),
    TULO_PROPERTY(orderStatList), TULO_PROPERTY(orderStat))
TULO_REGISTER_CLASS(TLFGuShouJiaoYiDanRequest)

TLMGuShouJiaoYiDanModel::TLMGuShouJiaoYiDanModel()
    : orderList { std::make_shared<TLMGuShouJiaoYiDanInfoModel>() }
    , orderStatList { std::make_shared<TLMGuShouJiaoYiDanStateModel>() }
{
}

Json TLFGuShouJiaoYiDanRequest::serviceParams() const
{
    Json params { { "reqType", "P300000010" }, { "userNo", strUserNo }, { "pageFlag", "Y" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" } };
    // An empty state is left out of the parameters instead of being sent as an empty text.
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return params;
}

void TLFGuShouJiaoYiDanRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLMGuShouJiaoYiDanModel>();
    model->toSelf(opened);
    // A new model holds one blank element in each list. Without the clearing, a reply that lacks
    // the list could leave that blank behind as a trade.
    if (!financeReplyHasList(opened, "orderList"))
        model->orderList.clear();
    if (!financeReplyHasList(opened, "orderStatList"))
        model->orderStatList.clear();
    model->serverTime = clearText("serverTime");
    for (auto& order : model->orderList)
        if (order)
            order->intPageNum = intStartIndex;
    modelReqResult = model;
}
