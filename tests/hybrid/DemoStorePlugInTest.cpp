// The plug-in service of the demo store, met by the app's own manager as `make run` would: the built-in core
// component, the signed list, and the archive of the plug-in "demo".

#include "demo/store/DemoStore.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class DemoStorePlugInTest : public testing::Test {
protected:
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
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }
    void TearDown() override
    {
        TLFHybridFileManager::resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        SBRequestUIHooks::resetForTesting();
        TLFNetCookie::resetForTesting();
        NSBundle::resetForTesting();
    }

    std::unique_ptr<DemoStore> store;
};

TEST_F(DemoStorePlugInTest, FirstStartInstallsTheCoreAndOpeningDemoFetchesIt)
{
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    ASSERT_TRUE(TestSupport::runUntil([&] { return manager->enumPlugListReqState == 2; }, 10));
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("plugin_core", true)) << "the built-in core component";
    auto queued = manager->allDownLoadingPlugs();
    ASSERT_EQ(queued.size(), 1u);
    ASSERT_EQ(queued[0]->getAllAddress().size(), 1u) << "the core is installed already";
    EXPECT_EQ(queued[0]->getAllAddress()[0]->fileName, "demo");

    std::optional<bool> isInstalled;
    manager->sendSinglePlugDownLoad("demo", nullptr, nullptr,
        [&isInstalled](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            isInstalled = isSuccess;
        });
    ASSERT_TRUE(TestSupport::runUntil([&] { return isInstalled.has_value(); }, 10));
    EXPECT_EQ(isInstalled, true);
    auto page = FileIO::readFile(TLFGetwwwPath::getBoxChajianIndexPathWithPlugId("demo")).value_or("");
    EXPECT_NE(page.find("途洛精选"), std::string::npos);
    EXPECT_TRUE(manager->getPlugisLocal("demo"));
}

TEST_F(DemoStorePlugInTest, ArchivesResumeFromTheAskedByte)
{
    const std::string url = "https://sale.tulo.example/plug/3/demo/1.0/demo-1.0.zip";
    auto whole = HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = url });
    ASSERT_EQ(whole.response.statusCode, 200);
    ASSERT_GT(whole.body.size(), 20u);
    HTTPTransfer resumed { .URL = url };
    resumed.headers.set("Range", "bytes=20-");
    auto rest = HTTPTransferEngine::shared().performSynchronously(resumed);
    EXPECT_EQ(rest.response.statusCode, 206);
    EXPECT_EQ(rest.body, whole.body.substr(20));
}

}
