// The page-opening helpers of the hybrid tools: a hybrid page screen from server data.

#include "src/hybrid/packages/TLFHybridTools.h"

#include "src/hybrid/container/TLFBybirdMainVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/ui/UINavigationController.h"

namespace {

// Pushes the page screen; nothing opens for an id that is not one path segment.
bool openingPush(
    const std::string& plugId, const std::optional<std::string>& key, const Ref<UINavigationController>& nav)
{
    if (!nav || !TLFBybridBaseVC::isSafePlugId(plugId))
        return false;
    auto screen = std::make_shared<TLFBybirdMainVC>();
    screen->init();
    screen->plugId = plugId;
    screen->key = key;
    nav->pushViewController(screen, true);
    return true;
}

}

bool TLFHybridTools::judgeIsJumpToHybridApp(
    const Json& item, const Ref<UINavigationController>& nav, const std::optional<std::string>&, const Json&)
{
    if (!item.is_object())
        return false;
    auto plugIdValue = item.find("plugId");
    if (plugIdValue == item.end() || !plugIdValue->is_string() || plugIdValue->get<std::string>().empty())
        return false;
    auto text = plugIdValue->get<std::string>();
    auto parts = Text::componentsSeparatedByString(text, "_");
    if (parts.size() == 2)
        return openingPush(parts[1], parts[0], nav);
    std::optional<std::string> key;
    if (auto keyValue = item.find("keyProms"); keyValue != item.end() && keyValue->is_string())
        key = keyValue->get<std::string>();
    return openingPush(text, key, nav);
}

bool TLFHybridTools::judgeIsJumpToHybridAppPlugId(
    const std::string& keyAndPlugId, const Ref<UINavigationController>& nav)
{
    if (keyAndPlugId.empty())
        return false;
    auto parts = Text::componentsSeparatedByString(keyAndPlugId, "_");
    if (parts.size() != 2)
        return false;
    return openingPush(parts[1], parts[0], nav);
}

namespace {

// The home dispatchers reach the item check by name: they sit in the shell, which does not include this
// library. Registered as the classes are, described when first looked up: an entry added at load would make the
// registry file every class's registration before main.
ClassRegistry::Registration hybridToolsRegistration { "TLFHybridTools", [] {
    ClassInfo info;
    info.name = "TLFHybridTools";
    info.superclassName = "NSObject";
    info.classMethods.emplace(
        "judgeIsJumpToHybridApp:withNav:home_position:home_omniture:", [](const Values& arguments) {
            auto* position = arguments.size() > 2 ? arguments[2].json() : nullptr;
            return Value(
                TLFHybridTools::judgeIsJumpToHybridApp(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                    arguments.size() > 1 ? arguments[1].objectAs<UINavigationController>() : nullptr,
                    position && position->is_string() ? std::optional(position->get<std::string>()) : std::nullopt,
                    arguments.size() > 3 ? arguments[3].jsonOr(Json()) : Json()));
        });
    return info;
} };

}
