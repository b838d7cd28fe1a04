#pragma once

#include "src/catalog/Forward.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>

// The hot search words of the mobile API. The search screen sets only goodsType (0 ordinary, 1 overseas purchase),
// so the page fields go out as 0.
class TLSearchHotRequest : public SBRequest {
    TULO_OBJECT(TLSearchHotRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::int64_t intPageNum { 0 };
    std::int64_t intPageSize { 0 };
    std::int64_t goodsType { 0 };
};
