/*
 * Registers the shortcut item with its four properties and builds one from a type and a title,
 * leaving the subtitle and user info at their defaults.
 */
#include "platform/ui/UIApplicationShortcutItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIApplicationShortcutItem, TULO_PROPERTY(type), TULO_PROPERTY(localizedTitle),
    TULO_PROPERTY(localizedSubtitle), TULO_PROPERTY_CLASS(userInfo, "NSDictionary"))

Ref<UIApplicationShortcutItem> UIApplicationShortcutItem::itemWithType(
    const std::string& type, const std::string& localizedTitle)
{
    auto item = std::make_shared<UIApplicationShortcutItem>();
    item->type = type;
    item->localizedTitle = localizedTitle;
    return item;
}
