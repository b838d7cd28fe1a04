#include "src/account/centre/TLFHYShouYeVC.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFHYShouYeVC)
