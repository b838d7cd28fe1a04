/*
 * Registers the review and shop models of the goods page by field name. The two classes are
 * independent, and a field added to either must also be listed here to be registered.
 */
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQGDetailPingJiaData, TULO_PROPERTY(goodAppraiseNum), TULO_PROPERTY(appraiseNum),
    TULO_PROPERTY(userName), TULO_PROPERTY(appraiseSummary), TULO_PROPERTY(gradeName), TULO_PROPERTY(gradeImage),
    TULO_PROPERTY(memberIcon))

TULO_REGISTER_CLASS(TLMQGDetailDianPuData, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName),
    TULO_PROPERTY(shopLevel), TULO_PROPERTY(deliverySpeed), TULO_PROPERTY(productScore), TULO_PROPERTY(serviceScore),
    TULO_PROPERTY(shopHotLine), TULO_PROPERTY(supplierNo), TULO_PROPERTY(isHaiwaiShop), TULO_PROPERTY(fnShopUrl),
    TULO_PROPERTY(shopType))
