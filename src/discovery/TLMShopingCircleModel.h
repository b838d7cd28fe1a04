#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One interest tag of the user, from the tag list of "/profile/userTagRealtime.jsp".
class TLMShopingCircleModel : public SBModel {
    TULO_OBJECT(TLMShopingCircleModel, SBModel)
public:
    std::string tagName;
    // As the server sends it; nothing reads it.
    std::string weight;
    std::string tagId;
};
