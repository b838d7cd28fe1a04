#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The parameters of one guess-you-like request: the strip's slot and what the service should know of its
// context. Only a value holder; the request turns it into the "body" it sends.
class TLMBigDataRequestParam : public SBModel {
    TULO_OBJECT(TLMBigDataRequestParam, SBModel)
public:
    std::string boxid; // The strip's slot, "box" and three digits.
    std::string uni; // The strip's second key; an empty one is sent as boxid.
    std::string currentpage; // Decimal page number, the first page "1".
    std::string pid; // Goods numbers of the context, joined by ",".
    std::string sid; // SKU ids of the context, joined by ",".
    std::string tag;
    std::string brid;
    std::string shopid;
    std::string c1id;
    std::string c3id;
    std::string loc;
    std::string pagesize; // Decimal page size; "20" when empty.
};
