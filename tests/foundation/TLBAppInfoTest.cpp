/*
 * Checks what the app's shared information object holds after start-up and what survives a
 * restart. The fixture writes hosts and a store address into the bundle settings, and launch()
 * then drops the objects in memory and fills a fresh shared instance from them. Calling launch()
 * twice in a test therefore shows which values come from storage and which lived only in the
 * object.
 */
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class AppInfo : public testing::Test {
protected:
    void SetUp() override
    {
        // The settings must be in place before launch(), because initInfo builds the host list and
        // the store address from them.
        auto bundle = NSBundle::mainBundle();
        bundle->setSettingForTesting("TLBAppInfo.host.production", "https://mobile.test");
        bundle->setSettingForTesting("TLBAppInfo.host.preProduction", "https://mobile-pre.test");
        bundle->setSettingForTesting("TLBAppInfo.host.staging", "http://mobile-stage.test");
        bundle->setSettingForTesting("TLBAppInfo.host.uat", "http://mobile-uat.test:8080");
        bundle->setSettingForTesting("TLBAppInfo.appStoreURL", "https://apps.test/app/id1");
    }
    void TearDown() override
    {
        // Both shared instances are dropped so that the next test does not meet values set by this
        // one.
        TLBAppInfo::resetForTesting();
        TLBaseAppInfo::resetForTesting();
    }

    // A new launch: memory is gone, the files and the keychain stay; start-up fills the shared instance.
    Ref<TLBAppInfo> launch()
    {
        // The resets come before shared() is asked for; otherwise the instance of the previous
        // launch would be filled again and keep its old fields.
        TLBAppInfo::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        NSUserDefaults::resetForTesting();
        auto info = TLBAppInfo::shared();
        info->initInfo();
        return info;
    }
};

}

TEST_F(AppInfo, StartValuesEnvironmentsAndUserAgent)
{
    auto info = launch();
    EXPECT_EQ(info->strUserAgent, "Iphone TuloShopApp 69.0.1;");
    // Each entry is a label, a dash and the address, in a fixed order. Index 2, stored further
    // down, is the entry for the staging host.
    EXPECT_EQ(info->aryIP,
        (std::vector<std::string> { "生产-https://mobile.test", "预生产-https://mobile-pre.test",
            "准生产-http://mobile-stage.test", "UAT-http://mobile-uat.test:8080" }));
    EXPECT_EQ(info->urlAppStore, "https://apps.test/app/id1");
    EXPECT_TRUE(info->isAlwaysCaptcha);
    EXPECT_FALSE(info->isSupportedVoiceSearch());
    EXPECT_EQ(info->baseInfo, TLBaseAppInfo::shared());
    EXPECT_EQ(info->baseInfo->strIP(), "192.168.1.100") << "the second up interface of the device";

    // The debug screen stores a whole entry; the entries carry exactly the labels the host selection reads.
    TLBTool::setNSUserDefaultsValue(info->aryIP[2], "environment");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("environment"), "准生产-http://mobile-stage.test");
}

TEST_F(AppInfo, TheVoiceSearchSwitchOutlivesALaunch)
{
    // The setter works on an object that the next launch() replaces, so the value read there can
    // only come from storage.
    launch()->setIsSupportedVoiceSearch(true);
    EXPECT_TRUE(launch()->isSupportedVoiceSearch());
    launch()->setIsSupportedVoiceSearch(false);
    EXPECT_FALSE(launch()->isSupportedVoiceSearch());
}

TEST_F(AppInfo, TheFirstStartOfAVersionIsKeptForTheRun)
{
    auto first = launch();
    EXPECT_TRUE(first->isFirstInstallOrUpdate);
    EXPECT_TRUE(first->isFirstInstallOrUpdate) << "later readers of the run see the same answer";
    // The first launch recorded the running version, so the second finds it and answers false.
    EXPECT_FALSE(launch()->isFirstInstallOrUpdate);

    // Version parts are compared as numbers: 7 is below 69, although "7.0" sorts after "69.0.1" as
    // text.
    TLBTool::setNSUserDefaultsValue("7.0", "CurAppVersion");
    EXPECT_TRUE(launch()->isFirstInstallOrUpdate) << "an update from an older version";

    // Removing the folders also takes the stored settings away, and launch() drops the copy in
    // memory, so no recorded version is left.
    ASSERT_TRUE(Sandbox::removeAppFolders());
    EXPECT_TRUE(launch()->isFirstInstallOrUpdate) << "a reinstall starts without a version record";
}

TEST_F(AppInfo, TheAppStoreAddressIsKeptEscaped)
{
    auto info = launch();
    info->setStrAppStoreURL("https://apps.test/app/途乐 id2");
    // Each Chinese character becomes its three UTF-8 bytes in percent form and the space becomes
    // %20. The setter updates the text and the URL together, except for an empty text, which
    // clears only the first.
    EXPECT_EQ(info->strAppStoreURL(), "https://apps.test/app/%E9%80%94%E4%B9%90%20id2");
    EXPECT_EQ(info->urlAppStore, "https://apps.test/app/%E9%80%94%E4%B9%90%20id2");

    info->setStrAppStoreURL("");
    EXPECT_EQ(info->strAppStoreURL(), "");
    EXPECT_EQ(info->urlAppStore, "https://apps.test/app/%E9%80%94%E4%B9%90%20id2") << "the empty text keeps the URL";
}
