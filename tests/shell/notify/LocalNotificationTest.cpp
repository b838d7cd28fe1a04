#include "NotifyStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/shell/TLLocalNotificationLogic.h"
#include "src/shell/TLRemoteNotificationLogic.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILocalNotification.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

std::string startTimeIn(double seconds)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(seconds));
}

// The user information of the scheduled notifications, in the order the application lists them.
std::vector<Json> scheduled()
{
    std::vector<Json> found;
    for (auto& notification : UIApplication::sharedApplication()->scheduledLocalNotifications())
        found.push_back(notification->userInfo);
    return found;
}

Log pushTrackingNames()
{
    Log names;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind == AnalyticsCallKind::TrackAction && call.name == "推送")
            names.push_back(call.data.at("eVar53"));
    }
    return names;
}

std::string alertShown()
{
    auto alert = AlertPresenter::shared().topAlert();
    if (!alert)
        return "none";
    std::string text = alert->alertTitle() + "|" + alert->alertMessage();
    for (auto& button : alert->alertButtonTitles())
        text += "|" + button;
    return text;
}

class LocalNotificationTest : public NotifyFixture { };

TEST_F(LocalNotificationTest, RemindersAreKeptOncePerKeyAndStartTime)
{
    auto start = startTimeIn(3600);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("k1"), 300, start);
    auto first = UIApplication::sharedApplication()->scheduledLocalNotifications().at(0);
    EXPECT_EQ(first->userInfo, (Json { { "1001&&k1", "1001&&k1" }, { start, start }, { "sT", 1001 } }));
    EXPECT_DOUBLE_EQ(first->fireDate->timeIntervalSince1970(), Clock::now() + 3300);
    EXPECT_EQ(first->soundName, UILocalNotificationDefaultSoundName);
    EXPECT_EQ(first->alertBody, "首发");

    // The same reminder again: kept as it is.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("k1"), 300, start);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(UIApplication::sharedApplication()->scheduledLocalNotifications().at(0), first);

    // A new start time replaces it; another key is a reminder of its own.
    auto later = startTimeIn(7200);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("k1"), 300, later);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1003, "抢购", Json("k2"), 300, later);
    EXPECT_EQ(scheduled(),
        (std::vector<Json> { { { "1001&&k1", "1001&&k1" }, { later, later }, { "sT", 1001 } },
            { { "1003&&k2", "1003&&k2" }, { later, later }, { "sT", 1003 } } }));

    // A start time less than the interval ahead schedules nothing, but the older one is gone already.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("k1"), 300, startTimeIn(100));
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("k3"), 300, "明天");
    EXPECT_EQ(scheduled(), (std::vector<Json> { { { "1003&&k2", "1003&&k2" }, { later, later }, { "sT", 1003 } } }));
}

TEST_F(LocalNotificationTest, SkipTypesKeysAndCancelling)
{
    TLLocalNotificationLogic::addLocalNotiWithSkipType(999, "不要", Json("k"), 60);
    EXPECT_TRUE(scheduled().empty());

    // Unknown skip types above 1000 are kept, without "sT"; a missing or empty key has a stand-in.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1004, "其他", Json("k4"), 60);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "空键", Json(""), 60);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1002, "无键", Json(), 60);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1003, "抢购", Json("k4"), 60);
    EXPECT_EQ(scheduled(),
        (std::vector<Json> { { { "1004&&k4", "1004&&k4" } },
            { { "1001&&1412171146", "1001&&1412171146" }, { "sT", 1001 } },
            { { "1002&&1412171146", "1002&&1412171146" }, { "sT", 1002 } },
            { { "1003&&k4", "1003&&k4" }, { "sT", 1003 } } }));
    // Without a start time an older reminder under the same key is replaced.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "空键二", Json(""), 90);
    EXPECT_EQ(scheduled().size(), 4u);

    // Cancelling by post key takes every reminder added with it, whatever its skip type.
    TLLocalNotificationLogic::cancelLocalNotificationWithKey(Json("k4"));
    EXPECT_EQ(scheduled(),
        (std::vector<Json> { { { "1002&&1412171146", "1002&&1412171146" }, { "sT", 1002 } },
            { { "1001&&1412171146", "1001&&1412171146" }, { "sT", 1001 } } }));
    TLLocalNotificationLogic::cancelLocalNotification("sT", Json(1002));
    EXPECT_EQ(scheduled(), (std::vector<Json> { { { "1001&&1412171146", "1001&&1412171146" }, { "sT", 1001 } } }));
}

