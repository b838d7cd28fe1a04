/*
 * Puts recording classes into the class registry under the names that push handling looks up, so a
 * test can read back what a notification opened. A pushed screen keeps the keys set on it and is
 * read from the navigation stack, while calls that push nothing add a line to one shared log.
 * Registration runs once, during static initialisation; the fixture clears the log and the pending
 * login block around each test, since both outlive it. opened() joins the two records and empties
 * them, so each dispatch is judged on its own.
 */
#include "NotifyStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/shell/TLRemoteNotificationLogic.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/kits/PushService.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace NotifyStandIns {

std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

// An empty function tests as false, which is how a test tells that no login sheet has handed over
// a block. Running the block does not clear it.
std::function<void()>& pendingLoginSuccess()
{
    static std::function<void()> block;
    return block;
}

RecordingScreen::RecordingScreen(std::string name)
    : _name(std::move(name))
{
}

// Tests compare this text whole, so an extra key or another JSON type shows up: a number prints as
// 24, a text as "24" with its quotes.
std::string RecordingScreen::describe() const { return _name + " " + keys.dump() + " prop27=" + prop27; }

}

namespace {

using NotifyStandIns::RecordingScreen;

// A key of a recording screen: whatever is set is kept as JSON (objects by class).
class RecordingKey final : public PropertyAccessor {
public:
    explicit RecordingKey(std::string name)
        : _name(std::move(name))
    {
    }
    bool setJson(NSObject& object, const Json& value) const override { return keep(object, value); }
    bool setObject(NSObject& object, Ref<NSObject> value) const override
    {
        // An object cannot be kept as JSON, so only its class name is, in angle brackets; a null
        // reference becomes JSON null.
        return keep(object, value ? Json(std::string("<") + value->className() + ">") : Json());
    }

private:
    bool keep(NSObject& object, const Json& value) const
    {
        auto* screen = dynamic_cast<RecordingScreen*>(&object);
        if (!screen)
            return false;
        screen->keys[_name] = value;
        return true;
    }
    std::string _name;
};

// JSON arguments stay as they are, so texts and numbers keep their type in the record; other
// values, such as objects, are turned into text.
Json describeArgument(const Value& value)
{
    if (auto* json = value.json())
        return *json;
    return ShellTestSupport::describe(value);
}

void registerScreen(const std::string& name, const std::vector<std::string>& keys)
{
    ClassInfo info;
    info.name = name;
    info.superclassName = "SBViewController";
    // The name is captured by value because the factory is called after this function has
    // returned.
    info.factory = [name] { return std::static_pointer_cast<NSObject>(std::make_shared<RecordingScreen>(name)); };
    for (auto& key : keys) {
        PropertyInfo property;
        property.name = key;
        property.typeCode = "@";
        property.type = PropertyType::Json;
        property.accessor = std::make_shared<RecordingKey>(key);
        info.properties.push_back(std::move(property));
    }
    // All arguments go under the one key "init" as an array, in call order, so an address and a
    // title show up as a list of two among the other keys. The reference cast throws if the object
    // is not a recording screen.
    info.instanceMethods.emplace("initWithURL:title:", [](NSObject& object, const Values& arguments) {
        auto& screen = dynamic_cast<RecordingScreen&>(object);
        Json recorded = Json::array();
        for (auto& argument : arguments)
            recorded.push_back(describeArgument(argument));
        screen.keys["init"] = recorded;
        return Value();
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// An object of a class registered here: answers that class's name.
class NamedObject : public NSObject {
public:
    explicit NamedObject(std::string name)
        : _name(std::move(name))
    {
    }
    // The pointer leads into _name, so it is valid only while the object lives; the name is not
    // changed after construction.
    const char* className() const override { return _name.c_str(); }
    Json keys = Json::object();

private:
    std::string _name;
};

// Adds no separator, so the space before the first argument in the expected texts has to come from
// describe() of the list.
Value logCall(const std::string& call, const Values& arguments)
{
    NotifyStandIns::log().push_back(call + ShellTestSupport::describe(arguments));
    return Value();
}

// A model class whose keys are recorded, as the link opener and the account-page opener read them.
void registerModel(const std::string& name, const std::vector<std::string>& keys)
{
    ClassInfo info;
    info.name = name;
    info.superclassName = "NSObject";
    info.factory = [name] { return std::static_pointer_cast<NSObject>(std::make_shared<NamedObject>(name)); };
    for (auto& key : keys) {
        class ModelKey final : public PropertyAccessor {
        public:
            explicit ModelKey(std::string name)
                : _name(std::move(name))
            {
            }
            bool setJson(NSObject& object, const Json& value) const override
            {
                // The cast is to a reference: an object that is not a NamedObject throws
                // std::bad_cast here, where RecordingKey returns false.
                dynamic_cast<NamedObject&>(object).keys[_name] = value;
                return true;
            }
            bool setObject(NSObject& object, Ref<NSObject> value) const override
            {
                return setJson(object, value ? Json(std::string("<") + value->className() + ">") : Json());
            }

        private:
            std::string _name;
        };
        PropertyInfo property;
        property.name = key;
        property.typeCode = "@";
        property.type = PropertyType::Json;
        property.accessor = std::make_shared<ModelKey>(key);
        info.properties.push_back(std::move(property));
    }
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// A missing object, or one that is not a NamedObject, gives JSON null, which the log line then
// shows as "null".
Json modelKeys(const Value& value)
{
    auto model = std::dynamic_pointer_cast<NamedObject>(value.object());
    return model ? model->keys : Json();
}

void registerCalls(const std::string& name, const std::string& superclass,
    std::vector<std::pair<std::string, ClassMethod>> classMethods,
    std::vector<std::pair<std::string, InstanceMethod>> instanceMethods = {})
{
    ClassInfo info;
    info.name = name;
    info.superclassName = superclass;
    info.factory = [name] { return std::static_pointer_cast<NSObject>(std::make_shared<NamedObject>(name)); };
    for (auto& [selector, method] : classMethods)
        info.classMethods.emplace(selector, method);
    for (auto& [selector, method] : instanceMethods)
        info.instanceMethods.emplace(selector, method);
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// The login sheet: keeps its success block for the test to run.
class StandInLoginSheet final : public UIViewController {
public:
    const char* className() const override { return "TLFLoginVC"; }
};

// Reading this constant in SetUp ties the fixture to the registrations, which the initialiser
// makes as a side effect. The lambda returns true only after the last class is registered.
const bool notifyStandInsInstalled = [] {
    auto activityList = std::vector<std::string> { "isPushNotification", "title", "paramDict", "requestString" };
    registerScreen("TLNoticeDetailViewController", { "leftTitle", "newsid", "isPushNotification" });
    registerScreen("TLFQGSYTabBarVC", { "curPageIndex" });
    registerScreen("TLNewHotDealViewController", {});
    registerScreen("TLFTGShouYeVC", {});
    registerScreen("TLFPTGoodsDetailController", { "skuId", "goodsNo" });
    registerScreen("TLActivityViewController", {});
    registerScreen("TLServiceCenterVC", {});
    registerScreen("TLCaipiaoVC", {});
    registerScreen("TLYaoYaoXingVC1406", {});
    registerScreen("TLZuiTuLuoVC", { "isShowFuWuShuoMing", "isZuiTuLuo" });
    registerScreen("TLFZSZXMainVC", {});
    registerScreen("TLZheKouQuanListVC", { "activityId", "activityType" });
    registerScreen("TLActivityNormalListVC1407", activityList);
    registerScreen("TLActivityRushBuyListVC1407", activityList);
    registerScreen("TLGroupGridsListVC", { "activityId", "activityType" });
    registerScreen("TLPreSellAdsViewController", { "activityId", "activityType" });
    registerScreen("TLLingQuYouHuiQuanVC", { "activityId", "title" });
    registerScreen("TLHomepageFlashSaleVC", { "activityId", "activityName" });
    registerScreen("TLBlueCreditsDuiHuanVC", { "activityId", "title" });
    registerScreen("TLQiangHongBaoWapVC", { "shareDesc" });
    registerScreen("TLLocalLogVC", {});
    registerModel("TLFSchemeModel", { "strURL", "strTitle", "strShareDesc", "strProp27", "dicWebBCL" });
    registerModel("TLMJumpToMyTuloParam", { "nav", "jumpToMyTuloVCType", "strProp27" });
    registerCalls("TLFSchemeVC", "NSObject", {},
        { { "initSchemeVC:schemeModel:dictData:", [](NSObject&, const Values& arguments) {
               // Logs the navigation controller and the keys of the model; the third argument,
               // dictData, is left out, so tests cannot see it.
               NotifyStandIns::log().push_back("TLFSchemeVC " + ShellTestSupport::describe(arguments.at(0)) + " "
                   + modelKeys(arguments.at(1)).dump());
               return Value();
           } } });
    registerCalls("TLFJumpToMyTulo", "NSObject",
        { { "pushToMyTulosVC:", [](const Values& arguments) {
               NotifyStandIns::log().push_back("TLFJumpToMyTulo pushToMyTulosVC: " + modelKeys(arguments.at(0)).dump());
               return Value();
           } } });
    registerCalls("TLPluginManager", "NSObject",
        { { "synHandleMethodPluginName:MethodName:paramAray:", [](const Values& arguments) {
               // The bus call carries the arguments of the target method packed in a
               // TLBPluginArguments object. They are unpacked so that the line reads "bus",
               // plug-in, method, arguments; anything else in that place is logged as an empty
               // list.
               auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
               std::string call = "bus " + arguments.at(0).jsonOr("").get<std::string>() + " "
                   + arguments.at(1).jsonOr("").get<std::string>();
               return logCall(call, parameters ? parameters->values : Values {});
           } } });
    // Built by hand rather than with registerCalls, because its factory has to make a view
    // controller, not a NamedObject, and has to log the moment of creation.
    ClassInfo sheet;
    sheet.name = "TLFLoginVC";
    sheet.superclassName = "UIViewController";
    sheet.factory = [] {
        NotifyStandIns::log().emplace_back("TLFLoginVC shown");
        return std::static_pointer_cast<NSObject>(std::make_shared<StandInLoginSheet>());
    };
    sheet.instanceMethods.emplace("setLoginSuccessBlock:", [](NSObject&, const Values& arguments) {
        auto block = arguments.at(0);
        // The Value is copied into the wrapper, so the block outlives this call; a later sheet
        // replaces it.
        NotifyStandIns::pendingLoginSuccess() = [block] { block.call({}); };
        return Value();
    });
    ClassRegistry::shared().replaceForTesting(std::move(sheet));
    return true;
}();

}

void NotifyFixture::SetUp()
{
    ASSERT_TRUE(notifyStandInsInstalled);
    ShellTestSupport::resetShell();
    auto& backEnd = ShellTestSupport::backEnd();
    // All three environments point at the loopback server, so it does not matter to the tests
    // which of them the app picks.
    for (auto* environment : { "production", "preProduction", "uat" })
        NSBundle::mainBundle()->setSettingForTesting(
            std::string("TLComUtil.host.remotePush.") + environment, backEnd.baseURL());
    for (auto* path : { "/MessagePush/UpdateDevice.ashx", "/MessagePush/DeviceNetworkStatus.ashx",
             "/MessagePush/UpdateMessageHistory.ashx" })
        backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
    // The launch's upgrade check finds nothing to offer.
    backEnd.route("POST", "/mobile/supplement/upGrade.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    TLRemoteNotificationLogic::resetForTesting();
    PushService::shared()->resetForTesting();
    RecordingAnalyticsKit::shared().resetForTesting();
    UIFont::resetFontFamiliesForTesting();
    NotifyStandIns::log().clear();
    NotifyStandIns::pendingLoginSuccess() = nullptr;
    ShellTestSupport::markVersionAsStarted();
}

void NotifyFixture::TearDown()
{
    TLRemoteNotificationLogic::resetForTesting();
    ShellTestSupport::resetShell();
    NotifyStandIns::log().clear();
    // A leftover block would keep everything it captured alive into the next test.
    NotifyStandIns::pendingLoginSuccess() = nullptr;
}

Ref<UINavigationController> NotifyFixture::navigation() const { return TPTabBarManager::share()->curNavController(); }

// Screens come first and logged calls after them, whatever order they happened in. Without a
// navigation controller only the log is returned.
std::vector<std::string> NotifyFixture::opened()
{
    std::vector<std::string> found;
    auto nav = navigation();
    if (nav) {
        auto controllers = nav->viewControllers();
        // Starts at 1 because index 0 is the root screen, which no dispatch pushed: a stack of the
        // root and one recording screen gives one entry. Other controllers are passed over.
        for (size_t index = 1; index < controllers.size(); ++index) {
            if (auto screen = std::dynamic_pointer_cast<RecordingScreen>(controllers[index]))
                found.push_back(screen->describe());
        }
        nav->popToRootViewControllerAnimated(false);
    }
    for (auto& entry : NotifyStandIns::log())
        found.push_back(entry);
    NotifyStandIns::log().clear();
    return found;
}
