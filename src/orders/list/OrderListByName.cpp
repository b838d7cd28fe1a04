#include "src/orders/list/OrderListByName.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/SBModel.h"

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
    if (screen.respondsToSelector(setter)) {
        ClassRegistry::shared().performOn(screen, setter, { value });
        return;
    }
    // A dictionary given for a model property fills a new model of the property's class.
    auto* property = ClassRegistry::shared().findProperty(screen.className(), key);
    auto* json = value.json();
    if (property && property->type == PropertyType::Model && json && json->is_object()) {
        if (auto model = std::dynamic_pointer_cast<SBModel>(ClassRegistry::shared().create(property->className))) {
            model->toSelf(*json);
            NamedSetters::setKey(screen, key, Value(std::static_pointer_cast<NSObject>(model)));
        }
        return;
    }
    NamedSetters::setKey(screen, key, value);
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
