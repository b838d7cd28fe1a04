#pragma once

#include "src/network/SBRequest.h"

// Saves the answer to one question of the personal file; the caller sets "fieldFlag" and "fieldValue"
// (setReqParams).
class TLRUpdatePersionFile : public SBRequest {
    TULO_OBJECT(TLRUpdatePersionFile, SBRequest)
public:
    static constexpr const char* path = "/profile/updatePersonalFiles.jsp";

    std::string getStrRequestURL() override;
    // The two parameters, each the empty string when missing or null.
    static Json paramsOf(const Json& fieldFlag, const Json& fieldValue);
};
