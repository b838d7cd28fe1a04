#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A goods line of a gift order.
class TLFProductInfos : public SBModel {
    TULO_OBJECT(TLFProductInfos, SBModel)
public:
    std::string name;
    std::string imgUrl;
};
