#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A banner picture of a finance page and where a tap on it goes (the hub reads promsType).
class TLMJRADImgMod : public SBModel {
    TULO_OBJECT(TLMJRADImgMod, SBModel)
public:
    long long promsType { 0 }; // The jump kind.
    std::string itemId;
    std::string skuID;
    std::string productID;
    std::string imageUrl;
    std::string keyProms; // The page key of the jump target.
    std::string promsUrl; // The web address of the jump target.
    std::string promsName;
    std::string startDate;
    std::string endDate;
    std::string plugId; // The hybrid plug-in of the jump target.
};
