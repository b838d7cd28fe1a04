/*
 * Enters the goods model in the class registry with its eight text fields as named properties.
 */
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYCaiNiXiHuanGoods, TULO_PROPERTY(pid), TULO_PROPERTY(sid), TULO_PROPERTY(pn),
    TULO_PROPERTY(price), TULO_PROPERTY(gprice), TULO_PROPERTY(iurl), TULO_PROPERTY(purl), TULO_PROPERTY(maima_param))
