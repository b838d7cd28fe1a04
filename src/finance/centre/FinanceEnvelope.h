#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The encrypted and signed envelope the finance family's services share: the parameters travel AES-128-encrypted
// (ECB, Base64) under "encReqInfo", signed with the upper-case MD5 of the system number, the millisecond time text
// "reqTime" and that very text, followed by the signing key; replies carry their business data encrypted the same
// way. Each service brings its own keys. No state; any thread. Neither a key nor a decrypted payload is ever logged.
namespace FinanceEnvelope {

inline constexpr const char* systemNo = "0002";

// True when the key table's test row applies: the build's test flag, unless the "environment" default begins with
// "准生产", which speaks to the production services.
bool usesTestKeys();
// The first 16 bytes of the key text; nothing when it is shorter.
std::optional<std::string> aesKeyOf(const std::string& keyText);

// "encReqInfo", "sign", "systemNo", "reqTime" and, when given, "version". Parameters that are not a dictionary or
// cannot be written as JSON, or an AES key too short, give an empty dictionary: nothing is ever sent unsigned.
Json build(const Json& params, const std::string& aesKeyText, const std::string& signingKey,
    const std::optional<std::string>& version);
// The same with a "reqTime" text of the service's own form in place of the millisecond one.
Json buildAt(const Json& params, const std::string& aesKeyText, const std::string& signingKey,
    const std::optional<std::string>& version, const std::string& reqTime);
// A dictionary or array when the decrypted text is JSON (a lone "\u" that is no escape kept literally), the text
// itself when it is not, null when the argument is not a text, not Base64, does not decrypt or is not UTF-8.
Json open(const Json& sealed, const std::string& aesKeyText);
// The Base64 encryption of the text's UTF-8 bytes; nothing with a key too short.
std::optional<std::string> seal(const std::string& text, const std::string& aesKeyText);
// True when the envelope's fields are all there, so a request can tell a refused envelope from a real one.
bool isEnvelope(const Json& envelope);

}
