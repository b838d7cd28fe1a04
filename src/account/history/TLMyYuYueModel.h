#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One reservation of a rush buy, as "/profile/reserve/userReserveGoodsList.jsp" lists it.
class TLMyYuYueModel : public SBModel {
    TULO_OBJECT(TLMyYuYueModel, SBModel)
public:
    std::string productId;
    std::string skuId;
    std::string skuName;
    std::string id;
    std::string productImagePath;
    std::string salePrice;
    std::string reducePrice;
    std::string isSkuPalmVipPrice;
    std::string skuReducePrice;
    std::string skuReducePriceDesc;
    // "1" reservation period, "2" rush buy running, "3" ended.
    std::string reserveState;
    // "1" reserved, "2" bought.
    std::string userReserveState;
    std::string orderId;
    // Seconds since 1970.
    std::string reserveTime;
    std::string rushbuyStartTime;
};
