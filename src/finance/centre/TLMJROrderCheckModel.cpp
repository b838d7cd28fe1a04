/*
 * Registers the two order models, the check's answer and the opened cashier request, by property
 * name; siteAccount occurs in both, and each model holds its own copy.
 */
#include "src/finance/centre/TLMJROrderCheckModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJROrderCheckModel, TULO_PROPERTY(siteAccount), TULO_PROPERTY(reqInfo), TULO_PROPERTY(note),
    TULO_PROPERTY(leftTime), TULO_PROPERTY(oderStat), TULO_PROPERTY(failType))

TULO_REGISTER_CLASS(TLMJROrderInfModel, TULO_PROPERTY(notifyUrl), TULO_PROPERTY(orderMoney), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(orderType), TULO_PROPERTY(pageBackUrl), TULO_PROPERTY(payMoney), TULO_PROPERTY(securitySign),
    TULO_PROPERTY(siteAccount), TULO_PROPERTY(userNo), TULO_PROPERTY(version))
