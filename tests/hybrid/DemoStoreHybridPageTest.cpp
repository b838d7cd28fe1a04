// The demo store's hybrid page as a person meets it: the home shortcut's plug-in reference opens the selection
// page, its rules link shows the rules, back returns inside the page and back again leaves it.

#include "demo/store/DemoStore.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/bus/TLFHybridAppPodManager.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Runs a DemoStore behind the transfer engine and shows a phone-sized window whose navigation
// controller starts on a blank root, so an opened page is whatever lies on top. Much of the state
// is shared by the whole process, hence the resets on both sides of a test.
class DemoStoreHybridPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        // Set after initInfo, so the value holds whatever initInfo worked out.
        TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
        TLFHybridFileManager::resetForTesting();
        store = std::make_unique<DemoStore>(DemoStore::optionsFromSettings());
        // A failed start skips the test body, but TearDown still runs, so it has to cope with a
        // missing window and navigation.
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        navigation = nullptr;
        window = nullptr;
        TLFHybridFileManager::resetForTesting();
        // The engine lets go of the store before the store is destroyed; the other order would
        // leave it pointing at a dead object.
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }
    // Pages load asynchronously, so the text is polled for up to 10 seconds; false means it never
    // appeared.
    bool shows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; }, 10);
    }

    std::unique_ptr<DemoStore> store;
    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
};

TEST_F(DemoStoreHybridPageTest, TheSelectionShortcutOpensItsPageAndItsRules)
{
    auto home = HTTPTransferEngine::shared().performSynchronously(
        HTTPTransfer { .URL = "https://cms.tulo.example/mobile/promotion/promscms/promscms.jsp" });
    ASSERT_EQ(home.response.statusCode, 200);
    // The auto copy matters: the parsed document is a temporary, and the iterators below need a
    // list that outlives it.
    auto shortcuts = Json::parse(home.body)["templetList"][0]["tagShortcutTemplet"]["shortcutList"];
    auto shortcut
        = std::find_if(shortcuts.begin(), shortcuts.end(), [](const Json& item) { return item["menuName"] == "精选"; });
    ASSERT_NE(shortcut, shortcuts.end());
    EXPECT_EQ((*shortcut)["plugId"], "k1_demo");

    ASSERT_TRUE(TLFHybridAppPodManager::judgeIsJumpToHybridAppPlugId((*shortcut)["plugId"], navigation));
    auto page = std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
    ASSERT_TRUE(page);
    // The plug id k1_demo opens the page with key k1, the part before the underscore.
    EXPECT_EQ(page->key, "k1");
    ASSERT_TRUE(shows("途洛精选"));

    ASSERT_TRUE(UIDriver::tapText(window, "规则"));
    ASSERT_TRUE(shows("活动规则"));
    page->btnClickBack(nullptr);
    ASSERT_TRUE(shows("途洛精选"));
    // The first back only returned from the rules to the selection; the same controller must still
    // be on top.
    EXPECT_EQ(navigation->topViewController(), page);
    // Nothing earlier is left inside the page now, so this back takes the controller itself off
    // the stack.
    page->btnClickBack(nullptr);
    Clock::advance(1);
    EXPECT_NE(navigation->topViewController(), page) << "back leaves the page";
}

}
