/*
 * Drives the voice call screen from outside: status changes go in through the chat kit, and
 * labels, notifications and the navigation stack are read back. The fixture logs in an account
 * against a scripted peer under a manual clock, shows a window with a navigation controller, and
 * collects close notices and call records. A test first presents the screen with showCall, then
 * sends changes with report, whose call id decides whether the screen reacts. Both helpers finish
 * running transitions, so expectations can follow directly.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/CallSessionViewController.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/CTCallCenter.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EMMessage.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* callUser = "9u";
constexpr const char* callShop = "80001k";

class CallScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock turns manual before the login and before a screen exists, so the talk time
        // test can step it with Clock::advance.
        Clock::useManual(1797560400.0);
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        bool isDone = false;
        // The login answers through a callback, so SetUp waits for it; otherwise a test could
        // start with the account still logging in.
        kit->asyncLoginWithUsername(
            callUser, TLFZXKFEMRegistUtil::chatPassword(), [&](const Json&, const auto&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        // One plain object is the key for both registrations, which lets TearDown drop them with a
        // single removeObserver call.
        observer = std::make_shared<NSObject>();
        auto& centre = NSNotificationCenter::defaultCenter();
        centre.addObserver(observer, "callControllerClose", nullptr, [this](const NSNotification&) { ++closings; });
        centre.addObserver(observer, "insertCallMessage", nullptr, [this](const NSNotification& notification) {
            // A notice without a message or without a body is recorded as an empty string, so it
            // still shows up as an extra entry in records.
            auto message = std::dynamic_pointer_cast<EMMessage>(notification.object);
            auto body = message ? message->firstBody() : nullptr;
            records.push_back(body ? body->text : "");
        });
    }
    void TearDown() override
    {
        // The blocks capture this, so they are removed before the rest of the teardown runs.
        NSNotificationCenter::defaultCenter().removeObserver(observer.get());
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        kit->resetForTesting();
        DeviceProfile::resetForTesting();
    }
    // Presents an incoming call that is connected but not yet accepted. A later report has to
    // repeat callId to reach this screen.
    Ref<CallSessionViewController> showCall(const std::string& callId)
    {
        session = std::make_shared<EMCallSession>();
        session->sessionId = callId;
        session->sessionChatter = callShop;
        session->status = EMCallSession::Connected;
        auto call = std::make_shared<CallSessionViewController>();
        call->initCallInWithSession(session);
        navigation->presentViewController(call, false);
        UIViewController::finishTransitionsInFlight();
        return call;
    }
    // Builds a new session object rather than changing the one on show, so the screen can
    // recognise its call only by the id. The chatter is the same for each id.
    void report(const std::string& callId, long long status, EMCallStatusChangedReason reason)
    {
        auto change = std::make_shared<EMCallSession>();
        change->sessionId = callId;
        change->sessionChatter = callShop;
        change->status = status;
        kit->receiveCallStatus(change, reason, std::nullopt);
        UIViewController::finishTransitionsInFlight();
    }

    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>(TLFZXKFEMRegistUtil::chatPassword()) };
    Ref<EaseMob> kit;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<EMCallSession> session;
    Ref<NSObject> observer;
    // A count rather than a flag, so closing twice would be noticed.
    int closings { 0 };
    std::vector<std::string> records;
};

TEST_F(CallScreenTest, TheTalkTimeCountsOnTheClockWithoutLeadingZeros)
{
    auto call = showCall("c1");
    EXPECT_EQ(call->statusLabel->text(), "等待接听...");
    report("c1", EMCallSession::Accepted, EMCallStatusChangedReason::Null);
    EXPECT_EQ(call->statusLabel->text(), "可以通话了...");
    EXPECT_FALSE(call->silenceButton->isHidden());
    EXPECT_EQ(call->hangupButton->frame().size.width, 200);
    // The steps add up: 59 seconds show 00:59, 2 more make 61 and show 1:1, and 3540 more make
    // 3601 and show 1:0:1.
    const std::pair<double, const char*> steps[] = { { 59, "00:59" }, { 2, "1:1" }, { 3540, "1:0:1" } };
    for (const auto& [seconds, shown] : steps) {
        // The clock moves one second at a time instead of in one jump, so work scheduled for each
        // second gets its turn.
        for (int second = 0; second < seconds; ++second)
            Clock::advance(1);
        EXPECT_EQ(call->timeLabel->text(), shown);
    }
    // Talk that took place ends with the plain record, whatever the reason.
    report("c1", EMCallSession::Disconnected, EMCallStatusChangedReason::Busy);
    EXPECT_EQ(records, (std::vector<std::string> { "语音通话结束" }));
}

TEST_F(CallScreenTest, ABusyPartyIsWrittenIntoTheConversationAndOtherCallsChangeNothing)
{
    auto call = showCall("c1");
    // The change for c2 carries the same chatter as c1, so only the session id tells the screen
    // that it is not meant.
    report("c2", EMCallSession::Disconnected, EMCallStatusChangedReason::Busy);
    EXPECT_EQ(call->statusLabel->text(), "等待接听...");
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(navigation->presentedViewController(), call);

    report("c1", EMCallSession::Disconnected, EMCallStatusChangedReason::Busy);
    EXPECT_EQ(call->statusLabel->text(), "通话已挂断");
    // This call was never accepted, so here the reason does choose the text of the record.
    EXPECT_EQ(records, (std::vector<std::string> { "对方正在通话中" }));
    auto latest = kit->conversationForChatter(callShop, false)->latestMessage();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->firstBody()->text, "对方正在通话中");
    // The record is stored as read already, so it does not appear to the user as a new message.
    EXPECT_TRUE(latest->isRead);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(CallScreenTest, APhoneCallOnTheDeviceClosesTheScreen)
{
    showCall("c1");
    // A phone call being dialled leaves the screen open. The loop turns once so that a queued
    // reaction would run before the zero is checked.
    DeviceProfile::shared().reportPhoneCall("p1", CTCallStateDialing);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(closings, 0);
    DeviceProfile::shared().reportPhoneCall("p2", CTCallStateIncoming);
    ASSERT_TRUE(TestSupport::runUntil([&] { return closings == 1; }, 2));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

}
