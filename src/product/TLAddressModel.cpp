/*
 * Registers TLAddressModel, a plain data holder without code of its own.
 */
#include "src/product/TLAddressModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLAddressModel)
