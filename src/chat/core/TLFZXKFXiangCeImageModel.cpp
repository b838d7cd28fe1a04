/*
 * Registers the album picture model with strSelect as its listed property.
 */
#include "src/chat/core/TLFZXKFXiangCeImageModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZXKFXiangCeImageModel, TULO_PROPERTY(strSelect))
