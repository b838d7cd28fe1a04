#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One price step of a step-priced presale.
class TLMPTGDPreSellPriceStep : public SBModel {
    TULO_OBJECT(TLMPTGDPreSellPriceStep, SBModel)
public:
    long long personNum { 0 }; // Orders from which the step's price applies.
    std::string prePrice;
    std::string isCurrent; // "Y": the step in force.
};

// Presale data of a SKU.
class TLMPTGDPreSellInfo : public SBModel {
    TULO_OBJECT(TLMPTGDPreSellInfo, SBModel)
public:
    TLMPTGDPreSellInfo(); // Seeds its lists with one prototype element each.
    std::string presellId; // Non-empty: a presale page.
    std::string prePrice;
    std::string preState;
    long long startDateBegin { 0 };
    long long preSellServerDate { 0 };
    long long residueStartDate { 0 }; // End of the presale period, milliseconds since 1970.
    long long residueEndDate { 0 };
    long long shipmentsDate { 0 };
    std::string deposit;
    long long preSellNum { 0 };
    std::vector<Ref<TLMPTGDPreSellPriceStep>> presellPriceStep;
};

// Reservation rush-buy data of a SKU.
class TLMPTGDReserveInfo : public SBModel {
    TULO_OBJECT(TLMPTGDReserveInfo, SBModel)
public:
    std::string reservePrice;
    std::string reservePriceDesc;
    long long reserveState { 0 }; // 0 none, 1 reservation period, 2 rush-buy period, 3 ended, 999 closed.
    long long userReserveState { 0 }; // 0 not reserved, 1 reserved, 2 bought.
    long long rushBuyDelayEndTime { 0 }; // Seconds since 1970.
    long long reserveDelayEndTime { 0 }; // Seconds since 1970.
    long long reserveRushBuyServerDate { 0 };
};

// Price, stock and kind of the SKU.
class TLMPTGDInventoryItemInfo : public SBModel {
    TULO_OBJECT(TLMPTGDInventoryItemInfo, SBModel)
public:
    std::string cpsUrl; // Share address.
    std::string goodsNo;
    long long goodsType { 0 }; // 28 overseas, 103 physical and 104 electronic gift card.
    std::string skuID;
    long long stockNum { 0 };
    std::string stockNumDesc;
    std::string stockState; // "N": out of stock in the area.
    std::string stockStateDesc;
    long long goodsMaxCount { 0 };
    std::string favoriteId;
    std::string istlp; // "Y": the goods take no coupons.
    std::string skuPrice; // Decimal text.
    std::string skuPriceDesc;
    long long skuPriceType { 0 }; // 1 mobile-only price, 6 member price.
    std::string mobilePriceRatio;
    Ref<TLMPTGDPreSellInfo> preSellInfo;
    Ref<TLMPTGDReserveInfo> reserveInfo;
    std::string promDesc;
    std::string teleId; // Non-empty: a contract phone.
    std::string teleInfo;
};

// A delivery or after-sales service.
class TLMPTGDSupportService : public SBModel {
    TULO_OBJECT(TLMPTGDSupportService, SBModel)
public:
    long long serviceType { 0 };
    std::string serviceName;
    std::string serviceDesc;
    long long serviceSort { 0 }; // 0: drawn with an information mark.
};

// Freight and delivery services for the area.
class TLMPTGDExpressInfo : public SBModel {
    TULO_OBJECT(TLMPTGDExpressInfo, SBModel)
public:
    TLMPTGDExpressInfo(); // Seeds its lists with one prototype element each.
    std::string fee;
    std::string feeDesc;
    std::string freightUH;
    std::string freightLH;
    std::vector<Ref<TLMPTGDSupportService>> supportService;
};

// A special service of the SKU.
class TLMPTGDFeaInfoList : public SBModel {
    TULO_OBJECT(TLMPTGDFeaInfoList, SBModel)
public:
    long long feaType { 0 }; // 1 trade-in, 2 the finance product line, 3 extended warranty.
    std::string feaDesc;
};

// Carried, not read.
class TLMPTGDWithOutPayInfo : public SBModel {
    TULO_OBJECT(TLMPTGDWithOutPayInfo, SBModel)
public:
    std::string isWithOutPay;
    std::string withOutPayDesc;
};

