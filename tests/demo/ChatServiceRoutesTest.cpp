/*
 * Sends the chat service's requests to the demo store and checks what each request object has read
 * from its reply. The first test moves the manual clock and an environment variable and watches
 * which of three companies counts as online. The second covers the evaluation options, a left
 * message and submitted evaluations, using the store's state both to open a session and to read
 * what was stored. Its steps build on each other: the second list request needs the code kept from
 * the first, and the last count includes the evaluation stored before it.
 */
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFGetManYiDuRequest.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"
#include "src/chat/core/TLFZXKFSubmitLiuYanRequest.h"
#include "src/chat/core/TLFZXKFSubmitManYiDuRequest.h"

#include "demo/store/DemoChatPeer.h"
#include "platform/core/Clock.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

using ChatServiceRoutesTest = DemoStoreRunTest;

TEST_F(ChatServiceRoutesTest, TheShopIsOnlineInItsAgentsHoursUnlessTheDevSettingTakesItOff)
{
    // The app's clock starts at 08:00 in the store's zone; the shop's agents work from 08:00 until 20:00.
    struct Row {
        // Hours after 08:00, so 12 is 20:00 and 24 is 08:00 on the next day.
        double hoursAfterStart;
        bool isDevOffline;
        bool isShopOnline;
    };
    // The rows stand on both sides of each limit: 11.99 is 19:59:24 and still open, 12 is already
    // closed, 23.99 is closed and 24 opens again. The last row shows that the setting wins within
    // working hours.
    for (auto row : { Row { 0, false, true }, Row { 11.99, false, true }, Row { 12, false, false },
             Row { 23.99, false, false }, Row { 24, false, true }, Row { 0, true, false } }) {
        SCOPED_TRACE(testing::Message() << row.hoursAfterStart << (row.isDevOffline ? " dev offline" : ""));
        // Counted from the fixed start rather than from the row before, so the rows don't depend
        // on each other's order.
        Clock::useManual(Clock::manualStart + row.hoursAfterStart * 3600);
        if (row.isDevOffline)
            setenv("TULO_DEMO_CHAT_SHOP_OFFLINE", "1", 1);
        else
            unsetenv("TULO_DEMO_CHAT_SHOP_OFFLINE");
        auto request = std::make_shared<TLFZXKFGetKeFuStateRequest>();
        request->aryDic
            = Json::array({ { { "companyType", "1" }, { "pinJie", "" }, { "bbcShopId", "" }, { "matchingType", "N" } },
                { { "companyType", "2" }, { "pinJie", "" }, { "bbcShopId", "5521" }, { "matchingType", "N" } },
                { { "companyType", "3" }, { "pinJie", "" }, { "bbcShopId", "80001" }, { "matchingType", "N" } } });
        ASSERT_TRUE(send(*request));
        EXPECT_TRUE(request->isOpen);
        ASSERT_EQ(request->aryState.size(), 3u);
        EXPECT_EQ(request->aryState[0]->companyId, "3");
        EXPECT_TRUE(request->getTrueStateForChartId("zoridireza3")) << "the call centre at any hour";
        EXPECT_FALSE(request->getTrueStateForChartId(request->aryState[1]->ocsStateID));
        // For the shop, the state's companyId is the bbcShopId that was asked for.
        EXPECT_EQ(request->aryState[2]->companyId, "80001");
        EXPECT_EQ(request->getTrueStateForChartId(request->aryState[2]->ocsStateID), row.isShopOnline);
        // The setting doesn't enter here: in the last row the agents are at work although the
        // state says offline.
        EXPECT_EQ(DemoChatHours::areShopAgentsAtWorkNow(), row.hoursAfterStart < 12 || row.hoursAfterStart >= 24)
            << "the chat's agents keep the hours the state answers";
    }
    // The last row leaves the variable set, and it would outlast this test in the same process.
    unsetenv("TULO_DEMO_CHAT_SHOP_OFFLINE");
}

TEST_F(ChatServiceRoutesTest, ListsComeOnceForTheirVerifyCodeAndEvaluationsNeedTheSession)
{
    auto options = std::make_shared<TLFZXKFGetManYiDuRequest>();
    options->strCompanyID = "3";
    ASSERT_TRUE(send(*options));
    ASSERT_EQ(options->aryManYiDu.size(), 5u);
    EXPECT_EQ(options->aryManYiDu[4]["templateID"], "T1");
    // The code "v1" is held now: the list is not sent again, the cached one stands.
    auto again = std::make_shared<TLFZXKFGetManYiDuRequest>();
    ASSERT_TRUE(send(*again));
    // This is a new request object, so the equal list can't be left over from the first one's
    // fields.
    EXPECT_EQ(again->aryManYiDu, options->aryManYiDu);

    auto message = std::make_shared<TLFZXKFSubmitLiuYanRequest>();
    message->strContent = "请回电";
    ASSERT_TRUE(send(*message));
    EXPECT_TRUE(message->isSuccess);

    auto submit = std::make_shared<TLFZXKFSubmitManYiDuRequest>();
    submit->strScore = "5";
    submit->setIsNotShowToastView(true);
    submit->setStrSessionId("S1");
    EXPECT_FALSE(send(*submit));
    // The same request is sent again unchanged, so it is the session now listed in the store that
    // gets it accepted.
    store->changeState([](DemoState& state) { state.section("chat")["sessions"] = Json::array({ "S1" }); });
    EXPECT_TRUE(send(*submit));
    Json evaluations;
    store->changeState([&](DemoState& state) { evaluations = state.section("chatService")["evaluations"]; });
    // One entry after two sends: the refused evaluation was not stored.
    ASSERT_EQ(evaluations.size(), 1u);
    EXPECT_EQ(evaluations[0]["score"], "5");

    // A logged-in shopper's jar holds the store's own cookies: the session cookie still goes with them.
    ASSERT_TRUE(logIn());
    submit->strScore = "4";
    EXPECT_TRUE(send(*submit));
    store->changeState([&](DemoState& state) { evaluations = state.section("chatService")["evaluations"]; });
    // The second evaluation is added after the first, even though it has the same session and
    // request object.
    ASSERT_EQ(evaluations.size(), 2u);
    EXPECT_EQ(evaluations[1]["score"], "4");
}

}
