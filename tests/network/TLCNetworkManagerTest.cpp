/*
 * Drives the shared network watch with made-up reachability flags and radio types, and checks the
 * status, the text kept in TLBaseAppInfo and the notifications that result. A change is set on
 * DeviceProfile, one turn of the main run loop delivers it, and a watch whose notifier was started
 * then updates itself and tells its observers. The watch reads its first status when it is made,
 * so the flags have to be in place before shareManager() when a test depends on them.
 */
#include "src/network/TLCNetworkManager.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TLCNetworkManagerTest : public testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
    static void resetState()
    {
        // Dropping the shared watch makes the next shareManager() read the flags afresh; the reset
        // device profile counts as Wi-Fi.
        TLCNetworkManager::resetForTesting();
        DeviceProfile::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        NSUserDefaults::resetForTesting();
    }
};

// A screen-like observer that records what it hears.
class Listener : public NSObject {
public:
    // Kept in order of arrival with repeats, so a test can see a notification that came twice or
    // not at all.
    std::vector<std::string> heard;
};

}

TEST_F(TLCNetworkManagerTest, StatusTextAndConnectionFollowTheFlags)
{
    struct Case {
        const char* name;
        ReachabilityFlags flags;
        RadioAccessTechnology radio;
        const char* systemVersion;
        long long status;
        const char* text;
    };
    // Unreadable flags give 0 even with reachable set. For cellular the radio decides from system
    // 7 on; on 6.1 LTE is not consulted and the transient flag decides instead: alone it means 3G
    // (4), with connection required 2G (3), and without it plain WWAN (2). Off cellular, a
    // required connection counts as unreachable unless it comes up on demand or on traffic without
    // intervention. Cellular wins over a required connection, which gives 2 and not 0.
    const Case cases[] = {
        { "wifi", { .reachable = true, .isDirect = true }, RadioAccessTechnology::None, "8.1", 1, "WIFI" },
        { "lte", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::LTE, "8.1", 5, "4G" },
        { "edge", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::Edge, "8.1", 3, "2G" },
        { "gprs", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::GPRS, "8.1", 3, "2G" },
        { "wcdma", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::WCDMA, "8.1", 4, "3G" },
        { "hsdpa", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::HSDPA, "8.1", 4, "3G" },
        { "cellular, radio unknown", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::None, "8.1", 2,
            "WWAN" },
        { "cellular before 7", { .reachable = true, .isWWAN = true }, RadioAccessTechnology::LTE, "6.1", 2, "WWAN" },
        { "transient, connection required",
            { .reachable = true, .isWWAN = true, .transientConnection = true, .connectionRequired = true },
            RadioAccessTechnology::None, "6.1", 3, "2G" },
        { "transient", { .reachable = true, .isWWAN = true, .transientConnection = true }, RadioAccessTechnology::None,
            "6.1", 4, "3G" },
        { "flight mode", {}, RadioAccessTechnology::None, "8.1", 0, "NotReachable" },
        { "flags unreadable", { .isReadable = false, .reachable = true }, RadioAccessTechnology::None, "8.1", 0,
            "NotReachable" },
        { "connection required", { .reachable = true, .connectionRequired = true }, RadioAccessTechnology::None, "8.1",
            0, "NotReachable" },
        { "connection required, cellular", { .reachable = true, .isWWAN = true, .connectionRequired = true },
            RadioAccessTechnology::None, "8.1", 2, "WWAN" },
        { "connection on demand", { .reachable = true, .connectionRequired = true, .connectionOnDemand = true },
            RadioAccessTechnology::None, "8.1", 1, "WIFI" },
        { "on traffic, intervention required",
            { .reachable = true,
                .connectionRequired = true,
                .connectionOnTraffic = true,
                .interventionRequired = true },
            RadioAccessTechnology::None, "8.1", 0, "NotReachable" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // No notifier runs in this test, so without a new watch per row the later rows would still
        // see the first row's Wi-Fi status.
        resetState();
        DeviceProfile::shared().systemVersion = testCase.systemVersion;
        DeviceProfile::shared().setReachability(testCase.flags, testCase.radio);

        auto manager = TLCNetworkManager::shareManager();
        EXPECT_EQ(static_cast<long long>(manager->currentNetworkStatus()), testCase.status);
        EXPECT_EQ(manager->isConneted(), testCase.status != 0);
        EXPECT_EQ(TLBaseAppInfo::shared()->strNetType(), testCase.text);
    }
}

TEST_F(TLCNetworkManagerTest, ChangesReachObserversWithTheStatusAndTheDeviceFacts)
{
    auto manager = TLCNetworkManager::shareManager();
    // Needed for the changes below to arrive: a watch that was not started keeps the status it
    // read first.
    manager->startReachNotifier();
    auto listener = std::make_shared<Listener>();
    manager->addMonitorNetworkChangeObserver(
        listener, [weakListener = WeakRef<Listener>(listener)](const NSNotification& note) {
            // The handler holds the listener weakly, so the registration does not keep it alive
            // and a late notification finds nothing to write to.
            if (auto strong = weakListener.lock())
                strong->heard.push_back(
                    note.name + " " + note.userInfo.dump() + " " + (note.object ? "object" : "nil"));
        });

    DeviceProfile::shared().setReachability(NetworkConnection::Cellular4G);
    // Each change gets its own turn of the loop, so that the status can be checked before the next
    // one is set.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(TLBaseAppInfo::shared()->strNetType(), "4G");
    DeviceProfile::shared().setReachability(NetworkConnection::None);
    NSRunLoop::mainRunLoop().runOnce();
    // An unchanged status is told again, as the platform reports it.
    DeviceProfile::shared().setReachability(NetworkConnection::None);
    NSRunLoop::mainRunLoop().runOnce();

    // The user info is the bare status number, 5 for 4G and 0 for none, and the notification
    // carries no sender object, hence "nil".
    EXPECT_EQ(listener->heard,
        (std::vector<std::string> { "kReachabilityChangedNotificationNoticeToTarget 5 nil",
            "kReachabilityChangedNotificationNoticeToTarget 0 nil",
            "kReachabilityChangedNotificationNoticeToTarget 0 nil" }));
    EXPECT_FALSE(manager->isConneted());
    EXPECT_EQ(TLBaseAppInfo::shared()->strNetType(), "NotReachable");
}

TEST_F(TLCNetworkManagerTest, WithoutTheNotifierTheStatusStaysAsRead)
{
    auto manager = TLCNetworkManager::shareManager();
    DeviceProfile::shared().setReachability(NetworkConnection::None);
    NSRunLoop::mainRunLoop().runOnce();
    // The loop had its chance to deliver the loss of the network, yet the Wi-Fi status read by
    // shareManager() stands.
    EXPECT_EQ(manager->currentNetworkStatus(), TLNetworkStatus::ReachableViaWiFi);
}

TEST_F(TLCNetworkManagerTest, ChangeNotificationsFromOtherSendersAreIgnored)
{
    auto manager = TLCNetworkManager::shareManager();
    manager->startReachNotifier();
    // The flags now say unreachable, so a watch that accepted the notification from the unrelated
    // object and read them again would no longer be connected.
    DeviceProfile::shared().reachabilityFlags = {};
    NSNotificationCenter::defaultCenter().postNotificationName(
        Reachability::changedNotification, std::make_shared<NSObject>());
    EXPECT_TRUE(manager->isConneted());
}

TEST_F(TLCNetworkManagerTest, RemovingTheObserverKeepsItsOtherRegistrations)
{
    auto manager = TLCNetworkManager::shareManager();
    manager->startReachNotifier();
    auto listener = std::make_shared<Listener>();
    auto record = [weakListener = WeakRef<Listener>(listener)](const NSNotification& note) {
        if (auto strong = weakListener.lock())
            strong->heard.push_back(note.name);
    };
    manager->addMonitorNetworkChangeObserver(listener, record);
    // The same listener and handler are registered under a second name, which a removal by
    // listener alone would take away too.
    NSNotificationCenter::defaultCenter().addObserver(listener, "tlnLoginStateChanged", nullptr, record);

    manager->removeMonitorNetworkChangeObserver(listener.get());
    DeviceProfile::shared().setReachability(NetworkConnection::Cellular3G);
    NSRunLoop::mainRunLoop().runOnce();
    NSNotificationCenter::defaultCenter().postNotificationName("tlnLoginStateChanged");

    EXPECT_EQ(listener->heard, (std::vector<std::string> { "tlnLoginStateChanged" }));
    // The watch itself still follows the change to 3G; what ended is the passing on to this
    // listener.
    EXPECT_EQ(manager->currentNetworkStatus(), TLNetworkStatus::Reachable3G);
    // The fixture does not reset the notification centre, so the login registration is removed by
    // hand.
    NSNotificationCenter::defaultCenter().removeObserver(listener.get());
}

TEST_F(TLCNetworkManagerTest, CallsByNameReachTheSharedWatch)
{
    // Set before the first call by name, since that call makes the watch and thereby reads the
    // flags.
    DeviceProfile::shared().setReachability(NetworkConnection::Cellular2G);
    auto status = ClassRegistry::shared().perform("TLCNetworkManager", "currentNetworkStatus", {});
    // An ASSERT, because the next line dereferences the pointer and an EXPECT would go on to do so
    // with null.
    ASSERT_NE(status.json(), nullptr);
    EXPECT_EQ(*status.json(), 3);
    auto connected = ClassRegistry::shared().perform("TLCNetworkManager", "isConneted", {});
    ASSERT_NE(connected.json(), nullptr);
    EXPECT_EQ(*connected.json(), true);

    // The picture-size rule below this layer asks the watch by name: with the data saver on, cellular gets
    // the smaller picture.
    NSUserDefaults::standardUserDefaults()->setBool(true, "isOpenShengliuLiang");
    // The network is still 2G from the start of the test; the requested 130 replaces the 60 at the
    // end of the file name.
    EXPECT_EQ(TLBExtension::tlAutoAdaptPicUrlWithPixel("http://img.tulo.example/p/abc_60.jpg", 130),
        "http://img.tulo.example/p/abc_130.jpg");
}
