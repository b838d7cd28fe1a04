#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The finance service's envelope: the parameters travel AES-encrypted under "encReqInfo", signed with MD5 over the
// system number, the build time and that very text, and replies carry their business data encrypted the same way.
// No state; any thread. Neither the keys nor a decrypted payload are ever logged.
class TLJRPublicUnit {
public:
    // The envelope with "version" "3.0". Parameters that are not a dictionary, that cannot be written as JSON, or a
    // key too short to encrypt with, give an empty dictionary: nothing is ever sent unsigned.
    static Json getJRRequestEncryptDict(const Json& params);
    // The same with the caller's version text; null gives an empty text.
    static Json getJRRequestEncryptDict(const Json& params, const Json& version);
    // A dictionary or array when the decrypted text is JSON, the text itself when it is not, null when the argument
    // is not a text, not Base64, does not decrypt or does not decrypt to UTF-8.
    static Json getJRResponseDecryptAES(const Json& reply);
    // The Base64 encryption of the text's UTF-8 bytes; nothing for a value that is not a text.
    static std::optional<std::string> getJRRequestEncryptStr(const Json& text);

    // The one finance endpoint: the production finance host (never switched by the environment) + "/services.json".
    static std::string servicesURL();
    // True when the envelope's fields are all there, so a request can tell a refused envelope from a real one.
    static bool isEnvelope(const Json& envelope);
};
