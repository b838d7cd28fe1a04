/*
 * Exercises the application object without a real system behind it: which links it can open, which
 * windows it keeps, its status flags and its local notifications. The fixture works on the one
 * shared application, so it is reset on both sides of a test to keep schemes, windows and
 * notifications from reaching the next. Time moves only when a test advances the clock, which is
 * what makes scheduled notifications fire. The screen test at the end needs no application and
 * puts the device profile back itself.
 */
#include "platform/ui/UIApplication.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UIApplicationTest : public testing::Test {
protected:
    void SetUp() override { application->resetForTesting(); }
    void TearDown() override
    {
        application->resetForTesting();
        DeviceProfile::resetForTesting();
    }

    Ref<UIApplication> application = UIApplication::sharedApplication();
};

TEST_F(UIApplicationTest, CanOpenURLAnswersFromTheInstalledSchemes)
{
    // The scheme is added in mixed case and asked for in lower case, because schemes are compared
    // without regard to case; the HTTPS row checks the same from the other side.
    application->addInstalledScheme("WeiXin");
    application->removeInstalledScheme("sms");
    struct Row {
        const char* url;
        bool canOpen;
    };
    // Only the part before the first colon decides. It has to be there, to begin with a letter and
    // to be installed: "app-settings:" passes with nothing after the colon, "1tel:123" fails on
    // its first character, and "sms:10086" fails because its scheme was removed above.
    const Row rows[] = {
        { "tel://4008001234", true },
        { "HTTPS://m.example.com/a", true },
        { "app-settings:", true },
        { "weixin://dl/business", true },
        { "sms:10086", false },
        { "alipays://platformapi", false },
        { "no scheme at all", false },
        { ":missing", false },
        { "1tel:123", false },
        { "", false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(application->canOpenURL(row.url), row.canOpen);
    }
}

TEST_F(UIApplicationTest, OpenURLRecordsOnlyWhatItHandsOver)
{
    EXPECT_TRUE(application->openURL("tel://4008001234"));
    EXPECT_FALSE(application->openURL("alipays://platformapi"));
    // Setting the schemes replaces the whole list instead of adding to it, so "tel" can no longer
    // be opened two lines below.
    application->setInstalledSchemes({ "Alipays" });
    EXPECT_TRUE(application->openURL("alipays://platformapi"));
    EXPECT_FALSE(application->canOpenURL("tel://1"));

    // Two entries remain from three calls: the first attempt at the second link was refused and
    // left no trace, and asking canOpenURL records nothing.
    EXPECT_EQ(application->openedURLs(), (std::vector<std::string> { "tel://4008001234", "alipays://platformapi" }));
    application->resetForTesting();
    EXPECT_TRUE(application->openedURLs().empty());
    // The reset brings the default schemes back as well as emptying the record.
    EXPECT_TRUE(application->canOpenURL("tel://1"));
}

TEST_F(UIApplicationTest, VisibleWindowsAreKeptInLevelOrderUntilHidden)
{
    auto main = std::make_shared<UIWindow>();
    main->initWithFrame(UIScreen::mainScreen()->bounds());
    auto overlay = std::make_shared<UIWindow>();
    overlay->initWithFrame(UIScreen::mainScreen()->bounds());
    overlay->windowLevel = UIWindowLevelAlert;
    EXPECT_TRUE(application->windows().empty());

    // The overlay is shown first and still comes last in the list, because its alert level is
    // above the main window's.
    overlay->setHidden(false);
    main->makeKeyAndVisible();
    WeakRef<UIWindow> weakMain = main;
    // From here the application holds the only lasting reference to the main window. The weak
    // reference shows that visibility keeps it alive and that hiding it lets it go; the locks
    // below last for one statement each.
    main.reset();

    EXPECT_EQ(application->windows(), (std::vector<Ref<UIWindow>> { weakMain.lock(), overlay }));
    EXPECT_EQ(application->keyWindow(), weakMain.lock());
    EXPECT_FALSE(overlay->isKeyWindow());
    weakMain.lock()->setHidden(true);
    EXPECT_TRUE(weakMain.expired());
    // No other window inherits the key role: the overlay is still visible, yet there is no key
    // window.
    EXPECT_EQ(application->keyWindow(), nullptr);
    EXPECT_EQ(application->windows(), (std::vector<Ref<UIWindow>> { overlay }));
}

TEST_F(UIApplicationTest, StatusBarAndServiceFlagsResetForTesting)
{
    // The values are moved away from their defaults first, so that the checks after the reset can
    // tell it did something.
    application->setStatusBarHidden(true, true);
    application->setStatusBarStyle(UIStatusBarStyle::LightContent);
    application->networkActivityIndicatorVisible = true;
    application->setApplicationIconBadgeNumber(3);
    EXPECT_TRUE(application->isStatusBarHidden());
    EXPECT_EQ(application->statusBarStyle(), UIStatusBarStyle::LightContent);

    application->resetForTesting();
    EXPECT_FALSE(application->isStatusBarHidden());
    EXPECT_EQ(application->statusBarStyle(), UIStatusBarStyle::Default);
    EXPECT_FALSE(application->networkActivityIndicatorVisible);
    EXPECT_EQ(application->applicationIconBadgeNumber(), 0);
}

// Hears the local notifications the application delivers, with the state it was in.
class NotificationDelegate : public UIApplicationDelegate {
public:
    void applicationDidReceiveLocalNotification(
        UIApplication& application, const Ref<UILocalNotification>& notification) override
    {
        // The state is read during the call, so the string shows whether the notification came
        // before or after the application became active.
        auto state = application.applicationState == UIApplicationState::Active ? "active" : "inactive";
        heard.push_back(notification->alertBody + " " + state);
    }
    void applicationDidBecomeActive(UIApplication&) override { heard.emplace_back("became active"); }
    std::vector<std::string> heard;
};

// The fire date is fixed when this is called, counted from the present time, so a notification
// made after the clock has moved counts from there.
Ref<UILocalNotification> notificationIn(double seconds, const std::string& body)
{
    auto notification = std::make_shared<UILocalNotification>();
    notification->fireDate = NSDate::dateWithTimeIntervalSinceNow(seconds);
    notification->alertBody = body;
    return notification;
}

TEST_F(UIApplicationTest, LocalNotificationsFireOnTheClockAndWaitWhileTheAppIsAway)
{
    auto delegate = std::make_shared<NotificationDelegate>();
    application->setDelegate(delegate);
    // Scheduled in the order 20, 10 and 5 seconds, with the last one cancelled, so that neither
    // the order of the calls nor a cancelled entry can pass for the right result.
    auto later = notificationIn(20, "later");
    application->scheduleLocalNotification(later);
    application->scheduleLocalNotification(notificationIn(10, "sooner"));
    auto cancelled = notificationIn(5, "cancelled");
    application->scheduleLocalNotification(cancelled);
    application->cancelLocalNotification(cancelled);
    EXPECT_EQ(application->scheduledLocalNotifications().size(), 2u);

    // Active: straight to the delegate, in fire-date order.
    Clock::advance(10);
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "sooner active" }));
    EXPECT_EQ(application->scheduledLocalNotifications(), (std::vector<Ref<UILocalNotification>> { later }));

    // Away: kept in the notification centre until opened.
    application->applicationState = UIApplicationState::Background;
    // Twenty seconds have now passed in total, which makes "later" due. The delegate's list stays
    // at one entry, since the application is in the background.
    Clock::advance(10);
    EXPECT_EQ(delegate->heard.size(), 1u);
    ASSERT_EQ(application->deliveredLocalNotifications(), (std::vector<Ref<UILocalNotification>> { later }));
    // Opening hands over the notification while the application is still inactive and only then
    // makes it active, which gives the order of the last two strings. It also takes the
    // notification out of the centre, so opening it again answers false.
    EXPECT_TRUE(application->openDeliveredLocalNotification(later));
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "sooner active", "later inactive", "became active" }));
    EXPECT_FALSE(application->openDeliveredLocalNotification(later));

    // Clearing the badge clears the notification centre; scheduled notifications stay.
    application->applicationState = UIApplicationState::Background;
    auto pending = notificationIn(100, "pending");
    application->scheduleLocalNotification(notificationIn(1, "delivered"));
    application->scheduleLocalNotification(pending);
    Clock::advance(1);
    // A badge other than zero leaves the centre alone; setting it to 0 empties it. "pending" has
    // 99 seconds left and stays scheduled through both.
    application->setApplicationIconBadgeNumber(2);
    EXPECT_EQ(application->deliveredLocalNotifications().size(), 1u);
    application->setApplicationIconBadgeNumber(0);
    EXPECT_TRUE(application->deliveredLocalNotifications().empty());
    EXPECT_EQ(application->scheduledLocalNotifications(), (std::vector<Ref<UILocalNotification>> { pending }));
}

TEST(UIScreen, ReadsTheDeviceProfile)
{
    // The bounds are read from the profile at the call, so changed values show at once without a
    // new screen object. The first checks rely on the profile's defaults, which is why the test
    // restores them at its end.
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 320, 568));
    EXPECT_EQ(UIScreen::mainScreen()->scale(), 2);
    DeviceProfile::shared().screenWidth = 375;
    DeviceProfile::shared().screenHeight = 667;
    DeviceProfile::shared().screenScale = 3;
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 375, 667));
    EXPECT_EQ(UIScreen::mainScreen()->scale(), 3);
    DeviceProfile::resetForTesting();
}

}
