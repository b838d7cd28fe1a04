/*
 * Holds a product's texts and its price data by Ref; since TLMPriceBean is only forward-declared,
 * code that reads a price includes its header.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

class TLMPriceBean;

// The product of a goods entry.
class TLMGoodsBean : public SBModel {
    TULO_OBJECT(TLMGoodsBean, SBModel)
public:
    std::string productID;
    std::string skuID;
    std::string skuName;
    std::string skuNo;
    std::string skuThumbImgUrl;
    Ref<TLMPriceBean> priceBean;
};
