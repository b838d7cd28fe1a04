#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The satisfaction options of a company ("/live800/queryAppSatisfaction"): dictionaries with "score",
// "description" and the reply's "templateID", sent only when they changed since the stored verify code; otherwise
// the cached options stand.
class TLFZXKFGetManYiDuRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFGetManYiDuRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strCompanyID;
    Json aryManYiDu = Json::array();
};
