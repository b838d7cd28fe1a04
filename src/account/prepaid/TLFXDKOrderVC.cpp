/*
 * Sets the inherited order list to prepaid-card orders on construction.
 */
#include "src/account/prepaid/TLFXDKOrderVC.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFXDKOrderVC)

TLFXDKOrderVC::TLFXDKOrderVC() { xdkOrderType = prepaidCardOrderType; }
