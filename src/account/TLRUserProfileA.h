#pragma once

#include "src/network/SBRequest.h"

// The user's profile, first part: its reply is merged into the shared user (on the main queue, as every merge
// asked for off it).
class TLRUserProfileA : public SBRequest {
    TULO_OBJECT(TLRUserProfileA, SBRequest)
public:
    static constexpr const char* path = "/profile/userProfileA.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
};

// The same reply, handed back to its caller unmerged (the coupon choice of checkout).
class TLFUserProfileARequest : public SBRequest {
    TULO_OBJECT(TLFUserProfileARequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
