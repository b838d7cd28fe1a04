/*
 * Registers the model of one share's content as a class.
 */
#include "src/ShareModule/TLMShareModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShareModel)
