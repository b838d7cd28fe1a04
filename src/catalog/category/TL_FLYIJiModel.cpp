/*
 * Registers the category's text fields by name, leaving out maryData, which holds sections already
 * loaded.
 */
#include "src/catalog/category/TL_FLYIJiModel.h"

#include "src/catalog/category/TL_FLErJIModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TL_FLYIJiModel, TULO_PROPERTY(goodsTypeId), TULO_PROPERTY(goodsTypeName),
    TULO_PROPERTY(goodsTypeLongName), TULO_PROPERTY(imageUrl), TULO_PROPERTY(shareDesc), TULO_PROPERTY(activityHtmlUrl),
    TULO_PROPERTY(activityTitle))
