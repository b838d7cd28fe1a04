#include "src/account/profile/TLRUpdatePersionFile.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRUpdatePersionFile)

std::string TLRUpdatePersionFile::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRUpdatePersionFile::paramsOf(const Json& fieldFlag, const Json& fieldValue)
{
    auto text = [](const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); };
    return Json { { "fieldFlag", text(fieldFlag) }, { "fieldValue", text(fieldValue) } };
}
