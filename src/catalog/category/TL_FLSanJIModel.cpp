/*
 * Registers the tile's five text fields by name and adds no behaviour.
 */
#include "src/catalog/category/TL_FLSanJIModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TL_FLSanJIModel, TULO_PROPERTY(goodsTypeId), TULO_PROPERTY(goodsTypeName),
    TULO_PROPERTY(goodsTypeImgUrl), TULO_PROPERTY(categoryHiddenCode), TULO_PROPERTY(isOverseas))
