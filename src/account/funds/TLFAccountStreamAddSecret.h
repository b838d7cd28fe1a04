#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The withdrawal application's envelope: the form as AES ciphertext ("reqInfo"), the time of the request in
// milliseconds with six decimals ("reqTime") and the signature text ("sign": the time, the ciphertext and the
// upper-case MD5 of the signing key, back to back). The server holds both keys. Stateless; any thread.
class TLFAccountStreamAddSecret : public NSObject {
    TULO_OBJECT(TLFAccountStreamAddSecret, NSObject)
public:
    // The envelope of the form under the two keys; an empty object when the form is no dictionary.
    static Json encryptDict(const Json& form, const std::string& AESKey, const std::string& MD5Key);
    // The envelope under the keys of the settings: the call the withdrawal application makes.
    static Json encryptTiXianDict(const Json& form);
    // The form back out of a "reqInfo" text; null when it cannot be opened.
    static Json decodeDict(const std::string& reqInfo, const std::string& AESKey);
};
