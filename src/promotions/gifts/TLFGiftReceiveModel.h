#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFProductInfos;

// A gift order the user received. Flags are "Y"/"N".
class TLFGiftReceiveModel : public SBModel {
    TULO_OBJECT(TLFGiftReceiveModel, SBModel)
public:
    TLFGiftReceiveModel();

    std::string orderShipid;
    std::string orderState; // "已完成" once done.
    std::string giftType; // "2" a mystery gift, "3" a password gift.
    std::string mysteriousGiftDes; // Shown while a mystery gift is unopened.
    std::vector<Ref<TLFProductInfos>> productInfos;
    std::string submitTime;
    std::string isShowConfirmOrderButton;
    std::string isShowShipHistoryButton;
};
