/*
 * Fills one tree node's code and name from a region entry and leaves nextArray alone, so a new
 * node starts folded.
 */
#include "src/checkout/area/TLSendToCityModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLSendToCityModel, TULO_PROPERTY(divisionCode), TULO_PROPERTY(divisionName))

void TLSendToCityModel::autoAssignWithDictionary(const Json& entry)
{
    divisionCode = JsonField::textOrJson(entry, "divisionCode");
    divisionName = JsonField::textOrJson(entry, "divisionName");
}
