#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One trade of the QianHe trade list.
class TLMQianHeJiaoYiDanInfoModel : public SBModel {
    TULO_OBJECT(TLMQianHeJiaoYiDanInfoModel, SBModel)
public:
    std::string orderNo;
    std::string orderStat;
    std::string orderStatNm;
    std::string packageNm;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string buyTime;
    std::string leftTime;
    std::string packageNo;
    std::string note;
    // The page the trade came with; not part of the reply.
    long long intPageNum { 0 };
};
