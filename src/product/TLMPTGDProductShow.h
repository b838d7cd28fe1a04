#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// Facts of the goods of a product show reply.
class TLMPTGDProdctItemInfo : public SBModel {
    TULO_OBJECT(TLMPTGDProdctItemInfo, SBModel)
public:
    std::string goodsName;
    std::string goodsNo;
    std::string skuID;
    std::string brandName;
    std::string brandId;
    std::string firstCategoryName;
    std::string secondCategoryName;
    std::string thirdCategoryName;
    std::string firstCategoryId;
    std::string secondCategoryId;
    std::string thirdCategoryID;
    std::string state; // "Y": the goods no longer exist.
    std::string isBbc; // "Y": a marketplace shop sells the goods.
};

// The shop that sells the goods.
class TLMPTGDBbcShopInfo : public SBModel {
    TULO_OBJECT(TLMPTGDBbcShopInfo, SBModel)
public:
    std::string bbcShopId;
    std::string bbcShopName;
    std::string bbcShopImgURL;
    std::string shopLevel; // Decimal text.
    std::string shopHeat;
    long long shopType { 0 }; // 1: the store's own shop.
    std::string supplierNo;
    std::string productScore;
    std::string serviceScore;
    std::string deliverySpeed;
    std::string fnShopUrl;
    std::string isOn; // "N": the shop's home screen may be opened.
    std::string shopGoodsNum;
};

// One attribute value of a SKU.
class TLMPTGDAttribute : public SBModel {
    TULO_OBJECT(TLMPTGDAttribute, SBModel)
public:
    std::string saName;
    std::string saValue;
};

// One SKU of the goods.
class TLMPTGDSkuItem : public SBModel {
    TULO_OBJECT(TLMPTGDSkuItem, SBModel)
public:
    TLMPTGDSkuItem(); // Seeds its lists with one prototype element each.
    std::string skuID;
    std::string skuName;
    std::string onSale; // "N": off the shelf.
    Json goodsImgUrlList; // Picture addresses (texts), the first the thumbnail.
    std::vector<Ref<TLMPTGDAttribute>> attributeList;
};

// An entry link of the goods; carried, not read.
class TLMPTGDPEntryItem : public SBModel {
    TULO_OBJECT(TLMPTGDPEntryItem, SBModel)
public:
    std::string pTitle;
    std::string icon;
    std::string title;
    std::string url;
};

// One value of a sales attribute.
class TLMPTGDSaleAttr : public SBModel {
    TULO_OBJECT(TLMPTGDSaleAttr, SBModel)
public:
    std::string title;
    std::string target; // "Y": the value of the SKU the reply describes.
    std::string src;
    std::string weight;
    std::string teleInfo;
};

// A sales attribute (colour, size) with its values.
class TLMPTGDSalesProperty : public SBModel {
    TULO_OBJECT(TLMPTGDSalesProperty, SBModel)
public:
    TLMPTGDSalesProperty(); // Seeds its lists with one prototype element each.
    std::string attrName;
    std::string attrID;
    std::vector<Ref<TLMPTGDSaleAttr>> attrList;
};

// The "data" of the product show reply: what the goods are.
class TLMPTGDProductShow : public SBModel {
    TULO_OBJECT(TLMPTGDProductShow, SBModel)
public:
    TLMPTGDProductShow(); // Seeds its lists with one prototype element each.
    Ref<TLMPTGDProdctItemInfo> itemInfo;
    Ref<TLMPTGDBbcShopInfo> bbcShopInfo; // Absent: no shop row and no shop button.
    std::vector<Ref<TLMPTGDSkuItem>> skuList;
    std::vector<Ref<TLMPTGDPEntryItem>> pEntryList;
    std::vector<Ref<TLMPTGDSalesProperty>> salesPropertyList;
};
