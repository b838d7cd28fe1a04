#include "src/orders/list/OrderListByName.h"

#include "platform/core/ClassRegistry.h"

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

}
