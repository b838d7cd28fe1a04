#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMHYMTXXYouHuiListModel;

// One page of the promotion messages the push host keeps for this device's push token. Senders set request type
// 2 (a GET whose "body" carries the parameters) and start it with reqSuccess.
class TLFHYMTXXYouHuiRequest : public SBRequest {
    TULO_OBJECT(TLFHYMTXXYouHuiRequest, SBRequest)
public:
    // The host's answer when it knows no token for this device.
    static constexpr const char* noTokenError = "设备Token不能为空!";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    long long intPageindex { 1 };
    std::string strToken;
    // 0 from the message centre and the new-message check, 1 from the promotion list.
    long long intType { 0 };

    // The items of the last successful reply, in reply order.
    std::vector<Ref<TLMHYMTXXYouHuiListModel>> maryYouhui;
    std::string strPagecount;
    std::string strError;
};
