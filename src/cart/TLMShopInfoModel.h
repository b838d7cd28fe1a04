#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// Who sells the goods of one cart shop.
class TLMShopInfoModel : public SBModel {
    TULO_OBJECT(TLMShopInfoModel, SBModel)
public:
    std::string bbcShopId; // A marketplace shop's id.
    std::string bbcShopImgURL;
    std::string bbcShopName;
    std::string isHaiwaiShop; // Combined cart: "Y" for an overseas shop.
    std::string isMoveTOCheckoutShop; // Combined cart: "Y" for the overseas shop that goes to the overseas checkout.
    std::string isKdpPromShop; // "Y": the header shows the name as plain text.
    std::string isFnShop; // "Y": the shop link opens fnShopUrl as a web page.
    std::string fnShopUrl;
    std::string deliverySpeed;
    std::string serviceScore;
    std::string shopFavoriteId;
    std::string shopHotLine;
    std::string shopLevel;
    std::string isOn;
};
