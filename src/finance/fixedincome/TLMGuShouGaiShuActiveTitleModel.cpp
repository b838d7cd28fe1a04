#include "src/finance/fixedincome/TLMGuShouGaiShuActiveTitleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMGuShouGaiShuActiveTitleModel)
