/*
 * Registers the goods line's six text fields under their own names, with no other logic.
 */
#include "src/promotions/gifts/TLFProductInfos.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFProductInfos, TULO_PROPERTY(skuid), TULO_PROPERTY(name), TULO_PROPERTY(productID),
    TULO_PROPERTY(imgUrl), TULO_PROPERTY(quantity), TULO_PROPERTY(price))
