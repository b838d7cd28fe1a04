/*
 * Carries one rush-buy round as text fields, all empty until filled. Times and delays are text as
 * well, so a reader has to convert them before calculating.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One rush-buy round of a reply; created by nothing yet.
class TLQGRushBuyInfoModel : public SBModel {
    TULO_OBJECT(TLQGRushBuyInfoModel, SBModel)
public:
    std::string backColor;
    std::string rondaId;
    std::string startTime;
    std::string endTime;
    std::string imageUrl;
    std::string noticeRondaId;
    std::string noticeElemenlDescription;
    std::string noticeRushday;
    std::string startAndEndTime;
    std::string delayEndTime;
    std::string delayStartTime;
    std::string rondaMark;
};
