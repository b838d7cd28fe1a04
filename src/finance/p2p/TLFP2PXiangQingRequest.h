#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

// The full terms of a P2P package, every field a text as the service sends it ("pacakgeInfo" is the reply's own
// spelling).
class TLMP2PXiangQingModel : public SBModel {
    TULO_OBJECT(TLMP2PXiangQingModel, SBModel)
public:
    std::string packageNo;
    std::string packageNm;
    std::string packageStat;
    std::string packageType;
    std::string coopPartner;
    std::string agencyName;
    std::string securityMode;
    std::string pacakgeInfo;
    std::string unitAmount;
    std::string unitAmountUnit;
    std::string limitPerTxn;
    std::string limitPerTxnUnit;
    std::string buyTime;
    std::string rateDate;
    std::string note;
    std::string payType;
    std::string buyRule;
    std::string purpose;
};

// The terms of a package ("P200000003"), opened into modelP2PXQ.
class TLFP2PXiangQingRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PXiangQingRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    Ref<TLMP2PXiangQingModel> modelP2PXQ;
};
