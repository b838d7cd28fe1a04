#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFProductInfos;

// A gift order the user sent (an element of "sendGiftList"). Counts arrive as texts; flags are "Y" or other.
class TLFGiftSendModel : public SBModel {
    TULO_OBJECT(TLFGiftSendModel, SBModel)
public:
    TLFGiftSendModel();

    std::string orderId;
    std::string orderShipid;
    std::string orderState;
    std::string totalAmount; // Portions of the gift; "0" hides the three counts.
    std::string remainAmount;
    std::string receiptorAmount;
    std::string submitTime;
    std::string isShowPayButton;
    std::string isShowShipHistoryButton;
    std::string isShowCancelOrderButton;
    std::string duration;
    std::string isShowPrice;
    std::string orderAmount;
    std::string isShowPayExpiryTime;
    std::string payExpiryTime; // Seconds left to pay at the reply's "serverTime", as text.
    std::vector<Ref<TLFProductInfos>> productInfos;
    std::string isSplit; // "N" hides the remaining and received counts.
    std::string giftType; // "2" a mystery gift, "3" a password gift.
    std::string giftTypeDes;

    // The list page the record was loaded with; set by the sent list, never by a reply.
    long long intPageIndex { 0 };
};
