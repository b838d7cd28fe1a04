#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQianHeJiaoYiDanInfoModel, TULO_PROPERTY(note))
