#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>

// The newest good review of a rush-buy goods reply ("newestGoodAppraise").
class TLMQGDetailPingJiaData : public SBModel {
    TULO_OBJECT(TLMQGDetailPingJiaData, SBModel)
public:
    std::int64_t goodAppraiseNum { 0 };
    std::int64_t appraiseNum { 0 };
    std::string userName;
    std::string appraiseSummary;
    std::string gradeName;
    std::string gradeImage; // Address of the reviewer's grade badge.
    std::string memberIcon; // Not shown: the review row always shows the default avatar.
};

// The seller's shop of a rush-buy goods reply ("bbcShopInfo").
class TLMQGDetailDianPuData : public SBModel {
    TULO_OBJECT(TLMQGDetailDianPuData, SBModel)
public:
    std::string bbcShopId;
    std::string bbcShopName;
    std::string shopLevel; // Stars, 0 to 5, as text.
    std::string deliverySpeed;
    std::string productScore;
    std::string serviceScore;
    std::string shopHotLine;
    std::string supplierNo;
    std::string isHaiwaiShop;
    std::string fnShopUrl;
    std::string shopType; // 1: a shop whose home is a web page.
};
