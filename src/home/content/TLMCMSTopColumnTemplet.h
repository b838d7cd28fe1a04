#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The top skin of the home page.
class TLMCMSTopColumnTemplet : public SBModel {
    TULO_OBJECT(TLMCMSTopColumnTemplet, SBModel)
public:
    std::string skinTopUrl; // Where the skin archive is; empty: no top skin.
};
