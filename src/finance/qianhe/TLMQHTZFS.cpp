#include "src/finance/qianhe/TLMQHTZFS.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHTZFS, TULO_PROPERTY(investPeriodUnit), TULO_PROPERTY(investPeriod),
    TULO_PROPERTY(periodAndUnit), TULO_PROPERTY(buyMoney), TULO_PROPERTY(buyMoney_column), TULO_PROPERTY(bankRate),
    TULO_PROPERTY(princeAndInterest), TULO_PROPERTY(proDesc))
