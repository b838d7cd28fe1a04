#pragma once

#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/ClassRegistry.h"

class TLFBybirdMainVC;
class UINavigationController;
class UIViewController;
class UIWindow;

#include <optional>
#include <string>
#include <vector>

// Recording stand-ins for what the hybrid pages reach by name: screens of other features, module managers and
// the app delegate's plug-in bus. Every call lands in one ordered log.
namespace HybridPageStandIns {

std::vector<std::string>& log();
// The arguments as the log writes them: texts as they are, JSON as JSON, objects by class name.
std::string describe(const Values& arguments);

// Puts a class entry in place while it lives and the previous entry back afterwards.
class ClassStandIn {
public:
    explicit ClassStandIn(ClassInfo info);
    ~ClassStandIn();
    ClassStandIn(ClassStandIn&& other) noexcept;
    ClassStandIn(const ClassStandIn&) = delete;
    ClassStandIn& operator=(const ClassStandIn&) = delete;

private:
    std::string _name;
    std::optional<ClassInfo> _saved;
};

// A screen class whose instances log "<Class>.<property>=<value>" for each property set by name and
// "<Class> <selector> <arguments>" for each listed instance method.
ClassStandIn recordingScreen(const std::string& className, const std::vector<std::string>& properties,
    const std::vector<std::string>& instanceMethods = {});
// A class whose listed class methods log "<Class> <selector> <arguments>" and answer nothing.
ClassStandIn recordingClass(const std::string& className, const std::vector<std::string>& classMethods);

// Makes the application's delegate hand plug-in bus messages to the managers by name.
void installBusDelegate();

// A key window of the device's size showing a navigation controller, as the app has it.
struct ScreenHost {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UINavigationController> navigation;
};
// The root screen is a plain one when none is given.
ScreenHost makeScreenHost(const std::shared_ptr<UIViewController>& root = nullptr);

}

// A hybrid test with a key window and its navigation controller.
class HybridScreenTest : public HybridTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the package "p1" with one page titled "页面", lists it and lets the manager check the list.
    void installTestPackage();
    // Opens the page screen of "p1" and waits until its page shows.
    std::shared_ptr<TLFBybirdMainVC> openInstalledPage(const std::optional<std::string>& key);

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UINavigationController> navigation;
};
