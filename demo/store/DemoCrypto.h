#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// The store's own ciphers, digests, signing texts and keys: what it opens and checks the app's envelopes with. They
// are written apart from the app's, on OpenSSL and the platform's encodings, so that a fault in the app's signing or
// sealing cannot be made the same way by the store the tests check it against. Every operation answers nothing (or an
// empty text) on any failure. Any thread.
namespace DemoCrypto {

// A key or signing word of the bundle's settings, by its whole name ("TLMQHPublic.aesKey"); "" when it is missing.
// Secrets: never logged.
std::string setting(std::string_view name);
// One of the shared keys by the name the settings give it under "TLBCommonCrypto." ("keyOfLogin", "keyOfJR.AES.Pro").
std::string key(std::string_view name);

// Single DES in CBC mode with PKCS #7 padding under the key's first 8 bytes, on base64 text: the envelope's sealed
// fields (passwords, phone and identity numbers), with the protocol's fixed vector.
std::optional<std::string> desOpen(std::string_view base64Text, std::string_view key);
// The same on upper-case hex text, with the vector the caller gives (its first 8 bytes): the cinema's pay password.
std::optional<std::string> desOpenHex(std::string_view hexText, std::string_view key, std::string_view vector);
std::optional<std::string> desSealHex(std::string_view text, std::string_view key, std::string_view vector);

// AES in ECB mode with PKCS #7 padding under the key's first keyBytes bytes (16 or 32), on base64 text.
std::optional<std::string> aesOpen(std::string_view base64Text, std::string_view key, size_t keyBytes);
std::optional<std::string> aesSeal(std::string_view text, std::string_view key, size_t keyBytes);

// Digests as hex text: MD5 in upper or lower case, SHA-1 in upper case, and HMAC-SHA1 in upper case.
std::string md5Upper(std::string_view text);
std::string md5Lower(std::string_view text);
std::string sha1Upper(std::string_view text);
std::string hmacSha1Upper(std::string_view text, std::string_view key);

// The signed text of a dictionary: its keys in order without regard to case, each followed by `joiner` and its
// value's plain text (true as "1", null as nothing), joined by "&".
std::string signingText(const Json& fields, std::string_view joiner);
// The same as a query text: keys percent-escaped (letters, digits and "!#$&'()*+,-./:;=?@_~" kept), joined by "=".
std::string signingQuery(const Json& fields);

}
