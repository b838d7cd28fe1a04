/*
 * Registers the shop list model and builds it with one default shop, so a fresh list has size one.
 */
#include "src/home/screen/TLMSYShopRecommend.h"

#include "src/home/content/TLMShopTempletItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYShopRecommend, TULO_PROPERTY(shopRecommendList))

TLMSYShopRecommend::TLMSYShopRecommend()
    : shopRecommendList { std::make_shared<TLMShopTempletItem>() }
{
}
