#pragma once

#include "src/foundation/SBModel.h"

#include <string>

class TLMGoodsBean;

// One goods entry of a floor, a channel box or a goods list.
class TLMGoodsListItem : public SBModel {
    TULO_OBJECT(TLMGoodsListItem, SBModel)
public:
    long long goodsType { 0 };
    std::string itemId;
    std::string goodsId;
    std::string isBBC; // "N": the store's own goods.
    std::string promoWord;
    std::string startDate;
    std::string endDate;
    Ref<TLMGoodsBean> goodsBean;
};
