/*
 * Registers the product detail's fields by name and seeds the period list with one default
 * TLMQHTZFS. The pictures, sales properties and SKUs stay raw JSON without such an element, so
 * their readers must check what they hold.
 */
#include "src/finance/qianhe/TLMQHDetail.h"

#include "src/finance/qianhe/TLMQHTZFS.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHDetail, TULO_PROPERTY(goodsIsEnough), TULO_PROPERTY(qianheIsEnough), TULO_PROPERTY(proId),
    TULO_PROPERTY(productId), TULO_PROPERTY(skuId), TULO_PROPERTY(proNm), TULO_PROPERTY(proDesc),
    TULO_PROPERTY(proStat), TULO_PROPERTY(proUptime), TULO_PROPERTY(mainProImages), TULO_PROPERTY(subProImages),
    TULO_PROPERTY(proPrice), TULO_PROPERTY(serverMessage), TULO_PROPERTY(supportBargain),
    TULO_PROPERTY(periodPeriodunit), TULO_PROPERTY(shareDesc), TULO_PROPERTY(shareDetailHref),
    TULO_PROPERTY(shareItemHref), TULO_PROPERTY(salesPropertyList), TULO_PROPERTY(skuList))

TLMQHDetail::TLMQHDetail()
    : periodPeriodunit { std::make_shared<TLMQHTZFS>() }
{
}
