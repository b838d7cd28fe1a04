/*
 * Checks the chat plug-in where it meets the app: the calls it sends over the message bus, the
 * selectors it answers, the pages it pushes and the way it weighs text. A test app delegate,
 * registered with the selectors the bus uses, passes messages on to the plug-in registry and
 * writes navigation calls to a shared log. Detail screens are registered under the class names the
 * plug-in looks up, so the tests can push them and read back the properties it set. The fixture
 * has to install the delegate and register the plug-ins before any bus call is made.
 */
#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFPodManager.h"
#include "src/chat/screens/TLFZXKFNumTitleView.h"
#include "src/hybrid/bus/TLPluginManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatPlugInTests {

// The function-local static is created on first use, so the registered handlers can reach it
// whenever they run. It outlives each test, which is why SetUp clears it.
std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

std::string describe(const Value& value)
{
    // Strings are taken as they are because dump() would put quotes round them; other JSON is
    // dumped, so the number 4 is logged as "4".
    if (auto* json = value.json())
        return json->is_string() ? json->get<std::string>() : json->dump();
    if (auto object = value.object())
        return object->className();
    if (value.isCallback())
        return "block";
    // An explicit null and a missing value are told apart, so a test can see which of the two was
    // passed.
    return value.isNullMarker() ? "null" : "nothing";
}

// The app delegate's side of the bus: every message goes to the plug-in registry, as the shell does it.
class BusDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(BusDelegate, NSObject)
public:
    // The bridge test expects this number back, which shows that the answer travelled over the
    // bus.
    long long navIndex { 2 };
};

// An object of another class.
class RecordingEntry : public NSObject {
    TULO_OBJECT(RecordingEntry, NSObject)
};

// A pushed detail screen: its class and the properties the plug-in set.
class DetailScreen : public UIViewController {
    TULO_OBJECT(DetailScreen, UIViewController)
public:
    // Each name must match a TULO_PROPERTY entry below, since the tests also read these members by
    // key.
    std::string goodsNo, skuId, strRushBuyId, salePromoItemId;
};
// This class and the next two add nothing but their names, which is how a test tells which page
// was pushed.
class TLFPTGoodsDetailController final : public DetailScreen {
    TULO_OBJECT(TLFPTGoodsDetailController, DetailScreen)
};
class TLFQGDetailVC final : public DetailScreen {
    TULO_OBJECT(TLFQGDetailVC, DetailScreen)
};
class TLGroupDetailVC1405 final : public DetailScreen {
    TULO_OBJECT(TLGroupDetailVC1405, DetailScreen)
};

// Joins the name and the described arguments with spaces: "home" with 4 and two empty values
// becomes "home 4 nothing nothing". The empty result lets a handler return the call directly.
Value record(const std::string& what, const Values& arguments)
{
    std::string entry = what;
    for (auto& argument : arguments)
        entry += " " + describe(argument);
    log().push_back(entry);
    return {};
}

}

using namespace chatPlugInTests;

// Registration happens at namespace scope, before any test runs. A selector must match the
// caller's text exactly, and each colon in it stands for one argument, so the three-colon handlers
// read indexes 0 to 2.
TULO_REGISTER_CLASS(chatPlugInTests::BusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](chatPlugInTests::BusDelegate&, const Values& arguments) {
            TLPluginManager::singleManager()->synHandleMethodPluginName(
                arguments.at(0), arguments.at(1), arguments.at(2));
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](chatPlugInTests::BusDelegate&, const Values& arguments) {
            // Unlike the handler above, this one returns the plug-in's answer, so callers that
            // need a result have to use this selector.
            return TLPluginManager::singleManager()->synHandleMethodBackPluginName(
                arguments.at(0), arguments.at(1), arguments.at(2));
        }),
    TULO_METHOD("getCurNavControllerIndex",
        [](chatPlugInTests::BusDelegate& self, const Values&) { return Value(self.navIndex); }),
    TULO_METHOD("popCurVC_AllSubVCAndViews",
        [](chatPlugInTests::BusDelegate&, const Values& arguments) { return record("pop", arguments); }),
    TULO_METHOD("toHomeVCWithType:data:tempData:",
        [](chatPlugInTests::BusDelegate&, const Values& arguments) { return record("home", arguments); }))
TULO_REGISTER_CLASS(chatPlugInTests::RecordingEntry)
TULO_REGISTER_CLASS(chatPlugInTests::DetailScreen, TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuId),
    TULO_PROPERTY(strRushBuyId), TULO_PROPERTY(salePromoItemId))
TULO_REGISTER_CLASS(chatPlugInTests::TLFPTGoodsDetailController)
TULO_REGISTER_CLASS(chatPlugInTests::TLFQGDetailVC)
TULO_REGISTER_CLASS(chatPlugInTests::TLGroupDetailVC1405)

