#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The customer-service state of one service company, as the state request answers it.
class TLFZXKFKeFuStateModel final : public SBModel {
    TULO_OBJECT(TLFZXKFKeFuStateModel, SBModel)
public:
    // The company's chatter; "zoridireza3" is the store's call centre.
    std::string ocsStateID;
    // "1" online, "2" offline, "3" no service for the company.
    std::string ocsState;
    // "3" for the call centre, else the chatter less its last character; empty without a chatter.
    std::string companyId;
    // "客服" when the reply names none.
    std::string ocsStateName;
    // "1" call centre, "2" supplier, "3" shop.
    std::string companyType;
};
