#include "tests/shell/jumps/JumpStandIns.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/shell/TPTabBarManager.h"
#include "tests/shell/ShellTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <utility>

namespace JumpStandIns {

// A function-local static is built on first use, so an entry can be recorded even while other
// statics are still being initialised. The reference lets tests clear the log halfway through.
std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string> entriesStartingWith(const std::string& prefix)
{
    return TestSupport::entriesStartingWith(log(), prefix);
}

// Scripted replies, looked up by the text a log entry starts with: "TLFJumpToMyTulo
// pushToMyTulosVC:" for a class, "bus" with manager and method for a plug-in message, "delegate"
// with the selector for the application delegate. The function receives the call's arguments.
std::map<std::string, std::function<Value(const Values&)>>& answers()
{
    static std::map<std::string, std::function<Value(const Values&)>> scripted;
    return scripted;
}

// Callbacks passed to recorded calls, under the same keys as answers() and in the order they came,
// so that a test can run one later.
std::map<std::string, std::vector<Value>>& blocks()
{
    static std::map<std::string, std::vector<Value>> kept;
    return kept;
}

// Clearing the callbacks also gives up this store's hold on whatever they captured.
void reset()
{
    log().clear();
    answers().clear();
    blocks().clear();
}

}

namespace {

using JumpStandIns::log;

// The entry is logged and the callbacks are kept before the scripted answer runs, so an answer can
// already find both. With the key "delegate setBadgeNumber:" and the argument 3 the entry reads
// "delegate setBadgeNumber: 3".
Value recordCall(const std::string& key, const Values& arguments)
{
    // The description starts each argument with a space.
    log().push_back(key + ShellTestSupport::describe(arguments));
    for (auto& argument : arguments) {
        if (argument.isCallback())
            JumpStandIns::blocks()[key].push_back(argument);
    }
    // find() leaves the map as it is. Indexing would add an empty function for an unscripted key,
    // and calling that throws. Without a script the caller gets an empty Value.
    auto answer = JumpStandIns::answers().find(key);
    return answer == JumpStandIns::answers().end() ? Value() : answer->second(arguments);
}

// Answers the stand-in's class name.
class JumpRecordingScreen final : public UIViewController {
public:
    explicit JumpRecordingScreen(std::string name)
        : _name(std::move(name))
    {
    }
    // One C++ class plays many screens, so the name belongs to the instance. The pointer is valid
    // as long as the screen lives; stackOf copies the text.
    const char* className() const override { return _name.c_str(); }

private:
    std::string _name;
};

// The counterpart for classes that are not screens, such as TLMJumpToMyTuloParam, which therefore
// cannot be pushed on a stack.
class JumpRecordingObject final : public NSObject {
public:
    explicit JumpRecordingObject(std::string name)
        : _name(std::move(name))
    {
    }
    const char* className() const override { return _name.c_str(); }

private:
    std::string _name;
};

// Logs every value set through it.
class JumpRecordingAccessor final : public PropertyAccessor {
public:
    // The label is the class and key with an equals sign, such as "TLFQGDetailVC.strRushBuyId=".
    explicit JumpRecordingAccessor(std::string label)
        : _label(std::move(label))
    {
    }
    // The object goes unused because nothing is stored on it: the log entry is the one trace of
    // the value. Returning true reports the key as set.
    bool setJson(NSObject&, const Json& value) const override
    {
        log().push_back(_label + ShellTestSupport::describe(Value(value)));
        return true;
    }
    // Takes values that are objects, such as a navigation controller. A null one is written as nil
    // here and is not passed to describe.
    bool setObject(NSObject&, Ref<NSObject> value) const override
    {
        log().push_back(_label + (value ? ShellTestSupport::describe(Value(value)) : std::string("nil")));
        return true;
    }

private:
    std::string _label;
};

// The screens of other features the jumps open, each with the keys and initialisers its real class registers: a
// stand-in that took more would let a test pass on a key the app's screen drops (the registry's tests compare).
struct JumpScreenStandIn {
    const char* name;
    // Setting one of these logs an entry made of class, key and value. A screen with no keys and
    // no initialisers leaves nothing in the log and can be seen just on the navigation stack.
    std::vector<const char*> keys;
    // Recorded as instance methods, and not limited to initialisers: reloadWebViewForURLReq: is
    // listed for the web screen too.
    std::vector<const char*> initialisers;
};

// Has to stay above jumpStandInsRegistered. Both are set up while the program starts, in the order
// they are defined in this file, and the registration reads this table.
const JumpScreenStandIn jumpScreenStandIns[] = {
    { "TLFPTGoodsDetailController", { "goodsNo", "skuId", "prop27", "strModelId", "strActivityId", "isYuShou" }, {} },
    { "TLFQGDetailVC", { "prop27", "strRushBuyId", "activityName" }, {} },
    { "TLGroupDetailVC1405", { "prop27", "salePromoItemId", "superViewController", "activityName" }, {} },
    { "TLDPHomeVC", { "prop27" }, { "initWithMerchantId:" } },
    { "TLYuYinRecognizeVC", { "frome" }, {} },
    { "TLWebViewController", { "dicWebBCL" }, { "initWithURL:title:", "reloadWebViewForURLReq:" } },
    { "TLFTGShouYeVC", { "prop27" }, {} },
    { "TLFQGSYTabBarVC", { "prop27" }, {} },
    { "TLFZSZXMainVC", {}, {} },
    { "TLGoodListVC", { "prop27" }, { "initWithCatId:keyWord:isFromSearch:" } },
    { "TLActivityNormalListVC1407",
        { "prop27", "paramDict", "allActivityDictArray", "currentRow", "requestString", "superViewController" }, {} },
    { "TLActivityRushBuyListVC1407",
        { "prop27", "paramDict", "requestString", "superViewController", "title", "activityName" }, {} },
    { "TLPreSellAdsViewController", { "prop27", "superViewController", "title", "activityId", "activityType" }, {} },
    { "TLNewHotDealViewController", { "prop27" }, {} },
    { "TLGroupGridsListVC", { "prop27", "activityId", "activityType", "activityName" }, {} },
    { "TLLingQuYouHuiQuanVC", { "title", "activityId" }, {} },
    { "TLHomepageFlashSaleVC", { "prop27", "activityId", "activityName" }, {} },
    { "TLBlueCreditsDuiHuanVC", { "title", "activityId" }, {} },
    { "TLCaipiaoVC", { "prop27" }, { "initWithURL:title:" } },
    { "TLQiangHongBaoWapVC", { "shareDesc" }, { "initWithURL:title:" } },
    { "TLYuYueVC", { "prop27", "evar27" }, {} },
    { "TLZheKouQuanListVC", { "activityId", "activityType" }, {} },
    { "TLYaoYaoXingVC1406", { "prop27" }, {} },
    { "TLFJRMineVC", {}, {} },
    { "TLGengDuoFuWuVC", { "prop27" }, {} },
    { "TLFTQFillOrderViewController", { "prop27", "paramDict", "isFromWap", "businessType" }, {} },
    { "TLFMTZhangHuVC", {}, {} },
    { "TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "nav", "strProp27" }, {} },
};

// Describes a class whose instances do nothing but record. Methods are added afterwards by the two
// helpers below, which build their log keys from info.name.
ClassInfo recordingClassInfo(
    const std::string& name, const char* superclass, bool isScreen, const std::vector<const char*>& keys)
{
    ClassInfo info;
    info.name = name;
    info.superclassName = superclass;
    // Captures by value, since the factory is called long after the name passed in here has gone.
    info.factory = [name, isScreen]() -> Ref<NSObject> {
        if (isScreen)
            return std::make_shared<JumpRecordingScreen>(name);
        return std::make_shared<JumpRecordingObject>(name);
    };
    for (auto* key : keys) {
        PropertyInfo property;
        property.name = key;
        property.typeCode = "@";
        // Declared as JSON, yet the accessor also takes objects, as the expected entry
        // "TLMJumpToMyTuloParam.nav=<UINavigationController>" shows.
        property.type = PropertyType::Json;
        property.accessor = std::make_shared<JumpRecordingAccessor>(name + "." + key + "=");
        info.properties.push_back(property);
    }
    return info;
}

// The receiver is ignored, so calls on two instances of a class log alike. An initialiser recorded
// this way answers an empty Value unless answers() holds a reply for it.
void addInstanceMethods(ClassInfo& info, std::initializer_list<const char*> selectors)
{
    for (auto* selector : selectors) {
        std::string key = info.name + " " + selector;
        info.instanceMethods.emplace(
            selector, [key](NSObject&, const Values& arguments) { return recordCall(key, arguments); });
    }
}

// Same keys as for instance methods, so the log does not tell a class call from an instance call.
void addClassMethods(ClassInfo& info, std::initializer_list<const char*> selectors)
{
    for (auto* selector : selectors) {
        std::string key = info.name + " " + selector;
        info.classMethods.emplace(selector, [key](const Values& arguments) { return recordCall(key, arguments); });
    }
}

// The application delegate: its services and the plug-in bus, recorded.
class JumpTestAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(JumpTestAppDelegate, NSObject)
};

// Unpacks a plug-in message into manager, method and the parameters wrapped in TLBPluginArguments,
// and records it as if the manager had been called directly. The entry then shows the parameters
// themselves, as in "bus TLFJRPodManager podPushPJHomeVCFromNav:Pro27: <TLWebViewController>
// <null>".
Value busMessage(const Values& arguments)
{
    auto* manager = arguments.size() > 0 ? arguments[0].json() : nullptr;
    auto* method = arguments.size() > 1 ? arguments[1].json() : nullptr;
    auto parameters = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
    // A message with a part absent or of another kind gets an empty answer and leaves no entry.
    if (!manager || !method || !parameters)
        return {};
    return recordCall("bus " + manager->get<std::string>() + " " + method->get<std::string>(), parameters->values);
}

// Initialising this constant runs the registration before main starts the tests. The value itself
// is there for makeHost to check.
const bool jumpStandInsRegistered = [] {
    auto& registry = ClassRegistry::shared();
    // Screens of other features, recording in place of the real ones the shell links (the web page screen, the
    // lottery and red-envelope pages), so each test sees what a jump opened and with what.
    for (auto& standIn : jumpScreenStandIns) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address. The parameter object is the table's one entry that is not a screen.
        bool isScreen = std::string_view(standIn.name) != "TLMJumpToMyTuloParam";
        auto info
            = recordingClassInfo(standIn.name, isScreen ? "UIViewController" : "NSObject", isScreen, standIn.keys);
        // Added one at a time because the helper takes an initializer_list, which a vector does
        // not convert to.
        for (auto* selector : standIn.initialisers)
            addInstanceMethods(info, { selector });
        registry.replaceForTesting(std::move(info));
    }
    // Classes other modules and kits answer calls by name with.
    struct Recorded {
        const char* name;
        std::initializer_list<const char*> classMethods;
    };
    // An initializer_list does not own its elements, so the entries are read while this array is
    // alive and are not kept. Unscripted, the TLFHybridTools check answers an empty Value, and the
    // store page jumps then go on to their native screens.
    const Recorded recorded[] = {
        { "TLFJumpToMyTulo", { "pushToMyTulosVC:" } },
        { "TLJumpToMoviePro", { "goToMovie:type:param:" } },
        { "TLFHybridTools", { "judgeIsJumpToHybridApp:withNav:home_position:home_omniture:" } },
        { "TLLocationManager", { "addressSaveWithDict:isPostNotice:" } },
        { "TLFJRPodManager", { "podPushToJROneWinningHomeVC:Pro27:" } },
        { "TLMMCManager", { "pushMobileChargeVCFromNav:pro27:JumpToType:" } },
        { "TLMAirTicketManager", { "pushJPHomeVCFromNav:pro27:" } },
        { "TLFSchemeData", { "handleScheme:" } },
        { "TLLocalNotificationLogic", { "addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate:" } },
        { "BestpaySDK", { "processOrderWithPaymentResult:standbyCallback:" } },
        { "UPPaymentControl", { "handlePaymentResult:completeBlock:", "completionBlock4UPPaymentControl" } },
        { "AlipaySDK", { "processOrderWithPaymentResult:standbyCallback:", "processAuth_V2Result:standbyCallback:" } },
    };
    for (auto& entry : recorded) {
        auto info = recordingClassInfo(entry.name, "NSObject", false, {});
        addClassMethods(info, entry.classMethods);
        registry.replaceForTesting(std::move(info));
    }
    // The link opener and its model: the model's keys are logged as they are set.
    auto model = recordingClassInfo("TLFSchemeModel", "NSObject", false,
        { "strURL", "strTitle", "dicWebBCL", "strShareDesc", "strProp27", "strFrom" });
    registry.replaceForTesting(std::move(model));
    auto opener = recordingClassInfo("TLFSchemeVC", "NSObject", false, {});
    // The opener's call is logged apart from the model's keys, so a test can see both what the
    // model was given and that it was handed over.
    addInstanceMethods(opener, { "initSchemeVC:schemeModel:dictData:" });
    registry.replaceForTesting(std::move(opener));
    return true;
}();

}

