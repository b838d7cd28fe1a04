/*
 * Registers the reservation model class together with its six string fields as named properties.
 */
#include "src/promotions/activity/TLYYModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLYYModel, TULO_PROPERTY(delayEndTime), TULO_PROPERTY(isReserve), TULO_PROPERTY(reserveState),
    TULO_PROPERTY(userReserveState), TULO_PROPERTY(rushBuyDelayEndTime), TULO_PROPERTY(reserveDelayEndTime))
