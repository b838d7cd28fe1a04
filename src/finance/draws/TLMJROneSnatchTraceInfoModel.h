#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One logistics step of a one-yuan draw order: when it happened and what it says.
class TLMJROneSnatchTraceInfoModel : public SBModel {
    TULO_OBJECT(TLMJROneSnatchTraceInfoModel, SBModel)
public:
    std::string statusDate;
    std::string desc;
};
