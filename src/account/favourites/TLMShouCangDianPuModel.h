#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// A goods shown under a favourite shop.
class TLMShouCangDianPuGoodModel : public SBModel {
    TULO_OBJECT(TLMShouCangDianPuGoodModel, SBModel)
public:
    std::string productId;
    std::string productName;
    std::string skuId;
    std::string price;
    std::string imgUrl;
};

// One favourite shop of the user, an element of the list's "shopsList".
class TLMShouCangDianPuModel : public SBModel {
    TULO_OBJECT(TLMShouCangDianPuModel, SBModel)
public:
    // shopGoodsList starts with one empty goods, which names the element class to the mapper.
    TLMShouCangDianPuModel();

    std::string collectionAmount;
    std::string collectionTime;
    std::string favoriteId;
    std::string isActivated;
    std::string isOn; // "Y": the shop is open.
    std::string merchantId; // Sent back by the batch removal.
    std::string merchantName;
    std::string shopLevel;
    std::string shopLogoURL;
    std::vector<Ref<TLMShouCangDianPuGoodModel>> shopGoodsList;
    // Not from the reply: ticked in edit mode.
    bool isSelect { false };
};
