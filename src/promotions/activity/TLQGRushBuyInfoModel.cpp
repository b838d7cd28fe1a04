/*
 * Registers the round model and its fields by name. Each entry names a member of the class, so
 * renaming a member means changing it here too.
 */
#include "src/promotions/activity/TLQGRushBuyInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGRushBuyInfoModel, TULO_PROPERTY(backColor), TULO_PROPERTY(rondaId), TULO_PROPERTY(startTime),
    TULO_PROPERTY(endTime), TULO_PROPERTY(imageUrl), TULO_PROPERTY(noticeRondaId),
    TULO_PROPERTY(noticeElemenlDescription), TULO_PROPERTY(noticeRushday), TULO_PROPERTY(startAndEndTime),
    TULO_PROPERTY(delayEndTime), TULO_PROPERTY(delayStartTime), TULO_PROPERTY(rondaMark))
