#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <string>

// Asks for a page of a goods' buyers' show: the reviews that carry pictures.
class TLRPTGDOrderShow : public SBRequest {
    TULO_OBJECT(TLRPTGDOrderShow, SBRequest)
public:
    static constexpr const char* path = "/product/orderShow.jsp";

    std::string getStrRequestURL() override;
    // "appraiseType" always; "goodsNo" only when it has text.
    Json getDicParam() override;
    // A new modelBigOrderShow, filled from a non-empty reply dictionary.
    void handleReqSuccResult() override;

    std::string goodsNo;
    long long appraiseType { 0 };
    long long currentPage { 0 };
    long long pageSize { 0 };
    Ref<TLMPTGDBigOrderShow> modelBigOrderShow;
};
