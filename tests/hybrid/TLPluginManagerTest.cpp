#include "src/hybrid/bus/TLPluginManager.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/hybrid/bus/TLFPeloraLibPodManager.h"
#include "src/hybrid/bus/TLFWDTLCommonManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/UINavigationController.h"

#include <gtest/gtest.h>

#include <sstream>

namespace busTest {

// The login module's manager as the bus sees it: one shared instance, a class and an instance method of one
// name, and methods that record their arguments.
class TLFLoginRegisterManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFLoginRegisterManager, TLFBasePodManager)
public:
    static Ref<TLFLoginRegisterManager> singleManager() { return sharedManagerOf<TLFLoginRegisterManager>(); }
    // Counts for the life of the shared instance, which no test resets, so a test has to compare
    // it with a value read beforehand.
    int schemesRegistered { 0 };
};

// The registered closures and the tests reach the same vector through this function. It is created
// on first use, so it exists whenever a closure runs.
std::vector<std::string>& busLog()
{
    static std::vector<std::string> log;
    return log;
}

// Puts a comma before an argument once there is text in front of it: "user", a null marker and 7
// give "user,(null),7".
std::string joined(const Values& arguments)
{
    std::string result;
    for (auto& argument : arguments)
        result += (result.empty() ? "" : ",") + argument.description();
    return result;
}

// Both sides of a comparison go through an NSObject reference, so two live objects give equal
// texts exactly when they are one object.
std::string addressOf(const NSObject& object)
{
    std::ostringstream stream;
    stream << &object;
    return stream.str();
}

