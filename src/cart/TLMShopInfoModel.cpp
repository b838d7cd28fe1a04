/*
 * Registers the seller's details that a cart shop holds in shopInfo. All its properties are texts,
 * flags such as isHaiwaiShop and isFnShop included.
 */
#include "src/cart/TLMShopInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShopInfoModel, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopImgURL),
    TULO_PROPERTY(bbcShopName), TULO_PROPERTY(isHaiwaiShop), TULO_PROPERTY(isMoveTOCheckoutShop),
    TULO_PROPERTY(isKdpPromShop), TULO_PROPERTY(isFnShop), TULO_PROPERTY(fnShopUrl), TULO_PROPERTY(deliverySpeed),
    TULO_PROPERTY(serviceScore), TULO_PROPERTY(shopFavoriteId), TULO_PROPERTY(shopHotLine), TULO_PROPERTY(shopLevel),
    TULO_PROPERTY(isOn))