TULO_REGISTER_CLASS(JumpTestAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](JumpTestAppDelegate&, const Values& arguments) {
            // Records like the Back form below, but drops any scripted answer, so a caller of this
            // selector gets an empty Value.
            busMessage(arguments);
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](JumpTestAppDelegate&, const Values& arguments) { return busMessage(arguments); }),
    TULO_METHOD("popCurVC_AllSubVCAndViews",
        [](JumpTestAppDelegate&, const Values& arguments) {
            // The delegate's entries start with "delegate" in place of the class name. The call is
            // just recorded: no screen is popped here.
            return recordCall("delegate popCurVC_AllSubVCAndViews", arguments);
        }),
    TULO_METHOD("popCurVC_AllSubVCAndViewsNoWait",
        [](JumpTestAppDelegate&, const Values& arguments) {
            return recordCall("delegate popCurVC_AllSubVCAndViewsNoWait", arguments);
        }),
    TULO_METHOD("toHomeVCWithType:data:tempData:",
        [](JumpTestAppDelegate&, const Values& arguments) {
            return recordCall("delegate toHomeVCWithType:data:tempData:", arguments);
        }),
    TULO_METHOD("setBadgeNumber:", [](JumpTestAppDelegate&, const Values& arguments) {
        return recordCall("delegate setBadgeNumber:", arguments);
    }))

