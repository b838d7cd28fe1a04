#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFProductInfos;

// A gift order the user sent. Counts arrive as texts; flags are "Y"/"N".
class TLFGiftSendModel : public SBModel {
    TULO_OBJECT(TLFGiftSendModel, SBModel)
public:
    TLFGiftSendModel();

    std::string orderId;
    std::string orderState;
    std::string giftType;
    std::vector<Ref<TLFProductInfos>> productInfos;
    std::string totalAmount;
    std::string remainAmount;
    std::string receiptorAmount;
    std::string isSplit; // "N" hides the remaining and received counts.
    std::string isShowPayExpiryTime;
    std::string payExpiryTime; // Seconds left to pay, as text.
    std::string isShowPayButton;
    std::string isShowShipHistoryButton;
};
