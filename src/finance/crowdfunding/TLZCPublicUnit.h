#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The crowdfunding service's envelope: the finance family's one ("encReqInfo", "reqTime", "sign", "systemNo", no
// outer version), with the crowdfunding keys, or the finance test keys where the build says it is a test one. The
// keys are chosen anew at every call. No state; any thread.
class TLZCPublicUnit {
public:
    // An empty dictionary for parameters that are not a dictionary (or a key too short): nothing is sent unsigned.
    static Json getZCRequestEncryptDict(const Json& params);
    // A dictionary or array when the decrypted text is JSON, the text itself when it is not, null when nothing
    // decrypts.
    static Json getZCResponseDecryptAES(const Json& reply);
    static std::optional<std::string> getZCRequestEncryptStr(const Json& text);

    // The one crowdfunding endpoint on the crowdfunding host (a production setting, never switched).
    static std::string servicesURL();
};
