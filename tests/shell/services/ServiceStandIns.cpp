/*
 * Registers recording classes under the names that the shell looks up at run time, and gives the
 * fixture its clean start. Registration happens during static initialisation, before a test runs;
 * from then on a call to a recorded selector goes through recordCall() into one shared log, whose
 * order the tests compare. Tests steer the push token through the reference that pushToken()
 * returns.
 */
#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/shell/TLFPhoneInfo.h"

#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

namespace ServiceStandIns {

std::vector<std::string>& log()
{
    // Being local to the function, the list is built on first use, so it does not depend on the
    // order in which static objects of different sources are initialised.
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string> entriesStartingWith(const std::string& prefix)
{
    return TestSupport::entriesStartingWith(log(), prefix);
}

std::string& pushToken()
{
    static std::string token;
    return token;
}

}

namespace {

Value recordCall(const std::string& call, const Values& arguments)
{
    // No separator is added here: the blank before the first argument in entries such as
    // "TLAppCount sendAction:data: 主页" comes from describe().
    ServiceStandIns::log().push_back(call + ShellTestSupport::describe(arguments));
    return Value();
}

// An object of a class registered at run time: it answers that class's name.
class ServiceRecordingObject : public NSObject {
public:
    explicit ServiceRecordingObject(std::string name)
        : _name(std::move(name))
    {
    }
    // The pointer stays valid as long as the object lives, because _name is not changed after
    // construction.
    const char* className() const override { return _name.c_str(); }

private:
    std::string _name;
};

}

TULO_REGISTER_CLASS(
    TLFShouYeVC, TULO_METHOD("toHomeVCWithVC:withType:data:tempData:", [](TLFShouYeVC&, const Values& arguments) {
        return recordCall("TLFShouYeVC toHomeVCWithVC:withType:data:tempData:", arguments);
    }))

// Stand-ins registered under the names of classes that are not built here.
namespace {

const bool serviceStandInsRegistered = [] {
    auto add = [](const char* name, std::vector<std::pair<const char*, ClassMethod>> classMethods,
                   std::vector<const char*> instanceMethods = {}) {
        ClassInfo info;
        info.name = name;
        info.superclassName = "NSObject";
        std::string className = name;
        info.factory
            = [className] { return std::static_pointer_cast<NSObject>(std::make_shared<ServiceRecordingObject>(className)); };
        for (auto& [selector, method] : classMethods)
            info.classMethods.emplace(selector, method);
        for (auto* selector : instanceMethods) {
            // The text is captured by value, since the handler outlives both this loop and the
            // call to add().
            std::string call = className + " " + selector;
            info.instanceMethods.emplace(
                selector, [call](NSObject&, const Values& arguments) { return recordCall(call, arguments); });
        }
        ClassRegistry::shared().replaceForTesting(std::move(info));
    };
    auto recorder = [](const char* call) {
        std::string text = call;
        return [text](const Values& arguments) { return recordCall(text, arguments); };
    };
    add("TLFZXKFPodManager", { { "loginOffEmAccount", recorder("TLFZXKFPodManager loginOffEmAccount") } });
    add("TLAppCount", { { "sendAction:data:", recorder("TLAppCount sendAction:data:") } });
    // The token is read at each call, so a test can change it after registration. Asking for it
    // leaves no log entry.
    add("TLRemoteNotificationLogic",
        { { "getPushNotificationToken", [](const Values&) { return Value(ServiceStandIns::pushToken()); } } });
    add("TLFSchemeVC", {}, { "initSchemeVC:schemeModel:dictData:" });
    // Filled in by hand because add() builds plain NSObject recorders, while this one has to be a
    // real view controller that can be shown as a tab.
    ClassInfo cart;
    cart.name = "TLFSCHomeVC";
    cart.superclassName = "SBViewController";
    cart.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<CartScreenStandIn>()); };
    cart.instanceMethods.emplace("superPageName:data:",
        [](NSObject&, const Values& arguments) { return recordCall("TLFSCHomeVC superPageName:data:", arguments); });
    ClassRegistry::shared().replaceForTesting(std::move(cart));
    return true;
}();

}

TULO_REGISTER_CLASS(CountingAppDelegate, TULO_METHOD("thirdDtouchJumpToVC", [](CountingAppDelegate& delegate, const Values&) {
    // Counted on the delegate and not logged, so a hand-over leaves the log empty.
    ++delegate.handOvers;
    return Value();
}))

void ServicesFixture::SetUp()
{
    ShellTestSupport::resetShell();
    // Cleared after the reset, so that calls recorded while resetting do not reach the test.
    ServiceStandIns::log().clear();
    ServiceStandIns::pushToken().clear();
    ShellTestSupport::markVersionAsStarted();
}

void ServicesFixture::TearDown()
{
    ShellTestSupport::resetShell();
    ServiceStandIns::log().clear();
}

Ref<TLAppDelegate> ServicesFixture::launch(const std::string& delegateClassName)
{
    return ShellTestSupport::launch(delegateClassName);
}
