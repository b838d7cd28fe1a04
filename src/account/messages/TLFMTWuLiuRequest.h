#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLMMTWuLiuListModel;

// The user's recent shipping events, in one request without paging.
class TLFMTWuLiuRequest : public SBRequest {
    TULO_OBJECT(TLFMTWuLiuRequest, SBRequest)
public:
    static constexpr const char* path = "/profile/shippinglist.jsp";

    std::string getStrRequestURL() override;
    // One event per element of "newShippingList", in reply order; none when the list is missing.
    void handleReqSuccResult() override;

    std::vector<Ref<TLMMTWuLiuListModel>> maryWuliuRequest;
};
