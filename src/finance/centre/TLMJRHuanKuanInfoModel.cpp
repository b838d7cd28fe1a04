/*
 * Registers the seven repayment texts under their member names, which a reply's keys are matched
 * against.
 */
#include "src/finance/centre/TLMJRHuanKuanInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRHuanKuanInfoModel, TULO_PROPERTY(stopDt), TULO_PROPERTY(payStat), TULO_PROPERTY(payAmount),
    TULO_PROPERTY(payAmountUnit), TULO_PROPERTY(payType), TULO_PROPERTY(payChannels), TULO_PROPERTY(packageStopTm))
