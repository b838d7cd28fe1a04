#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

// The quick-pay cashier service's envelope: the request's "name=value" pairs joined by "&", signed with MD5 under
// the signing key and sealed with AES-256 as "reqInfo"; a reply's "rspInfo" opened the same way and its
// "securitySign" checked. Both keys are made afresh from the session cookie "SCN" for every use and never kept,
// logged or shown; without a usable cookie nothing is built and nothing checks. Any thread.
class TLFYBPPublicUnit {
public:
    // Appends "name=value" when the value is a text of at least one character; anything else leaves the field out.
    static void maryAddObject(std::vector<std::string>& pairs, const std::string& name, const Json& value);
    // The "reqInfo" text, without a space; nothing for no pairs or without the session's keys.
    static std::optional<std::string> getYBPRequestEncryptAry(const std::vector<std::string>& pairs);
    // Whether the reply's "securitySign" (upper-case, exactly) signs its "isSuccess", "version" and "resDesc" and
    // then the listed decrypted fields, each only where it is a non-empty text.
    static bool checkSignMd5DecryptDic(const Json& reply, const std::vector<std::string>& signedFields);
    // The cashier host is always reached over TLS.
    static bool isHttps();
    // The "&"-separated fields of the decrypted text, JSON values parsed; an empty dictionary when it does not open.
    static Json getYBPResponseDecryptAES(const std::string& sealed);
    // The AES (AES-256) and signing keys of the current session; nothing without a session cookie of 32 characters.
    static std::optional<std::string> getYBPAESKey();
    static std::optional<std::string> getYBPMd5Key();
    // The letter that replaces the character at the position (zero-based, below 31) while a key is made.
    static std::string getKeyWithSCN(const std::string& SCN, size_t index);
};