// "whoAnswers" is in both method tables with different answers, which shows the one that is looked
// up first. "instanceAddress" and "registerSchemes" are instance methods only, so they can be
// reached only through the shared instance.
void installLoginStandIn()
{
    ClassInfo info;
    info.name = "TLFLoginRegisterManager";
    info.superclassName = "TLFBasePodManager";
    // Hands out the same object as singleManager(), so a test can compare a plug-in's podManager
    // with it directly.
    info.sharedInstance = [] { return std::static_pointer_cast<NSObject>(TLFLoginRegisterManager::singleManager()); };
    info.classMethods.emplace("whoAnswers", [](const Values&) -> Value { return "class"; });
    info.classMethods.emplace("loginSuccessOperation:from:extra:", [](const Values& arguments) -> Value {
        busLog().push_back("loginSuccessOperation " + joined(arguments));
        return {};
    });
    info.instanceMethods.emplace("whoAnswers", [](NSObject&, const Values&) -> Value { return "instance"; });
    info.instanceMethods.emplace(
        "instanceAddress", [](NSObject& self, const Values&) -> Value { return addressOf(self); });
    info.instanceMethods.emplace("registerSchemes", [](NSObject& self, const Values&) -> Value {
        // The downcast holds because the instance registered for this class is a
        // TLFLoginRegisterManager.
        ++static_cast<TLFLoginRegisterManager&>(self).schemesRegistered;
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// The product page, by the name the account plug-in opens it with.
class TLFPTGoodsDetailController final : public UIViewController {
    TULO_OBJECT(TLFPTGoodsDetailController, UIViewController)
public:
    // The "unset" start values tell a property that was never written from one that was set to an
    // empty text.
    std::string goodsNo { "unset" };
    std::string skuId { "unset" };
    std::string strRecommendPostion { "unset" };
    std::string prop27 { "unset" };
};

class RecommendingScreen final : public UIViewController {
    TULO_OBJECT(RecommendingScreen, UIViewController)
public:
    int comeFromRecommd { 0 };
};

// Only the product page gets a factory and properties, because it is created and filled by name.
// The presenting screen is made by the test itself and needs just the one method that is called on
// it.
void installScreenStandIns()
{
    using namespace RegistrationDetail;
    ClassInfo detail;
    detail.name = "TLFPTGoodsDetailController";
    detail.superclassName = "UIViewController";
    // Every call makes a new page, so values from an earlier opening cannot show up in a later
    // one.
    detail.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLFPTGoodsDetailController>()); };
    detail.properties = { property<&TLFPTGoodsDetailController::goodsNo>("goodsNo"),
        property<&TLFPTGoodsDetailController::skuId>("skuId"),
        property<&TLFPTGoodsDetailController::strRecommendPostion>("strRecommendPostion"),
        property<&TLFPTGoodsDetailController::prop27>("prop27") };
    ClassRegistry::shared().replaceForTesting(std::move(detail));

    ClassInfo screen;
    screen.name = "RecommendingScreen";
    screen.superclassName = "UIViewController";
    // Counts the calls instead of setting a flag, so that a second call for one opening would be
    // noticed.
    screen.instanceMethods.emplace("isComeFromRecommd", [](NSObject& self, const Values&) -> Value {
        ++static_cast<RecommendingScreen&>(self).comeFromRecommd;
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(screen));
}

}

namespace {

using namespace busTest;

class TLPluginManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The initialiser of a static local runs once, so the classes are registered in the first
        // SetUp and stay registered for the tests that follow.
        static const bool installed = [] {
            installLoginStandIn();
            installScreenStandIns();
            return true;
        }();
        (void)installed;
        // What the tests change is reset each time, in contrast to the registrations above. A test
        // that forgets registerPlugins therefore finds an empty table, not the one of its
        // predecessor.
        busLog().clear();
        TLPluginManager::resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
    }
    void TearDown() override { TLPluginManager::resetForTesting(); }

    // A bus message as the bus entry builds it: one element per colon, nothing as the null marker.
    static Value send(const std::string& manager, const std::string& selector, Values arguments = {})
    {
        // Resizing both pads and cuts: one argument for "loginSuccessOperation:from:extra:"
        // becomes three, and for "whoAnswers", which has no colon, the list becomes empty.
        arguments.resize(ClassRegistry::argumentCount(selector));
        // Runs after the resize so that the padded places become null markers too, not just the
        // ones a caller left empty.
        for (auto& argument : arguments) {
            if (argument.isNothing())
                argument = NullMarker {};
        }
        auto array = std::make_shared<TLBPluginArguments>();
        array->values = std::move(arguments);
        // Uses the selector that hands the method's answer back, so callers can check the result
        // as well as the side effects.
        return ClassRegistry::shared().perform("TLPluginManager",
            "synHandleMethodBackPluginName:MethodName:paramAray:", { manager, selector, Value(array) });
    }
};

TEST_F(TLPluginManagerTest, RegistersEveryPluginOfTheTable)
{
    TLPluginManager::singleManager()->registerPlugins();
    auto& plugins = TLPluginManager::singleManager()->plugins();
    // Reducing the table to name and type lets one comparison catch a missing plug-in, an extra
    // one and a changed type.
    std::map<std::string, int> types;
    for (auto& [name, item] : plugins)
        types[name] = item->pluginType;
    EXPECT_EQ(types,
        (std::map<std::string, int> { { "TLFWDTLCommonManager", 0 }, { "TLFLoginRegisterManager", 0 },
            { "TLFHybridAppPodManager", 1 }, { "TLMMovieManager", 3 }, { "TLMAirTicketManager", 2 },
            { "TLMMCManager", 4 }, { "TLFJRPodManager", 5 }, { "TLFZXKFPodManager", 6 } }));
    // A module that is not in the program holds no manager.
    EXPECT_EQ(plugins.at("TLMMovieManager")->podManager, nullptr);
    EXPECT_EQ(plugins.at("TLFLoginRegisterManager")->podManager, TLFLoginRegisterManager::singleManager());
}

