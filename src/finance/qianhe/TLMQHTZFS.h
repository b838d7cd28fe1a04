#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One deposit period of a QianHe product, its amount, rate and what it returns.
class TLMQHTZFS : public SBModel {
    TULO_OBJECT(TLMQHTZFS, SBModel)
public:
    std::string investPeriodUnit;
    std::string investPeriod;
    std::string periodAndUnit;
    std::string buyMoney;
    std::string buyMoney_column;
    std::string bankRate;
    std::string princeAndInterest;
    std::string proDesc;
};
