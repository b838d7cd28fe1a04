#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQianHeFillOrderGoodsInfoModel, TULO_PROPERTY(goodsIsEnough), TULO_PROPERTY(qianheIsEnough),
    TULO_PROPERTY(proId), TULO_PROPERTY(productId), TULO_PROPERTY(skuId), TULO_PROPERTY(proNm), TULO_PROPERTY(proDesc),
    TULO_PROPERTY(proStat), TULO_PROPERTY(proUptime), TULO_PROPERTY(mainProImages), TULO_PROPERTY(subProImages),
    TULO_PROPERTY(proPrice), TULO_PROPERTY(serverMessage), TULO_PROPERTY(supportBargain),
    TULO_PROPERTY(investPeriodUnit), TULO_PROPERTY(investPeriod), TULO_PROPERTY(periodAndUnit), TULO_PROPERTY(buyMoney),
    TULO_PROPERTY(buyMoney_column), TULO_PROPERTY(bankRate), TULO_PROPERTY(princeAndInterest),
    TULO_PROPERTY(riskAdvise), TULO_PROPERTY(xyUrl))
