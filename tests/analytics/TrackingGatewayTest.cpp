#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLCNetworkManager.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The gateway against the device facts of a fresh installation and a logged-out user.
class TrackingGateway : public testing::Test {
protected:
    void SetUp() override { resetGatewayState(); }
    void TearDown() override { resetGatewayState(); }

    static void resetGatewayState()
    {
        TLAppCount::resetForTesting();
        TLCNetworkManager::resetForTesting();
        TLFUserInfo::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        DeviceProfile::resetForTesting();
        NSUserDefaults::resetForTesting();
        Keychain::resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
    }

    // A later start of the same installation: memory is gone, files and keychain stay.
    static void relaunch()
    {
        TLAppCount::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        NSUserDefaults::resetForTesting();
        Keychain::resetForTesting();
    }

    static AnalyticsCall lastCall()
    {
        auto calls = RecordingAnalyticsKit::shared().calls();
        return calls.empty() ? AnalyticsCall {} : calls.back();
    }
};

const AnalyticsData expectedCommonData {
    { "eVar8", "new" },
    { "eVar21", "iPhone8.1" },
    { "eVar22", "中国移动" },
    { "eVar23", "4.3.2" },
    { "eVar26", "3f2504e0-4f89-41d3-9a0c-0305e82c3301" },
    { "eVar28", "AppStore" },
    { "eVar36", "iPhone" },
};

}

TEST_F(TrackingGateway, GatewayValuesWinOverTheCallersAndANilDictionaryCarriesThemAlone)
{
    TLAppCount::initComData();
    TLBaseAppInfo::shared()->setStrNetType("WIFI");
    TLAppCount::sendState("页面", { { "eVar26", "caller id" }, { "eVar25", "caller net" }, { "prop1", "kept" } });
    auto state = lastCall();
    EXPECT_EQ(state.data.at("eVar26"), "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    EXPECT_EQ(state.data.at("eVar25"), "WIFI");
    EXPECT_EQ(state.data.at("prop1"), "kept");

    TLAppCount::sendAction("动作", nullptr);
    auto expected = expectedCommonData;
    expected["eVar25"] = "WIFI";
    EXPECT_EQ(lastCall().data, expected);
}

TEST_F(TrackingGateway, RecordsBeforeTheCommonDataCarryOnlyTheCallersAndPerCallValues)
{
    TLAppCount::sendAction("动作", { { "eVar39", "x" } });
    EXPECT_EQ(lastCall().data, (AnalyticsData { { "eVar39", "x" }, { "eVar25", "" } }));
}

TEST_F(TrackingGateway, FirstRunAfterInstallIsNewThenRepeat)
{
    TLAppCount::initComData();
    TLAppCount::sendAction("a", nullptr);
    EXPECT_EQ(lastCall().data.at("eVar8"), "new");

    relaunch();
    TLAppCount::initComData();
    TLAppCount::sendAction("a", nullptr);
    EXPECT_EQ(lastCall().data.at("eVar8"), "repeat");
}

TEST_F(TrackingGateway, NetworkTypeIsTheOneAtTheTimeOfEachRecord)
{
    TLCNetworkManager::shareManager()->startReachNotifier();
    TLAppCount::initComData();
    const std::pair<NetworkConnection, const char*> steps[] = {
        { NetworkConnection::WiFi, "WIFI" },
        { NetworkConnection::Cellular4G, "4G" },
        { NetworkConnection::None, "NotReachable" },
    };
    for (auto& [connection, text] : steps) {
        SCOPED_TRACE(text);
        DeviceProfile::shared().setReachability(connection);
        NSRunLoop::mainRunLoop().runOnce();
        TLAppCount::sendState("页面", nullptr);
        EXPECT_EQ(lastCall().data.at("eVar25"), text);
    }
}

TEST_F(TrackingGateway, LoginNameOnlyForALoggedInUserWithValues)
{
    struct Row {
        const char* name;
        bool isLogined;
        const char* loginName;
        std::optional<std::string> eVar14;
    };
    const Row rows[] = {
        { "logged in with a name", true, "alice", "alice" },
        { "logged in without values", true, "", std::nullopt },
        { "logged out with a name", false, "alice", std::nullopt },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        TLFUserInfo::resetForTesting();
        auto user = TLFUserInfo::shared();
        user->initInfo();
        user->baseInfo->isLogined = row.isLogined;
        user->loginName = row.loginName;
        TLAppCount::sendAction("动作", nullptr);
        auto data = lastCall().data;
        auto found = data.find("eVar14");
        EXPECT_EQ(found == data.end() ? std::nullopt : std::optional<std::string>(found->second), row.eVar14);
    }
}

TEST_F(TrackingGateway, LifeCycleStartsWithTheCommonDataBuiltOnceAcrossThreads)
{
    constexpr int senders = 16;
    std::atomic<int> done { 0 };
    for (int index = 0; index < senders; ++index) {
        DispatchQueue::global()->async([index, &done] {
            TLAppCount::initComData();
            TLAppCount::sendAction("动作" + std::to_string(index), nullptr);
            ++done;
        });
    }
    TLAppCount::appdelegateShengMingZhouQiMaima();
    ASSERT_TRUE(TestSupport::runUntil([&done] { return done == senders; }));

    // Facts that change later do not reach the common data again.
    TLBaseAppInfo::shared()->strCarrier = "changed";
    TLAppCount::initComData();
    TLAppCount::sendAction("later", nullptr);

    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), size_t(senders + 2));
    int lifeCycleStarts = 0;
    for (auto& call : calls) {
        if (call.kind == AnalyticsCallKind::LifecycleStart) {
            ++lifeCycleStarts;
            EXPECT_EQ(call.data, expectedCommonData);
            continue;
        }
        for (auto& [key, value] : expectedCommonData)
            EXPECT_EQ(call.data.at(key), value) << call.name << " " << key;
    }
    EXPECT_EQ(lifeCycleStarts, 1);
}
