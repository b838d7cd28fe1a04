#include "src/foundation/KeyChainIDFA.h"
#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class InstallFacts : public testing::Test {
protected:
    void TearDown() override { TLBaseAppInfo::resetForTesting(); }

    // A new launch of the app: memory is gone, the files and the keychain stay.
    Ref<TLBaseAppInfo> launch()
    {
        TLBaseAppInfo::resetForTesting();
        NSUserDefaults::resetForTesting();
        Keychain::resetForTesting();
        return TLBaseAppInfo::shared();
    }

    // Deleting and installing the app again: its folders go, the keychain file beside them stays.
    Ref<TLBaseAppInfo> reinstall()
    {
        EXPECT_TRUE(Sandbox::removeAppFolders());
        return launch();
    }
};

}

TEST_F(InstallFacts, FirstInstallUpdateAndReinstallAreToldApart)
{
    const std::string expectedId = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

    auto first = launch();
    EXPECT_TRUE(first->isFirstInstall);
    EXPECT_TRUE(first->isFirstInstallOrReInstall);
    EXPECT_EQ(first->strUDID, expectedId);
    EXPECT_EQ(KeyChainIDFA::getIdfaString(), expectedId);
    EXPECT_FALSE(TLBTool::isFirstInstallOrReInstall()) << "only the first call of an installation answers true";

    // The platform may hand out another identifier later; the stored id wins.
    DeviceProfile::shared().advertisingIdentifier = "00000000-0000-0000-0000-000000000001";
    auto second = launch();
    EXPECT_FALSE(second->isFirstInstall);
    EXPECT_FALSE(second->isFirstInstallOrReInstall);
    EXPECT_EQ(second->strUDID, expectedId);

    auto reinstalled = reinstall();
    EXPECT_FALSE(reinstalled->isFirstInstall) << "the keychain survives the removal of the app";
    EXPECT_TRUE(reinstalled->isFirstInstallOrReInstall);
    EXPECT_EQ(reinstalled->strUDID, expectedId);
}

TEST_F(InstallFacts, DeviceFactsAreReadAtCreation)
{
    auto& device = DeviceProfile::shared();
    device.screenWidth = 414;
    device.screenHeight = 736;
    device.screenScale = 3;
    device.userInterfaceIdiom = UserInterfaceIdiom::Pad;
    device.carrierName.clear();
    device.mobileNetworkCode.clear();
    TLBKeyChain::setValues("fp-123", "DeviceFingerprinting");
    TLBTool::setNSUserDefaultsBool(true, "MODE_No_Image");

    auto info = launch();
    EXPECT_EQ(info->strScreenWH, "414*736");
    EXPECT_EQ(info->strScreenPixWH, "1242*2208");
    EXPECT_TRUE(info->isPad);
    EXPECT_EQ(info->strDeviceName, "iPad");
    EXPECT_EQ(info->strCarrier, "");
    EXPECT_FALSE(TLBTool::isHaveSim());
    EXPECT_EQ(info->strDeviceFingerprints(), "fp-123");
    EXPECT_FALSE(info->isDownloadURLImage());
    EXPECT_TRUE(info->isSupportedHTTPS());
    EXPECT_EQ(info->strChannel, "AppStore");
    EXPECT_EQ(info->strSysVersion, "8.1");
    EXPECT_EQ(info->strNetType(), "");
    EXPECT_EQ(info->strIP(), "");

    TLBKeyChain::setValues(Json::array({ "not", "a", "text" }), "DeviceFingerprinting");
    EXPECT_EQ(launch()->strDeviceFingerprints(), "") << "only a non-empty text is a fingerprint";
}

TEST_F(InstallFacts, TheDeviceIdItemRefusesTheEmptyId)
{
    EXPECT_TRUE(KeyChainIDFA::isHaveIdfaString()) << "true means no id is stored";
    EXPECT_FALSE(KeyChainIDFA::setIdfaString(""));
    EXPECT_TRUE(KeyChainIDFA::isHaveIdfaString());

    auto id = TLBTool::getIDFA();
    EXPECT_FALSE(KeyChainIDFA::isHaveIdfaString());
    EXPECT_FALSE(KeyChainIDFA::setIdfaString(""));
    EXPECT_EQ(KeyChainIDFA::getIdfaString(), id);

    EXPECT_TRUE(KeyChainIDFA::setIdfaString("another"));
    EXPECT_EQ(TLBTool::getIDFA(), "another");
    auto items = Keychain::shared().itemsMatching(KeychainQuery { .attributes = { { "generic", "com.tulo.idfa" } } });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].account, "another");
}
