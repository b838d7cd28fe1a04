#pragma once

#include "src/network/SBRequest.h"

// The install activation report: sent at each launch until one report has succeeded, which the user default
// "isSendMobileActive" remembers ("NO" once tried, "YES" after a success).
class TLRYYMobileadActive : public SBRequest {
    TULO_OBJECT(TLRYYMobileadActive, SBRequest)
public:
    static constexpr const char* sentDefaultsKey = "isSendMobileActive";

    // "" (nothing is sent) once a report succeeded; otherwise marks the attempt "NO" and answers the report URL.
    std::string getStrRequestURL() override;
    // The device id three times, the system, the version, the app id and the signature over them.
    Json getDicParam() override;
    // Remembers the success.
    void handleReqSuccResult() override;
};
