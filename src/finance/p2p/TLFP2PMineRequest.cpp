/*
 * Asks for one page of the member's P2P holdings and turns the reply into a model. getDicParam
 * builds the plain parameters and has them encrypted; handleReqSuccResult opens the reply and maps
 * it into a fresh TLMP2PMineModel, which the screen then reads from modelP2PMine.
 */
#include "src/finance/p2p/TLFP2PMineRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2POrderModel)
TULO_REGISTER_CLASS(TLMP2POrderStateModel)
TULO_REGISTER_CLASS(TLMP2PMineModel, TULO_PROPERTY(statList), TULO_PROPERTY(orderList), TULO_PROPERTY(totalAmount),
    TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalProfit), TULO_PROPERTY(totalProfitUnit),
    TULO_PROPERTY(totalPrematurityProfit), TULO_PROPERTY(totalPrematurityProfitUnit), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount))
TULO_REGISTER_CLASS(TLFP2PMineRequest)

TLMP2POrderModel::TLMP2POrderModel() { couponInfo = std::make_shared<TLMOrderFXCouponInf>(); }

// Both lists start with one blank element, a prototype for mapping the reply's entries, so a newly
// made model is not an empty page.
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
    // The filter is left out altogether when no state is chosen, rather than sent as an empty
    // text.
    if (!strOrderStat.empty())
        params["orderStat"] = strOrderStat;
    return TLP2PPublicUnit::getP2PRequestEncryptDict(params);
}

void TLFP2PMineRequest::handleReqSuccResult()
{
    // The base class goes first, because idHandleredResult is read right after it.
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    auto model = std::make_shared<TLMP2PMineModel>();
    financeMapHoldingsReply(*model, opened);
    // Published only once it is filled, so modelP2PMine never points to a half-mapped page.
    modelP2PMine = model;
}
