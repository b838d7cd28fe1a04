/*
 * Registers the favourite goods and its promotions by property name, and supplies what the names
 * alone cannot: a sample element for promList and a different reply key for ID. The sample is a
 * real element until the list is replaced, so a new goods has a promList of size 1, not 0.
 */
#include "src/account/favourites/TLMShouCangShangPinModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShouCangPromModel, TULO_PROPERTY(promType), TULO_PROPERTY(promLabel), TULO_PROPERTY(promDesc),
    TULO_PROPERTY(skuThumbImgUrl))

TULO_REGISTER_CLASS(TLMShouCangShangPinModel, TULO_PROPERTY(collectedReducePrice), TULO_PROPERTY(collectionTime),
    TULO_PROPERTY(goodsNo), TULO_PROPERTY(ID), TULO_PROPERTY(isBbc), TULO_PROPERTY(isOnSale), TULO_PROPERTY(isReserve),
    TULO_PROPERTY(reserveState), TULO_PROPERTY(userReserveState), TULO_PROPERTY(isSkuPalmVipPrice),
    TULO_PROPERTY(priceType), TULO_PROPERTY(productImgURL), TULO_PROPERTY(reducePrice),
    TULO_PROPERTY(rushBuyDelayEndTime), TULO_PROPERTY(salePrice), TULO_PROPERTY(skuID), TULO_PROPERTY(skuName),
    TULO_PROPERTY(goodsType), TULO_PROPERTY(skuReducePrice), TULO_PROPERTY(skuReducePriceDesc),
    TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName), TULO_PROPERTY(bbcShopImgURL), TULO_PROPERTY(promList),
    TULO_PROPERTY(isHaveGood), TULO_PROPERTY(isAvailable), TULO_PROPERTY(isSelect))

TLMShouCangShangPinModel::TLMShouCangShangPinModel()
    : promList { std::make_shared<TLMShouCangPromModel>() }
{
}

// Maps property name to reply key, in that order: a reply with "id": "7" fills ID with "7".
std::optional<std::map<std::string, std::string>> TLMShouCangShangPinModel::replaceKeyWithPropertyName() const
{
    return std::map<std::string, std::string> { { "ID", "id" } };
}
