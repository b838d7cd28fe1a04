#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One delivery of the user's recent orders, with the first goods item of its order.
class TLMZXKFChatMyOrder final : public SBModel {
    TULO_OBJECT(TLMZXKFChatMyOrder, SBModel)
public:
    std::string orderId;
    // The delivery (shipping-group) number, the one sent into a chat.
    std::string shipId;
    std::string duration;
    std::string orderStatus;
    std::string orderTotalAmount; // Decimal text.
    std::string ordertype; // An order type code ("2" ordinary, "3" group buy, ...).
    std::string skuid;
    std::string productid;
    std::string quantity;
    std::string prodName;
    std::string imageurl;
    std::string proddetailurl;
    std::string itemType;
    std::string activityType;
    std::string consigneeName;
    std::string consigneeMoblie;
    std::string submitTime;
};
