/*
 * Creates the goods page by its registered class name, sets the link's values on it by key and, in
 * open, pushes it. The keys are set before the push, so the page has them when it is shown.
 */
#include "src/ui/base/GoodsPageLink.h"

#include "src/foundation/NamedSetters.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

std::vector<std::pair<std::string, Value>> GoodsPageLink::keys() const
{
    std::vector<std::pair<std::string, Value>> keys;
    auto add = [&](const char* key, const auto& value) {
        // Tests whether a value is present, not what it is: a false flag or an empty string is
        // still set.
        if (value)
            keys.emplace_back(key, Value(*value));
    };
    if (enumPageSource)
        keys.emplace_back("enumPageSource", Value(static_cast<long long>(*enumPageSource)));
    add("goodsNo", goodsNo);
    add("skuId", skuId);
    add("strModelId", strModelId);
    add("strRecommendPostion", strRecommendPostion);
    add("strZPHActivityId", strZPHActivityId);
    add("strActivityId", strActivityId);
    add("isYuShou", isYuShou);
    add("prop27", prop27);
    return keys;
}

namespace GoodsPage {

std::vector<std::string> setKeys(NSObject& screen, const std::vector<std::pair<std::string, Value>>& keys)
{
    return NamedSetters::setKeys(screen, keys);
}

Ref<UIViewController> make(const GoodsPageLink& link)
{
    // The cast also gives null when the class is registered but is no view controller, so callers
    // check one result for both cases.
    auto page = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (page)
        setKeys(*page, link.keys());
    return page;
}

Ref<UIViewController> open(const Ref<UINavigationController>& navigation, const GoodsPageLink& link)
{
    if (!navigation)
        return nullptr;
    auto page = make(link);
    if (page)
        navigation->pushViewController(page, true);
    return page;
}

}
