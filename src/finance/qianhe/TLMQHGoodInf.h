#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// A QianHe product of the home list.
class TLMQHGoodInf : public SBModel {
    TULO_OBJECT(TLMQHGoodInf, SBModel)
public:
    std::string proId;
    std::string productId;
    std::string skuId;
    std::string proNm;
    std::string proDesc;
    std::string proStat;
    std::string proUptime;
    Json mainProImages; // Texts.
    Json subProImages; // Texts.
    std::string proPrice;
    std::string proMinPrice;
    std::string serverMessage;
    std::string supportBargain;
    std::string qianheIsEnough;
};
