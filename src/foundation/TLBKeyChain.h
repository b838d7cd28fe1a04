#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <string_view>

// Values kept in the keychain so that they outlive a reinstall: one generic-password item per key (service =
// the key, empty account) holding the archived value. The cookie jar's key "2" is the exception: its item is
// "com.tulo.item2" and its value arrives already archived. Values are secrets: never logged. Any thread.
class TLBKeyChain : public NSObject {
    TULO_OBJECT(TLBKeyChain, NSObject)
public:
    // Stores the value under the key, replacing what was there. Refused (false, nothing stored) for an empty
    // key or a null value; for "2" the value must be the archive bytes as a string (archive()).
    static bool setValues(const Json& value, const std::string& key);
    // The stored value, or JSON null when there is none or it cannot be read; for "2", only a dictionary.
    static Json getValuesForKey(const std::string& key);
    // Nothing happens for a key without an item.
    static void deleteForKey(const std::string& key);

    // The stored form of a value: a JSON text wrapping it, so that any kind round-trips and bytes written by
    // anything else read as nothing. Text that is not UTF-8 is stored with replacement characters.
    static std::string archive(const Json& value);
    static std::optional<Json> unarchive(std::string_view bytes);
};
