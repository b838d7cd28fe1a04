#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One coupon of the member's coupon list; every text is "" when the reply lacks it.
class TLFMTCouponListModel : public SBModel {
    TULO_OBJECT(TLFMTCouponListModel, SBModel)
public:
    std::string id; // The shop's merchant id of a shop coupon (type 2).
    std::string ticketID;
    std::string ticketType; // Integer text: selects the row's colours and what a tap opens.
    std::string ticketAmount;
    std::string useDate;
    std::string keyword;
    std::string balance;
    std::string discountSolutionId;
    std::string ticketStatus;
    std::string isCrowdfunding;
    std::string isNew;
    std::string lastModifiedDate;
    std::string source;
    std::string isOn; // "Y" when the shop of a shop coupon is open.
    std::string ticketDesc;
    std::string startDate;
    std::string endDate;
    std::string applySite; // "64": a type-0 coupon of the cinema module.
    std::string isExpiringDesc;
    std::string ticketName;
    std::string refPromotionId;
};

// One page of the coupon list.
class TLFMTCouponModel : public SBModel {
    TULO_OBJECT(TLFMTCouponModel, SBModel)
public:
    std::vector<Ref<TLFMTCouponListModel>> couponTicketList;
    int couponNum { 0 };
    int totalPage { 0 };
};
