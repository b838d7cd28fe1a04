#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One purchase of a finance product: the investor as the service shows them, when, how much, and "020" in
// isYuyueOrder for a purchase made from a booking.
class TLMJROrderRecodInfoModel : public SBModel {
    TULO_OBJECT(TLMJROrderRecodInfoModel, SBModel)
public:
    std::string tender;
    std::string tenderTm;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string isYuyueOrder;
};

// One page of a product's trade records, with the paging counts as texts.
class TLMJROrderRecorderModel : public SBModel {
    TULO_OBJECT(TLMJROrderRecorderModel, SBModel)
public:
    TLMJROrderRecorderModel();

    std::vector<Ref<TLMJROrderRecodInfoModel>> tradeList;
    std::string totalPageCount;
    std::string currPageNum;
    std::string totalRecordCount;
};
