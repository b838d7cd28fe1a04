/*
 * Tests how the push switch, the server's record and the system's notification permission are kept
 * in line. The fake server answers queries from queryAnswer and updates according to updatesFail,
 * both of which a test sets before opening a screen, because opening sends the query. Helpers then
 * flip the switch or post the foreground notification, and the checks compare the switch, the
 * ordered push values sent and whether the permission prompt shows. The same helpers serve both
 * settings screens through their common type TLPushSwitchVC.
 */
#include "src/account/settings/TLFMTSheZhiVC.h"
#include "src/account/settings/TLFSheZhiVC.h"
#include "src/ui/controls/TLCSwitch.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <optional>

namespace {

constexpr const char* pushPath = "/MessagePush/DevicePushStatistic.ashx";

class PushSwitchTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        backEnd.route("GET", pushPath, [this](const RecordedRequest& request) {
            auto body = CentreTests::bodyOf(request);
            auto push = body.value("push", std::string());
            // A push of "-1" asks for the state and anything else changes it. An empty queryAnswer
            // makes the query fail with status 500, and a successful update returns the value it
            // was sent, as a number.
            if (push == "-1") {
                auto answer = queryAnswer.get();
                if (!answer)
                    return FakeReply { .status = 500 };
                return FakeReply { .body = Json { { "isSuccess", "Y" }, { "push", *answer } }.dump() };
            }
            if (updatesFail)
                return FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "系统繁忙" } }.dump() };
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "push", std::stoi(push) } }.dump() };
        });
    }

    void TearDown() override
    {
        _token.reset();
        // The profile is shared by the whole process, so a permission set here would otherwise
        // carry over into the next test.
        DeviceProfile::resetForTesting();
        AccountTest::TearDown();
    }

    // A test that does not call this runs with an empty token, which two of the tests below rely
    // on.
    void useToken(const std::string& token)
    {
        _token = std::make_unique<ClassMethodStandIn>(
            "TLRemoteNotificationLogic", "getPushNotificationToken", [token](const Values&) { return Value(token); });
    }

    template <class Screen> Ref<Screen> open()
    {
        auto screen = std::make_shared<Screen>();
        CentreTests::show(window, screen);
        CentreTests::settle();
        window->layoutIfNeeded();
        CentreTests::settle();
        return screen;
    }

    static void flip(TLPushSwitchVC& screen, bool on)
    {
        screen.swtSheZhi->setIsOn(on);
        // In UIKit, setting a switch from code raises no ValueChanged, so the event is sent by
        // hand as a user's flip would send it.
        screen.swtSheZhi->sendActionsForControlEvents(UIControlEvents::ValueChanged);
        CentreTests::settle();
    }

    static void comeBack()
    {
        NSNotificationCenter::defaultCenter().postNotification(
            NSNotification { "applicationWillEnterForeground", nullptr, Json() });
        CentreTests::settle();
    }

    std::vector<std::string> pushesSent() const
    {
        std::vector<std::string> pushes;
        for (auto& request : backEnd.requestsTo(pushPath))
            pushes.push_back(CentreTests::bodyOf(request).value("push", std::string("?")));
        return pushes;
    }

    static bool promptShows()
    {
        // Only an alert view with the permission message counts, so another alert on screen is not
        // taken for the prompt.
        for (auto& alert : AlertPresenter::shared().visibleAlerts()) {
            auto view = std::dynamic_pointer_cast<UIAlertView>(alert);
            if (view && view->message == TLPushSwitchVC::permissionMessage)
                return true;
        }
        return false;
    }

    CentreBackEnd backEnd;
    // Written by the test and read in the server's handler, hence the shared wrapper here and the
    // atomic flag below.
    ServerShared<std::optional<int>> queryAnswer;
    std::atomic<bool> updatesFail { false };

private:
    std::unique_ptr<ClassMethodStandIn> _token;
};

}

