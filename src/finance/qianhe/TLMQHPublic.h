#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The QianHe service's envelope: the parameters travel AES-128-encrypted (ECB, Base64) under "encReqInfo", signed
// with the upper-case MD5 of "0002", the local time "yyyyMMddHHmmss" ("reqTime"), that very text and a salt;
// "systemNo" "0002" and "version" "0.1" beside them. Replies carry their payload the same way under "encResInfo".
// The key and the two salts are settings: the test salt where the build says it is a test one, the production
// salt otherwise and always in quasi-production. No state; any thread. Neither key, salt nor payload is logged.
class TLMQHPublic {
public:
    // An empty dictionary for parameters that are not a dictionary (or when no envelope can be built).
    static Json getQHRequestEncryptDict(const Json& params);
    // The payload when it opens to a dictionary or an array; null when it is missing, does not decrypt or is not
    // JSON.
    static Json getQHResponseDecryptAES(const Json& encResInfo);
    // The Base64 encryption of a text; nothing for anything else.
    static std::optional<std::string> getQHRequestEncryptStr(const Json& text);

    // The AES key text, the same in every environment.
    static std::string aesKey();
    // The salt of the environment the app speaks to.
    static std::string signSalt();
    // The one QianHe endpoint on the QianHe host (a production setting, never switched).
    static std::string servicesURL();
};
