#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>
class TLZCXMXQInfoModel;

// A crowdfunding project's description ("10000003"): its web page, counts and sponsor. No member is sent.
class TLZCXMXQInfoRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCXMXQInfoRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    Ref<TLZCXMXQInfoModel> modelZCXMXQInfo;

protected:
    std::string reqType() const override { return "10000003"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
};
