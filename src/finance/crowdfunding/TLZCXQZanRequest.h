#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <optional>
#include <string>

// Likes a crowdfunding project ("10000004", operation "020") for the device; the new like count and message.
class TLZCXQZanRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCXQZanRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOperationType; // "020" like.
    std::string strRecodeNo; // The device id: liking needs no login.
    std::optional<std::string> strClickCount;
    std::optional<std::string> strReqDesc;

protected:
    std::string reqType() const override { return "10000004"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
};
