#include "src/finance/fixedincome/TLRGuShouMineRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGuShouMineStateModel)
TULO_REGISTER_CLASS(TLMGuShouMineInfModel)
TULO_REGISTER_CLASS(TLMGuShouMineModel, TULO_PROPERTY(statList), TULO_PROPERTY(orderList), TULO_PROPERTY(totalAmount),
    TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalProfit), TULO_PROPERTY(totalProfitUnit),
    TULO_PROPERTY(totalPage), TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount),
    TULO_PROPERTY(totalPrematurityProfit), TULO_PROPERTY(totalPrematurityProfitUnit))
TULO_REGISTER_CLASS(TLRGuShouMineRequest)

TLMGuShouMineModel::TLMGuShouMineModel()
    : statList { std::make_shared<TLMGuShouMineStateModel>() }
    , orderList { std::make_shared<TLMGuShouMineInfModel>() }
{
}

Json TLRGuShouMineRequest::serviceParams() const
{
    auto user = TLFUserInfo::shared();
    Json params { { "reqType", "P300000009" }, { "userNo", user ? user->profileID : std::string() },
        { "pageFlag", "Y" }, { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" } };
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return params;
}

void TLRGuShouMineRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLMGuShouMineModel>();
    financeMapHoldingsReply(*model, opened);
    modelGuShouMine = model;
}
