#include "src/finance/p2p/TLFP2PMineRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2POrderModel, TULO_PROPERTY(packageNm), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(orderMoney), TULO_PROPERTY(orderMoneyUnit),
    TULO_PROPERTY(packageStopDt), TULO_PROPERTY(packageStopTm), TULO_PROPERTY(userProfit),
    TULO_PROPERTY(userProfitUnit), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageStatNm), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(contractUrlWap), TULO_PROPERTY(contractUrl), TULO_PROPERTY(isYuyueOrder), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(couponInfo))
TULO_REGISTER_CLASS(TLMP2POrderStateModel, TULO_PROPERTY(stat), TULO_PROPERTY(statNm))
TULO_REGISTER_CLASS(TLMP2PMineModel, TULO_PROPERTY(statList), TULO_PROPERTY(orderList), TULO_PROPERTY(totalAmount),
    TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalProfit), TULO_PROPERTY(totalProfitUnit),
    TULO_PROPERTY(totalPrematurityProfit), TULO_PROPERTY(totalPrematurityProfitUnit), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount))
TULO_REGISTER_CLASS(TLFP2PMineRequest)

TLMP2POrderModel::TLMP2POrderModel()
    : couponInfo { std::make_shared<TLMOrderFXCouponInf>() }
{
}

TLMP2PMineModel::TLMP2PMineModel()
    : statList { std::make_shared<TLMP2POrderStateModel>() }
    , orderList { std::make_shared<TLMP2POrderModel>() }
{
}

std::string TLFP2PMineRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PMineRequest::getDicParam()
{
    Json params { { "reqType", "P200000009" }, { "userNo", TLFUserInfo::shared()->profileID }, { "pageFlag", "Y" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" } };
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return TLP2PPublicUnit::getP2PRequestEncryptDict(params);
}

void TLFP2PMineRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    auto model = std::make_shared<TLMP2PMineModel>();
    model->toSelf(opened);
    // The element prototypes stay where the reply has no such list: they are no state, holding or coupon.
    auto listed = [](const Json& object, const char* key) {
        return object.is_object() && object.contains(key) && object[key].is_array();
    };
    if (!listed(opened, "statList"))
        model->statList.clear();
    if (!listed(opened, "orderList"))
        model->orderList.clear();
    for (size_t index = 0; index < model->orderList.size(); ++index) {
        auto& holding = model->orderList[index];
        auto entry = listed(opened, "orderList") && index < opened["orderList"].size() ? opened["orderList"][index]
                                                                                          : Json();
        auto coupon = entry.is_object() ? entry.value("couponInfo", Json()) : Json();
        if (holding && holding->couponInfo && !listed(coupon, "couponListDelay"))
            holding->couponInfo->couponListDelay.clear();
    }
    modelP2PMine = model;
}
