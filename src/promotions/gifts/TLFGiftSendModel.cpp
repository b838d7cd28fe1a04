/*
 * Declares a sent gift's fields to the class registry and starts a new record with one blank
 * product entry.
 */
#include "src/promotions/gifts/TLFGiftSendModel.h"

#include "src/promotions/gifts/TLFProductInfos.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// The names are those of the header's fields. intPageIndex is left out on purpose of its role: the
// sent list stamps it on each record after loading, so it is not reply data.
TULO_REGISTER_CLASS(TLFGiftSendModel, TULO_PROPERTY(orderId), TULO_PROPERTY(orderShipid), TULO_PROPERTY(orderState),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(remainAmount), TULO_PROPERTY(receiptorAmount), TULO_PROPERTY(submitTime),
    TULO_PROPERTY(isShowPayButton), TULO_PROPERTY(isShowShipHistoryButton), TULO_PROPERTY(isShowCancelOrderButton),
    TULO_PROPERTY(duration), TULO_PROPERTY(isShowPrice), TULO_PROPERTY(orderAmount), TULO_PROPERTY(isShowPayExpiryTime),
    TULO_PROPERTY(payExpiryTime), TULO_PROPERTY(productInfos), TULO_PROPERTY(isSplit), TULO_PROPERTY(giftType),
    TULO_PROPERTY(giftTypeDes))

TLFGiftSendModel::TLFGiftSendModel()
    : productInfos { std::make_shared<TLFProductInfos>() }
{
}
