/*
 * Tells the platform's registry which fields of the gift order go by which names, and lists the
 * names that mapping is to pass over.
 */
#include "src/promotions/gifts/TLMSLWOrderModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// The three Json fields also give a class name, since a Json member can hold a value of any shape
// and its type alone doesn't say it is a list.
TULO_REGISTER_CLASS(TLMSLWOrderModel, TULO_PROPERTY(shopName), TULO_PROPERTY(skuID), TULO_PROPERTY(goodsNo),
    TULO_PROPERTY(skuNo), TULO_PROPERTY(skuName), TULO_PROPERTY(commerceID), TULO_PROPERTY(skuThumbImgUrl),
    TULO_PROPERTY(goodsCount), TULO_PROPERTY(originalPrice), TULO_PROPERTY(totalPrice), TULO_PROPERTY(shippingFreight),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(maxBuyQuantity), TULO_PROPERTY(defaultMessage),
    TULO_PROPERTY(defaultSubject), TULO_PROPERTY_CLASS(attributes, "NSArray"), TULO_PROPERTY(intSLWType),
    TULO_PROPERTY_CLASS(aryQuestions, "NSArray"), TULO_PROPERTY_CLASS(aryMyWords, "NSArray"), TULO_PROPERTY(intIndexA),
    TULO_PROPERTY(intIndexB))

std::optional<std::set<std::string>> TLMSLWOrderModel::ignoreProperties() const
{
    // "isMystery" names no property; the reply never sends it either way.
    return std::set<std::string> { "aryMyWords", "aryQuestions", "intIndexA", "intIndexB", "isMystery" };
}
