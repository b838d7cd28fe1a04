#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

// One entry of the other-orders screen.
class TLMOrderOtherUnit : public SBModel {
    TULO_OBJECT(TLMOrderOtherUnit, SBModel)
public:
    std::string orderName;
    std::string orderIcon; // A picture address when it contains "http", else a bundled picture's name.
    std::string orderUrl;
    long long intOrderCount { 0 }; // Above 0 the entry shows a red dot.
};

// The reply of the other-orders request: the server's extra entries and the per-kind counters.
class TLMAllOrderOtherList : public SBModel {
    TULO_OBJECT(TLMAllOrderOtherList, SBModel)
public:
    TLMAllOrderOtherList();

    std::vector<Ref<TLMOrderOtherUnit>> orderMenuList;
    Json orderArray; // Plain dictionaries with "orderType" and "orderCount" (8: prepaid-card orders).
};

// One titled group of entries of the other-orders screen; filled by the screen.
class TLMAllOrderOtherItem : public NSObject {
    TULO_OBJECT(TLMAllOrderOtherItem, NSObject)
public:
    std::vector<Ref<TLMOrderOtherUnit>> maryUnit;
    std::string strTitle;
};

// "/order/orderQueryFilter.jsp": the caller sets the parameters ({"orderStatus": 1}).
class TLROrderOther : public SBRequest {
    TULO_OBJECT(TLROrderOther, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    // The server's extra entries; unset when the reply was not a non-empty object.
    std::optional<std::vector<Ref<TLMOrderOtherUnit>>> aryOrderOther;
};
