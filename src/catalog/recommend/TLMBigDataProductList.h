#pragma once

#include "src/catalog/recommend/TLMBigDataProductInfo.h"

#include <string>
#include <vector>

// One entry of a guess-you-like reply: the products recommended for one context product.
class TLMBigDataProductList : public SBModel {
    TULO_OBJECT(TLMBigDataProductList, SBModel)
public:
    // lst starts with one empty product, the prototype a parsed entry replaces.
    TLMBigDataProductList();

    std::string shopid;
    std::string c1n;
    std::string uv;
    std::string pid; // The context product this entry answers.
    std::string sid;
    std::vector<Ref<TLMBigDataProductInfo>> lst;
    // Not in the reply: a screen that shows the context product above its recommendations fills them.
    std::string strProductImageUrl;
    std::string strProductName;
    std::string strProductPrice;
};
