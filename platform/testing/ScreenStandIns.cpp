#include "platform/testing/ScreenStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace ScreenStandIns {

namespace {

    // The entries replaced stand-ins displaced, by class name: the first displaced one, the program's own.
    std::map<std::string, ClassInfo>& displaced()
    {
        static std::map<std::string, ClassInfo> entries;
        return entries;
    }

    // The names whose entry is a stand-in that displaced no class of the program: the test that installed one
    // owns it until it ends, and a later registration in the same test puts its own keys in place.
    std::set<std::string>& ownStandIns()
    {
        static std::set<std::string> names;
        return names;
    }

    // The own stand-ins installed since the last test ended.
    std::set<std::string>& liveOwnStandIns()
    {
        static std::set<std::string> names;
        return names;
    }

    void replaceKeepingOriginal(ClassInfo info)
    {
        auto& registry = ClassRegistry::shared();
        auto* original = registry.find(info.name);
        if (!original)
            ownStandIns().insert(info.name);
        else if (!ownStandIns().contains(info.name) && !displaced().contains(info.name))
            displaced().emplace(info.name, *original);
        if (ownStandIns().contains(info.name))
            liveOwnStandIns().insert(info.name);
        registry.replaceForTesting(std::move(info));
    }

    // Whether a register call may install its stand-in: nothing by that name, or only an earlier stand-in.
    bool isFreeForAStandIn(const std::string& className)
    {
        return !ClassRegistry::shared().find(className) || ownStandIns().contains(className);
    }

    // A screen answering the stand-in's class name.
    class RecordingScreen final : public UIViewController {
    public:
        explicit RecordingScreen(std::string name)
            : _name(std::move(name))
        {
        }
        const char* className() const override { return _name.c_str(); }

    private:
        std::string _name;
    };

    // Logs every value set through it and keeps nothing.
    class RecordingKey final : public PropertyAccessor {
    public:
        explicit RecordingKey(std::string label)
            : _label(std::move(label))
        {
        }
        bool setJson(NSObject&, const Json& value) const override
        {
            log().push_back(_label + describe({ Value(value) }));
            return true;
        }
        bool setObject(NSObject&, Ref<NSObject> value) const override
        {
            log().push_back(_label + (value ? describe({ Value(value) }) : std::string("nil")));
            return true;
        }

    private:
        std::string _label;
    };

}

std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

std::vector<Ref<UIViewController>>& madeScreens()
{
    static std::vector<Ref<UIViewController>> screens;
    return screens;
}

void reset()
{
    log().clear();
    madeScreens().clear();
}

std::string describe(const Values& arguments)
{
    std::string text;
    for (const auto& argument : arguments) {
        std::string item;
        if (auto* json = argument.json())
            item = json->is_string() ? json->get<std::string>() : json->dump();
        else if (auto object = argument.object())
            item = std::string("<") + object->className() + ">";
        else if (argument.isCallback())
            item = "<block>";
        else
            item = "nil";
        text += (text.empty() ? "" : " ") + item;
    }
    return text;
}

bool registerScreen(
    const std::string& className, const std::vector<std::string>& keys, const std::vector<std::string>& selectors)
{
    if (!isFreeForAStandIn(className))
        return false;
    replaceScreen(className, keys, selectors);
    return true;
}

void replaceScreen(
    const std::string& className, const std::vector<std::string>& keys, const std::vector<std::string>& selectors)
{
    ClassInfo info;
    info.name = className;
    info.superclassName = "UIViewController";
    info.factory = [className] {
        auto screen = std::make_shared<RecordingScreen>(className);
        log().push_back(className + " init");
        madeScreens().push_back(screen);
        return std::static_pointer_cast<NSObject>(screen);
    };
    for (const auto& key : keys) {
        PropertyInfo property;
        property.name = key;
        property.typeCode = "@";
        property.type = PropertyType::Json;
        property.accessor = std::make_shared<RecordingKey>(className + "." + key + "=");
        info.properties.push_back(std::move(property));
    }
    for (const auto& selector : selectors) {
        info.instanceMethods.emplace(selector, [className, selector](NSObject&, const Values& arguments) {
            log().push_back(className + " " + selector + " " + describe(arguments));
            return Value();
        });
    }
    replaceKeepingOriginal(std::move(info));
}

bool registerManager(const std::string& className, const std::vector<std::string>& selectors)
{
    if (!isFreeForAStandIn(className))
        return false;
    replaceManager(className, selectors);
    return true;
}

void replaceManager(const std::string& className, const std::vector<std::string>& selectors)
{
    ClassInfo info;
    info.name = className;
    info.superclassName = "NSObject";
    for (const auto& selector : selectors) {
        info.classMethods.emplace(selector, [className, selector](const Values& arguments) {
            log().push_back(className + " " + selector + " " + describe(arguments));
            return Value();
        });
    }
    replaceKeepingOriginal(std::move(info));
}

void restoreReplaced()
{
    for (auto& [name, original] : displaced())
        ClassRegistry::shared().replaceForTesting(original);
    displaced().clear();
}

void endOfTest()
{
    restoreReplaced();
    // As a class-level stand-in does when it ends: the name stays findable with nothing behind it, so it makes no
    // screen and records nothing until a test registers it again.
    auto& registry = ClassRegistry::shared();
    for (const auto& name : liveOwnStandIns()) {
        ClassInfo emptied;
        emptied.name = name;
        if (auto* standIn = registry.find(name))
            emptied.superclassName = standIn->superclassName;
        registry.replaceForTesting(std::move(emptied));
    }
    liveOwnStandIns().clear();
}

}
