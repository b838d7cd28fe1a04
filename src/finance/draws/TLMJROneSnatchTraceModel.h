#pragma once

#include "src/foundation/SBModel.h"

#include <vector>

class TLMJROneSnatchTraceInfoModel;

// The logistics steps of a one-yuan draw order.
class TLMJROneSnatchTraceModel : public SBModel {
    TULO_OBJECT(TLMJROneSnatchTraceModel, SBModel)
public:
    // The list starts with one default element, the prototype a mapped reply replaces.
    TLMJROneSnatchTraceModel();

    std::vector<Ref<TLMJROneSnatchTraceInfoModel>> statInfo;
};
