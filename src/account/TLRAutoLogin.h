#pragma once

#include "src/network/SBRequest.h"

// The automatic login the launch sends once: it turns a remembered password or outside-account login whose
// session cookies are still in the jar back into a logged-in user. getStrRequestURL decides whether to send at
// all (nothing sent, no callback, when it answers ""). The reply hooks run on the pipeline's background queue and
// hand everything they change to the main queue, ahead of the caller's callbacks.
class TLRAutoLogin : public SBRequest {
    TULO_OBJECT(TLRAutoLogin, SBRequest)
public:
    static constexpr const char* path = "/profile/userAutoLogin.jsp";

    // Main thread: reads the remembered login, may clear the jar and the row, and sets isAutoLogin when it sends.
    std::string getStrRequestURL() override;
    // The jar holds a non-empty "DYN_USER_CONFIRM" or, failing that, a non-empty "SCN" (the last of each name).
    static bool isCookieOK();
    void handleReqSuccResult() override;
    void handleReqFailResult() override;
};
