#pragma once

#include "src/catalog/Forward.h"
#include "src/network/SBRequest.h"

#include <optional>
#include <string>

// Keyword suggestions for a typed prefix, each with an approximate count or a category to search within.
class TLSearchMatchRequest : public SBRequest {
    TULO_OBJECT(TLSearchMatchRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // An unset keyword goes out as the empty string; "goodsTypeId" is always "0".
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::optional<std::string> keyword;
};