TEST_F(TLPluginManagerTest, ClassMethodComesBeforeTheSharedInstancesMethod)
{
    TLPluginManager::singleManager()->registerPlugins();
    EXPECT_EQ(send("TLFLoginRegisterManager", "whoAnswers").description(), "class");
    // No class method has this name, so the call falls through to the shared instance. Asking
    // twice shows that the second message reaches the same object as the first.
    auto first = send("TLFLoginRegisterManager", "instanceAddress").description();
    EXPECT_EQ(first, addressOf(*TLFLoginRegisterManager::singleManager()));
    EXPECT_EQ(send("TLFLoginRegisterManager", "instanceAddress").description(), first);
}

TEST_F(TLPluginManagerTest, RegisteringAgainKeepsTheSharedInstances)
{
    auto registry = TLPluginManager::singleManager();
    registry->registerPlugins();
    // Keeping the first item here holds it alive through the second registration. Its address
    // cannot be reused, which makes the later inequality meaningful.
    auto firstItem = registry->plugins().at("TLFLoginRegisterManager");
    registry->registerPlugins();
    auto secondItem = registry->plugins().at("TLFLoginRegisterManager");
    EXPECT_NE(firstItem, secondItem);
    EXPECT_EQ(firstItem->podManager, secondItem->podManager);
    // The names are the same on the second run, so entries are replaced and the table stays at
    // eight.
    EXPECT_EQ(registry->plugins().size(), 8u);
}

TEST_F(TLPluginManagerTest, ArgumentsArriveInOrderWithNilsEmpty)
{
    TLPluginManager::singleManager()->registerPlugins();
    // An argument in the middle is nothing; it has to keep its place as "(null)" so that 7 still
    // arrives third.
    send("TLFLoginRegisterManager", "loginSuccessOperation:from:extra:", { "user", Value(), Json(7) });
    // Only two of three given, and one more than the selector takes.
    send("TLFLoginRegisterManager", "loginSuccessOperation:from:extra:", { "only" });
    // Goes round send(), which would cut the four values down to three before the manager saw
    // them. It also covers the selector without "Back" and a plain JSON array as the argument
    // list; "d" is dropped.
    ClassRegistry::shared().perform("TLPluginManager", "synHandleMethodPluginName:MethodName:paramAray:",
        { "TLFLoginRegisterManager", "loginSuccessOperation:from:extra:", Json::array({ "a", "b", "c", "d" }) });
    EXPECT_EQ(busLog(),
        (std::vector<std::string> { "loginSuccessOperation user,(null),7", "loginSuccessOperation only,(null),(null)",
            "loginSuccessOperation a,b,c" }));
}

TEST_F(TLPluginManagerTest, MessagesThatReachNoMethodDoNothing)
{
    // Before the launch registers the plug-ins nothing is reached.
    EXPECT_TRUE(send("TLFLoginRegisterManager", "whoAnswers").isNothing());
    TLPluginManager::singleManager()->registerPlugins();
    // Name and selector are Values here, not strings as in send(), so that a row can pass nothing
    // at all for either of them.
    struct Row {
        const char* label;
        Value manager;
        Value selector;
    };
    // The first six rows reach no method for different reasons. The last one does reach a method,
    // which returns an empty Value, so the sender sees the same answer in both cases.
    const Row rows[] = {
        { "unregistered name", "TLFNoSuchManager", "whoAnswers" },
        { "module not in the program", "TLMMovieManager", "whoAnswers" },
        { "unknown selector", "TLFLoginRegisterManager", "noSuchMethod:" },
        { "nil selector", "TLFLoginRegisterManager", Value() },
        { "empty selector", "TLFLoginRegisterManager", "" },
        { "nil name", Value(), "whoAnswers" },
        { "method without an answer", "TLFLoginRegisterManager", "loginSuccessOperation:from:extra:" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.label);
        auto answer
            = ClassRegistry::shared().perform("TLPluginManager", "synHandleMethodBackPluginName:MethodName:paramAray:",
                { row.manager, row.selector, Value(std::make_shared<TLBPluginArguments>()) });
        EXPECT_TRUE(answer.isNothing());
    }
}

