#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// The device id in its own keychain item (generic attribute "com.tulo.idfa", the id as its account), which
// outlives a reinstall of the app. Any thread.
class KeyChainIDFA : public NSObject {
    TULO_OBJECT(KeyChainIDFA, NSObject)
public:
    // Nothing when the item is missing or holds the empty id.
    static std::optional<std::string> getIdfaString();
    // Refuses the empty id; the item is written only when the id differs from the stored one. Answers whether
    // the id is stored afterwards.
    static bool setIdfaString(const std::string& idfa);
    // True when NO id is stored: the sense the first-install check relies on.
    static bool isHaveIdfaString();
};