TEST_F(LocalNotificationTest, TheOfflineReminderFiresThirtyDaysAfterTheLastLaunch)
{
    ShellTestSupport::launch("TLAppDelegate");
    Clock::advance(3600);
    TLLocalNotificationLogic::sendOfflineLocalNotification();
    auto notifications = UIApplication::sharedApplication()->scheduledLocalNotifications();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0]->alertBody, "😊途洛😊：手指一划，我们一起来看看最新的优惠吧！");
    EXPECT_DOUBLE_EQ(notifications[0]->fireDate->timeIntervalSince1970(), Clock::now() + 2592000);
    EXPECT_TRUE(notifications[0]->userInfo.contains("1002&&LocalNotiSkipType_OffLine"));
}

TEST_F(LocalNotificationTest, DeliveryWhileActiveAndWhileAway)
{
    ShellTestSupport::launch("TLAppDelegate");
    Clock::advance(1);
    auto application = UIApplication::sharedApplication();
    ASSERT_EQ(scheduled().size(), 1u); // The offline reminder.

    // Active: the first-publish reminder alerts at once and leaves the schedule.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "还有5分钟", Json("p1"), 300, startTimeIn(360));
    Clock::advance(59);
    EXPECT_EQ(alertShown(), "none");
    Clock::advance(1);
    EXPECT_EQ(alertShown(), "提示|还有5分钟|确定");
    EXPECT_EQ(pushTrackingNames(), (Log { "本地推送：首发购买消息" }));
    EXPECT_EQ(scheduled().size(), 1u);
    AlertPresenter::shared().topAlert()->tapButtonAtIndex(0);

    // In the background it waits in the notification centre; opened, it is tracked without an alert.
    TestApp::enterBackground();
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "又一个", Json("p2"), 300, startTimeIn(360));
    Clock::jumpInBackground(120);
    Clock::advance(0);
    auto delivered = application->deliveredLocalNotifications();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->alertBody, "又一个");
    EXPECT_TRUE(application->openDeliveredLocalNotification(delivered[0]));
    EXPECT_EQ(alertShown(), "none");
    EXPECT_EQ(pushTrackingNames(), (Log { "本地推送：首发购买消息", "本地推送：首发购买消息" }));
    EXPECT_TRUE(application->deliveredLocalNotifications().empty());

    // A notification without user information is only taken away.
    auto bare = TestApp::localNotification("无信息", Json::object());
    application->scheduleLocalNotification(bare);
    TLLocalNotificationLogic::handleLocalNotification(bare);
    EXPECT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(pushTrackingNames().size(), 2u);
}

TEST_F(LocalNotificationTest, ClearingTheBadgeKeepsTheScheduledReminders)
{
    ShellTestSupport::launch("TLAppDelegate");
    Clock::advance(1);
    auto application = UIApplication::sharedApplication();
    TestApp::enterBackground();
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1003, "抢购", Json("r1"), 10);
    TLLocalNotificationLogic::addLocalNotiWithSkipType(1001, "首发", Json("p1"), 3600);
    Clock::jumpInBackground(20);
    Clock::advance(0);
    ASSERT_EQ(application->deliveredLocalNotifications().size(), 1u);
    application->setApplicationIconBadgeNumber(3);
    TestApp::enterForeground();

    // Every received push clears the badge and the notification centre.
    TestApp::receiveRemoteNotification({ { "aps", { { "alert", "到货" } } }, { "sT", 4 } });
    EXPECT_EQ(application->applicationIconBadgeNumber(), 0);
    EXPECT_TRUE(application->deliveredLocalNotifications().empty());
    // The first-publish reminder and the offline reminder are still due.
    EXPECT_EQ(scheduled().size(), 2u);
}

}
