#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLFJPDengJiRenModel;

// The member's stored passengers ("member/certificates/get") in the login envelope. Every loaded passenger is
// insured by default.
class TLFJPSelectDJRRequest : public SBRequest {
    TULO_OBJECT(TLFJPSelectDJRRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::vector<Ref<TLFJPDengJiRenModel>> maryDengJiRenList;
};
