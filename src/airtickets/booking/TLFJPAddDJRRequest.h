#pragma once

#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>

// Stores a new passenger ("member/certificates/add") in the login envelope: the name, the certificate type as a
// number, its number and the birthday; a missing text goes out empty and the phone stays on the request.
class TLFJPAddDJRRequest : public SBRequest {
    TULO_OBJECT(TLFJPAddDJRRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // The entered values ("certName", "certType", "certNum", "birthDay", "phone") and the member's profile id.
    void getAddDJRInf(const Json& values);

    std::string profileID;
    std::string certName;
    std::int32_t sex { 0 };
    std::int32_t certType { 0 };
    std::string certNum;
    std::string birthDay;
    std::string phone;
};
