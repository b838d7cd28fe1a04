#pragma once

#include "src/foundation/SBModel.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One promotion of a favourite goods; only its kind is shown.
class TLMShouCangPromModel : public SBModel {
    TULO_OBJECT(TLMShouCangPromModel, SBModel)
public:
    std::string promType; // "20" money off, "21" money back, "5" gift, "2" discount, each above a spend.
    std::string promLabel;
    std::string promDesc;
    std::string skuThumbImgUrl;
};

// One favourite goods of the user, an element of the list's "goodsList".
class TLMShouCangShangPinModel : public SBModel {
    TULO_OBJECT(TLMShouCangShangPinModel, SBModel)
public:
    // promList starts with one empty promotion, which names the element class to the mapper.
    TLMShouCangShangPinModel();
    // ID reads the reply key "id".
    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override;

    std::string collectedReducePrice;
    std::string collectionTime;
    std::string goodsNo;
    std::string ID; // The favourite's record id, sent back by the batch removal.
    std::string isBbc; // "Y": sold by a marketplace shop.
    std::string isOnSale; // "N": off the shelf.
    std::string isReserve;
    std::string reserveState;
    std::string userReserveState;
    std::string isSkuPalmVipPrice; // "Y": the mobile-exclusive price.
    std::string priceType;
    std::string productImgURL;
    std::string reducePrice; // How much the price dropped since the goods was kept.
    std::string rushBuyDelayEndTime;
    std::string salePrice;
    std::string skuID;
    std::string skuName;
    std::string goodsType; // "28", "3", "4", "6" carry a badge; "103" and "104" cannot go to the cart.
    std::string skuReducePrice;
    std::string skuReducePriceDesc;
    std::string bbcShopId;
    std::string bbcShopName;
    std::string bbcShopImgURL;
    std::vector<Ref<TLMShouCangPromModel>> promList;
    std::string isHaveGood;
    std::string isAvailable; // "N": out of stock.
    // Not from the reply: ticked in edit mode.
    bool isSelect { false };
};
