#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <map>
#include <string>
#include <string_view>

// The keys of the launch options: what opened the app.
inline constexpr const char* UIApplicationLaunchOptionsURLKey = "UIApplicationLaunchOptionsURLKey";
inline constexpr const char* UIApplicationLaunchOptionsSourceApplicationKey
    = "UIApplicationLaunchOptionsSourceApplicationKey";
inline constexpr const char* UIApplicationLaunchOptionsRemoteNotificationKey
    = "UIApplicationLaunchOptionsRemoteNotificationKey";
inline constexpr const char* UIApplicationLaunchOptionsLocalNotificationKey
    = "UIApplicationLaunchOptionsLocalNotificationKey";
inline constexpr const char* UIApplicationLaunchOptionsShortcutItemKey = "UIApplicationLaunchOptionsShortcutItemKey";

// The dictionary a launch hands the delegate: a URL and its source as texts, a remote notification's payload
// as a dictionary, a local notification or a shortcut item as objects. A missing key answers nothing.
class UIApplicationLaunchOptions final : public NSObject {
    TULO_OBJECT(UIApplicationLaunchOptions, NSObject)
public:
    Value objectForKey(std::string_view key) const;
    // Nothing removes the key.
    void setObject(const Value& value, const std::string& key);
    bool empty() const { return _values.empty(); }

private:
    std::map<std::string, Value, std::less<>> _values;
};
