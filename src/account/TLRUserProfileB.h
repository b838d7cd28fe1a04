#pragma once

#include "src/network/SBRequest.h"

// The user's profile, second part (counters): merged into the shared user as profile A is.
class TLRUserProfileB : public SBRequest {
    TULO_OBJECT(TLRUserProfileB, SBRequest)
public:
    static constexpr const char* path = "/profile/userProfileB.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
};
