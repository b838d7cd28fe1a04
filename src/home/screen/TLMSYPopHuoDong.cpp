/*
 * Enters the pop-up model in the class registry with its eight text fields as named properties.
 */
#include "src/home/screen/TLMSYPopHuoDong.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYPopHuoDong, TULO_PROPERTY(title), TULO_PROPERTY(pic), TULO_PROPERTY(key), TULO_PROPERTY(url),
    TULO_PROPERTY(gameId), TULO_PROPERTY(popType), TULO_PROPERTY(promotionType), TULO_PROPERTY(plugId))
