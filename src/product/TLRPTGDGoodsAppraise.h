#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <string>

// Asks for a page of a goods' reviews with its good-review rate and grade filters.
class TLRPTGDGoodsAppraise : public SBRequest {
    TULO_OBJECT(TLRPTGDGoodsAppraise, SBRequest)
public:
    static constexpr const char* path = "/product/goodsAppraise.jsp";

    std::string getStrRequestURL() override;
    // "appraiseType" always; "goodsNo" and "skuID" only when they have text.
    Json getDicParam() override;
    // A new modelGoodsAppraise, filled from a non-empty reply dictionary.
    void handleReqSuccResult() override;

    long long appraiseType { 0 };
    std::string goodsNo;
    std::string skuID;
    long long currentPage { 0 };
    long long pageSize { 0 };
    Ref<TLMPTGDGoodsAppraise> modelGoodsAppraise;
};
