#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The reservation state of one goods; created by nothing yet.
class TLYYModel : public SBModel {
    TULO_OBJECT(TLYYModel, SBModel)
public:
    std::string delayEndTime;
    std::string isReserve;
    std::string reserveState;
    std::string userReserveState;
    std::string rushBuyDelayEndTime;
    std::string reserveDelayEndTime;
};
