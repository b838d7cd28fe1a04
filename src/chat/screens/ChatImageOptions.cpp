/*
 * Registers the picture options with compressionQuality as the listed property.
 */
#include "src/chat/screens/ChatImageOptions.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(ChatImageOptions, TULO_PROPERTY(compressionQuality))
