#include "src/finance/draws/TLMOneWGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMOneWGoodInf, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm), TULO_PROPERTY(imgUrl),
    TULO_PROPERTY(apiPackageStat), TULO_PROPERTY(totalCount), TULO_PROPERTY(soldCount), TULO_PROPERTY(leftCount),
    TULO_PROPERTY(unitPrice), TULO_PROPERTY(leftTime), TULO_PROPERTY(winnerName))
