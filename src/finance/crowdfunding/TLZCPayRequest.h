#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <optional>
#include <string>

// The pay trade id of a crowdfunding order for a pay method ("10000012"); the dispatcher pays the trade id, not the
// order number.
class TLZCPayRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCPayRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string orderNo;
    std::string payType; // The method's pay id, "1", "5" or "3".
    std::optional<std::string> strPayTraidid;

protected:
    std::string reqType() const override { return "10000012"; }
    Json ownParams() const override { return Json::object({ { "orderNo", orderNo }, { "payType", payType } }); }
};
