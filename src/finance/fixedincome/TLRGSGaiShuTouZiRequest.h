#pragma once

#include "src/finance/fixedincome/TLGSBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

// The buy check's answer: the product's state and amounts as they are now.
class TLMGSTouZiInfoModel : public SBModel {
    TULO_OBJECT(TLMGSTouZiInfoModel, SBModel)
public:
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string soldPro;
    std::string soldProUnit;
    std::string packageStat;
};

// The buy check of a fixed-income product ("P300000005"). A refusal that still opens delivers its model too.
class TLRGSGaiShuTouZiRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLRGSGaiShuTouZiRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLMGSTouZiInfoModel> modelGSTouZi;

protected:
    Json serviceParams() const override;

private:
    void mapReply();
};
