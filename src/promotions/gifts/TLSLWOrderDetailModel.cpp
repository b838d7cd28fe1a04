/*
 * Registers the fields of a gift order's detail and of the step, goods, shop and parcel models
 * nested in it, so that they can be reached by name. The constructors give the nested lists their
 * starting contents.
 */
#include "src/promotions/gifts/TLSLWOrderDetailModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSLWGroupnodesModel, TULO_PROPERTY(name))
TULO_REGISTER_CLASS(TLProductInfosModel, TULO_PROPERTY(imgUrl), TULO_PROPERTY(name), TULO_PROPERTY(price),
    TULO_PROPERTY(quantity), TULO_PROPERTY(skuid), TULO_PROPERTY(productID))
TULO_REGISTER_CLASS(TLShopInfoModel, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName), TULO_PROPERTY(shopHotLine),
    TULO_PROPERTY(bbcShopImgURL), TULO_PROPERTY(isTulo))
TULO_REGISTER_CLASS(TLShippingInfoModel, TULO_PROPERTY(shippingId), TULO_PROPERTY(shippingState),
    TULO_PROPERTY(isShowShipHistoryButton), TULO_PROPERTY(receiptor), TULO_PROPERTY(productInfos),
    TULO_PROPERTY(shopInfo))
TULO_REGISTER_CLASS(TLSLWOrderDetailModel, TULO_PROPERTY(orderId), TULO_PROPERTY(orderType), TULO_PROPERTY(orderstate),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(needPayAmount), TULO_PROPERTY(shippingAmount),
    TULO_PROPERTY(receiptorAmount), TULO_PROPERTY(remainAmount), TULO_PROPERTY(submitTime), TULO_PROPERTY(orderPayType),
    TULO_PROPERTY(isShowRemainingPayTime), TULO_PROPERTY(remainingPayTime), TULO_PROPERTY(isSplit),
    TULO_PROPERTY(isShowCancelOrderButton), TULO_PROPERTY(isShowPayButton), TULO_PROPERTY(isCanBedelete),
    TULO_PROPERTY(batchId), TULO_PROPERTY(memo), TULO_PROPERTY(sendGiftUrl), TULO_PROPERTY(orderProcess),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(groupnodes), TULO_PROPERTY(shippingInfoModel),
    TULO_PROPERTY(greetingWords))

TLShippingInfoModel::TLShippingInfoModel()
    : productInfos { std::make_shared<TLProductInfosModel>() }
{
}

// Both lists start with one blank element instead of empty: a fresh order has one step and one
// parcel, and that parcel, through its own constructor, one goods line. A non-empty list is
// therefore no sign that a reply was read. The blank parcel's shopInfo is still null.
TLSLWOrderDetailModel::TLSLWOrderDetailModel()
    : groupnodes { std::make_shared<TLSLWGroupnodesModel>() }
    , shippingInfoModel { std::make_shared<TLShippingInfoModel>() }
{
}
