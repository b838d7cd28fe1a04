#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The call centre's skill groups (consultation types) from the customer-service web service
// ("/live800/appSkillGroups"), sent only when they changed since the stored verify code: the complete list for type
// "1", the partial list for any other. Without a list in the reply the cached one stands.
class TLFZXKFGetOperationRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFGetOperationRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strCompanyID;
    std::string strType;
    // One reply dictionary per skill group ("skillId", "skillName", "skillDesc").
    Json aryOperations = Json::array();

private:
    bool isCompleteList() const { return strType == "1"; }
};
