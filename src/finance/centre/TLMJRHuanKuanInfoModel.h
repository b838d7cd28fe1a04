#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One repayment of a holding, every field a text as the service words it.
class TLMJRHuanKuanInfoModel : public SBModel {
    TULO_OBJECT(TLMJRHuanKuanInfoModel, SBModel)
public:
    std::string stopDt;
    std::string payStat;
    std::string payAmount;
    std::string payAmountUnit;
    std::string payType;
    std::string payChannels;
    std::string packageStopTm;
};
