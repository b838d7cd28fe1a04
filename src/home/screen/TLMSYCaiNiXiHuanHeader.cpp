/*
 * Enters the header row model in the class registry with strServerTime as its property.
 */
#include "src/home/screen/TLMSYCaiNiXiHuanHeader.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYCaiNiXiHuanHeader, TULO_PROPERTY(strServerTime))
