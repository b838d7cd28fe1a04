/*
 * Registers the section's fields by name; code that fills a section by hand must replace the
 * seeded list, not append to it.
 */
#include "src/catalog/category/TL_FLErJIModel.h"

#include "src/catalog/category/TL_FLSanJIModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TL_FLErJIModel, TULO_PROPERTY(goodsTypeId), TULO_PROPERTY(brandCategorys),
    TULO_PROPERTY(goodsTypeName), TULO_PROPERTY(goodsTypeList))

TL_FLErJIModel::TL_FLErJIModel()
    : goodsTypeList { std::make_shared<TL_FLSanJIModel>() }
{
}
