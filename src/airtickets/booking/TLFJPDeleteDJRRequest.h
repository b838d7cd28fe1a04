#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Deletes one stored passenger ("member/certificates/delete") by its `certId` as decimal text, in the login
// envelope.
class TLFJPDeleteDJRRequest : public SBRequest {
    TULO_OBJECT(TLFJPDeleteDJRRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string id_;
};