namespace JumpStandIns {

// Builds one tab with a plain root screen. The delegate and the tab array are set on shared
// objects, so a new host takes over from the last one, and JumpTest resets the shell before asking
// for it.
Host makeHost()
{
    EXPECT_TRUE(jumpStandInsRegistered);
    UIApplication::sharedApplication()->setDelegate(std::make_shared<JumpTestAppDelegate>());
    Host host;
    auto manager = TPTabBarManager::share();
    host.window = manager->delegateWindow();
    host.root = std::make_shared<UIViewController>();
    host.navigation = std::make_shared<UINavigationController>();
    host.navigation->initWithRootViewController(host.root);
    // The navigation controller becomes the single tab, and it already has its root by then.
    manager->setVCArray({ host.navigation });
    return host;
}

// Names run from the bottom of the stack to the top, so the host's plain root comes first as
// "UIViewController".
std::vector<std::string> stackOf(const std::shared_ptr<UINavigationController>& navigation)
{
    std::vector<std::string> names;
    for (auto& screen : navigation->viewControllers())
        names.push_back(screen->className());
    return names;
}

}

void JumpTest::SetUp()
{
    // The resets come first and the host last, because makeHost writes to the shared application
    // and tab bar manager.
    ShellTestSupport::resetShell();
    JumpStandIns::reset();
    AlertPresenter::shared().resetForTesting();
    RecordingAnalyticsKit::shared().resetForTesting();
    host = JumpStandIns::makeHost();
}

void JumpTest::TearDown()
{
    // Drops the fixture's references to window, root and navigation controller before the shell is
    // reset. A derived fixture lets go of its own screens first and then calls this.
    host = {};
    JumpStandIns::reset();
    AlertPresenter::shared().resetForTesting();
    ShellTestSupport::resetShell();
}
