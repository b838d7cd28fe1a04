#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQianHeJiaoYiDanInfoModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(orderStat),
    TULO_PROPERTY(orderStatNm), TULO_PROPERTY(packageNm), TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit),
    TULO_PROPERTY(buyTime), TULO_PROPERTY(leftTime), TULO_PROPERTY(packageNo), TULO_PROPERTY(note))
