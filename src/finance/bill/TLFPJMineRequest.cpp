/*
 * Asks for one page of holdings, optionally narrowed to one state, and publishes the mapped reply
 * in modelReqResult. The user number and page must be set before sending, as the parameters are
 * built from the fields.
 */
#include "src/finance/bill/TLFPJMineRequest.h"

#include "src/finance/centre/TLMOrderFXCouponInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJMinenStateModel)
TULO_REGISTER_CLASS(TLFPJMineInfoModel)
TULO_REGISTER_CLASS(TLFPJMineModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalProfit),
    TULO_PROPERTY(totalProfitUnit), TULO_PROPERTY(statList), TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount), TULO_PROPERTY(totalPrematurityProfit),
    TULO_PROPERTY(totalPrematurityProfitUnit))
TULO_REGISTER_CLASS(TLFPJMineRequest)

TLFPJMineModel::TLFPJMineModel()
    : statList { std::make_shared<TLFPJMinenStateModel>() }
    , orderList { std::make_shared<TLFPJMineInfoModel>() }
{
}

Json TLFPJMineRequest::serviceParams() const
{
    // Numbers travel as strings: the default page goes out as "1".
    Json params { { "systemNo", "0002" }, { "reqType", "P100000010" }, { "userNo", strUserNo }, { "version", "3.0" },
        { "pageFlag", "Y" }, { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" } };
    // An empty state adds no filter key at all.
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return params;
}

void TLFPJMineRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLFPJMineModel>();
    // The shared helper does the mapping, lists included; the model is published only after it, so
    // modelReqResult never holds a half-filled page.
    financeMapHoldingsReply(*model, opened);
    modelReqResult = model;
}
