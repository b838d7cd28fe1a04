#include "src/checkout/area/TLSendToCityModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLSendToCityModel, TULO_PROPERTY(divisionCode), TULO_PROPERTY(divisionName))

namespace {

std::string cityNodeText(const Json& entry, const char* key)
{
    if (!entry.is_object())
        return {};
    auto found = entry.find(key);
    if (found == entry.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}

void TLSendToCityModel::autoAssignWithDictionary(const Json& entry)
{
    divisionCode = cityNodeText(entry, "divisionCode");
    divisionName = cityNodeText(entry, "divisionName");
}
