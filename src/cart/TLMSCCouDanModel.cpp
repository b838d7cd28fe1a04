/*
 * Registers the models of the add-on goods search and of a promotion's progress, with the
 * properties that can be reached by name. A search page holds its goods, its paging state and its
 * filter categories. A category lists further categories of its own type in catList, so the filter
 * is a tree with no fixed depth.
 */
#include "src/cart/TLMSCCouDanModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCCouDanCategoryModel, TULO_PROPERTY(catId), TULO_PROPERTY(catName), TULO_PROPERTY(count),
    TULO_PROPERTY(catList), TULO_PROPERTY(blIsSelected))

TULO_REGISTER_CLASS(TLMSCCouDanPageBarModel, TULO_PROPERTY(totalCount), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(pageNumber), TULO_PROPERTY(pageSize))

TULO_REGISTER_CLASS(TLMSCCouDanProductModel, TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuID),
    TULO_PROPERTY(evaluatecount), TULO_PROPERTY(goodsName), TULO_PROPERTY(ad), TULO_PROPERTY(lowestSalePrice),
    TULO_PROPERTY(highestSalePrice), TULO_PROPERTY(productImgURL), TULO_PROPERTY(isBbc), TULO_PROPERTY(promoTags))

TULO_REGISTER_CLASS(TLMSCCouDanModel, TULO_PROPERTY(goodsList), TULO_PROPERTY(pageBar), TULO_PROPERTY(filterCatList))

TULO_REGISTER_CLASS(TLMSCCouDanAddModel, TULO_PROPERTY(proId), TULO_PROPERTY(type), TULO_PROPERTY(desc),
    TULO_PROPERTY(condition), TULO_PROPERTY(amount), TULO_PROPERTY(discount), TULO_PROPERTY(addSuccess))
