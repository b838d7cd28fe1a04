#include "src/finance/qianhe/TLMQHOrderDetailModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHOrderDetailModel, TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderStatus_column),
    TULO_PROPERTY(proOrderId), TULO_PROPERTY(orderId), TULO_PROPERTY(p2pOrderId), TULO_PROPERTY(orderCreateTime),
    TULO_PROPERTY(packageNm), TULO_PROPERTY(packageRate), TULO_PROPERTY(investPeriod), TULO_PROPERTY(investPeriodUnit),
    TULO_PROPERTY(payAmount_column), TULO_PROPERTY(userProfit), TULO_PROPERTY(rateStopTm),
    TULO_PROPERTY(paybankcode_colunm), TULO_PROPERTY(buyMoney), TULO_PROPERTY(buyMoney_column),
    TULO_PROPERTY(consignee), TULO_PROPERTY(phone), TULO_PROPERTY(address), TULO_PROPERTY(proNm),
    TULO_PROPERTY(mainProImages), TULO_PROPERTY(shopIcon), TULO_PROPERTY(shopName), TULO_PROPERTY(serviceTel),
    TULO_PROPERTY(isInvoice), TULO_PROPERTY(invoiceType), TULO_PROPERTY(head), TULO_PROPERTY(invoiceContent),
    TULO_PROPERTY(payExpireTime), TULO_PROPERTY(proId), TULO_PROPERTY(productId), TULO_PROPERTY(skuId),
    TULO_PROPERTY(proDesc), TULO_PROPERTY(proStat), TULO_PROPERTY(proUptime), TULO_PROPERTY(subProImages),
    TULO_PROPERTY(proPrice), TULO_PROPERTY(serverMessage), TULO_PROPERTY(payAmount), TULO_PROPERTY(userNo),
    TULO_PROPERTY(tuloAccount), TULO_PROPERTY(statusHistories))
