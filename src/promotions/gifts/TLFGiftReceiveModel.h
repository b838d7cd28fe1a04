#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFProductInfos;

// A gift order the user received (an element of "receiveGiftList"). Flags are "Y" or other.
class TLFGiftReceiveModel : public SBModel {
    TULO_OBJECT(TLFGiftReceiveModel, SBModel)
public:
    TLFGiftReceiveModel();

    std::string orderId;
    std::string orderShipid;
    std::string orderState; // "已完成" once done.
    std::string submitTime;
    std::string giftSource;
    std::string isShowConfirmOrderButton;
    std::string isShowShipHistoryButton;
    std::string duration;
    std::string isShowPrice;
    std::vector<Ref<TLFProductInfos>> productInfos;
    std::string giftType; // "2" a mystery gift, "3" a password gift.
    std::string giftTypeDes;
    std::string mysteriousGiftDes; // Shown while a mystery gift is not completed.
};
