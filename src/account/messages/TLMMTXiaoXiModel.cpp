/*
 * Registers the summary's fields by name for toSelf to fill; a field added to the class must be
 * listed here too.
 */
#include "src/account/messages/TLMMTXiaoXiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMMTXiaoXiModel, TULO_PROPERTY(hasShippingMes), TULO_PROPERTY(shippingMesTime),
    TULO_PROPERTY(shippingMesReadState), TULO_PROPERTY(hasConsult), TULO_PROPERTY(consultTime),
    TULO_PROPERTY(consultReadState), TULO_PROPERTY(hasCoupon), TULO_PROPERTY(newestNoticeId),
    TULO_PROPERTY(newestNoticeTime))
