// The plug-in service of the demo store, met by the app's own manager as `make run` would: the built-in core
// component, the signed list, the archive of the plug-in "demo", and its page as the home shortcut opens it.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/bus/TLFHybridAppPodManager.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFNetCookie.h"
#include "tests/hybrid/HybridPageStandIns.h"

#include "platform/core/Clock.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Each test gets a store of its own and freshly reset singletons. The manager is not made here:
// each test that needs it fetches it after setting the install flag.
class DemoStorePlugInTest : public testing::Test {
protected:
    // The bundle and the app's singletons are reset before the options are read and the store is
    // made. The store goes into the transfer engine last, once it has started.
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        TLFHybridFileManager::resetForTesting();
        auto options = DemoStore::optionsFromSettings();
        options.dataFolder.clear();
        store = std::make_unique<DemoStore>(options);
        // A store that does not start ends SetUp here, so it is not put into the transfer engine.
        // GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }
    void TearDown() override
    {
        // Teardown runs against the direction of use: the manager goes first, then the transfer
        // engine lets go of the store, and the store is destroyed after that. Destroying the store
        // earlier would leave the engine set up for a store that is gone.
        TLFHybridFileManager::resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    // Made in SetUp and released by hand in TearDown, because its end has to fall after the
    // engine's reset and not wait for the fixture's destructor.
    std::unique_ptr<DemoStore> store;
};

TEST_F(DemoStorePlugInTest, FirstStartInstallsTheCoreAndOpeningDemoFetchesIt)
{
    // Set before the manager is fetched for the first time since the reset, so the manager finds
    // the flag already true when it starts.
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    // State 2 is the end of the list check that the following lines rely on. If it is not reached
    // within 10 seconds, the test stops here instead of reading a queue that is not filled.
    ASSERT_TRUE(TestSupport::runUntil([&] { return manager->enumPlugListReqState == 2; }, 10));
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("plugin_core", true)) << "the built-in core component";
    auto queued = manager->allDownLoadingPlugs();
    ASSERT_EQ(queued.size(), 2u) << "the plug-ins \"demo\" and \"duobao\"";
    // The entry is searched by its id, so the test does not depend on the order in which the two
    // plug-ins were queued.
    auto demo = std::find_if(queued.begin(), queued.end(), [](const auto& download) { return download->pd == "demo"; });
    ASSERT_NE(demo, queued.end());
    // The count is asserted, not just expected, because element 0 is read next. A second address
    // would mean that the core was queued along with the plug-in.
    ASSERT_EQ((*demo)->getAllAddress().size(), 1u) << "the core is installed already";
    EXPECT_EQ((*demo)->getAllAddress()[0]->fileName, "demo");
    // An MD5 digest has 16 bytes, which makes 32 hexadecimal digits.
    EXPECT_EQ((*demo)->getAllAddress()[0]->fileMD5.size(), 32u) << "the signed list's digest goes with the download";

    // Empty means no report yet, false a failed install, true a finished one. The wait below ends
    // on either report, so a failure shows at once as a wrong value and not as a timeout.
    std::optional<bool> isInstalled;
    manager->sendSinglePlugDownLoad("demo", nullptr, nullptr,
        [&isInstalled](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            isInstalled = isSuccess;
        });
    ASSERT_TRUE(TestSupport::runUntil([&] { return isInstalled.has_value(); }, 10));
    EXPECT_EQ(isInstalled, true);
    // An unreadable index page becomes an empty text, so the searches below fail with a message
    // instead of the test breaking off on a missing value.
    auto page = FileIO::readFile(TLFGetwwwPath::getBoxChajianIndexPathWithPlugId("demo")).value_or("");
    EXPECT_NE(page.find("途洛精选"), std::string::npos);
    // Today's picks are the catalogue's goods, each linked to its goods page and priced as that page prices it.
    for (const auto& [goodsNo, skuID, name] : { std::tuple { "P1001", "1001001", "纯棉休闲T恤" },
             std::tuple { "P1002", "1002001", "降噪蓝牙耳机" }, std::tuple { "P1011", "1011001", "65英寸4K智能电视" } }) {
        SCOPED_TRACE(goodsNo);
        // The ids and names are written out above, but the price is asked of the catalogue, so a
        // changed price there needs no change here.
        auto shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
        ASSERT_TRUE(shown.is_object());
        // For the first item this ends in product-P1001-1001001.html followed by the closing quote
        // and bracket of the link. Including them keeps a longer id with the same beginning from
        // matching.
        auto link = std::string("product-") + goodsNo + "-" + skuID + ".html\">";
        auto at = page.find(link);
        ASSERT_NE(at, std::string::npos) << page;
        // Cuts from the link to the end of its paragraph, so the name and the price must stand
        // beside this link and not just somewhere on the page. Without a paragraph end the cut
        // runs to the end of the page.
        auto row = page.substr(at, page.find("</p>", at) - at);
        EXPECT_NE(row.find(name), std::string::npos) << row;
        // Without a shownPrice the searched text becomes "¥?", so a row with a proper price fails
        // the check.
        EXPECT_NE(row.find("¥" + shown.value("shownPrice", std::string("?"))), std::string::npos) << row;
    }
    EXPECT_TRUE(manager->getPlugisLocal("demo"));
}

