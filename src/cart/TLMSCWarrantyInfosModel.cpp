/*
 * Registers the warranty model. The open list's choice, strSelected, is a separate property from
 * selected, so the server's choice stays readable beside it.
 */
#include "src/cart/TLMSCWarrantyInfosModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCWarrantyInfosModel, TULO_PROPERTY(commerceItemId), TULO_PROPERTY(warrantyType),
    TULO_PROPERTY(displayName), TULO_PROPERTY(warrantyProId), TULO_PROPERTY(warrantySkuId),
    TULO_PROPERTY(warrantyQuantity), TULO_PROPERTY(selected), TULO_PROPERTY(price), TULO_PROPERTY(fltCellH),
    TULO_PROPERTY(fltDescLabelH), TULO_PROPERTY(strSelected))
