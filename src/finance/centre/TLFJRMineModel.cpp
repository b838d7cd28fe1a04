/*
 * Registers the finance totals model under its class name and exposes its nine text fields as
 * named properties.
 */
#include "src/finance/centre/TLFJRMineModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJRMineModel, TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc), TULO_PROPERTY(totalAmount),
    TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalIncome), TULO_PROPERTY(totalIncomeUnit),
    TULO_PROPERTY(totalPrematurityProfit), TULO_PROPERTY(totalPrematurityProfitUnit), TULO_PROPERTY(wqdStat))
