/*
 * Registers the group-buy category record with the runtime, naming the properties its header
 * declares so they can be found by name.
 */
#include "src/promotions/groupbuy/TLMTGCategary.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMTGCategary, TULO_PROPERTY(categoryList), TULO_PROPERTY(childCategoryList),
    TULO_PROPERTY(categoryId), TULO_PROPERTY(categoryName), TULO_PROPERTY(sortList), TULO_PROPERTY(sortKey),
    TULO_PROPERTY(sortName), TULO_PROPERTY(isDefaultSort))
