/*
 * Registers the field names of the order, shipment and goods classes with the object system, and
 * gives the nested lists their starting content. An order holds its unshipped goods in
 * orderProducts and its packages in ships, and each package holds its own goods in shipProducts.
 * The two constructors matter because they make these lists start with one blank element instead
 * of none. TLOrderAllModel adds no property of its own and takes everything from
 * TLOrderListBaseModel.
 */
#include "src/orders/list/TLOrderListBaseModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// The names listed here have to match the fields in the header, and since they are also the reply
// keys, renaming a field changes which key is read. Odd forms such as shipamout, restAmmount and
// sShowVGOrderButton must therefore stay as they are. A field added to a class needs its own entry
// here to be registered.
TULO_REGISTER_CLASS(TLOrderProduct, TULO_PROPERTY(skuid), TULO_PROPERTY(prodName), TULO_PROPERTY(productid),
    TULO_PROPERTY(quantity), TULO_PROPERTY(imageurl))

TULO_REGISTER_CLASS(TLShipProduct, TULO_PROPERTY(skuid), TULO_PROPERTY(prodName), TULO_PROPERTY(quantity),
    TULO_PROPERTY(imageurl), TULO_PROPERTY(proddetailurl), TULO_PROPERTY(productid))

TULO_REGISTER_CLASS(TLShip, TULO_PROPERTY(shipId), TULO_PROPERTY(consigneeName), TULO_PROPERTY(shipPayType),
    TULO_PROPERTY(shipamout), TULO_PROPERTY(isNPOPShip), TULO_PROPERTY(isTuloStore), TULO_PROPERTY(shopid),
    TULO_PROPERTY(shopName), TULO_PROPERTY(shipStatus), TULO_PROPERTY(isCanBedelete), TULO_PROPERTY(isCanBuyExtend),
    TULO_PROPERTY(isShowViewOrderButton), TULO_PROPERTY(isShowReBuyButton), TULO_PROPERTY(isShowShipHistoryButton),
    TULO_PROPERTY(isShowCommentProductButton), TULO_PROPERTY(isShowConfirmOrderButton),
    TULO_PROPERTY(isShowCreateROButton), TULO_PROPERTY(isShowViewRefundButton), TULO_PROPERTY(depositAmount),
    TULO_PROPERTY(balanceAmount), TULO_PROPERTY(payRemainTime), TULO_PROPERTY(payDepositRemainTime),
    TULO_PROPERTY(isShowActivationButton), TULO_PROPERTY(activationUrl), TULO_PROPERTY(shipProducts))

TULO_REGISTER_CLASS(TLOrderListBaseModel, TULO_PROPERTY(orderId), TULO_PROPERTY(ordertype), TULO_PROPERTY(submitTime),
    TULO_PROPERTY(duration), TULO_PROPERTY(isShip), TULO_PROPERTY(isShowSplitOrderMsg), TULO_PROPERTY(shipcount),
    TULO_PROPERTY(isMobile), TULO_PROPERTY(isNPOPOrder), TULO_PROPERTY(shopid), TULO_PROPERTY(shopName),
    TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderTotalAmount), TULO_PROPERTY(orderPayType),
    TULO_PROPERTY(depositAmount), TULO_PROPERTY(balanceAmount), TULO_PROPERTY(isShowBalanceReminderInfo),
    TULO_PROPERTY(isShowPayExpiryTime), TULO_PROPERTY(payExpiryTime), TULO_PROPERTY(payDepositExpiryTime),
    TULO_PROPERTY(payBalanceExpiryTime), TULO_PROPERTY(orderShipid), TULO_PROPERTY(isShowCancelOrderButton),
    TULO_PROPERTY(isShowModifyOrderButton), TULO_PROPERTY(isShowPayButton), TULO_PROPERTY(isShowPayDepositButton),
    TULO_PROPERTY(isShowPayBalanceButton), TULO_PROPERTY(sShowVGOrderButton), TULO_PROPERTY(isShowOrderCouponsButton),
    TULO_PROPERTY(isShowOrderHistoryButton), TULO_PROPERTY(isShowViewOrderButton), TULO_PROPERTY(isCanBedelete),
    TULO_PROPERTY(isShowReBuyButton), TULO_PROPERTY(orderProducts), TULO_PROPERTY(ships),
    TULO_PROPERTY(payRemainTime), TULO_PROPERTY(payDepositRemainTime), TULO_PROPERTY(payBalanceRemainTime),
    TULO_PROPERTY(consigneeName), TULO_PROPERTY(payLink), TULO_PROPERTY(cancelFlag), TULO_PROPERTY(restAmmount),
    TULO_PROPERTY(isInstallmentPayment), TULO_PROPERTY(intPage), TULO_PROPERTY(isHaveAuthentication),
    TULO_PROPERTY(paymentGroupCustomType))

TULO_REGISTER_CLASS(TLOrderAllModel)

TLShip::TLShip()
    : shipProducts { std::make_shared<TLShipProduct>() }
{
}

// A new order reports one product and one ship before any reply is read, and that ship in turn
// holds one blank TLShipProduct. Code that builds an order by hand and appends goods gets the
// blank one at index 0, so a size of 1 alone does not prove that the order has real goods.
TLOrderListBaseModel::TLOrderListBaseModel()
    : orderProducts { std::make_shared<TLOrderProduct>() }
    , ships { std::make_shared<TLShip>() }
{
}
