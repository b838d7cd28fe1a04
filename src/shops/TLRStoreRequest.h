#pragma once

#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>
#include <vector>

class TLMDPSearch;

// One page of 20 shops of the shop search service for a keyword: a plain form of "body", "module" and "from",
// without signature. The reply values are filled on the request's background queue before its success callback.
class TLRStoreRequest final : public SBRequest {
    TULO_OBJECT(TLRStoreRequest, SBRequest)
public:
    static constexpr std::int64_t pageSize = 20;

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override { }

    std::string strQuestion; // Left out of the body when empty.
    std::int64_t intPageNum { 1 };
    std::int64_t intTotalPage { 0 };
    std::int64_t intTotalCount { 0 };
    std::vector<Ref<TLMDPSearch>> maryShopList;
};
