#pragma once

#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include <string>

// One trade of the QianHe trade list (see FinanceTradeInfo), with its note.
class TLMQianHeJiaoYiDanInfoModel : public FinanceTradeInfo {
    TULO_OBJECT(TLMQianHeJiaoYiDanInfoModel, FinanceTradeInfo)
public:
    std::string note;
};