TEST_F(TLPluginManagerTest, BuildingTheTableRegistersSchemesOnEachManager)
{
    auto manager = TLFLoginRegisterManager::singleManager();
    // Earlier tests may already have raised the counter on the shared instance, so only the
    // difference of one is checked.
    auto before = manager->schemesRegistered;
    TLPluginManager::singleManager()->registerPlugins();
    EXPECT_EQ(manager->schemesRegistered, before + 1);
}

TEST_F(TLPluginManagerTest, AccountPluginOpensTheProductPage)
{
    TLPluginManager::singleManager()->registerPlugins();
    auto screen = std::make_shared<RecommendingScreen>();
    auto navigation = std::make_shared<UINavigationController>();
    // The screen has to sit in a navigation controller, because the product page is pushed onto
    // the controller of the screen passed as superVC.
    navigation->initWithRootViewController(screen);

    send("TLFWDTLCommonManager", "gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:",
        { "1000123", "2000456", "我的途洛:首页", Value(screen), "box-group-0_3" });
    // The cast gives null when some other screen is on top, and the assertion then ends the test
    // before the pointer is used.
    auto detail = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // Shows where each argument ends up: the good name in goodsNo, the position in
    // strRecommendPostion and the previous view's name in prop27.
    EXPECT_EQ(std::vector<std::string>({ detail->goodsNo, detail->skuId, detail->strRecommendPostion, detail->prop27 }),
        std::vector<std::string>({ "1000123", "2000456", "box-group-0_3", "我的途洛:首页" }));
    EXPECT_EQ(screen->comeFromRecommd, 1);

    // Nil numbers become empty texts, an empty position is not set, and arguments of the wrong kind are empty.
    send("TLFWDTLCommonManager", "gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:",
        { Value(), Value(screen), "页", Value(screen), "" });
    detail = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // strRecommendPostion is "unset" again although the first page had a position, which also
    // shows that this is a newly made page.
    EXPECT_EQ(std::vector<std::string>({ detail->goodsNo, detail->skuId, detail->strRecommendPostion }),
        std::vector<std::string>({ "", "", "unset" }));

    // A presenting screen that is not a screen pushes nothing and does not crash.
    auto depth = navigation->viewControllers().size();
    send("TLFWDTLCommonManager", "gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:",
        { "1", "2", "页", "not a screen", "p" });
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(TLPluginManagerTest, AccountPluginTracksTheStripOnlyWithBothTexts)
{
    TLPluginManager::singleManager()->registerPlugins();
    // One call has an empty text and the next has nothing in the other place, so each argument is
    // missing once, in both forms.
    send("TLFWDTLCommonManager", "BCL_RecommendWithEvar13:actionName:", { "猜你喜欢:1", "" });
    send("TLFWDTLCommonManager", "BCL_RecommendWithEvar13:actionName:", { Value(), "商品列表:猜你喜欢" });
    // Has to be checked before the complete call below, or a record sent too early could not be
    // told from the expected one.
    EXPECT_TRUE(RecordingAnalyticsKit::shared().calls().empty());
    send("TLFWDTLCommonManager", "BCL_RecommendWithEvar13:actionName:", { "猜你喜欢:1", "商品列表:猜你喜欢" });
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, AnalyticsCallKind::TrackAction);
}

TEST_F(TLPluginManagerTest, UnregisteredManagersKeepOneInstanceAndThePluginFolder)
{
    EXPECT_EQ(TLFPeloraLibPodManager::singleManager(), TLFPeloraLibPodManager::singleManager());
    auto folder = TLFPeloraLibPodManager::getBoxChajianPath();
    // The path must both end in the plug-in folder and exist on disk, so asking for it is enough
    // to be able to use it.
    EXPECT_TRUE(folder.ends_with("/www/p"));
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(folder));
}

}
