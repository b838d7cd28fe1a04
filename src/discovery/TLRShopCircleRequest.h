#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLMShopingCircleModel;

// The logged-in user's interest tags. Start it with reqSuccess and read maryUserTag in the success block.
class TLRShopCircleRequest : public SBRequest {
    TULO_OBJECT(TLRShopCircleRequest, SBRequest)
public:
    static constexpr const char* path = "/profile/userTagRealtime.jsp";

    std::string getStrRequestURL() override;
    // Replaces the tags with those of the reply's "tagList", in reply order; none when it holds no list.
    void handleReqSuccResult() override;

    std::vector<Ref<TLMShopingCircleModel>> maryUserTag;
};
