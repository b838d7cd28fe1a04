#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One tracking event.
class TLDDXQ_JBXX_O_OrderHistoriesModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_O_OrderHistoriesModel, SBModel)
public:
    std::string orderHistoryInfo; // What happened; may hold telephone numbers.
    std::string orderHistoryTime; // Display text.
};

// The shipping reply of an order detail: the tracking events, oldest first.
class TLDDXQ_JBXX_OrderHistoriesModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OrderHistoriesModel, SBModel)
public:
    std::vector<Ref<TLDDXQ_JBXX_O_OrderHistoriesModel>> orderHistories;
};
