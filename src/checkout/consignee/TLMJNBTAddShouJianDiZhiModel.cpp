/*
 * Registers the delivery address model with its twelve properties, so a field added to the class
 * needs an entry here to be reachable by name.
 */
#include "src/checkout/consignee/TLMJNBTAddShouJianDiZhiModel.h"

#include "platform/core/Registration.h"
#include "platform/core/Value.h"

TULO_REGISTER_CLASS(TLMJNBTAddShouJianDiZhiModel, TULO_PROPERTY(name), TULO_PROPERTY(mobile),
    TULO_PROPERTY(provinceName), TULO_PROPERTY(provinceId), TULO_PROPERTY(cityName), TULO_PROPERTY(cityId),
    TULO_PROPERTY(districtName), TULO_PROPERTY(districtId), TULO_PROPERTY(townName), TULO_PROPERTY(townId),
    TULO_PROPERTY(zipCode), TULO_PROPERTY(address))
