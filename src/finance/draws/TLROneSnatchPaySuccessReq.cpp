/*
 * Asks for the confirmation of a paid draw order and maps the reply to a model.
 */
#include "src/finance/draws/TLROneSnatchPaySuccessReq.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneSnatchPaySuccessModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLROneSnatchPaySuccessReq, TULO_PROPERTY(strOrderID), TULO_PROPERTY(modelPaySuccess))

std::string TLROneSnatchPaySuccessReq::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLROneSnatchPaySuccessReq::getDicParam() { return DrawSupport::orderParameters("P1000000016", strOrderID); }

void TLROneSnatchPaySuccessReq::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMJROneSnatchPaySuccessModel>();
    // A reply that does not open to an object still yields a model, with an empty desc and a null
    // packageInfo, so readers must test the draw before using it.
    if (auto opened = DrawSupport::opened(idHandleredResult); opened.is_object())
        model->toSelf(opened);
    modelPaySuccess = model;
}
