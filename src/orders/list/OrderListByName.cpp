#include "src/orders/list/OrderListByName.h"

#include "platform/core/ClassRegistry.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace OrderListByName {

void set(NSObject& screen, const std::string& key, const Value& value)
{
    if (key.empty())
        return;
    auto setter = "set" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))))
        + key.substr(1) + ":";
    if (screen.respondsToSelector(setter))
        ClassRegistry::shared().performOn(screen, setter, { value });
    else
        screen.setValueForKey(key, value);
}

std::string text(const NSObject& model, const std::string& key)
{
    auto value = model.valueForKey(key);
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

std::vector<Ref<NSObject>> objects(const NSObject& model, const std::string& key)
{
    auto* property = ClassRegistry::shared().findProperty(model.className(), key);
    if (!property || !property->accessor)
        return {};
    return property->accessor->getObjects(model).value_or(std::vector<Ref<NSObject>> {});
}

}
