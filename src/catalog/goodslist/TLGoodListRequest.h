#pragma once

#include "src/catalog/Forward.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <optional>
#include <string>

// One page of goods of the search service for the shared query state, with the filter lists of the result.
// The body is built from the query state at the moment of sending.
class TLGoodListRequest : public SBRequest {
    TULO_OBJECT(TLGoodListRequest, SBRequest)
public:
    // The search service's host (a setting of its own) with "/p/wapSearch?from=searchEngineService".
    std::string getStrRequestURL() override;
    // Repairs an unset or empty market of the query state to "20" before reading it.
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // 0 a first page (the list is replaced), 1 a further page; set by the screen, not sent.
    std::int32_t states { 0 };
    // Sent in place of the query state's searchType when set, leaving the shared value alone.
    std::optional<std::int32_t> searchTypeOverride;
};
