#pragma once

#include "src/finance/fixedincome/TLGSBaseRequest.h"

#include <string>

class TLMGuShouGaiShuModel;

// The overview of one fixed-income product ("P300000003"). Its reply handler, on the pipeline's queue, maps the
// overview, takes the reply's server time, composes the partner text and measures every row of the screen.
class TLRGuShouGaiShuRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLRGuShouGaiShuRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLMGuShouGaiShuModel> modelGSGaiShu;

protected:
    Json serviceParams() const override;
};
