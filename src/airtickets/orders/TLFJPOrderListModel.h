#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One air-ticket order as the order list shows it. `payTotal` is the amount as the reply gives it (a number or a
// decimal text), kept as a decimal text so that it is shown exactly.
class TLFJPOrderSummariesModel : public SBModel {
    TULO_OBJECT(TLFJPOrderSummariesModel, SBModel)
public:
    std::string orderId;
    std::int32_t orderStatus { 0 };
    // 1 one way, 2 return, 3 connecting.
    std::int32_t travelType { 0 };
    std::string sum;
    std::string qcqfcsm;
    std::string validStart;
    std::string fcqfcsm;
    std::string validEnd;
    std::string payTotal;
    std::string orderTime;
    std::string payTime;
    std::string remainingTime;
};

// A reply of the order list: the orders in the reply's order (the page fields are carried, not read).
class TLFJPOrderListModel : public SBModel {
    TULO_OBJECT(TLFJPOrderListModel, SBModel)
public:
    // `orderSummaries` starts with one prototype element for the reply mapping.
    TLFJPOrderListModel();
    // The model of a reply's "data"; nullptr when it is not a dictionary.
    static Ref<TLFJPOrderListModel> fromData(const Json& data);

    std::int32_t totalPage { 0 };
    std::int32_t page { 0 };
    std::int32_t len { 0 };
    std::vector<Ref<TLFJPOrderSummariesModel>> orderSummaries;
};
