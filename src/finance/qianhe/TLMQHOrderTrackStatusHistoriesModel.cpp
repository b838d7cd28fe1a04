#include "src/finance/qianhe/TLMQHOrderTrackStatusHistoriesModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMQHOrderTrackStatusHistoriesModel, TULO_PROPERTY(statusCode), TULO_PROPERTY(statusDate),
    TULO_PROPERTY(orderDescription))
