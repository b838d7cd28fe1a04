/*
 * Asks the service for the adverts of one numbered box and parses the reply into modelAD.
 * setEnumChargeType picks the box and getDicParam sends it, so the charge type must be set before
 * the request goes out.
 */
#include "src/topup/common/TLFMobileADRequest.h"

#include "src/foundation/TLBTool.h"
#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMADInfo, TULO_PROPERTY(item), TULO_PROPERTY(type), TULO_PROPERTY(title), TULO_PROPERTY(furl), TULO_PROPERTY(rurl))
TULO_REGISTER_CLASS(TLMADItem, TULO_PROPERTY(grp), TULO_PROPERTY(type), TULO_PROPERTY(ads))
TULO_REGISTER_CLASS(TLMMobileAD, TULO_PROPERTY(grps))
TULO_REGISTER_CLASS(TLFMobileADRequest, TULO_PROPERTY(enumChargeType), TULO_PROPERTY(intBoxId))

TLFMobileADRequest::TLFMobileADRequest()
{
    TLMCService::configure(*this, true);
    setIsNotShowToastView(true);
}

void TLFMobileADRequest::setEnumChargeType(long long chargeType)
{
    enumChargeType = chargeType;
    auto environment = TLBTool::getNSUserDefaultsValueForKey("environment");
    // The match holds only at the front: "UAT2" counts, "PUAT" does not, and neither does a stored
    // value that is not a string.
    bool isUAT = environment.is_string() && environment.get_ref<const std::string&>().rfind("UAT", 0) == 0;
    intBoxId = chargeType == 0 ? (isUAT ? 92 : 100) : (isUAT ? 93 : 102);
}

std::string TLFMobileADRequest::getStrRequestURL() { return TLMCService::url("/ad/v3/app/getADs"); }

Json TLFMobileADRequest::getDicParam() { return { { "boxid", intBoxId } }; }

void TLFMobileADRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMobileAD>();
    // The new model is filled before it replaces modelAD, so earlier holders keep an unchanged
    // result.
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelAD = model;
}
