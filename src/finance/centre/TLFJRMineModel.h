#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The user's finance totals, texts as the service formats them with the unit words it supplies.
class TLFJRMineModel : public SBModel {
    TULO_OBJECT(TLFJRMineModel, SBModel)
public:
    std::string resCode;
    std::string resDesc;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalIncome;
    std::string totalIncomeUnit;
    std::string totalPrematurityProfit;
    std::string totalPrematurityProfitUnit;
    // "2" when the user has a wallet account.
    std::string wqdStat;
};