// An extended warranty offered with the SKU.
class TLMPTGDWarranty : public SBModel {
    TULO_OBJECT(TLMPTGDWarranty, SBModel)
public:
    std::string displayName;
    std::string warrantyProId;
    std::string warrantySkuId;
    std::string warrantyQuantity;
    std::string warrantyYears;
    std::string price;
    long long type { 0 }; // 1: the special-offer badge.
};

// Special services and extended warranties.
class TLMPTGDFeatureInfo : public SBModel {
    TULO_OBJECT(TLMPTGDFeatureInfo, SBModel)
public:
    TLMPTGDFeatureInfo(); // Seeds its lists with one prototype element each.
    std::vector<Ref<TLMPTGDFeaInfoList>> feaInfoList;
    std::string pEntryUrl; // The trade-in page.
    Ref<TLMPTGDWithOutPayInfo> WithOutPayInfo;
    std::vector<Ref<TLMPTGDWarranty>> warrantyList;
};

// A running group-buy, rush-buy or presale activity of the SKU.
class TLMPTGDEntryInfo : public SBModel {
    TULO_OBJECT(TLMPTGDEntryInfo, SBModel)
public:
    long long activityType { 0 }; // 0 group buy, 1 rush buy, 2 presale.
    std::string activityId;
    std::string skuActivityPrice;
    long long activityDate { 0 }; // Milliseconds since 1970.
    std::string state;
    std::string activityDesc;
};

// A promotion of the SKU.
class TLMPTGDProm : public SBModel {
    TULO_OBJECT(TLMPTGDProm, SBModel)
public:
    TLMPTGDProm(); // Seeds its lists with one prototype element each.
    std::string promId;
    long long promType { 0 }; // 6, 20 and 21 have an add-on goods list.
    std::string promTitle;
    std::string promDesc;
    std::string promLabel;
    Json giftArray; // Gift descriptions (texts).
    std::string skuThumbImgUrl;
};

// A matching goods offered with the SKU.
class TLMPTGDSuit : public SBModel {
    TULO_OBJECT(TLMPTGDSuit, SBModel)
public:
    std::string categroyID;
    std::string productID;
    std::string skuID;
    std::string name;
    std::string imgUrl;
    std::string listPrice;
    std::string matchprice;
    std::string matchpriceDesc;
    std::string savePrice; // Decimal text.
    std::string savePriceDesc;
};

// The matching goods that can be bought with the SKU.
class TLMPTGDPromotionBundle : public SBModel {
    TULO_OBJECT(TLMPTGDPromotionBundle, SBModel)
public:
    TLMPTGDPromotionBundle(); // Seeds its lists with one prototype element each.
    std::string pid;
    std::vector<Ref<TLMPTGDSuit>> suits;
};

// The energy-saving subsidy of the SKU.
class TLMPTGDSubsidyInfo : public SBModel {
    TULO_OBJECT(TLMPTGDSubsidyInfo, SBModel)
public:
    std::string isBuTie; // "Y": the subsidy applies.
    std::string buTieDesc;
    std::string buTieUrl;
};

// The buy-now switch and the subsidy.
class TLMPTGDInventoryExtras : public SBModel {
    TULO_OBJECT(TLMPTGDInventoryExtras, SBModel)
public:
    std::string quickBuy; // "Y": buy now next to the cart button.
    Ref<TLMPTGDSubsidyInfo> subsidyInfo;
};

// The "data" of the inventory reply, with the envelope's "isSuccess" and "serverTime" copied.
class TLMPTGDInventory : public SBModel {
    TULO_OBJECT(TLMPTGDInventory, SBModel)
public:
    TLMPTGDInventory(); // Seeds its lists with one prototype element each.
    Ref<TLMPTGDInventoryItemInfo> itemInfo;
    Ref<TLMPTGDExpressInfo> expressInfo;
    Ref<TLMPTGDFeatureInfo> featureInfo;
    Ref<TLMPTGDEntryInfo> entryInfo;
    std::vector<Ref<TLMPTGDProm>> promList;
    Ref<TLMPTGDPromotionBundle> promotionBundle;
    Ref<TLMPTGDInventoryExtras> extras;
};
