/*
 * Checks a request that asks for a message summary and tells its caller whether there is something
 * new. summaryHasNew makes that decision from the reply and the notice id stored in the user
 * defaults, and the first test calls it directly with a table of replies. The others go through
 * reqXiaoXiWithView, which leaves the answer in isHaveNew before it calls the success block. They
 * also cover who may start a check and what happens when its owner goes away.
 */
#include "src/account/TLRXiaoXiHuoQv.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* messageSummaryPath = "/mobile/profile/userMsgCenter.jsp";

class TLRXiaoXiHuoQvTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        TLFBaseUserInfo::shared()->isLogined = true;
        check = std::make_shared<TLRXiaoXiHuoQv>();
    }

    void start()
    {
        // isHaveNew is read inside the block, so the recorded word shows the value the caller sees
        // at that moment.
        check->reqXiaoXiWithView(
            nullptr, [this] { heard.push_back(check->isHaveNew ? "success new" : "success none"); },
            [this] { heard.push_back("failed"); });
    }

    AccountBackEnd backEnd;
    Ref<TLRXiaoXiHuoQv> check;
    std::vector<std::string> heard;
};

}

TEST_F(TLRXiaoXiHuoQvTest, TheSummaryDecidesWhatIsNew)
{
    struct Case {
        const char* name;
        Json reply;
        bool isNew;
    };
    // A coupon count above zero is news by itself, while a consultation or shipping count depends
    // on its read state: a shipping count of 2 with state "0" is new, and with "1" it is not.
    const std::vector<Case> cases {
        { "a coupon alone", { { "hasCoupon", 1 } }, true },
        { "a read consultation", { { "hasConsult", 1 }, { "consultReadState", "1" } }, false },
        { "an unread shipping message", { { "hasShippingMes", 2 }, { "shippingMesReadState", "0" } }, true },
        { "a read shipping message", { { "hasShippingMes", 2 }, { "shippingMesReadState", "1" } }, false },
        // Counts below zero are none: they neither say there is news nor cancel a count that does.
        { "a negative coupon count", { { "hasCoupon", -1 } }, false },
        { "a count cancelled by a negative one", { { "hasCoupon", 1 }, { "hasConsult", -1 } }, true },
        { "a notice already seen", { { "newestNoticeId", "n7" } }, false },
        { "a newer notice", { { "newestNoticeId", "n8" } }, true },
        { "a notice id that is no text", { { "newestNoticeId", 8 } }, false },
        { "an empty notice id", { { "newestNoticeId", "" } }, false },
    };
    // With "n7" stored as seen, a reply with "n7" brings nothing new and "n8" does. An id that is
    // a number or empty is ignored.
    TLBTool::setNSUserDefaultsValue(Json("n7"), TLRXiaoXiHuoQv::seenNoticeDefaultsKey);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TLRXiaoXiHuoQv::summaryHasNew(row.reply), row.isNew);
    }
    // Storing a null Json clears the seen id, and then the same "n7" counts as new.
    TLBTool::setNSUserDefaultsValue(Json(), TLRXiaoXiHuoQv::seenNoticeDefaultsKey);
    EXPECT_TRUE(TLRXiaoXiHuoQv::summaryHasNew({ { "newestNoticeId", "n7" } })) << "nothing seen yet";
}

TEST_F(TLRXiaoXiHuoQvTest, AReadableSummaryAnswersSuccessAndAFailedOneAnswersFailed)
{
    // The count arrives as the text "1" here and as a number in the table above; both must be
    // understood.
    backEnd.route("POST", messageSummaryPath, FakeReply { .body = R"({"isSuccess":"Y","hasCoupon":"1"})" });
    start();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    backEnd.route("POST", messageSummaryPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    start();
    ASSERT_TRUE(waitFor([&] { return heard.size() == 2; }));
    // A server error goes to the failed block, not to a success without news.
    backEnd.route("POST", messageSummaryPath, FakeReply { .status = 500 });
    start();
    ASSERT_TRUE(waitFor([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string> { "success new", "success none", "failed" }));
    EXPECT_FALSE(check->isHaveNew);
}

TEST_F(TLRXiaoXiHuoQvTest, NothingIsAskedWhileLoggedOutOrWhileACheckWaits)
{
    // The delay keeps the first check open while the second start is made. The reply has no
    // consultReadState, and a count without one is taken as unread.
    backEnd.route("POST", messageSummaryPath,
        FakeReply { .body = R"({"isSuccess":"Y","hasConsult":1})", .delayMilliseconds = 200 });
    TLFBaseUserInfo::shared()->isLogined = false;
    start();
    TLFBaseUserInfo::shared()->isLogined = true;
    start();
    start();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    TestSupport::settleNetwork();
    // Three starts give one request: the first was made while logged out, and the third found the
    // second still waiting.
    EXPECT_EQ(backEnd.requestsTo(messageSummaryPath).size(), 1u);
    EXPECT_EQ(heard, std::vector<std::string> { "success new" });
}

TEST_F(TLRXiaoXiHuoQvTest, ACheckWhoseOwnerHasGoneEndsWithoutCallingAndKeepsNothingAlive)
{
    backEnd.route("POST", messageSummaryPath,
        FakeReply { .body = R"({"isSuccess":"Y","hasCoupon":"1"})", .delayMilliseconds = 300 });
    // These blocks capture the test and not the check, so they can't be what keeps it alive.
    check->reqXiaoXiWithView(
        nullptr, [&] { heard.push_back("success"); }, [&] { heard.push_back("failed"); });
    // The owner is dropped only once the request is on its way, so that the reply really arrives
    // after the check has gone.
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(messageSummaryPath).empty(); }));
    WeakRef<TLRXiaoXiHuoQv> weakCheck = check;
    check.reset();
    EXPECT_TRUE(weakCheck.expired()) << "the request's blocks kept the check alive";
    // The reply arrives after the owner has gone.
    TestSupport::settleNetwork();
    EXPECT_TRUE(heard.empty());
}
