/*
 * Registers the history list by name; its behaviour lies in the base class and header.
 */
#include "src/finance/coupons/TLFFXHistoryCouponVC.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFFXHistoryCouponVC, TULO_PROPERTY(prop27))
