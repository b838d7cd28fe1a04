#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One shipping event of the logistics messages: an order's shipping group shipped or signed for.
class TLMMTWuLiuListModel : public SBModel {
    TULO_OBJECT(TLMMTWuLiuListModel, SBModel)
public:
    // Sets every key of the event on the property of its name; other keys are ignored.
    static Ref<TLMMTWuLiuListModel> wuLiuWithDict(const Json& event);

    std::string orderId;
    // 1 shipped; every other value counts as signed for.
    long long shippingType { 0 };
    std::string productName;
    std::string time;
    std::string shippingGroupId;
};
