/*
 * Registers the four text properties of a filter category by name.
 */
#include "src/account/favourites/TLMShouCangShaiXuanModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMShouCangShaiXuanModel, TULO_PROPERTY(id), TULO_PROPERTY(name), TULO_PROPERTY(total), TULO_PROPERTY(isSelected))
