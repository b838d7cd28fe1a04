#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <optional>
#include <string>

// Follows a crowdfunding project ("10000004", operation "010"); the reply's new follower count and message.
class TLZCXQAttentionRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCXQAttentionRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOperationType; // "010" follow.
    std::string strUserNo;
    std::optional<std::string> strAttentionCount;
    std::optional<std::string> strReqDesc;

protected:
    std::string reqType() const override { return "10000004"; }
    Json ownParams() const override;
};
