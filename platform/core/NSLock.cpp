#include "platform/core/NSLock.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(NSLock)
