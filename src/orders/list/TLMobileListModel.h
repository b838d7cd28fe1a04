#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A phone top-up order as the order cards show it.
class TLMobileListModel : public SBModel {
    TULO_OBJECT(TLMobileListModel, SBModel)
public:
    std::string downPrice;
    std::string mobile;
    std::string orderAmount;
    std::string orderId;
    std::string orderStatus; // "等待付款" while unpaid.
    std::string orderSubmitTime;
    std::string skuId;
    std::string skuName;
    std::string skuThumbImgUrl;
};
