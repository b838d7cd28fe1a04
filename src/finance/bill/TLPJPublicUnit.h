#pragma once

#include "platform/core/Json.h"

// The bill family's envelope: the finance envelope without "version" (the same keys, signature and endpoint). No
// state; any thread. Neither keys nor decrypted payloads are logged.
class TLPJPublicUnit {
public:
    // "encReqInfo", "sign", "systemNo" and "reqTime" only; an empty dictionary for parameters that are not a
    // dictionary or when no envelope can be built.
    static Json getPJRequestEncryptDict(const Json& params);
    // The reply's "encReqInfo" opened and read leniently as JSON; null when it is missing or does not open.
    static Json getPJResponseDecryptAES(const Json& encReqInfo);
};