TEST_F(PushSwitchTest, TheRulesKeepTheSwitchInLineWithTheServerAndThePermission)
{
    using Act = std::function<void(TLPushSwitchVC&)>;
    // One row is one newly opened screen: server and permission hold when it opens, act follows,
    // and the last fields are the expected result. pushes lists everything sent, with the opening
    // query first.
    struct Row {
        const char* name;
        std::optional<int> server;
        PermissionState permission;
        Act act;
        bool isOn;
        std::vector<std::string> pushes;
        bool prompts;
        bool updatesFail { false };
    };
    auto nothing = [](TLPushSwitchVC&) {};
    auto on = [](TLPushSwitchVC& screen) { flip(screen, true); };
    auto off = [](TLPushSwitchVC& screen) { flip(screen, false); };
    auto cancelPrompt = [](TLPushSwitchVC&) {
        EXPECT_TRUE(UIDriver::tapAlertButton("取消"));
        CentreTests::settle();
    };
    const auto authorised = PermissionState::Authorized;
    const auto denied = PermissionState::Denied;
    // Cancelling the prompt sends "0" only where the server is on: the R5 row starts from 1 and
    // sends it, while the R6 wish row starts from 0 and sends nothing until the permission comes,
    // then "1". The last row returns to the foreground in the same allowed state but never flipped
    // the switch on, so nothing goes up. In no row does coming back repeat the "-1" query.
    const Row rows[] = {
        { "R1 the server's on, allowed", 1, authorised, nothing, true, { "-1" }, false },
        { "R1 the server's on, not allowed: the prompt", 1, denied, nothing, false, { "-1" }, true },
        { "R5 cancelling tells the server off", 1, denied, cancelPrompt, false, { "-1", "0" }, false },
        { "R1 the server's off", 0, authorised, nothing, false, { "-1" }, false },
        { "R1 a failed query shows the device, allowed", std::nullopt, authorised, nothing, true, { "-1" }, false },
        { "R1 a failed query shows the device, not allowed", std::nullopt, denied, nothing, false, { "-1" }, false },
        { "R2 on without permission flips back and prompts", 0, denied, on, false, { "-1" }, true },
        { "R2 on sends 1", 0, authorised, on, true, { "-1", "1" }, false },
        { "R3 off sends 0", 1, authorised, off, false, { "-1", "0" }, false },
        { "R4 a failed update goes back", 1, authorised, off, true, { "-1", "0" }, false, true },
        { "R6 an in-app off stays off in the foreground", 1, authorised,
            [](TLPushSwitchVC& screen) {
                flip(screen, false);
                // The server was on and notifications are allowed, yet the return must not undo
                // the user's own choice.
                comeBack();
            },
            false, { "-1", "0" }, false },
        { "R6 the wish goes up once notifications are allowed", 0, denied,
            [](TLPushSwitchVC& screen) {
                flip(screen, true);
                EXPECT_TRUE(UIDriver::tapAlertButton("取消"));
                // The permission has to change before the notification is posted, as the return to
                // the foreground is when the screen compares it with the server.
                DeviceProfile::shared().notificationPermission = PermissionState::Authorized;
                comeBack();
            },
            true, { "-1", "1" }, false },
        { "R6 notifications switched off in the system tell the server off", 1, authorised,
            [](TLPushSwitchVC&) {
                DeviceProfile::shared().notificationPermission = PermissionState::Denied;
                comeBack();
            },
            false, { "-1", "0" }, false },
        { "R6 allowed and off on the server without a wish: nothing is sent", 0, authorised,
            [](TLPushSwitchVC&) { comeBack(); }, false, { "-1" }, false },
    };
    useToken("d1e2v3");
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture. Requests left from the previous row would appear in
        // pushesSent(), and a prompt left open would satisfy promptShows() or take the next tap on
        // 取消.
        backEnd.plain.clearRequests();
        backEnd.secure.clearRequests();
        AlertPresenter::shared().resetForTesting();
        DeviceProfile::shared().notificationPermission = row.permission;
        queryAnswer = row.server;
        updatesFail = row.updatesFail;
        auto screen = open<TLFMTSheZhiVC>();
        ASSERT_TRUE(screen->swtSheZhi);
        row.act(*screen);
        EXPECT_EQ(screen->swtSheZhi->isOn(), row.isOn);
        EXPECT_EQ(pushesSent(), row.pushes);
        EXPECT_EQ(promptShows(), row.prompts);
    }
}

TEST_F(PushSwitchTest, TheQueryIsASignedGetAndAnEmptyTokenGoesAsEmpty)
{
    queryAnswer = 1;
    DeviceProfile::shared().notificationPermission = PermissionState::Authorized;
    open<TLFMTSheZhiVC>();
    auto requests = backEnd.requestsTo(pushPath);
    // Asserted, not just expected, because the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_TRUE(requests[0].queryField("sn"));
    // The token field is sent even when there is no token, with an empty string as its value.
    EXPECT_EQ(CentreTests::bodyOf(requests[0]), (Json { { "push", "-1" }, { "token", "" } }));
}

TEST_F(PushSwitchTest, TheSettingsScreenNeedsATokenToSendAChange)
{
    queryAnswer = 1;
    DeviceProfile::shared().notificationPermission = PermissionState::Authorized;
    auto screen = open<TLFSheZhiVC>();
    ASSERT_TRUE(screen->swtSheZhi->isOn());
    // The query went out without a token, but a change does not: the user sees the toast, the
    // switch returns to on, and "-1" remains the only push sent.
    flip(*screen, false);
    EXPECT_TRUE(AccountScreens::hasToast(window, "网络连接失败"));
    EXPECT_TRUE(screen->swtSheZhi->isOn());
    EXPECT_EQ(pushesSent(), (std::vector<std::string> { "-1" }));
}
