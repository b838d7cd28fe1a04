/*
 * Addresses the profile change under "/mobile" on the default server and passes flag and value on
 * unchecked, so both must be set before sending.
 */
#include "src/account/profile/TLFMTZhangHuRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMTZhangHuRequest, TULO_PROPERTY(strFieldFlag), TULO_PROPERTY(strfieldValue))

std::string TLFMTZhangHuRequest::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLFMTZhangHuRequest::getDicParam()
{
    return Json { { "fieldFlag", strFieldFlag }, { "fieldValue", strfieldValue } };
}
