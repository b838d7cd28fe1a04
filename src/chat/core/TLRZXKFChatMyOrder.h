#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMZXKFChatMyOrder;

// One page of the logged-in user's recent orders ("/profile/order/getCSCOrderList.jsp"); the store knows the user
// by the session cookies. The reply is read on the pipeline's background queue; read the results in the success
// block, on the main queue.
class TLRZXKFChatMyOrder final : public SBRequest {
    TULO_OBJECT(TLRZXKFChatMyOrder, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override { return dicParams; }
    void handleReqSuccResult() override;

    Json dicParams = Json::object();
    // The orders of the last reply that listed any, in reply order.
    std::vector<Ref<TLMZXKFChatMyOrder>> maryData;
    long long intPageCount { 0 };
};
