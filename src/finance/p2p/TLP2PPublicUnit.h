#pragma once

#include "platform/core/Json.h"

// The P2P family's copy of the finance envelope: the same endpoint, keys, signature and "version" "3.0". No state;
// any thread. Neither keys nor decrypted payloads are logged.
class TLP2PPublicUnit {
public:
    // An empty dictionary for parameters that are not a dictionary or when no envelope can be built.
    static Json getP2PRequestEncryptDict(const Json& params);
    // The decrypted reply read leniently as JSON; null when it does not open.
    static Json getP2PResponseDecryptAES(const Json& reply);
    // The opened "encReqInfo" of a decoded reply; null when the reply has none or it does not open.
    static Json openedReply(const Json& decodedReply);
};
