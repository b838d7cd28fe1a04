#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>
class TLZCXQInfoModel;

// A crowdfunding project's detail ("10000002") for the member strUserNo ("" for a visitor).
class TLZCXQInfoRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCXQInfoRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLZCXQInfoModel> modelZCXQInfo;

protected:
    std::string reqType() const override { return "10000002"; }
    Json ownParams() const override;
};
