#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The base of every tappable content item: the jump kind and the targets it opens.
class TLMCMSCommonJumpAction : public SBModel {
    TULO_OBJECT(TLMCMSCommonJumpAction, SBModel)
public:
    long long promsType { 0 }; // The jump kind; the jump-type filter lists the kinds the home page opens.
    std::string itemId;
    std::string action;
    std::string skuID;
    std::string productID;
    std::string plugId; // A hybrid page id; when the hybrid plug-in takes it, that page opens and no other target.
    std::string imageUrl;
    std::string keyProms;
    std::string promsName;
    std::string promsUrl;
};
