#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One goods line of the cart, or one accessory goods of a line. Flags are texts: "Y" is yes, anything else no.
class TLMSCGoodsModel : public SBModel {
    TULO_OBJECT(TLMSCGoodsModel, SBModel)
public:
    std::string type; // "huangouItem" taken in exchange-buy, "peijianItem" an accessory, else an ordinary line.
    Json peijianGoodsList; // Accessory goods: dictionaries with this class's keys. Null: none.
    std::string canModify;
    std::string canDel;
    std::string skuID;
    std::string goodsNo;
    long long skuNo { 0 };
    std::string skuName;
    std::string commerceItemID; // The cart line every line-level change names.
    long long goodsType { 0 };
    std::string skuThumbImgUrl;
    long long goodsCount { 0 };
    std::string originalPrice; // Decimal text.
    std::string totalPrice; // Decimal text.
    long long maxBuyQuantity { 0 };
    std::string reserveState; // "yuyue" reservation, "qianggou" rush-buy.
    std::string tariff;
    std::string appliedRate;
    std::string tariffDesc;
    std::string isHaiWaiGoods;
    std::string reserveStateDesc; // When set, it alone stands for the line's promotions.
    std::string goodsStatusCode;
    std::string goodsStatusDesc;
    std::string goodIsSelected;
    std::string canSelect;
    std::string favoriteId;
    std::string activityId;
    Json attributes; // Dictionaries whose "value" is shown.
    Json itemPromList; // Info lines: dictionaries of "promLabel" and "promDesc".
    std::string hasBuyWarranty;
    Json warrantyPromList; // Info lines of the chosen warranties.
    std::string priceTag; // "memberPrice", "skuPalmVipPrice", "vipPrice" or empty.
    std::vector<Ref<TLMShopPromModel>> canSelectPromList;
    std::vector<Ref<TLMSCWarrantyInfosModel>> canSelectWarrantyInfos;
    std::string isBbc;
    // Filled by the cart: goodIsSelected as the server last sent it, to undo a failed change.
    std::string strGoodIsSelected;
};
