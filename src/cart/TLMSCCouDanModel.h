#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One category of the add-on goods filter, with its sub-categories.
class TLMSCCouDanCategoryModel : public SBModel {
    TULO_OBJECT(TLMSCCouDanCategoryModel, SBModel)
public:
    std::string catId; // Sent as the search's "catId"; "" for all goods.
    std::string catName;
    long count { 0 };
    std::vector<Ref<TLMSCCouDanCategoryModel>> catList;
    bool blIsSelected { false }; // Set by the category panel: part of the last choice.
};

// The paging state of one goods-search reply.
class TLMSCCouDanPageBarModel : public SBModel {
    TULO_OBJECT(TLMSCCouDanPageBarModel, SBModel)
public:
    long totalCount { 0 };
    long totalPage { 0 };
    long pageNumber { 0 };
    long pageSize { 0 };
};

// One goods that counts towards a cart promotion.
class TLMSCCouDanProductModel : public SBModel {
    TULO_OBJECT(TLMSCCouDanProductModel, SBModel)
public:
    std::string goodsNo;
    std::string skuID;
    long evaluatecount { 0 };
    std::string goodsName;
    std::string ad;
    std::string lowestSalePrice; // Decimal text.
    std::string highestSalePrice; // Decimal text.
    std::string productImgURL;
    std::string isBbc; // "N": sold by the store itself.
    Json promoTags;
};

// A page of the add-on goods search.
class TLMSCCouDanModel : public SBModel {
    TULO_OBJECT(TLMSCCouDanModel, SBModel)
public:
    std::vector<Ref<TLMSCCouDanProductModel>> goodsList;
    Ref<TLMSCCouDanPageBarModel> pageBar;
    std::vector<Ref<TLMSCCouDanCategoryModel>> filterCatList;
};

// A promotion's progress, with or without a goods just added.
class TLMSCCouDanAddModel : public SBModel {
    TULO_OBJECT(TLMSCCouDanAddModel, SBModel)
public:
    std::string proId;
    std::string type;
    std::string desc; // The description line over the list.
    std::string condition; // Before the total in the bottom bar.
    std::string amount;
    std::string discount;
    std::string addSuccess; // "N" when the goods was not added.
};
