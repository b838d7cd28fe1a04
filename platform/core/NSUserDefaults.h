#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

// The platform's user defaults. Each domain (the app's own, named after the bundle identifier, and every
// suite) is one JSON file under Library/Preferences, read on first use and rewritten atomically on every
// write, so nothing is lost when the process ends. Values registered with registerDefaults answer for missing
// keys in every domain and are never written. All objects of one domain share its values. Thread-safe.
class NSUserDefaults final : public NSObject {
    TULO_OBJECT(NSUserDefaults, NSObject)
public:
    static Ref<NSUserDefaults> standardUserDefaults();
    // The defaults of an app group. Nothing for a name that cannot name a file (empty, with "/", or starting
    // with ".").
    static Ref<NSUserDefaults> initWithSuiteName(const std::string& name);

    explicit NSUserDefaults(std::string domain);

    // JSON null when the key is missing.
    Json objectForKey(const std::string& key) const;
    // Hands `read` the value as it lies (JSON null when the key is missing), for a reader that needs only a part
    // of a large value. It runs under the defaults' lock: it must not use the defaults itself.
    void readObjectForKey(const std::string& key, const std::function<void(const Json&)>& read) const;
    // Setting JSON null removes the key.
    void setObject(const Json& value, const std::string& key);
    void setBool(bool value, const std::string& key);
    void setInteger(long long value, const std::string& key);
    void setDouble(double value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // The platform's readings: strings answer for themselves and numbers as their text; booleans read true
    // from non-zero numbers and from the texts "YES" and "true" (any case) or a non-zero leading integer;
    // numbers read from numbers, booleans and the leading number of a text. Missing or unreadable values
    // answer nothing, false or 0.
    std::optional<std::string> stringForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    long long integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    // The value when it is an array, or a dictionary.
    std::optional<Json> arrayForKey(const std::string& key) const;
    std::optional<Json> dictionaryForKey(const std::string& key) const;

    // Adds to the registration domain (process-wide, never persisted); later registrations win.
    void registerDefaults(const Json& dictionary);
    // Every write is already on disk; this retries a write that failed and answers whether the file now
    // holds the domain.
    bool synchronize();
    // The registration domain overlaid with this domain's values.
    Json dictionaryRepresentation() const;

    const std::string& domainName() const { return _domain; }

    // Drops every domain's values from memory and the registration domain, as a new process would start.
    static void resetForTesting();

private:
    std::string _domain;
};
