#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The quick-pay cashier service's envelope: its keys are made afresh from the session cookie "SCN" for every use
// and never kept or logged. Here: opening a sealed cashier text, as the finance order check needs. Any thread.
class TLFYBPPublicUnit {
public:
    // The "&"-separated fields of the decrypted text, JSON values parsed; an empty dictionary when it does not open.
    static Json getYBPResponseDecryptAES(const std::string& sealed);
    // The AES (AES-256) and signing keys of the current session; nothing without a session cookie of 32 characters.
    static std::optional<std::string> getYBPAESKey();
    static std::optional<std::string> getYBPMd5Key();
    // The letter that replaces the character at the position (zero-based, below 31) while a key is made.
    static std::string getKeyWithSCN(const std::string& SCN, size_t index);
};
