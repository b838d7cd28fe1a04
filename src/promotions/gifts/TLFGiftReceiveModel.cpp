/*
 * Declares a received gift's fields to the class registry under their own names and starts a new
 * record with one blank product entry, so productInfos is not empty before data is read into it.
 */
#include "src/promotions/gifts/TLFGiftReceiveModel.h"

#include "src/promotions/gifts/TLFProductInfos.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGiftReceiveModel, TULO_PROPERTY(orderId), TULO_PROPERTY(orderShipid), TULO_PROPERTY(orderState),
    TULO_PROPERTY(submitTime), TULO_PROPERTY(giftSource), TULO_PROPERTY(isShowConfirmOrderButton),
    TULO_PROPERTY(isShowShipHistoryButton), TULO_PROPERTY(duration), TULO_PROPERTY(isShowPrice),
    TULO_PROPERTY(productInfos), TULO_PROPERTY(giftType), TULO_PROPERTY(giftTypeDes), TULO_PROPERTY(mysteriousGiftDes))

TLFGiftReceiveModel::TLFGiftReceiveModel()
    : productInfos { std::make_shared<TLFProductInfos>() }
{
}
