/*
 * Makes the wallet summary's four text fields reachable by name.
 */
#include "src/finance/centre/TLMJRWQDInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMJRWQDInf, TULO_PROPERTY(lastTime), TULO_PROPERTY(revenueRate), TULO_PROPERTY(wanRate), TULO_PROPERTY(wqdDesc))
