/*
 * Drives the chat hub TLFZXKFEMRegistUtil against a real EaseMob kit whose network side is a
 * ScriptedChatPeer, on a clock that moves only when a test moves it. Messages enter through the
 * peer, or straight through the hub's didReceiveMessage, and the tests then read the kit's call
 * log, its conversations, the local notifications or the navigation stack. The hub, the kit, the
 * user info objects and the class registry are shared by the whole process, so the fixture puts
 * them into a known state before each test and clears or restores them after it. Logins and
 * commands finish asynchronously, which is why the helpers wait before anything is checked.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/CallSessionViewController.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/EaseMob.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The account the hub itself logs in with when profileID is "9", as SetUp sets it; the login
// started by a tapped notification is checked against this value.
constexpr const char* me = "9u";
// 2026-12-18 00:20 in Shanghai.
constexpr double hubNow = 1797524400.0;

// Reads the password from the bundle's settings, so the scripted peer and the login calls always
// agree on it. get<std::string>() throws if the setting is not a string.
std::string chatPassword()
{
    return NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.chatPassword").get<std::string>();
}

// The chat screens a later part of the chat builds: a base with a chatter, and the service chat, which keeps what the
// opener set.
class ChatScreenStandIn final : public UIViewController {
public:
    // Keeps the pointer and not a copy, so the name must outlive the screen. The factories and
    // tests pass string literals, which do.
    explicit ChatScreenStandIn(const char* name)
        : _name(name)
    {
    }
    const char* className() const override { return _name; }
    std::string chatter;
    // Holds just the keys that were really set. Comparing the whole object in a test therefore
    // also catches a setting the opener left out.
    Json settings = Json::object();

private:
    const char* _name;
};

// Lets code that works through the class registry write and read chatter by name. The cast is
// unchecked: it holds because both factories in registerChatScreens build a ChatScreenStandIn.
class ChatterAccessor final : public PropertyAccessor {
public:
    bool setString(NSObject& target, std::string&& value) const override
    {
        static_cast<ChatScreenStandIn&>(target).chatter = std::move(value);
        return true;
    }
    std::optional<std::string> getString(const NSObject& target) const override
    {
        return static_cast<const ChatScreenStandIn&>(target).chatter;
    }
};

// One accessor serves one key and files the value under that key in settings. It keeps its own
// copy of the key, so it doesn't depend on the string it was built from.
class SettingAccessor final : public PropertyAccessor {
public:
    explicit SettingAccessor(std::string key)
        : _key(std::move(key))
    {
    }
    bool setJson(NSObject& target, const Json& value) const override
    {
        static_cast<ChatScreenStandIn&>(target).settings[_key] = value;
        return true;
    }

private:
    std::string _key;
};

// Replaces the registry entries of both chat classes, so screens the hub creates by class name are
// plain recorders. chatter is registered on the base class alone, and the service chat names that
// base as its superclass; its own entry adds the four settings and the initializer.
void registerChatScreens()
{
    ClassInfo base;
    base.name = "TLFZXKFBaseChatVC";
    base.superclassName = "UIViewController";
    base.factory = [] { return std::make_shared<ChatScreenStandIn>("TLFZXKFBaseChatVC"); };
    base.properties.push_back(
        PropertyInfo { "chatter", "@\"NSString\"", PropertyType::String, "", std::make_shared<ChatterAccessor>() });
    ClassRegistry::shared().replaceForTesting(base);
    ClassInfo chat;
    chat.name = "TLFZXKFKeFuChatVC";
    chat.superclassName = "TLFZXKFBaseChatVC";
    chat.factory = [] { return std::make_shared<ChatScreenStandIn>("TLFZXKFKeFuChatVC"); };
    for (auto* key : { "prop27", "enumKufuStype", "isOnline", "enumFromVc" })
        chat.properties.push_back(
            PropertyInfo { key, "@", PropertyType::Json, "", std::make_shared<SettingAccessor>(key) });
    // Takes the chatter from the first argument and ignores the group flag. A missing argument or
    // one that isn't a string gives an empty chatter, not an exception.
    chat.instanceMethods["initWithChatter:isGroup:"] = [](NSObject& target, const Values& arguments) {
        auto* chatter = arguments.empty() ? nullptr : arguments[0].json();
        static_cast<ChatScreenStandIn&>(target).chatter
            = chatter && chatter->is_string() ? chatter->get<std::string>() : "";
        return Value();
    };
    ClassRegistry::shared().replaceForTesting(chat);
}

class ChatHubTest : public testing::Test {
protected:
    // The order matters. The real class entries are copied before registerChatScreens overwrites
    // them, and the kit is reset and given its peer before the hub is created anew, so the hub
    // starts on a kit with no leftovers from an earlier test.
    void SetUp() override
    {
        Clock::useManual(hubNow);
        for (auto* name : { "TLFZXKFBaseChatVC", "TLFZXKFKeFuChatVC" }) {
            // Copies the entry itself, because the registered one is about to be replaced. A class
            // that isn't registered is skipped, and TearDown then has nothing to put back for it.
            if (auto* real = ClassRegistry::shared().find(name))
                realScreens.push_back(*real);
        }
        registerChatScreens();
        peer = std::make_shared<ScriptedChatPeer>(chatPassword());
        kit = EaseMob::sharedInstance();
        kit->resetForTesting();
        kit->setPeer(peer);
        TLFZXKFEMRegistUtil::resetForTesting();
        hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
        TLFUserInfo::shared()->profileID = "9";
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
    }

    // Drops the hub before resetting the kit it works on, then clears the two user objects, since
    // a profile ID or store login left behind would change how the next test's hub behaves.
    void TearDown() override
    {
        TLFZXKFEMRegistUtil::resetForTesting();
        kit->resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        // The other tests of this program open the real chat screens.
        for (auto& real : realScreens)
            ClassRegistry::shared().replaceForTesting(real);
    }

    // Filled in SetUp and written back in TearDown; empty if neither class was registered.
    std::vector<ClassInfo> realScreens;

    // Logs the chat account in through the hub, as the app does.
    void logIn()
    {
        // The call returns before the login is done, so the next line waits for two things: the
        // kit reports a login and the hub no longer counts itself as busy with one. A failed
        // ASSERT here leaves only this helper, and the test goes on with a recorded failure.
        hub->loginEmAccountwithName(me, chatPassword());
        ASSERT_TRUE(TestSupport::runUntil([this] { return kit->isLoggedIn() && !hub->getIsLoginIngIn(); }));
    }

    // Builds a message addressed to the test account without delivering it. Tests pass a
    // timestamp, in milliseconds, where the order of messages or the displayed time matters.
    Ref<EMMessage> incoming(const std::string& from, const Ref<IEMMessageBody>& body, const Json& ext = nullptr,
        std::optional<long long> timestamp = std::nullopt)
    {
        return ScriptedChatPeer::message(from, me, body, ext, timestamp);
    }

    // A command from the service, processed on the hub's background queue.
    void command(const std::string& from, const std::string& action, const Json& ext, const std::string& id)
    {
        // The ID is set by hand so a test can look the message up in the store afterwards, or send
        // the same one twice.
        auto message = incoming(from, IEMMessageBody::commandBody(action), ext);
        message->messageId = id;
        peer->deliver(message);
        // The hub's work is over only when no background block is left. Checking the connection or
        // the store earlier would race with it.
        ASSERT_TRUE(TestSupport::runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; }));
    }

    std::vector<std::string> chatters(const std::vector<Ref<EMConversation>>& conversations)
    {
        std::vector<std::string> names;
        for (auto& conversation : conversations)
            names.push_back(conversation->chatter);
        return names;
    }

    std::shared_ptr<ScriptedChatPeer> peer;
    Ref<EaseMob> kit;
    Ref<TLFZXKFEMRegistUtil> hub;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};

// Filters the kit's call log down to sounds and vibrations, in the order they were played, so
// logins and other logged calls don't disturb the comparison.
std::vector<std::string> alerts(const EaseMob& kit)
{
    std::vector<std::string> played;
    for (auto& call : kit.calls()) {
        if (call == "playNewMessageSound" || call == "playVibration")
            played.push_back(call);
    }
    return played;
}

// The first message plays at second 0, the one at second 2 is silent, and the one at second 3
// plays again. So exactly three seconds is already enough, and the silent message doesn't restart
// the wait: two alerts of two calls each make 4.
TEST_F(ChatHubTest, AnActiveAppSoundsAtMostOnceInThreeSeconds)
{
    logIn();
    peer->deliver(incoming("shop1", IEMMessageBody::textBody("一")));
    Clock::advance(2);
    peer->deliver(incoming("shop1", IEMMessageBody::textBody("二")));
    EXPECT_EQ(alerts(*kit), (std::vector<std::string> { "playNewMessageSound", "playVibration" }));
    Clock::advance(1);
    peer->deliver(incoming("shop1", IEMMessageBody::textBody("三")));
    EXPECT_EQ(alerts(*kit).size(), 4u);
}

TEST_F(ChatHubTest, TheAlertKindChoosesSoundAndVibrationAndABackgroundAppGetsANotification)
{
    logIn();
    struct Case {
        bool sound;
        bool shake;
        unsigned long kind;
        std::vector<std::string> played;
    };
    // The kind counts what is switched off: 1 for no vibration, 2 for no sound, and both together
    // give 3. Kind 0 plays both.
    const Case cases[] = {
        { true, true, 0, { "playNewMessageSound", "playVibration" } },
        { true, false, 1, { "playNewMessageSound" } },
        { false, true, 2, { "playVibration" } },
        { false, false, 3, {} },
    };
    auto application = UIApplication::sharedApplication();
    for (auto& row : cases) {
        SCOPED_TRACE(row.kind);
        TLFZXKFEMRegistUtil::setChatMessageWarnType(row.sound, row.shake);
        EXPECT_EQ(TLFZXKFEMRegistUtil::getChatMessageWarnType(), row.kind);
        // Empties the call log so that each row compares only its own alerts. The peer and the hub
        // are then attached to the kit again.
        kit->resetForTesting();
        kit->setPeer(peer);
        kit->addDelegate(hub);
        // Moves past the three-second limit; otherwise the alert of the row before would silence
        // this one.
        Clock::advance(5);
        application->applicationState = UIApplicationState::Active;
        hub->didReceiveMessage(incoming("shop1", IEMMessageBody::textBody("hi")));
        EXPECT_EQ(alerts(*kit), row.played);
        application->applicationState = UIApplicationState::Background;
        Clock::advance(5);
        // In the background nothing is played, whatever the kind, so the log must still equal what
        // the active message left there. Even the silent kind 3 gets a notification.
        hub->didReceiveMessage(incoming("shop1", IEMMessageBody::textBody("在吗"), Json { { "operatorID", "7" } }));
        EXPECT_EQ(alerts(*kit), row.played);
    }
    Clock::advance(1);
    auto delivered = application->deliveredLocalNotifications();
    // One notification for each of the four rows, from the background message; the active ones add
    // none.
    ASSERT_EQ(delivered.size(), 4u);
    EXPECT_EQ(delivered[0]->alertBody, "shop1:在吗");
    EXPECT_EQ(delivered[0]->alertAction, "打开");
    // The message's own ext is carried over and the hub adds ChatType and chatter, the keys that
    // chatNotifationShow is later given in a tapped notification.
    EXPECT_EQ(delivered[0]->userInfo,
        (Json { { "operatorID", "7" }, { "ChatType", "LocalMessage" }, { "chatter", "shop1" } }));
    // With this style the notification shows a fixed text, with neither the sender nor the message
    // in it.
    kit->pushDisplayStyle = 0;
    hub->didReceiveMessage(incoming("shop1", IEMMessageBody::textBody("hi")));
    Clock::advance(1);
    EXPECT_EQ(application->deliveredLocalNotifications().back()->alertBody, "您有一条新消息");
}

// The timestamps are out of delivery order on purpose: supplier2 at 3000 must come before shop1 at
// 1000, so the list sorts by message time. The robot's message at 5000 is the newest, yet it is
// neither listed nor part of the unread count of 2.
TEST_F(ChatHubTest, TheCallCentreLeadsTheListAndTheRobotIsNeverListedOrCounted)
{
    logIn();
    peer->deliver(incoming("vedavevar", IEMMessageBody::textBody("机器人"), nullptr, 5000));
    peer->deliver(incoming("shop1", IEMMessageBody::textBody("旧"), Json { { "companyName", "小店" } }, 1000));
    peer->deliver(incoming("supplier2", IEMMessageBody::textBody("新"), nullptr, 3000));
    EXPECT_EQ(TLFZXKFEMRegistUtil::setupUnreadMessageCount(), 2);

    auto rows = TLFZXKFEMRegistUtil::filterKeFuList();
    // zoridireza3 has no message yet, so the list itself supplies its row, with the default ext
    // checked on the next line.
    EXPECT_EQ(chatters(rows), (std::vector<std::string> { "zoridireza3", "supplier2", "shop1" }));
    EXPECT_EQ(rows[0]->ext(), (Json { { "companyID", "3" }, { "companyName", "途洛客服" }, { "operatorType", "1" } }));
    EXPECT_EQ(rows[2]->ext(), (Json { { "companyName", "小店" } }));

    // Once it has messages it takes its own ext and still leads.
    peer->deliver(incoming("zoridireza3", IEMMessageBody::textBody("您好"), Json { { "operatorID", "1001" } }, 500));
    // Its message at 500 is the oldest of all, so it leads by rule and not by time. The default
    // company name stays beside the operatorID taken from the message.
    rows = TLFZXKFEMRegistUtil::filterKeFuList();
    EXPECT_EQ(chatters(rows).front(), "zoridireza3");
    EXPECT_EQ(rows[0]->ext().value("companyName", ""), "途洛客服");
    EXPECT_EQ(rows[0]->ext().value("operatorID", ""), "1001");
    EXPECT_EQ(TLFZXKFEMRegistUtil::setupUnreadMessageCount(), 3);
}

TEST_F(ChatHubTest, CommandsConnectDisconnectAndStoreOnlyWhatIsShown)
{
    logIn();
    struct Case {
        const char* action;
        const char* operatorID;
        long long state;
        bool isConnected;
        bool isStored;
    };
    // The rows build on each other: the connection left by one is the starting point of the next.
    // For chatRsp the operatorID decides the state: 1001 connects (1), while -1 (2) and -2 (3)
    // disconnect. Row 4 connects again so that row 5 has something to end, and chatSystem in row 2
    // leaves the connection as it was.
    const Case cases[] = {
        { "chatRsp", "1001", 1, true, false },
        { "chatSystem", "", 4, true, false },
        { "chatRsp", "-1", 2, false, false },
        { "chatRsp", "1001", 1, true, false },
        { "chatRsp", "-2", 3, false, false },
        { "offline", "", 0, false, true },
        { "chatEvaluation", "", 5, false, true },
        { "unknown", "", -1000, false, false },
    };
    int index = 0;
    for (auto& row : cases) {
        SCOPED_TRACE(row.action + std::string(" ") + row.operatorID);
        auto id = "cmd" + std::to_string(++index);
        Json ext { { "operatorID", row.operatorID }, { "sessionId", "S1" } };
        // This copy only serves to ask for the state. The command helper builds and delivers its
        // own message with the ID.
        auto message = incoming("zoridireza3", IEMMessageBody::commandBody(row.action), ext);
        EXPECT_EQ(TLFZXKFEMRegistUtil::getComdMessageState(message), row.state);
        command("zoridireza3", row.action, ext, id);
        EXPECT_EQ(hub->judgeIsConnect("zoridireza3"), row.isConnected);
        // false means the conversation isn't created by asking, so the result may be null and is
        // tested before use.
        auto conversation = kit->conversationForChatter("zoridireza3", false);
        bool isStored = conversation && conversation->loadMessageWithId(id);
        // Stored rows are those marked isStored plus the one with state 4, chatSystem, so three of
        // the eight: cmd2, cmd6 and cmd7.
        EXPECT_EQ(isStored, row.isStored || row.state == 4);
    }
    // The agent from the last connecting chatRsp is still there: neither the later -2 nor the
    // empty IDs replaced it.
    EXPECT_EQ(kit->conversationForChatter("zoridireza3", false)->ext(),
        (Json { { "operatorID", "1001" }, { "sessionId", "S1" } }));
    // cmd7 is the seventh row, chatEvaluation. The command carried only operatorID and sessionId,
    // so the hub adds these three values before storing it.
    auto evaluation = kit->conversationForChatter("zoridireza3", false)->loadMessageWithId("cmd7");
    EXPECT_EQ(evaluation->ext.value("score", ""), "4");
    EXPECT_EQ(evaluation->ext.value("viewType", ""), "TLFZXKFTapEvaluateView");
    // The fallback is true, so a missing key fails the check just as a wrong value would.
    EXPECT_EQ(evaluation->ext.value("isEvaluated", true), false);
    // A message that isn't a command gets the same state as an unknown action.
    EXPECT_EQ(TLFZXKFEMRegistUtil::getComdMessageState(incoming("x", IEMMessageBody::textBody("t"))), -1000);
}

// The second answer has an empty ext, so both keys that the first one wrote must be removed
// altogether, not kept with empty strings.
TEST_F(ChatHubTest, AConnectedAnswerWithoutAnAgentTakesTheAgentAndSessionAway)
{
    logIn();
    command("zoridireza3", "chatRsp", { { "operatorID", "1001" }, { "sessionId", "S1" } }, "cmd1");
    command("zoridireza3", "chatRsp", Json::object(), "cmd2");
    EXPECT_EQ(kit->conversationForChatter("zoridireza3", false)->ext(), Json::object())
        << "no empty agent or session is written";
}

// The hub notes the ID of each stored command in the user defaults, grouped by chatter. The first
// login of a new run uses that record to delete those messages and then leaves it empty.
TEST_F(ChatHubTest, ShownCommandsStayForTheRunAndGoAtTheNextRunsFirstLogin)
{
    logIn();
    command("zoridireza3", "chatEvaluation", Json::object(), "eval1");
    command("zoridireza3", "chatSystem", Json::object(), "sys1");
    // The open chat stores the same command too: still one copy, noted once.
    auto conversation = kit->conversationForChatter("zoridireza3", false);
    // Built as a new object with the ID of a command already stored, so it is the ID that makes it
    // a duplicate. The call still reports success, and the count stays at 2.
    auto again = incoming("zoridireza3", IEMMessageBody::commandBody("chatSystem"));
    again->messageId = "sys1";
    EXPECT_TRUE(TLFZXKFEMRegistUtil::insertAndRecordCmdMessageToDB(again, conversation));
    EXPECT_EQ(conversation->loadNumbersOfMessages(10, 1LL << 62).size(), 2u);
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFZXKFEMRegistUtil::cmdMessageRecordKey),
        (Json { { "zoridireza3", { "eval1", "sys1" } } }));

    // A second login in the same run keeps them.
    hub->loginOffEmAccount();
    logIn();
    EXPECT_EQ(kit->conversationForChatter("zoridireza3", false)->loadNumbersOfMessages(10, 1LL << 62).size(), 2u);

    // The next run.
    hub->loginOffEmAccount();
    // Waits for the logout to finish before the hub is replaced, so the new hub's login starts
    // from a logged-out kit.
    ASSERT_TRUE(TestSupport::runUntil([this] { return !kit->isLoggedIn(); }));
    // Only the hub is reset. The kit keeps its messages and the defaults keep their record, as
    // they would across a restart of the app.
    TLFZXKFEMRegistUtil::resetForTesting();
    hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    logIn();
    EXPECT_TRUE(kit->conversationForChatter("zoridireza3", false)->loadNumbersOfMessages(10, 1LL << 62).empty());
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFZXKFEMRegistUtil::cmdMessageRecordKey), Json::object());
}

TEST_F(ChatHubTest, PreviewsAndTimesOfTheLatestMessage)
{
    logIn();
    auto conversation = kit->conversationForChatter("shop1", true);
    // A conversation without messages gives empty texts and a send state of 2.
    EXPECT_EQ(TLFZXKFEMRegistUtil::subTitleMessageByConversation(conversation), "");
    EXPECT_EQ(TLFZXKFEMRegistUtil::lastMessageTimeByConversation(conversation), "");
    EXPECT_EQ(TLFZXKFEMRegistUtil::getLastMessageSendStateByConversation(conversation), 2);
    struct Case {
        Ref<IEMMessageBody> body;
        Json ext;
        const char* preview;
    };
    // A sticker shows the title from its ext in place of its text. If that title is null the
    // preview is empty and doesn't fall back to "[tiger]". The last row is a bare body that the
    // loop turns into a voice message.
    const Case cases[] = {
        { IEMMessageBody::textBody("你好👍"), nullptr, "你好👍" },
        { IEMMessageBody::textBody("[tiger]"), Json { { "emoticon", { { "chineseTitle", "虎虎" } } } }, "虎虎" },
        { IEMMessageBody::textBody("[tiger]"), Json { { "emoticon", { { "chineseTitle", nullptr } } } }, "" },
        { IEMMessageBody::pictureBody("/none.jpg", "image.jpg", 0.6), nullptr, "[图片]" },
        { IEMMessageBody::videoBody(std::make_shared<EMChatVideo>()), nullptr, "[视频]" },
        { IEMMessageBody::locationBody(31.2, 121.5, "上海"), nullptr, "[位置]" },
        { std::make_shared<IEMMessageBody>(), nullptr, "" },
    };
    long long stamp = 1000;
    for (auto& row : cases) {
        SCOPED_TRACE(row.preview);
        // The stamp grows with each row, so the message just inserted is the latest one and
        // decides the preview.
        auto message = incoming("shop1", row.body, row.ext, ++stamp);
        // A body with type 0 is given type 5 before it is stored; the expected preview is then
        // "[声音]" and not the row's empty text.
        if (row.body->messageBodyType == 0)
            row.body->messageBodyType = 5;
        ASSERT_TRUE(kit->insertMessageToDB(message));
        EXPECT_EQ(TLFZXKFEMRegistUtil::subTitleMessageByConversation(conversation),
            row.body->messageBodyType == 5 ? "[声音]" : row.preview);
    }
    // A command at the end: the newest of the last two that is not one.
    kit->insertMessageToDB(incoming("shop1", IEMMessageBody::textBody("最后的话"), nullptr, ++stamp));
    auto command = incoming("shop1", IEMMessageBody::commandBody("chatSystem"), nullptr, ++stamp);
    kit->insertMessageToDB(command);
    EXPECT_EQ(TLFZXKFEMRegistUtil::subTitleMessageByConversation(conversation), "最后的话");

    struct Time {
        double secondsBefore;
        const char* text;
    };
    // Counted back from 00:20 on 2026-12-18: 40 minutes gives 23:40 on the day before, two days
    // gives a plain date, and no offset gives just the time. Being so soon after midnight shows
    // that the calendar day decides, not the hours passed.
    const Time times[] = { { 40 * 60, "昨天23:40" }, { 2 * 24 * 3600, "2026-12-16" }, { 0, "00:20" } };
    for (auto& row : times) {
        SCOPED_TRACE(row.text);
        // The clock counts seconds and messages count milliseconds, hence the factor of 1000.
        auto stampMilliseconds = static_cast<long long>((hubNow - row.secondsBefore) * 1000);
        kit->insertMessageToDB(incoming("time", IEMMessageBody::textBody("t"), nullptr, stampMilliseconds + 1));
        auto timed = kit->conversationForChatter("time", false);
        EXPECT_EQ(TLFZXKFEMRegistUtil::lastMessageTimeByConversation(timed), row.text);
        // The second row is older than the first. Without emptying the chat, the message from
        // 23:40 would remain the latest and the date row would fail.
        timed->removeAllMessages();
    }
}

// Adds what a tapped notification needs: the hub asks TPTabBarManager for the current navigation
// controller and gets the fixture's own, so a test can see which screen was pushed.
class TappedNotificationTest : public ChatHubTest {
protected:
    void SetUp() override
    {
        ChatHubTest::SetUp();
        // Set up after the base, because the lambda hands out navigation, which the base's SetUp
        // creates.
        current = std::make_unique<ClassMethodStandIn>(
            "TPTabBarManager", "curNavController", [this](const Values&) { return Value(navigation); });
    }
    void TearDown() override
    {
        // The replaced method refers to this fixture, so it goes first, before the base starts
        // taking things down.
        current.reset();
        ChatHubTest::TearDown();
    }

    // Also schedules the notification, so that a test can check that handling the tap removed it.
    Ref<UILocalNotification> tapped(const std::string& chatter)
    {
        auto notification = std::make_shared<UILocalNotification>();
        notification->userInfo = Json { { "ChatType", "LocalMessage" }, { "chatter", chatter }, { "operatorType", "1" },
            { "operatorID", "1001" }, { "skillID", "12" } };
        UIApplication::sharedApplication()->scheduleLocalNotification(notification);
        return notification;
    }

    // Gives an empty string when the top screen isn't a chat, which lets tests poll it while a
    // login is still running.
    std::string topChatter() const
    {
        auto top = std::dynamic_pointer_cast<ChatScreenStandIn>(navigation->topViewController());
        return top ? top->chatter : "";
    }

    std::unique_ptr<ClassMethodStandIn> current;
};

TEST_F(TappedNotificationTest, BothLoggedInOpensTheChatOnce)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    logIn();
    auto notification = tapped("zoridireza3");
    // A notification without the chat's userInfo isn't handled, and the false tells the caller so.
    EXPECT_FALSE(hub->chatNotifationShow(std::make_shared<UILocalNotification>()));
    EXPECT_TRUE(hub->chatNotifationShow(notification));
    EXPECT_TRUE(UIApplication::sharedApplication()->scheduledLocalNotifications().empty());
    ASSERT_EQ(topChatter(), "zoridireza3");
    auto chat = std::dynamic_pointer_cast<ChatScreenStandIn>(navigation->topViewController());
    EXPECT_EQ(chat->settings,
        (Json { { "prop27", "主页" }, { "enumKufuStype", 0 }, { "isOnline", true }, { "enumFromVc", 10 } }));
    // The tapped notification names no company, so companyID is stored empty and the default
    // company name is filled in; the operator and skill come from the userInfo.
    EXPECT_EQ(kit->conversationForChatter("zoridireza3", false)->ext(),
        (Json { { "operatorID", "1001" }, { "operatorType", "1" }, { "companyID", "" }, { "companyName", "途洛客服" },
            { "skillID", "12" } }));

    // Tapped again while that chat is on top: nothing changes but the notification goes.
    auto depth = navigation->viewControllers().size();
    // Compares both the depth and the screen object, since replacing the chat with a new one would
    // leave the depth unchanged.
    EXPECT_TRUE(hub->chatNotifationShow(tapped("zoridireza3")));
    EXPECT_EQ(navigation->viewControllers().size(), depth);
    EXPECT_EQ(navigation->topViewController(), chat);
    EXPECT_TRUE(UIApplication::sharedApplication()->scheduledLocalNotifications().empty());
}

TEST_F(TappedNotificationTest, AStoreUserWithoutChatLoginLogsInThenOpens)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    // Returns true although nothing is open yet: the tap is accepted, the hub logs in to the chat
    // by itself, and the screen follows once that login succeeds.
    EXPECT_TRUE(hub->chatNotifationShow(tapped("shop1")));
    EXPECT_EQ(topChatter(), "");
    ASSERT_TRUE(TestSupport::runUntil([this] { return topChatter() == "shop1"; }));
    EXPECT_EQ(peer->logins, (std::vector<std::string> { me }));
}

TEST_F(TappedNotificationTest, ACancelledStoreLoginForgetsTheTappedChat)
{
    // Logged out of the store: the hub asks for the login sheet and waits for the chat login.
    EXPECT_TRUE(hub->chatNotifationShow(tapped("shop1")));
    // Cancelling must drop the remembered chat. Otherwise the later login, which has nothing to do
    // with the tap, would open shop1.
    hub->tldOp_noLoginAndCancel();
    // Later the user logs in some other way: the chat account's login opens nothing.
    TLFBaseUserInfo::shared()->isLogined = true;
    logIn();
    // Gives a wrongly remembered chat time to open before the stack is checked; only the root may
    // be on it.
    TestSupport::settleNetwork();
    EXPECT_EQ(topChatter(), "");
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// The open chat lies below another screen. Both are removed and the new chat takes their place:
// root, list, first, other becomes root, list, second.
TEST_F(ChatHubTest, GotoChatReplacesAnOpenChat)
{
    auto first = std::make_shared<ChatScreenStandIn>("TLFZXKFKeFuChatVC");
    auto list = std::make_shared<UIViewController>();
    navigation->pushViewController(list, false);
    navigation->pushViewController(first, false);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    auto second = std::make_shared<ChatScreenStandIn>("TLFZXKFKeFuChatVC");
    TLFZXKFEMRegistUtil::gotoChatVC(second, navigation);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<Ref<UIViewController>> { root, list, second }));
}

// The two clearings differ. clearChatList removes conversations from the list but keeps their
// messages, while clearMessageHistory leaves conversations in place, empties them and deletes the
// folder of chat images.
TEST_F(ChatHubTest, ClearingTheListKeepsTheCallCentreAndClearingHistoryEmptiesEveryChat)
{
    logIn();
    peer->deliver(incoming("zoridireza3", IEMMessageBody::textBody("a")));
    peer->deliver(incoming("shop1", IEMMessageBody::textBody("b")));
    peer->deliver(incoming("shop2", IEMMessageBody::textBody("c")));
    EXPECT_TRUE(TLFZXKFEMRegistUtil::clearChatList());
    EXPECT_EQ(chatters(kit->conversations()), (std::vector<std::string> { "zoridireza3" }));
    // The messages stay in the store: the chat comes back with them.
    EXPECT_TRUE(kit->conversationForChatter("shop1", true)->latestMessage());

    // Puts a file into the image folder first, so that its absence at the end proves a deletion.
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/chatImageFile";
    FileIO::writeFileAtomically(folder + "/a.jpg", "x");
    EXPECT_TRUE(TLFZXKFEMRegistUtil::clearMessageHistory());
    for (auto& conversation : kit->conversations())
        EXPECT_FALSE(conversation->latestMessage());
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(folder));
}

// Turning push on sets the status to 2 and turning sound off sets it to 0. Each switch also sends
// an update, which appears in the kit's log only after the network has settled.
TEST_F(ChatHubTest, SwitchesSetTheKitsPushOptions)
{
    hub->setHasPush(true);
    EXPECT_EQ(kit->pushNoDisturbStatus, 2);
    hub->setHasSound(false);
    EXPECT_EQ(kit->pushNoDisturbStatus, 0);
    TestSupport::settleNetwork();
    auto& calls = kit->calls();
    // Compares just the end of the log, one entry for each of the two switches.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
        (std::vector<std::string> { "updatePushOptions:0", "updatePushOptions:0" }));
    hub->hasConnectkeFu("shop1");
    // Logging off also ends the service connections, so a chat connected before counts as
    // unconnected afterwards.
    hub->loginOffEmAccount();
    EXPECT_FALSE(hub->judgeIsConnect("shop1"));
}

TEST_F(ChatHubTest, AnIncomingCallShowsOneCallScreenAndNoCallIsPlaced)
{
    // The call screen is presented on the app's visible hierarchy, so this test needs a key window
    // with the navigation in it.
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { 0, 0, 320, 568 });
    window->makeKeyAndVisible();
    window->setRootViewController(navigation);
    ClassMethodStandIn pushedRoot("TPTabBarManager", "pushRootVC", [this](const Values&) { return Value(root); });

    // Status 4 presents nothing; status 5 does. The second call with status 5 arrives while the
    // first is being shown and must not replace it, so the chatter stays shop1.
    kit->receiveCallStatus(4, "shop1");
    EXPECT_FALSE(root->presentedViewController());
    kit->receiveCallStatus(5, "shop1");
    kit->receiveCallStatus(5, "shop2");
    Clock::advance(1);
    // The tab's navigation presents it for its screen.
    auto call = navigation->presentedViewController();
    ASSERT_TRUE(call);
    auto screen = std::dynamic_pointer_cast<CallSessionViewController>(call);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->chatter, "shop1");

    // Calling out from a chat places nothing: with a call on screen it says so, else it reports an error.
    auto& centre = NSNotificationCenter::defaultCenter();
    centre.postNotificationName("callOutWithChatter", std::make_shared<NSObject>());
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    // Tells the hub that the call screen is gone. Without this the next attempt would still count
    // as made during a call, and no error alert would appear.
    centre.postNotificationName("callControllerClose");
    centre.postNotificationName("callOutWithChatter", std::make_shared<NSObject>());
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "错误");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
    // Takes the navigation out of the window again, so the window doesn't hold on to this test's
    // screens.
    window->setRootViewController(nullptr);
}

}
