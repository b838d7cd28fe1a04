/*
 * Drives the chat kit against a scripted peer that plays the server, with a listener that logs
 * each callback as a short string. The kit is a single shared object, so the fixture resets it
 * before and after each test and then attaches its peer and listener. Login, sending and the end
 * of a recording finish later, so tests turn the run loop until the result arrives. Stored
 * messages outlive a reset and belong to the account that is logged in.
 */
#include "platform/kits/EaseMob.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the kit tells a listener.
class ListenerLog final : public IChatManagerDelegate {
public:
    void didReceiveMessage(const Ref<EMMessage>& message) override
    {
        entries.push_back("message " + message->messageId);
    }
    void didReceiveCmdMessage(const Ref<EMMessage>& message) override
    {
        // The prefix separates commands that waited for login from those that came in live.
        entries.push_back(
            std::string(message->isOfflineMessage ? "offline " : "") + "cmd " + message->firstBody()->action);
    }
    void didUnreadMessagesCountChanged() override { entries.push_back("unread"); }
    void didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>& messages) override
    {
        entries.push_back("offline messages " + std::to_string(messages.size()));
    }
    void didSendMessage(const Ref<EMMessage>& message, const std::optional<EMError>& error) override
    {
        // Logs the numeric delivery state, with a suffix only when an error came along.
        entries.push_back("sent " + std::to_string(message->deliveryState) + (error ? " error" : ""));
    }
    void didLoginFromOtherDevice() override { entries.push_back("elsewhere"); }
    std::vector<std::string> entries;
};

class EaseMobTest : public testing::Test {
protected:
    void SetUp() override
    {
        kit = EaseMob::sharedInstance();
        // The reset comes first because it drops the peer; attached earlier, the peer would be
        // lost.
        kit->resetForTesting();
        kit->setPeer(peer);
        kit->addDelegate(listener);
    }
    void TearDown() override { kit->resetForTesting(); }

