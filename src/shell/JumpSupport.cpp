#include "src/shell/JumpSupport.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace JumpSupport {

Ref<NSObject> appDelegate()
{
    return std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
}

Value callDelegate(std::string_view selector, Values arguments)
{
    auto delegate = appDelegate();
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, std::move(arguments));
}

bool isNonEmptyText(const Json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

Json valueFor(const Json& dictionary, std::string_view key)
{
    if (!dictionary.is_object())
        return Json();
    auto found = dictionary.find(key);
    return found == dictionary.end() ? Json() : *found;
}

std::optional<std::string> nonEmptyText(const Json& dictionary, std::string_view key)
{
    auto value = valueFor(dictionary, key);
    if (!isNonEmptyText(value))
        return std::nullopt;
    return value.get<std::string>();
}

Value textOrNothing(const Json& dictionary, std::string_view key)
{
    auto value = valueFor(dictionary, key);
    if (value.is_null())
        return {};
    return Value(JsonField::textOrNumber(dictionary, key));
}

std::string percentDecoded(std::string_view text) { return Text::percentUnescape(text).value_or(std::string(text)); }

std::string nowText()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    formatter.setLocale("zh_CN");
    return formatter.stringFromDate(NSDate::date());
}

std::string mobileWebHost()
{
    auto host = TLComUtilReqURL::wapDefaultUrl();
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

std::string mobileAPIBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

std::optional<std::string> textArgument(const Values& arguments, size_t index)
{
    auto* text = index < arguments.size() ? arguments[index].json() : nullptr;
    if (!text || !text->is_string())
        return std::nullopt;
    return text->get<std::string>();
}

Ref<UINavigationController> navigationOf(const Ref<NSObject>& screen)
{
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen))
        return navigation;
    if (auto controller = std::dynamic_pointer_cast<UIViewController>(screen))
        return controller->navigationController();
    return nullptr;
}

Ref<UIViewController> makeScreen(std::string_view className)
{
    return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
}

bool push(const Ref<UINavigationController>& navigation, const Ref<NSObject>& screen, bool animated)
{
    auto controller = std::dynamic_pointer_cast<UIViewController>(screen);
    if (!navigation || !controller)
        return false;
    navigation->pushViewController(controller, animated);
    return true;
}

Ref<UIViewController> openScreen(const Ref<UINavigationController>& navigation, std::string_view className, Keys keys,
    std::string_view initialiser, Values initialiserArguments)
{
    auto screen = makeScreen(className);
    if (!screen)
        return nullptr;
    if (!initialiser.empty() && screen->respondsToSelector(initialiser))
        screen->performSelector(initialiser, std::move(initialiserArguments));
    NamedSetters::setKeys(*screen, keys);
    push(navigation, screen);
    return screen;
}

void openAccountPage(long long pageCode, const Value& navigation, const std::optional<std::string>& prop27)
{
    auto parameter = ClassRegistry::shared().create("TLMJumpToMyTuloParam");
    if (!parameter)
        return;
    NamedSetters::setKey(*parameter, "nav", navigation);
    NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(pageCode));
    if (prop27)
        NamedSetters::setKey(*parameter, "strProp27", Value(*prop27));
    ClassRegistry::shared().perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
}

void busCall(const std::string& manager, const std::string& method, Values arguments)
{
    TLBCommonTool::sendMessageToPodManager(manager, method, std::move(arguments));
}

}

namespace JumpSupport {

void openSchemeLink(const Ref<UIViewController>& root, const SchemeLink& link)
{
    auto model = ClassRegistry::shared().create("TLFSchemeModel");
    auto opener = ClassRegistry::shared().create("TLFSchemeVC");
    if (!model || !opener)
        return;
    NamedSetters::setKey(*model, "strURL", Value(link.strURL));
    auto setText = [&](const char* key, const std::optional<std::string>& text) {
        if (text)
            NamedSetters::setKey(*model, key, Value(*text));
    };
    setText("strTitle", link.strTitle);
    setText("strFrom", link.strFrom);
    setText("strProp27", link.strProp27);
    setText("strShareDesc", link.strShareDesc);
    if (link.dicWebBCL)
        NamedSetters::setKey(*model, "dicWebBCL", Value(*link.dicWebBCL));
    if (opener->respondsToSelector("initSchemeVC:schemeModel:dictData:"))
        opener->performSelector(
            "initSchemeVC:schemeModel:dictData:", { root ? Value(root) : Value(), Value(model), Value() });
}

}
