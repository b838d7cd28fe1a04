#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// One coupon that can be collected for the goods.
class TLMPTGoodsDetailTicketItem : public SBModel {
    TULO_OBJECT(TLMPTGoodsDetailTicketItem, SBModel)
public:
    std::string ticketName;
    std::string activeId;
    std::string code; // Sent as "couponParam" when collected.
    std::string denomination;
    std::string currentNum;
    long long ticketState { 0 }; // 1 all taken, 2 already collected, else collectable.
    std::string limitprice;
    std::string effectiveDate;
};

// The coupons of the goods.
class TLMPTGoodsDetailTicket : public SBModel {
    TULO_OBJECT(TLMPTGoodsDetailTicket, SBModel)
public:
    TLMPTGoodsDetailTicket(); // Seeds its lists with one prototype element each.
    long long ticketType { 0 }; // 1 draws the tags blue, every other value green.
    std::string merchantId;
    std::string merchantName;
    std::vector<Ref<TLMPTGoodsDetailTicketItem>> tickets;
};
