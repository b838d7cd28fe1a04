#pragma once

#include "platform/core/Json.h"

// The fixed-income family's envelope: the finance envelope itself ("version" "3.0", the same keys, signature and
// endpoint). No state; any thread. Neither keys nor decrypted payloads are logged.
class TLGSPublicUnit {
public:
    // An empty dictionary for parameters that are not a dictionary or when no envelope can be built.
    static Json getGSRequestEncryptDict(const Json& params);
    // The reply's "encReqInfo" opened and read leniently as JSON; null when it is missing or does not open.
    static Json getGSResponseDecryptAES(const Json& encReqInfo);
};
