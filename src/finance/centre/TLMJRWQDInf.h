#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The wallet summary of the finance home: the date of the figures, the seven-day yearly yield (no percent sign),
// the yield per ten thousand units (no currency word) and a one-line description.
class TLMJRWQDInf : public SBModel {
    TULO_OBJECT(TLMJRWQDInf, SBModel)
public:
    std::string lastTime;
    std::string revenueRate;
    std::string wanRate;
    std::string wqdDesc;
};
