#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One step of a QianHe order's history.
class TLMQHOrderTrackStatusHistoriesModel : public SBModel {
    TULO_OBJECT(TLMQHOrderTrackStatusHistoriesModel, SBModel)
public:
    std::string statusCode;
    std::string statusDate;
    std::string orderDescription;
};
