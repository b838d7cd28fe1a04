/*
 * Swaps entries of the class registry for recording ones, so a test can read from one log which
 * screens, properties and selectors were reached by name. A ClassStandIn holds each swap and
 * undoes it when destroyed, so the object has to be kept for as long as the recording is wanted.
 * The bus delegate passes messages on to whatever class the registry holds at that moment, which
 * lets a recorded manager log what came over the bus. The fixture at the end adds a window and a
 * navigation controller to the basic hybrid test and opens an installed package in them.
 */
#include "tests/hybrid/HybridPageStandIns.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <memory>
#include <utility>

namespace hybridStandIns {

// A screen answering the stand-in's class name.
class RecordingScreen final : public UIViewController {
public:
    explicit RecordingScreen(std::string name)
        : _name(std::move(name))
    {
    }
    // The pointer stays good for the life of the screen, because the name is not changed after
    // construction.
    const char* className() const override { return _name.c_str(); }

private:
    std::string _name;
};

// Logs every value set through it.
class RecordingAccessor final : public PropertyAccessor {
public:
    // The fixed part of the log line is put together once: class "A" and property "b" give "A.b=",
    // and setting the text "x" then logs "A.b=x".
    RecordingAccessor(std::string className, std::string property)
        : _label(className + "." + property + "=")
    {
    }
    // The value is logged and not stored in the object. Texts go in without quotes, so the text
    // "5" and the number 5 read the same in the log.
    bool setJson(NSObject&, const Json& value) const override
    {
        HybridPageStandIns::log().push_back(_label + (value.is_string() ? value.get<std::string>() : value.dump()));
        return true;
    }
    bool setObject(NSObject&, Ref<NSObject> value) const override
    {
        HybridPageStandIns::log().push_back(_label + (value ? value->className() : "nil"));
        return true;
    }

private:
    std::string _label;
};

// Stands in for the app delegate's plug-in category.
class HybridBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(HybridBusDelegate, NSObject)
public:
    // The arguments come in the order manager, method, parameters. If one of them is not of the
    // expected kind, nothing is called and the result is an empty value. Otherwise the registry
    // finds the class method by the two names.
    static Value forward(const Values& arguments)
    {
        auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
        auto* manager = arguments.at(0).json();
        auto* method = arguments.at(1).json();
        if (!parameters || !manager || !method)
            return {};
        return ClassRegistry::shared().perform(
            manager->get<std::string>(), method->get<std::string>(), parameters->values);
    }
};

}

// Both selectors run the same forward. The first drops the manager's result and answers with an
// empty value, the second hands the result back.
TULO_REGISTER_CLASS(hybridStandIns::HybridBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](hybridStandIns::HybridBusDelegate&, const Values& arguments) {
            hybridStandIns::HybridBusDelegate::forward(arguments);
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](hybridStandIns::HybridBusDelegate&, const Values& arguments) {
            return hybridStandIns::HybridBusDelegate::forward(arguments);
        }))