// A second check's list that comes while a page waits for its plug-in's download keeps that download running: its
// report still reaches the page.
TEST_F(DemoStorePlugInTest, ANewListDuringADownloadKeepsItsReport)
{
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    ASSERT_TRUE(TestSupport::runUntil([&] { return manager->enumPlugListReqState == 2; }, 10));
    std::optional<bool> isInstalled;
    manager->sendSinglePlugDownLoad("demo", nullptr, nullptr,
        [&isInstalled](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            isInstalled = isSuccess;
        });
    // Called straight after the download request, before the test has waited for the report. A
    // wait placed between the two calls would let the download finish first and leave nothing to
    // check.
    manager->startManagerWhenNetFinish();
    // A report lost to the new list would leave the value empty, and the test would fail here
    // after 10 seconds.
    ASSERT_TRUE(TestSupport::runUntil([&] { return isInstalled.has_value(); }, 10));
    EXPECT_EQ(isInstalled, true);
    EXPECT_TRUE(manager->getPlugisLocal("demo"));
}

// Byte positions in a range count from 0, so "bytes=20-" skips the first 20 bytes and asks for
// everything from position 20 on. The answer must equal the whole archive with its first 20 bytes
// cut off.
TEST_F(DemoStorePlugInTest, ArchivesResumeFromTheAskedByte)
{
    const std::string url = "https://sale.tulo.example/plug/3/demo/1.0/demo-1.0.zip";
    auto whole = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = url });
    ASSERT_EQ(whole.response.statusCode, 200);
    // There must be at least one byte after the first 20, or the range would ask for nothing: an
    // archive of 21 bytes would leave one.
    ASSERT_GT(whole.body.size(), 20u);
    HTTPTransfer resumed { .URL = url };
    resumed.headers.set("Range", "bytes=20-");
    auto rest = HTTPTransferEngine::shared().performSynchronously(resumed);
    // 206 marks a partial answer. A 200 would mean the whole archive again, which a resumed
    // download would append to the bytes it already has.
    EXPECT_EQ(rest.response.statusCode, 206);
    EXPECT_EQ(rest.body, whole.body.substr(20));
}

// The home shortcut "精选" opens the selection page; its rules link shows the rules; back returns inside the
// page and back again leaves it.
TEST_F(DemoStorePlugInTest, TheSelectionShortcutOpensItsPageAndItsRules)
{
    // The options are read afresh because SetUp empties the data folder in its own copy.
    auto home = FileIO::readFile(
        DemoStore::optionsFromSettings().dataFolder + "/mobile/promotion/promscms/promscms.jsp.json");
    ASSERT_TRUE(home);
    auto shortcuts = Json::parse(*home)["templetList"][0]["tagShortcutTemplet"]["shortcutList"];
    auto shortcut
        = std::find_if(shortcuts.begin(), shortcuts.end(), [](const Json& item) { return item["menuName"] == "精选"; });
    ASSERT_NE(shortcut, shortcuts.end());
    EXPECT_EQ((*shortcut)["plugId"], "k1_demo");

    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto host = HybridPageStandIns::makeScreenHost();
    // Looks for the text again and again for up to 10 seconds, since the plug-in has to be fetched
    // before its page can show.
    auto shows = [&](const std::string& text) {
        return TestSupport::runUntil([&] { return UIDriver::findByText(host.window, text) != nullptr; }, 10);
    };
    ASSERT_TRUE(TLFHybridAppPodManager::judgeIsJumpToHybridAppPlugId((*shortcut)["plugId"], host.navigation));
    auto page = std::dynamic_pointer_cast<TLFBybirdMainVC>(host.navigation->topViewController());
    ASSERT_TRUE(page);
    // The shortcut's "k1_demo" holds two things: the part before the underscore reaches the page
    // as its key.
    EXPECT_EQ(page->key, "k1");
    ASSERT_TRUE(shows("途洛精选"));
    // Ends the push animation, so that the taps and the back steps below meet a settled screen.
    UIViewController::finishTransitionsInFlight();

    ASSERT_TRUE(UIDriver::tapText(host.window, "规则"));
    ASSERT_TRUE(shows("活动规则"));
    // The first back is used up by the page's own history, from the rules to the selection, so the
    // same screen must still be on top. The second finds no earlier page and leaves the screen.
    page->btnClickBack(nullptr);
    ASSERT_TRUE(shows("途洛精选"));
    EXPECT_EQ(host.navigation->topViewController(), page);
    page->btnClickBack(nullptr);
    // Moves the clock on by a second for the transition away from the page, without a real wait.
    Clock::advance(1);
    EXPECT_NE(host.navigation->topViewController(), page) << "back leaves the page";
}

}
