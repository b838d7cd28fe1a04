#include "src/finance/qianhe/TLMQHGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHGoodInf, TULO_PROPERTY(proId), TULO_PROPERTY(productId), TULO_PROPERTY(skuId),
    TULO_PROPERTY(proNm), TULO_PROPERTY(proDesc), TULO_PROPERTY(proStat), TULO_PROPERTY(proUptime),
    TULO_PROPERTY(mainProImages), TULO_PROPERTY(subProImages), TULO_PROPERTY(proPrice), TULO_PROPERTY(proMinPrice),
    TULO_PROPERTY(serverMessage), TULO_PROPERTY(supportBargain), TULO_PROPERTY(qianheIsEnough))
