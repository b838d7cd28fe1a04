#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One shop of the shop search service's result.
class TLMDPSearch final : public SBModel {
    TULO_OBJECT(TLMDPSearch, SBModel)
public:
    std::string addr;
    std::string icon;
    std::string name;
    std::string score; // 0 to 5 as text; may be "null".
    std::string shopId;
};
