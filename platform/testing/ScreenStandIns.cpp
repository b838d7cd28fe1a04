#include "platform/testing/ScreenStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <optional>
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

    // The program's own class under the name, when it has one: the entry a stand-in displaced or is to displace.
    std::optional<ClassInfo> programClass(const std::string& className)
    {
        if (auto found = displaced().find(className); found != displaced().end())
            return found->second;
        if (ownStandIns().contains(className))
            return std::nullopt;
        // A bare entry is what a test's stand-in leaves of a name the program has no class for.
        auto* info = ClassRegistry::shared().find(className);
        if (!info
            || (!info->factory && !info->sharedInstance && info->properties.empty() && info->classMethods.empty()
                && info->instanceMethods.empty()))
            return std::nullopt;
        return *info;
    }

    // What the program's class answers by name, its superclasses' registrations included: a key through a property
    // or its "setKey:" selector, as setValueForKey finds them.
    bool programClassTakesSelector(const ClassInfo& original, const std::string& selector)
    {
        return original.instanceMethods.contains(selector)
            || (!original.superclassName.empty()
                && ClassRegistry::shared().findInstanceMethod(original.superclassName, selector));
    }

    bool programClassTakesKey(const ClassInfo& original, const std::string& key)
    {
        if (original.ownProperty(key)
            || (!original.superclassName.empty() && ClassRegistry::shared().findProperty(original.superclassName, key)))
            return true;
        if (key.empty())
            return false;
        std::string setter = "set" + key + ":";
        setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
        return programClassTakesSelector(original, setter);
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
            item = json->is_string() ? json->get<std::string>() : JsonDescription::jsonText(*json);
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
    // In place of a class of the program, the stand-in refuses what that class refuses: a test cannot pass on a key
    // or selector the real screen would drop. What it leaves out is said, for the test's author.
    auto original = programClass(className);
    auto refuses = [&](const std::string& name, bool isKey) {
        if (!original || (isKey ? programClassTakesKey(*original, name) : programClassTakesSelector(*original, name)))
            return false;
        Log::warning(
            "the stand-in for " + className + " refuses \"" + name + "\", which " + className + " does not take");
        return true;
    };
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
        if (refuses(key, true))
            continue;
        PropertyInfo property;
        property.name = key;
        property.typeCode = "@";
        property.type = PropertyType::Json;
        property.accessor = std::make_shared<RecordingKey>(className + "." + key + "=");
        info.properties.push_back(std::move(property));
    }
    for (const auto& selector : selectors) {
        if (refuses(selector, false))
            continue;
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
    auto original = programClass(className);
    ClassInfo info;
    info.name = className;
    info.superclassName = "NSObject";
    for (const auto& selector : selectors) {
        // As the bus reaches it: a class method, else one of the shared instance.
        bool answers = original
            && (original->classMethods.contains(selector) || original->instanceMethods.contains(selector)
                || (!original->superclassName.empty()
                    && ClassRegistry::shared().respondsToClassCall(original->superclassName, selector)));
        if (original && !answers) {
            Log::warning("the stand-in for " + className + " refuses \"" + selector + "\", which " + className
                + " does not answer");
            continue;
        }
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
