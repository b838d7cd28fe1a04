/*
 * Registers recording classes under names the shell looks up at run time, so a call by class and
 * selector ends in one shared log instead of a real feature. A table walked during static
 * initialisation fills the class registry, and the methods registered from it go through record(),
 * which logs the call, keeps its callbacks and returns the scripted answer. The log, answers and
 * callbacks are process-wide, so the fixture empties them around a test. The app delegate
 * overrides write to the log directly, so scripted answers don't affect them.
 */
#include "ShellStandIns.h"

#include "ShellTestSupport.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIImage.h"

namespace ShellStandIns {

std::vector<std::string>& log()
{
    // Built on first use, so static initialisers elsewhere can call this in any order. reset()
    // empties the vector but keeps the object, so a held reference stays valid while iterators do
    // not.
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string> entriesStartingWith(const std::string& prefix)
{
    return TestSupport::entriesStartingWith(log(), prefix);
}

std::map<std::string, Answer>& answers()
{
    static std::map<std::string, Answer> scripted;
    return scripted;
}

std::map<std::string, std::vector<Value::Callback>>& callbacks()
{
    static std::map<std::string, std::vector<Value::Callback>> kept;
    return kept;
}

void reset()
{
    log().clear();
    answers().clear();
    callbacks().clear();
}

namespace {

    // Logs the call, keeps its callbacks and answers as scripted.
    Value record(const std::string& className, const std::string& selector, const Values& arguments)
    {
        // The colons belong to the key: an answer for "TLLocationManager setIsGetAddress:" is
        // found, one without the colon is not.
        auto key = className + " " + selector;
        log().push_back(key + ShellTestSupport::describe(arguments));
        for (auto& argument : arguments) {
            // Stored before the answer runs, so an answer can already invoke them. A call passing
            // both success and failed callbacks adds two entries, in argument order.
            if (auto* callback = argument.callback())
                callbacks()[key].push_back(*callback);
        }
        auto answer = answers().find(key);
        // An unscripted call returns an empty Value. A scripted answer runs from inside the map,
        // so it must not call reset() or erase its own entry.
        return answer == answers().end() ? Value() : answer->second(arguments);
    }

    // A stand-in object of a class registered at run time: it answers the class's name.
    class RecordingObject : public NSObject {
    public:
        explicit RecordingObject(std::string name)
            : _name(std::move(name))
        {
        }
        const char* className() const override { return _name.c_str(); }

    private:
        // Owned here because className() hands out a pointer into it, valid only while the object
        // lives.
        std::string _name;
    };

    struct StandIn {
        const char* name;
        std::vector<const char*> classMethods;
        // Methods of the instances, and of the shared instance that class calls fall back to.
        std::vector<const char*> instanceMethods;
    };

    // The value is not used; initialising it runs the registration.
    const bool standInsRegistered = [] {
        const StandIn standIns[] = {
            { "TLFZXKFPodManager", {},
                { "easemobApplication:didFinishLaunchingWithOptions:",
                    "application:didRegisterForRemoteNotificationsWithDeviceToken:",
                    "application:didFailToRegisterForRemoteNotificationsWithError:", "chatNotifationShow:" } },
            { "TLAppCount", { "appdelegateShengMingZhouQiMaima" }, {} },
            { "TLFHybridFileManager", { "defautHybridFileManager" }, {} },
            { "TLRAutoLogin", {}, { "reqWithView:timeOutSeconds:success:failed:" } },
            { "TLLocationManager", {}, { "setIsGetAddress:", "turningOnLocation" } },
            { "TLPluginManager", {},
                { "registerPlugins", "synHandleMethodPluginName:MethodName:paramAray:",
                    "synHandleMethodBackPluginName:MethodName:paramAray:" } },
            { "TLPaymentManage", {}, {} },
            { "TLRYYMobileadActive", {}, { "reqWithView:success:failed:" } },
            { "TLMexceptionManager", {}, { "ExceptionHandler" } },
            { "TLWQDSSMMTool", {}, { "setIsHasValidSYMM:" } },
            { "TLAuthShareEngine", { "authShareEngine:" }, { "canHandleOpenURL:", "handleOpenURL:" } },
            // The other-app checks hand pay results to the kits and the app's own links to the link opener.
            { "BestpaySDK", { "processOrderWithPaymentResult:standbyCallback:" }, {} },
            { "UPPaymentControl", { "handlePaymentResult:completeBlock:" }, {} },
            { "AlipaySDK",
                { "processOrderWithPaymentResult:standbyCallback:", "processAuth_V2Result:standbyCallback:" }, {} },
            { "TLFSchemeData", {}, { "handleScheme:" } },
            { "TLFLoginTool", { "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:" }, {} },
            { "TLFShouYeBCL", { "SYBottomViewBCLWithIndex:" }, {} },
            { "TLXFXBCL", { "xinFaXianBCL" }, {} },
            { "TLFShouYeCache",
                { "getSYSkinBottomInfo", "getSYSkinFileNameWithDownloadUrl:skinType:", "getSYSkinPathWithFileName:" },
                {} },
        };
        for (auto& standIn : standIns) {
            ClassInfo info;
            info.name = standIn.name;
            info.superclassName = "NSObject";
            std::string name = standIn.name;
            info.factory
                = [name] { return std::static_pointer_cast<NSObject>(std::make_shared<RecordingObject>(name)); };
            // Classes without instance methods get a factory but no shared instance.
            if (!standIn.instanceMethods.empty()) {
                // Created once outside the lambda, so callers get the same object each time,
                // whereas the factory makes a new one.
                auto shared = std::make_shared<RecordingObject>(name);
                info.sharedInstance = [shared] { return std::static_pointer_cast<NSObject>(shared); };
            }
            for (auto* selector : standIn.classMethods) {
                std::string method = selector;
                // Captured by value, since the lambda outlives the local table.
                info.classMethods.emplace(
                    method, [name, method](const Values& arguments) { return record(name, method, arguments); });
            }
            for (auto* selector : standIn.instanceMethods) {
                std::string method = selector;
                info.instanceMethods.emplace(method,
                    [name, method](NSObject&, const Values& arguments) { return record(name, method, arguments); });
            }
            // Moves info away, so it must stay the last step of the iteration.
            ClassRegistry::shared().replaceForTesting(std::move(info));
        }
        return true;
    }();

}

}

void ShellTestFixture::SetUp()
{
    ShellTestSupport::resetShell();
    // Comes second so that anything logged while the shell resets is dropped too.
    ShellStandIns::reset();
}

void ShellTestFixture::TearDown()
{
    ShellTestSupport::resetShell();
    // Also releases answers and callbacks that may capture the finished test's locals.
    ShellStandIns::reset();
}

TULO_REGISTER_CLASS(TLFShouYeVC, TULO_METHOD("homePageScrollToTop", [](TLFShouYeVC&, const Values& arguments) {
    return ShellStandIns::record("TLFShouYeVC", "homePageScrollToTop", arguments);
}))

TULO_REGISTER_CLASS(TLFQGSYTabBarVC)
TULO_REGISTER_CLASS(TLNewHotDealViewController)
TULO_REGISTER_CLASS(TLFTGShouYeVC)
TULO_REGISTER_CLASS(ShellTestAppDelegate)

void ShellTestAppDelegate::popCurVC_AllSubVCAndViews()
{
    // Logged under the base class's name, which is the prefix tests must search for.
    ShellStandIns::log().push_back("TLAppDelegate popCurVC_AllSubVCAndViews");
}

void ShellTestAppDelegate::pushToMyTulosVC(const Ref<NSObject>& parameter)
{
    auto jump = dynamicCast<TLMJumpToMyTuloParam>(parameter);
    // A type of 2 logs "TLAppDelegate pushToMyTulosVC: 2"; a parameter of another class logs
    // "nil".
    ShellStandIns::log().push_back(
        "TLAppDelegate pushToMyTulosVC: " + (jump ? std::to_string(jump->jumpToMyTuloVCType) : "nil"));
}