    // The password matches the one the scripted peer was made with. The wait is needed because the
    // login reports through its callback.
    void logIn(const std::string& name)
    {
        bool isDone = false;
        kit->asyncLoginWithUsername(name, "pw", [&](const Json&, const std::optional<EMError>&) { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    }
    void logOff()
    {
        kit->asyncLogoffWithUnbindDeviceToken(false, nullptr);
        // There is no callback to wait for, so the condition is never true and the loop simply
        // turns for the full 0.05.
        TestSupport::runUntil([] { return false; }, 0.05);
    }

    std::vector<std::string> texts(const std::vector<Ref<EMMessage>>& messages)
    {
        std::vector<std::string> all;
        for (auto& message : messages)
            all.push_back(message->firstBody()->text);
        return all;
    }

    Ref<EaseMob> kit;
    std::shared_ptr<ScriptedChatPeer> peer { std::make_shared<ScriptedChatPeer>("pw") };
    std::shared_ptr<ListenerLog> listener { std::make_shared<ListenerLog>() };
};

TEST_F(EaseMobTest, HistoryPagesByTimeAndSurvivesARestartWithItsExt)
{
    logIn("9u");
    // The last argument is the message's time stamp, which the paging below relies on.
    for (long long stamp : { 1000, 2000, 3000, 4000, 5000 })
        peer->deliver(ScriptedChatPeer::message(
            "shop1", "9u", IEMMessageBody::textBody("m" + std::to_string(stamp)), nullptr, stamp));
    auto conversation = kit->conversationForChatter("shop1", false);
    conversation->setExt(Json { { "companyID", "shop1" } });
    // A page holds the newest messages strictly before the given time, listed oldest first. Asking
    // before 4000 gives 2000 and 3000, so passing the oldest stamp of one page fetches the next
    // without repeats.
    EXPECT_EQ(texts(conversation->loadNumbersOfMessages(2, 6000)), (std::vector<std::string> { "m4000", "m5000" }));
    EXPECT_EQ(texts(conversation->loadNumbersOfMessages(2, 4000)), (std::vector<std::string> { "m2000", "m3000" }));
    EXPECT_EQ(texts(conversation->loadNumbersOfMessages(5, 2000)), (std::vector<std::string> { "m1000" }));
    // One message before 6000 is the newest, m5000, the same one that latestMessage returns after
    // the restart.
    auto voice = conversation->loadNumbersOfMessages(1, 6000).front();
    voice->ext = Json { { "isPlayed", true } };
    // The line above changes only the object in memory; this call stores it, and without it the
    // ext would not survive the reset.
    EXPECT_TRUE(voice->updateMessageExtToDB());
    EXPECT_EQ(conversation->unreadMessagesCount(), 5);

    // Another account sees none of it; the same account after a restart sees all of it.
    logOff();
    kit->resetForTesting();
    // The reset removed the peer, so it has to be attached again before the next login.
    kit->setPeer(peer);
    logIn("10u");
    EXPECT_TRUE(kit->conversations().empty());
    logOff();
    logIn("9u");
    conversation = kit->conversationForChatter("shop1", false);
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->ext(), (Json { { "companyID", "shop1" } }));
    EXPECT_EQ(conversation->latestMessage()->ext, (Json { { "isPlayed", true } }));
    EXPECT_EQ(conversation->loadNumbersOfMessages(10, 6000).size(), 5u);
    conversation->markAllMessagesAsRead(true);
    EXPECT_EQ(conversation->unreadMessagesCount(), 0);
}

TEST_F(EaseMobTest, MarkingAConversationReadGoesBothWaysAndLeavesTheOwnMessagesAndOtherChattersAlone)
{
    logIn("9u");
    for (long long stamp : { 1000, 2000, 3000 }) {
        peer->deliver(ScriptedChatPeer::message("shop1", "9u", IEMMessageBody::textBody("in"), nullptr, stamp));
        peer->deliver(ScriptedChatPeer::message("shop2", "9u", IEMMessageBody::textBody("in"), nullptr, stamp));
    }
    // The user's own message is stored as unread on purpose: it would show up if counting or
    // marking touched it.
    auto own = ScriptedChatPeer::message("9u", "shop1", IEMMessageBody::textBody("mine"), nullptr, 4000);
    // Set by hand because the message goes straight into the database, without a send or delivery
    // to place it in a conversation.
    own->conversationChatter = "shop1";
    own->isRead = false;
    ASSERT_TRUE(kit->insertMessageToDB(own));
    auto shop1 = kit->conversationForChatter("shop1", false);
    auto shop2 = kit->conversationForChatter("shop2", false);
    ASSERT_EQ(shop1->unreadMessagesCount(), 3);
    // The order covers a repeated call that changes nothing, then the way back to unread and
    // forward again.
    for (bool isRead : { true, true, false, true }) {
        SCOPED_TRACE(isRead);
        shop1->markAllMessagesAsRead(isRead);
        // Going back to unread gives 3 and not 4, as the own message doesn't count.
        EXPECT_EQ(shop1->unreadMessagesCount(), isRead ? 0 : 3);
        EXPECT_EQ(shop2->unreadMessagesCount(), 3);
        // Loaded afresh by id, so this checks the stored state and not the object made above.
        EXPECT_FALSE(shop1->loadMessageWithId(own->messageId)->isRead);
        for (auto& message : shop1->loadNumbersOfMessages(10, 5000)) {
            if (message->messageId != own->messageId) {
                EXPECT_EQ(message->isRead, isRead);
            }
        }
    }
}

TEST_F(EaseMobTest, OfflineMessagesArriveAtLoginAndSendsReportTheirOutcome)
{
    // Both are delivered before the login, which is what makes them offline messages.
    peer->deliver(ScriptedChatPeer::message("zoridireza3", "9u", IEMMessageBody::textBody("欢迎")));
    peer->deliver(ScriptedChatPeer::message("zoridireza3", "9u", IEMMessageBody::commandBody("chatSystem")));
    logIn("9u");
    // The command is announced by itself and left out of the offline total, so only the text
    // counts and only it is unread. The unread notice comes last.
    EXPECT_EQ(
        listener->entries, (std::vector<std::string> { "offline cmd chatSystem", "offline messages 1", "unread" }));
    EXPECT_EQ(kit->conversationForChatter("zoridireza3", false)->unreadMessagesCount(), 1);

    listener->entries.clear();
    auto text = EMMessage::make("zoridireza3", { IEMMessageBody::textBody("你好") });
    kit->asyncSendMessage(text);
    // The state changes before the call returns, while the outcome arrives only once the loop
    // turns.
    EXPECT_EQ(text->deliveryState, eMessageDeliveryState_Delivering);
    ASSERT_TRUE(TestSupport::runUntil([&] { return listener->entries.size() == 1; }));
    // Set only after the first send has reported, so that the failure hits the second message
    // alone.
    peer->sendFailure = EMError { 500, "down" };
    auto failed = EMMessage::make("zoridireza3", { IEMMessageBody::textBody("再见") });
    std::optional<EMError> reported;
    kit->asyncSendMessage(
        failed, [&](const Ref<EMMessage>&, const std::optional<EMError>& error) { reported = error; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return listener->entries.size() == 2; }));
    // State 2 belongs to the send that worked and 3 to the failed one. The listener hears of the
    // second even though that send had its own callback.
    EXPECT_EQ(listener->entries, (std::vector<std::string> { "sent 2", "sent 3 error" }));
    EXPECT_EQ(reported->errorCode, 500);
    // The peer noted both texts, so the failed one did reach it before being turned down.
    EXPECT_EQ(peer->sent, (std::vector<std::string> { "text:zoridireza3:你好", "text:zoridireza3:再见" }));
    // What was sent is kept with its outcome, as the user's own (never unread).
    auto conversation = kit->conversationForChatter("zoridireza3", false);
    EXPECT_EQ(conversation->loadMessageWithId(failed->messageId)->deliveryState, eMessageDeliveryState_Failure);
    EXPECT_EQ(conversation->unreadMessagesCount(), 1);

