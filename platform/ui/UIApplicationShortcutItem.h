#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// A home-screen shortcut of the app, as the system hands over the one the user chose.
class UIApplicationShortcutItem final : public NSObject {
    TULO_OBJECT(UIApplicationShortcutItem, NSObject)
public:
    static Ref<UIApplicationShortcutItem> itemWithType(const std::string& type, const std::string& localizedTitle);

    // What the app acts on.
    std::string type;
    std::string localizedTitle;
    std::string localizedSubtitle;
    Json userInfo;
};
