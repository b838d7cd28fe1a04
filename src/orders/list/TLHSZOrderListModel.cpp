/*
 * Registers the recycle bin's order, shipping group and product classes with their fields by name,
 * and builds each order and group with a starter entry in its list.
 */
#include "src/orders/list/TLHSZOrderListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLProduct, TULO_PROPERTY(productID), TULO_PROPERTY(skuid), TULO_PROPERTY(url), TULO_PROPERTY(name),
    TULO_PROPERTY(quantity), TULO_PROPERTY(imgUrl))

TULO_REGISTER_CLASS(TLShipGroup, TULO_PROPERTY(shippingGroupId), TULO_PROPERTY(showDeleteButton),
    TULO_PROPERTY(shipPrice), TULO_PROPERTY(shopId), TULO_PROPERTY(shopName), TULO_PROPERTY(products))

TULO_REGISTER_CLASS(TLHSZOrderListModel, TULO_PROPERTY(orderPrice), TULO_PROPERTY(splitOrNot),
    TULO_PROPERTY(submitedTime), TULO_PROPERTY(orderlogo), TULO_PROPERTY(orderType), TULO_PROPERTY(orderState),
    TULO_PROPERTY(paymentType), TULO_PROPERTY(point), TULO_PROPERTY(orderId), TULO_PROPERTY(shipGroups))

TLShipGroup::TLShipGroup()
    : products { std::make_shared<TLProduct>() }
{
}

// A new order already holds one blank group, itself holding one blank product, so shipGroups
// counts 1 before toSelf runs.
TLHSZOrderListModel::TLHSZOrderListModel()
    : shipGroups { std::make_shared<TLShipGroup>() }
{
}
