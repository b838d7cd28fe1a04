#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"

#include <string>

class TLFPJXQYanZhengModel;
class TLFPJXiangQingModel;

// The detail of one bill product ("P100000003"). Its reply handler, on the pipeline's queue, maps the detail and
// measures every promotion entry. A reply that does not open still gives a model, whose rows then show "--".
class TLFPJXQInfoRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJXQInfoRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLFPJXiangQingModel> modelPJXQ;

    // Each entry's line height, as the detail's promotion row lays it out.
    static void measureEntries(TLFPJXiangQingModel& model);

protected:
    Json serviceParams() const override;
};

// The purchase verification of a bill product ("P100000008"): whether it can be bought now, with fresh stock.
class TLFPJXQZhuanQianRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJXQZhuanQianRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLFPJXQYanZhengModel> modelPJXQYanZheng;

protected:
    Json serviceParams() const override;
};

// The parameters the two detail requests share: the product and the member ("" for none), and the service's
// system number and version.
Json billDetailParams(const char* reqType, const std::string& packageNo, const std::string& userNo);
