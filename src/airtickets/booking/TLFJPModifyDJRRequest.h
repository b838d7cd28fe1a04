#pragma once

#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>

// Changes a stored passenger ("member/certificates/update") in the login envelope; every value travels as text,
// the codes as their decimal text, and "phone" always goes, empty when unset.
class TLFJPModifyDJRRequest : public SBRequest {
    TULO_OBJECT(TLFJPModifyDJRRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string certId;
    std::string certName;
    std::int32_t sex { 0 };
    std::string certType;
    std::string certNum;
    std::string birthDay;
    std::string phone;
};
