/*
 * Drives a recording application delegate through launch, a stay in the background and single
 * events, and compares what it heard with an expected list. TestApp makes the delegate from its
 * class name, so delegate and tests share no object and meet in the list behind heard(). Each
 * callback appends one line, and the lifecycle ones add the application's state at that moment, so
 * a line shows order and state together. The fixture empties the list before a test, and tests
 * that are not about launching empty it again once the launch is done.
 */
#include "platform/testing/TestApp.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UIApplicationShortcutItem.h"
#include "platform/ui/UILocalNotification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns a reference to one list that lives as long as the program, so lines pile up across tests
// until somebody clears it.
std::vector<std::string>& heard()
{
    static std::vector<std::string> calls;
    return calls;
}

// Asks the shared application at the moment of the call. A callback must therefore build its line
// at once, since the state may have changed by the time the test compares.
std::string stateName()
{
    switch (UIApplication::sharedApplication()->applicationState) {
    case UIApplicationState::Active:
        return "active";
    case UIApplicationState::Inactive:
        return "inactive";
    case UIApplicationState::Background:
        return "background";
    }
    return "";
}

// Records every call with the application's state at that moment.
class TestAppRecordingDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(TestAppRecordingDelegate, NSObject)
public:
    // The suffix depends on the pointer alone: null options leave the line at "launch inactive".
    std::optional<bool> applicationDidFinishLaunchingWithOptions(
        UIApplication&, const Ref<UIApplicationLaunchOptions>& options) override
    {
        heard().push_back("launch " + stateName() + (options ? " with options" : ""));
        return true;
    }
    void applicationDidBecomeActive(UIApplication&) override { heard().push_back("active " + stateName()); }
    void applicationWillResignActive(UIApplication&) override { heard().push_back("resign " + stateName()); }
    void applicationDidEnterBackground(UIApplication&) override { heard().push_back("background " + stateName()); }
    void applicationWillEnterForeground(UIApplication&) override
    {
        // The cast drops the fraction of a second: a clock at 1042.5 is written as 1042.
        heard().push_back("foreground " + stateName() + " at " + std::to_string(static_cast<long>(Clock::now())));
    }
    std::optional<bool> applicationOpenURLSourceApplicationAnnotation(
        UIApplication&, const std::string& url, const std::string& source, const Json&) override
    {
        heard().push_back("url " + url + " from " + source);
        return true;
    }
    void applicationPerformActionForShortcutItemCompletionHandler(
        UIApplication&, const Ref<UIApplicationShortcutItem>& item, std::function<void(bool)>) override
    {
        heard().push_back("shortcut " + item->type);
    }
    void applicationDidReceiveRemoteNotification(UIApplication&, const Json& payload) override
    {
        // dump() without an indent writes compact JSON, so the expected text has no spaces:
        // {"sT":3}.
        heard().push_back("push " + payload.dump());
    }
    void applicationDidReceiveLocalNotification(UIApplication&, const Ref<UILocalNotification>& notification) override
    {
        heard().push_back("local " + notification->alertBody);
    }
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::string& token) override
    {
        // Records the length, not the bytes, which keeps a raw binary token out of the compared
        // text.
        heard().push_back("token of " + std::to_string(token.size()) + " bytes");
    }
};

}

// TestApp::launch is given this name as a string, so the class has to be registered under it.
TULO_REGISTER_CLASS(TestAppRecordingDelegate)

namespace {

class TestAppTest : public testing::Test {
protected:
    // The list outlives a test, so without this a test would also compare the lines of the one
    // before it.
    void SetUp() override { heard().clear(); }
};

TEST_F(TestAppTest, LaunchDeliversTheOptionsInThePlatformsOrder)
{
    // One launch carries both a URL and a shortcut, which shows their places around activation:
    // the URL comes before "active", the shortcut after it.
    auto options = TestApp::optionsWithURL("tuloeshop://home", "com.other.app");
    options->setObject(
        Value(UIApplicationShortcutItem::itemWithType("search", "搜索")), UIApplicationLaunchOptionsShortcutItemKey);
    ASSERT_TRUE(TestApp::launch("TestAppRecordingDelegate", options));
    EXPECT_EQ(heard(),
        (std::vector<std::string> { "launch inactive with options", "url tuloeshop://home from com.other.app",
            "active active", "shortcut search" }));
    EXPECT_TRUE(std::dynamic_pointer_cast<TestAppRecordingDelegate>(UIApplication::sharedApplication()->delegate()));
}

TEST_F(TestAppTest, UnknownDelegateClassLaunchesNothing)
{
    EXPECT_FALSE(TestApp::launch("NoSuchAppDelegate"));
    // A registered class that is no application delegate is refused too.
    EXPECT_FALSE(TestApp::launch("UIApplicationShortcutItem"));
    // Both refusals must leave the application without a delegate, not with a half-installed one.
    EXPECT_EQ(UIApplication::sharedApplication()->delegate(), nullptr);
    EXPECT_TRUE(heard().empty());
}

TEST_F(TestAppTest, BackgroundStayMovesTheClockAndReturnsInOrder)
{
    ASSERT_TRUE(TestApp::launch("TestAppRecordingDelegate"));
    heard().clear();
    // Taken before the stay, as the stay moves the clock. From a start of 1000, 42.5 seconds later
    // is 1042.5, which the delegate writes as 1042.
    auto start = static_cast<long>(Clock::now());
    TestApp::stayInBackground(42.5);
    EXPECT_EQ(heard(),
        (std::vector<std::string> { "resign active", "background background",
            "foreground inactive at " + std::to_string(start + 42), "active active" }));
}

TEST_F(TestAppTest, EventsReachTheDelegate)
{
    ASSERT_TRUE(TestApp::launch("TestAppRecordingDelegate"));
    heard().clear();
    EXPECT_EQ(TestApp::openURL("appsearch0004://x"), true);
    TestApp::performShortcut("waitgoods");
    TestApp::registerDeviceToken(std::string(32, '\x01'));
    TestApp::receiveRemoteNotification(Json { { "sT", 3 } });
    TestApp::receiveLocalNotification(TestApp::localNotification("开抢了", Json { { "sT", "1003" } }));
    // The URL line ends in a space because openURL was given no source application. The
    // notification's user info does not appear, since the delegate records the alert body alone.
    EXPECT_EQ(heard(),
        (std::vector<std::string> { "url appsearch0004://x from ", "shortcut waitgoods", "token of 32 bytes",
            R"(push {"sT":3})", "local 开抢了" }));
}

}
