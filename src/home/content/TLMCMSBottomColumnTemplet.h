#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The bottom skin of the home page and the discovery tab's activity page.
class TLMCMSBottomColumnTemplet : public SBModel {
    TULO_OBJECT(TLMCMSBottomColumnTemplet, SBModel)
public:
    std::string skinBottomUrl; // Where the skin archive is; empty: no bottom skin.
    std::string bottomActivityUrl;
    long long bottomActivityType { 0 }; // 10: the discovery tab opens bottomActivityUrl.
    std::string title;
};
