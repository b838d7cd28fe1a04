#include "platform/core/Registration.h"

namespace RegistrationDetail {

bool addClass(ClassInfo info, std::initializer_list<ClassItem> items)
{
    for (auto& item : items) {
        std::visit(
            [&info](auto& entry) {
                using Entry = std::decay_t<decltype(entry)>;
                if constexpr (std::is_same_v<Entry, PropertyInfo>)
                    info.properties.push_back(entry);
                else if constexpr (std::is_same_v<Entry, ClassMethodItem>)
                    info.classMethods.emplace(entry.selector, entry.method);
                else if constexpr (std::is_same_v<Entry, InstanceMethodItem>)
                    info.instanceMethods.emplace(entry.selector, entry.method);
                else
                    info.sharedInstance = entry.accessor;
            },
            item);
    }
    ClassRegistry::shared().add(std::move(info));
    return true;
}

}
