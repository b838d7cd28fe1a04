/*
 * Turns a consignee address into the four region codes that the delivery check sends.
 * setDicAddress copies them out of the JSON and ownParams sends them with package and tier, so the
 * address must be set first.
 */
#include "src/finance/crowdfunding/TLFZCCheckAddressRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCCheckAddressRequest)

void TLFZCCheckAddressRequest::setDicAddress(const Json& address)
{
    dicAddress = address;
    // A missing code becomes an empty text, so none of an earlier address's codes survives.
    strProvAddressNo = replyText(address, "provinceId").value_or("");
    strCityAddressNo = replyText(address, "cityId").value_or("");
    strCountyAddressNo = replyText(address, "districtId").value_or("");
    strAddress4Code = replyText(address, "townId").value_or("");
}

Json TLFZCCheckAddressRequest::ownParams() const
{
    return Json { { "packageNo", strPackageNo }, { "gradeNo", strGradeNo }, { "provAddressNo", strProvAddressNo },
        { "cityAddressNo", strCityAddressNo }, { "countyAddressNo", strCountyAddressNo },
        { "address4Code", strAddress4Code } };
}