    // The time limit lies beyond any real stamp. The conversation holds three messages, the
    // welcome and the two sent, so the front one is the oldest, the welcome.
    auto welcome = conversation->loadNumbersOfMessages(3, 1LL << 62).front();
    kit->sendReadAckForMessage(welcome);
    // A second acknowledgement of the same message must not reach the peer; the first one also
    // marked the message as read.
    kit->sendReadAckForMessage(welcome);
    EXPECT_EQ(peer->readAcks, (std::vector<std::string> { welcome->messageId }));
    EXPECT_EQ(conversation->unreadMessagesCount(), 0);

    peer->loginElsewhere();
    EXPECT_FALSE(kit->isLoggedIn());
    EXPECT_EQ(listener->entries.back(), "elsewhere");
}

TEST_F(EaseMobTest, RecordingPlaybackAndTheProximitySensor)
{
    auto path = Sandbox::tmpPath() + "/voice.amr";
    std::vector<std::string> outcomes;
    kit->asyncStartRecordingAudioWithFileName(path);
    EXPECT_EQ(kit->peekRecorderVoiceMeter(), 0.5);
    // Half a second is too short for a recording, so stopping reports error 1030 instead of a
    // voice.
    Clock::advance(0.5);
    kit->asyncStopRecordingAudio([&](const Ref<EMChatVoice>& voice, const std::optional<EMError>& error) {
        outcomes.push_back(error ? std::to_string(error->errorCode) : "voice " + std::to_string(voice->duration));
    });
    kit->asyncStartRecordingAudioWithFileName(path);
    // 3.2 seconds are reported as a duration of 3.
    Clock::advance(3.2);
    Ref<EMChatVoice> recorded;
    kit->asyncStopRecordingAudio([&](const Ref<EMChatVoice>& voice, const std::optional<EMError>& error) {
        outcomes.push_back(error ? std::to_string(error->errorCode) : "voice " + std::to_string(voice->duration));
        recorded = voice;
    });
    // Both stops report through the run loop, in the order they were made.
    ASSERT_TRUE(TestSupport::runUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "1030", "voice 3" }));
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(path));

    outcomes.clear();
    kit->asyncPlayAudio(
        recorded, [&](const std::optional<EMError>& error) { outcomes.push_back(error ? "stopped" : "ended"); });
    EXPECT_TRUE(kit->isPlayingAudio());
    // Playback lasts the reported 3 seconds and not the 3.2 recorded: nothing has ended at 2.9,
    // and it has at 3.1.
    Clock::advance(2.9);
    EXPECT_TRUE(outcomes.empty());
    Clock::advance(0.2);
    EXPECT_EQ(outcomes, (std::vector<std::string> { "ended" }));
    kit->asyncPlayAudio(
        recorded, [&](const std::optional<EMError>& error) { outcomes.push_back(error ? "stopped" : "ended"); });
    // Stopping early calls the block with an error. Moving on by 5 then passes the natural end and
    // shows that the block isn't called a second time.
    kit->stopPlayingAudio();
    Clock::advance(5);
    EXPECT_EQ(outcomes, (std::vector<std::string> { "ended", "stopped" }));

    // Sensor changes are ignored until the sensor is enabled, so the same event leaves the output
    // at 0 here and switches it to 1 afterwards.
    kit->proximityChanged(true);
    EXPECT_EQ(kit->audioOutputDevice, 0);
    kit->enableProximitySensor();
    kit->proximityChanged(true);
    EXPECT_EQ(kit->audioOutputDevice, 1);
}

}
