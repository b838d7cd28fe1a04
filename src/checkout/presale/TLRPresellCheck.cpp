/*
 * Builds the address and parameters of the presale booking check from its public fields, which the
 * caller fills before sending.
 */
#include "src/checkout/presale/TLRPresellCheck.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPresellCheck)

std::string TLRPresellCheck::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/presell/cart/presellCheck.jsp";
}

Json TLRPresellCheck::getDicParam()
{
    // strProductId travels as "goodsNo"; the count is sent as a number.
    return Json { { "skuID", strSkuID }, { "goodsNo", strProductId }, { "preSellItemId", strPreSellItemId },
        { "buyCount", intBuyCount } };
}
