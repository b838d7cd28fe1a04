/*
 * Registers the favourite shop and its goods by property name, and starts each shop with one blank
 * goods; until the list is replaced, a size of 1 does not mean that a goods arrived.
 */
#include "src/account/favourites/TLMShouCangDianPuModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShouCangDianPuGoodModel, TULO_PROPERTY(productId), TULO_PROPERTY(productName),
    TULO_PROPERTY(skuId), TULO_PROPERTY(price), TULO_PROPERTY(imgUrl))

TULO_REGISTER_CLASS(TLMShouCangDianPuModel, TULO_PROPERTY(collectionAmount), TULO_PROPERTY(collectionTime),
    TULO_PROPERTY(favoriteId), TULO_PROPERTY(isActivated), TULO_PROPERTY(isOn), TULO_PROPERTY(merchantId),
    TULO_PROPERTY(merchantName), TULO_PROPERTY(shopLevel), TULO_PROPERTY(shopLogoURL), TULO_PROPERTY(shopGoodsList),
    TULO_PROPERTY(isSelect))

TLMShouCangDianPuModel::TLMShouCangDianPuModel()
    : shopGoodsList { std::make_shared<TLMShouCangDianPuGoodModel>() }
{
}
