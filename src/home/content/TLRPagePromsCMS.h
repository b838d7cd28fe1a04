#pragma once

#include "src/network/SBRequest.h"

#include <optional>
#include <string>
#include <vector>

class TLMGoodsListItem;

// A slice of the goods of one floor of a content page (no version control). Read maryGoodsListTagN in the
// success callback.
class TLRPagePromsCMS : public SBRequest {
    TULO_OBJECT(TLRPagePromsCMS, SBRequest)
public:
    std::string getStrRequestURL() override;
    // Only the properties that are set.
    Json getDicParam() override;
    // On the pipeline's queue: a new list on every reply, filled from a successful reply's "goodsList".
    void handleReqSuccResult() override;

    std::optional<std::string> strKeyProms;
    std::optional<std::string> strTempletId;
    std::optional<std::string> strModuleId;
    std::optional<std::string> strPageSize;
    std::optional<std::string> strCityId;
    std::vector<Ref<TLMGoodsListItem>> maryGoodsListTagN;
};
