#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROrderRecorderModel;

// One page (20) of the purchases all investors made of a product ("P200000016").
class TLRJROrderRecorderRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJROrderRecorderRequest, TLJRBaseRequest)
public:
    static constexpr int pageSize = 20;

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // The decrypted reply mapped onto a new model; a failed reply leaves it unset.
    void handleReqSuccResult() override;

    // The family code: "010" bill, "020" P2P, "030" crowdfunding, "040" fixed income.
    std::string strType;
    std::string strPackageNo;
    std::string strUserNo;
    // The page number in decimal, from "1".
    std::string strStartIndex;
    Ref<TLMJROrderRecorderModel> modJiaoYiRecord;
};