namespace HybridPageStandIns {

// One list for the whole process, made on first use and kept from test to test. It is returned by
// reference, so callers can add to it and empty it.
std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

std::string describe(const Values& arguments)
{
    std::string text;
    // Each argument is asked for JSON first, then for an object, then for a callback; what is none
    // of these becomes "nil". The text "a", the number 5 and a callback give "a 5 block".
    for (auto& argument : arguments) {
        std::string item;
        if (auto* json = argument.json())
            item = json->is_string() ? json->get<std::string>() : json->dump();
        else if (auto object = argument.object())
            item = object->className();
        else if (argument.isCallback())
            item = "block";
        else
            item = "nil";
        text += (text.empty() ? "" : " ") + item;
    }
    return text;
}

// The name is copied before the info is moved into the registry, and the existing entry is copied
// before it is replaced. Without an earlier entry, the saved one stays empty and the destructor
// takes its other path.
ClassStandIn::ClassStandIn(ClassInfo info)
    : _name(info.name)
{
    auto& registry = ClassRegistry::shared();
    if (auto* existing = registry.find(_name))
        _saved = *existing;
    registry.replaceForTesting(std::move(info));
}

// Emptying the other object's name marks it as having nothing to restore. If it kept the name, its
// destructor would end the swap while the new owner still needs it.
ClassStandIn::ClassStandIn(ClassStandIn&& other) noexcept
    : _name(std::exchange(other._name, std::string()))
    , _saved(std::move(other._saved))
{
}

ClassStandIn::~ClassStandIn()
{
    if (_name.empty())
        return;
    ClassInfo info = _saved.value_or(ClassInfo {});
    if (!_saved) {
        info.name = _name;
        info.superclassName = "NSObject";
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

ClassStandIn recordingScreen(
    const std::string& className, const std::vector<std::string>& properties, const std::vector<std::string>& methods)
{
    ClassInfo info;
    info.name = className;
    info.superclassName = "UIViewController";
    // The class name is captured by value, because the registry keeps the factory after this
    // function has returned.
    info.factory = [className] {
        return std::static_pointer_cast<NSObject>(std::make_shared<hybridStandIns::RecordingScreen>(className));
    };
    for (auto& property : properties) {
        PropertyInfo entry;
        entry.name = property;
        entry.typeCode = "@";
        // Each listed property is entered as JSON whatever the real class declares, and its
        // accessor logs both JSON values and objects.
        entry.type = PropertyType::Json;
        entry.accessor = std::make_shared<hybridStandIns::RecordingAccessor>(className, property);
        info.properties.push_back(entry);
    }
    for (auto& method : methods) {
        // The handler holds copies of both names, as it outlives the loop. A selector listed twice
        // keeps its first handler, because emplace does not overwrite.
        info.instanceMethods.emplace(method, [className, method](NSObject&, const Values& arguments) -> Value {
            log().push_back(className + " " + method + " " + describe(arguments));
            return {};
        });
    }
    return ClassStandIn(std::move(info));
}

// Sets class methods and no factory, so it suits managers that are called by class and not screens
// that have to be created.
ClassStandIn recordingClass(const std::string& className, const std::vector<std::string>& classMethods)
{
    ClassInfo info;
    info.name = className;
    info.superclassName = "NSObject";
    for (auto& method : classMethods) {
        info.classMethods.emplace(method, [className, method](const Values& arguments) -> Value {
            log().push_back(className + " " + method + " " + describe(arguments));
            return {};
        });
    }
    return ClassStandIn(std::move(info));
}

void installBusDelegate()
{
    UIApplication::sharedApplication()->setDelegate(std::make_shared<hybridStandIns::HybridBusDelegate>());
}

// The window is returned together with the navigation controller, so the caller holds both and can
// look for texts in the one and check the stack of the other.
ScreenHost makeScreenHost(const Ref<UIViewController>& root)
{
    ScreenHost host;
    host.window = std::make_shared<UIWindow>();
    host.window->initWithFrame(CGRectMake(0, 0, 320, 568));
    host.window->makeKeyAndVisible();
    host.navigation = std::make_shared<UINavigationController>();
    host.navigation->initWithRootViewController(root ? root : std::make_shared<UIViewController>());
    host.window->setRootViewController(host.navigation);
    return host;
}

}

void HybridScreenTest::SetUp()
{
    HybridTest::SetUp();
    auto host = HybridPageStandIns::makeScreenHost();
    window = host.window;
    navigation = host.navigation;
}

// Lets go of the screens first, while the manager and the transfer engine that their pages use are
// still in place.
void HybridScreenTest::TearDown()
{
    navigation = nullptr;
    window = nullptr;
    HybridTest::TearDown();
}

// The order matters: the package is installed and listed under the same version "1.0" before the
// manager exists. A manager created earlier would have checked the empty list served by SetUp.
void HybridScreenTest::installTestPackage()
{
    ASSERT_TRUE(HybridFiles::installPackage("p1", false, "1.0", { { "index.html", "<title>页面</title>" } }));
    serve(Json::array({ entry("p1", "1.0") }));
    createManager();
}

// Needs installTestPackage first, since it waits for the title of that package's page. The id and
// the key are set before the push, so the screen has them when it appears.
Ref<TLFBybirdMainVC> HybridScreenTest::openInstalledPage(const std::optional<std::string>& key)
{
    auto page = std::make_shared<TLFBybirdMainVC>();
    page->init();
    page->plugId = "p1";
    page->key = key;
    navigation->pushViewController(page, false);
    // The web view may not exist in the first rounds, hence the null check. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value; the page is returned even when the
    // wait fails.
    EXPECT_TRUE(waitFor([&] { return page->webView() && page->webView()->pageTitle() == "页面"; }));
    return page;
}
