#include "src/finance/bill/TLMPJGaiShuActiveTitleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPJGaiShuActiveTitleModel)
