#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One balance change: where it came from, its signed amount, its day.
class TLMAccountYuERecordModel : public SBModel {
    TULO_OBJECT(TLMAccountYuERecordModel, SBModel)
public:
    static Ref<TLMAccountYuERecordModel> withDict(const Json& record);

    std::string amount;
    std::string date;
    std::string type;
};
