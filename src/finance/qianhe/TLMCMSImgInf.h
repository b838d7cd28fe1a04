#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One picture of a content floor and where a tap on it goes.
class TLMCMSImgInf : public SBModel {
    TULO_OBJECT(TLMCMSImgInf, SBModel)
public:
    int promsType { 0 }; // The jump kind.
    std::string itemId;
    std::string skuID;
    std::string productID;
    std::string keyProms;
    std::string promsUrl;
    std::string plugId;
    std::string imageUrl;
    std::string promsName;
    std::string startDate;
    std::string endDate;
};
