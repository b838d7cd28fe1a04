/*
 * Exercises the table of chat states, keyed by company id, together with the message store that it
 * sorts into a chat list. The database calls finish through callbacks, so the helpers turn the run
 * loop until the callback has come and the tests read like plain sequential code. Both stores are
 * process-wide singletons, so they are reset around the tests to keep rows and messages from
 * leaking into the next one.
 */
#include "src/chat/core/TLFZXKFOnlineKeFuSqlite.h"

#include "platform/kits/EaseMob.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class ChatStateDatabaseTest : public testing::Test {
protected:
    void SetUp() override { EaseMob::sharedInstance()->resetForTesting(); }
    void TearDown() override
    {
        TLFZXKFOnlineKeFuSqlite::resetForTesting();
        EaseMob::sharedInstance()->resetForTesting();
    }

    // The operation gets a callback to call when it is finished. The assertion leaves only this
    // helper, so a timeout is recorded but the test body runs on.
    static void wait(const std::function<void(std::function<void()>)>& operation)
    {
        bool isDone = false;
        operation([&isDone] { isDone = true; });
        ASSERT_TRUE(TestSupport::runUntil([&isDone] { return isDone; }));
    }

    static std::vector<std::string> list()
    {
        std::vector<std::string> chatters;
        bool isDone = false;
        TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite()->searchChatStateBlockGetChatList(
            [&](const std::vector<Ref<EMConversation>>& conversations) {
                for (auto& conversation : conversations)
                    chatters.push_back(conversation->chatter);
                isDone = true;
            });
        EXPECT_TRUE(TestSupport::runUntil([&isDone] { return isDone; }));
        return chatters;
    }

    static void message(const std::string& chatter, long long timestamp, bool isRead)
    {
        auto message = ScriptedChatPeer::message(chatter, "9u", IEMMessageBody::textBody("hi"), nullptr, timestamp);
        message->isRead = isRead;
        EaseMob::sharedInstance()->insertMessageToDB(message);
    }
};

TEST_F(ChatStateDatabaseTest, OneRowPerCompanyAndAResetEmptiesIt)
{
    auto database = TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite();
    wait([&](auto done) { database->setCompanyId("shop'1", "1", done); });
    wait([&](auto done) { database->setCompanyId("supplier2", "0", done); });
    // The second save for shop'1 replaces its state, so three saves leave two rows. The apostrophe
    // in the id must survive the trip through SQL.
    wait([&](auto done) { database->setCompanyId("shop'1", "2", done); });
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(database->selectAllRows(), (Rows { { "shop'1", "2" }, { "supplier2", "0" } }));

    message("supplier2", 1000, false);
    wait([&](auto done) { database->deleteChatDateBase(done); });
    // After the reset there are no ids, yet the table can be created again, and the unread count
    // of supplier2 drops from 1 to 0.
    EXPECT_FALSE(database->selectAllCompanyIds());
    EXPECT_TRUE(database->creatChatState());
    EXPECT_EQ(EaseMob::sharedInstance()->conversationForChatter("supplier2", false)->unreadMessagesCount(), 0);
}

TEST_F(ChatStateDatabaseTest, TheListPutsTheCallCentreFirstAndLeavesTheRobotOut)
{
    auto database = TLFZXKFOnlineKeFuSqlite::shareOnlineKeFuSqlite();
    message("vedavevar", 5000, false);
    message("quiet", 4000, true);
    message("unreadOld", 1000, false);
    message("known", 2000, true);
    message("unreadNew", 3000, false);
    EXPECT_EQ(list(), (std::vector<std::string> { "zoridireza3", "unreadNew", "unreadOld" }));
    // A chat that is fully read is listed only once it has a row here. With one, "known" (2000)
    // sorts by time between 3000 and 1000, while "quiet" stays out.
    wait([&](auto done) { database->setCompanyId("known", "1", done); });
    EXPECT_EQ(list(), (std::vector<std::string> { "zoridireza3", "unreadNew", "known", "unreadOld" }));
}

}
