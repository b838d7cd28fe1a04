#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The envelope the registration requests send in place of their fields: "reqInfo" (the fields' JSON text,
// AES-128-ECB enciphered, Base64 without spaces), "reqTime" (now in milliseconds, as "%f" writes it) and "sign"
// ("reqTime", then "reqInfo", then the MD5 of the signing word in upper-case hex, joined as they are). Any thread.
class TLFLoginRegisterCommon final : public NSObject {
    TULO_OBJECT(TLFLoginRegisterCommon, NSObject)
public:
    // An empty dictionary when the fields are no dictionary, or when enciphering fails.
    static Json encryptDict(const Json& fields, const std::string& AESKey, const std::string& MD5Key);
    // The envelope under the registration's own AES key and signing word.
    static Json encryptZhuCeDict(const Json& fields);
};