namespace {

class ChatPlugInTest : public testing::Test {
protected:
    void SetUp() override
    {
        log().clear();
        delegate = std::make_shared<BusDelegate>();
        UIApplication::sharedApplication()->setDelegate(delegate);
        TLPluginManager::singleManager()->registerPlugins();
    }
    void TearDown() override
    {
        // The application outlives the test, so it must let go of this delegate before the next
        // test installs its own.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLPluginManager::resetForTesting();
    }

    // Calls the plug-in by class name and selector through the registry, so the selector text and
    // the conversion of the arguments are tested as well.
    static Value perform(const char* selector, Values arguments)
    {
        return ClassRegistry::shared().perform("TLFZXKFPodManager", selector, std::move(arguments));
    }

    Ref<BusDelegate> delegate;
};

TEST_F(ChatPlugInTest, TheBridgeReachesThePlugInOverTheBus)
{
    EXPECT_EQ(TLFZXKFManager::getCurNavControllerIndex(), 2);
    TLFZXKFManager::popCurVC_AllSubVCAndViews();
    TLFZXKFManager::toHomeVCWithType(4);
    // Only a type was given, so data and tempData arrive empty. The index query leaves no entry
    // because its handler returns without recording.
    EXPECT_EQ(log(), (std::vector<std::string> { "pop", "home 4 nothing nothing" }));
}

// The first two calls are accepted: text goes to strPinjie and a dictionary to dicGoodsInfo. The
// number 5 has the wrong type and the last call names an object of another class, so the widget
// must still hold the first two values afterwards.
TEST_F(ChatPlugInTest, TheGoodsWidgetIsUpdatedOnlyWithTextOrADictionary)
{
    auto widget = std::make_shared<TLFZXKFNumTitleView>();
    auto other = std::make_shared<RecordingEntry>();
    perform("updateKeFuStatusWithSuperClass:param:", { Value(widget), Value("pay=1") });
    perform("updateKeFuStatusWithSuperClass:param:", { Value(widget), Value(Json { { "goodsId", "9" } }) });
    perform("updateKeFuStatusWithSuperClass:param:", { Value(widget), Value(5LL) });
    perform("updateKeFuStatusWithSuperClass:param:", { Value(other), Value("pay=2") });
    EXPECT_EQ(widget->strPinjie, "pay=1");
    EXPECT_EQ(widget->dicGoodsInfo, (Json { { "goodsId", "9" } }));
}

TEST_F(ChatPlugInTest, AppPagesByKind)
{
    struct Case {
        unsigned long kind;
        const char* pushed;
        const char* property;
    };
    const Case cases[] = {
        { 0, "TLFPTGoodsDetailController", "goodsNo" },
        { 1, "TLFQGDetailVC", "strRushBuyId" },
        { 2, "TLGroupDetailVC1405", "salePromoItemId" },
        { 3, nullptr, nullptr },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.kind);
        auto root = std::make_shared<UIViewController>();
        auto nav = std::make_shared<UINavigationController>();
        // With the root alone on the stack, a size of 1 means that nothing was pushed, which is
        // what kind 3 expects.
        nav->initWithRootViewController(root);
        TLFZXKFManager::jumpToAppPage(row.kind, nav, "G1", "S1");
        // The root is a plain UIViewController, so the cast gives null unless a detail screen was
        // pushed on top of it.
        auto top = std::dynamic_pointer_cast<DetailScreen>(nav->topViewController());
        if (!row.pushed) {
            EXPECT_EQ(nav->viewControllers().size(), 1u);
            continue;
        }
        ASSERT_TRUE(top);
        EXPECT_STREQ(top->className(), row.pushed);
        // Every page receives the same "G1" but keeps it in a different property, so the row names
        // the key to read.
        EXPECT_EQ(top->valueForKey(row.property).description(), "G1");
        if (row.kind == 0) {
            EXPECT_EQ(top->skuId, "S1");
        }
    }
}

TEST(TLFZXKFManager, WordCounts)
{
    struct Case {
        const char* text;
        int words;
    };
    // The rows fit one rule: an ASCII character weighs a half, another character one, an emoji two
    // and a link six whatever its length, with the sum rounded up. "abc" is 1.5 and gives 2. The
    // last row is two Chinese characters, two spaces at a half each and a link: 2 + 1 + 6 = 9. In
    // "a\xC3" the sequence is cut short, and the stray byte still counts as one character.
    const Case cases[] = {
        { "abc", 2 },
        { "途洛网", 3 },
        { "http://www.tulo.com/a/b.htm", 6 },
        { "¥5", 2 },
        { "😀", 2 },
        { "ab\xC3\xA9", 2 },
        { "a\xC3", 2 },
        { "看 https://m.tulo.com 吧", 9 },
    };
    auto manager = TLFZXKFManager::shareInstance();
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(manager->calcStrWordCount(row.text), row.words);
    }
}

}
