#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMQHTZFS;

// The detail of one QianHe product: its state, pictures, SKUs and deposit periods.
class TLMQHDetail : public SBModel {
    TULO_OBJECT(TLMQHDetail, SBModel)
public:
    // The list of periods starts with one default element, the prototype a mapped reply replaces.
    TLMQHDetail();

    std::string goodsIsEnough;
    std::string qianheIsEnough;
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
    std::string serverMessage;
    std::string supportBargain;
    std::vector<Ref<TLMQHTZFS>> periodPeriodunit;
    std::string shareDesc;
    std::string shareDetailHref;
    std::string shareItemHref;
    Json salesPropertyList; // Plain dictionaries, handed to the SKU picker as they are.
    Json skuList; // Plain dictionaries with "skuID" and "attributeList".
};
