/*
 * Asks the finance service for one package's terms and turns the reply into a model. getDicParam
 * builds the parameters from strPackageNo, which must therefore be set before the request is sent,
 * and handleReqSuccResult fills modelP2PXQ.
 */
#include "src/finance/p2p/TLFP2PXiangQingRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2PXiangQingModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm),
    TULO_PROPERTY(packageStat), TULO_PROPERTY(packageType), TULO_PROPERTY(coopPartner), TULO_PROPERTY(agencyName),
    TULO_PROPERTY(securityMode), TULO_PROPERTY(pacakgeInfo), TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit),
    TULO_PROPERTY(limitPerTxn), TULO_PROPERTY(limitPerTxnUnit), TULO_PROPERTY(buyTime), TULO_PROPERTY(rateDate),
    TULO_PROPERTY(note), TULO_PROPERTY(payType), TULO_PROPERTY(buyRule), TULO_PROPERTY(purpose))
TULO_REGISTER_CLASS(TLFP2PXiangQingRequest, TULO_PROPERTY(strPackageNo))

std::string TLFP2PXiangQingRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PXiangQingRequest::getDicParam()
{
    return TLP2PPublicUnit::getP2PRequestEncryptDict(
        Json { { "reqType", "P200000003" }, { "packageNo", strPackageNo } });
}

void TLFP2PXiangQingRequest::handleReqSuccResult()
{
    // The base class handles the reply first; idHandleredResult is read only after that.
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMP2PXiangQingModel>();
    model->toSelf(TLP2PPublicUnit::openedReply(idHandleredResult));
    // Assigned once the new model is filled, so modelP2PXQ stays null until a reply has been
    // handled.
    modelP2PXQ = model;
}
