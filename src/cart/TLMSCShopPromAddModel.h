#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// A goods offered in exchange-buy by a general promotion.
class TLMSCShopPromHuanGouModel : public SBModel {
    TULO_OBJECT(TLMSCShopPromHuanGouModel, SBModel)
public:
    std::string skuId;
    std::string productId;
    std::string price;
    std::string num;
    std::string skuName;
    std::string imgUrl;
    std::string canSelect;
    std::string isSelected; // "Y" when the server has it taken.
    std::string unSelectReason;
    std::string isManualSelected; // Filled by the cart: the choice while the sheet is open.
};

// A general promotion of a goods group, with the goods it offers in exchange-buy.
class TLMSCShopPromAddModel : public SBModel {
    TULO_OBJECT(TLMSCShopPromAddModel, SBModel)
public:
    std::string promId;
    std::string promFlag; // Caption of the link to the add-on goods.
    std::string huangouFlag; // Caption of the exchange-buy button.
    std::string maxNum;
    std::string selectNum;
    std::vector<Ref<TLMSCShopPromHuanGouModel>> huangouLists;
    std::string strManualSelectedNum; // Filled by the cart: the taken count while the sheet is open.
};
