/*
 * Holds two references to forward-declared types, so including it pulls in neither bean's header.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

class TLMGoodsBean;
class TLMPriceBean;

// A product with its price.
class TLMProductItem : public SBModel {
    TULO_OBJECT(TLMProductItem, SBModel)
public:
    Ref<TLMGoodsBean> goodsBean;
    Ref<TLMPriceBean> priceBean;
};
