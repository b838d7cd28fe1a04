#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One order item the after-sales list offers: "isShowSubmitReturnRequestButton" "Y" when the store takes an
// application for it.
class TLMWdtlTHHApplyProduct : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyProduct, SBModel)
public:
    std::string skuid;
    std::string prodName;
    std::string productid;
    std::string quantity;
    std::string imageurl;
    std::string isShowSubmitReturnRequestButton;
    std::string shipId;
    std::string commerceItemId;
    std::string detailId;
};

// One order of the after-sales list with its items in the store's order.
class TLMWdtlTHHApplyOrder : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyOrder, SBModel)
public:
    std::string returnOrderId;
    std::string submitDateTime;
    std::vector<Ref<TLMWdtlTHHApplyProduct>> orderProducts;
};
