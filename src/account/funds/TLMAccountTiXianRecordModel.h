#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One withdrawal: to a bank card or a company account, the account, the amount and its review status.
class TLMAccountTiXianRecordModel : public SBModel {
    TULO_OBJECT(TLMAccountTiXianRecordModel, SBModel)
public:
    static Ref<TLMAccountTiXianRecordModel> withDict(const Json& record);

    std::string cardNum;
    std::string accountName;
    std::string amount;
    std::string status;
    std::string date;
    std::string type;
};
