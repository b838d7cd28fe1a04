/*
 * Keeps launch values by text key; a missing key reads as an empty Value, so storing nothing and
 * erasing look the same to readers.
 */
#include "platform/ui/UIApplicationLaunchOptions.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIApplicationLaunchOptions)

Value UIApplicationLaunchOptions::objectForKey(std::string_view key) const
{
    auto found = _values.find(key);
    return found == _values.end() ? Value() : found->second;
}

void UIApplicationLaunchOptions::setObject(const Value& value, const std::string& key)
{
    if (value.isNothing())
        _values.erase(key);
    else
        _values[key] = value;
}
