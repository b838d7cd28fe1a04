/*
 * Checks a refresh of user data that asks for profile A and, once A has succeeded, for profile B,
 * and then reports one result. Both replies are merged into the shared user info, with B written
 * over A. A failure of either one ends the refresh as a failure, while an expired session ends it
 * without calling anyone. The refresh keeps its two running requests as members and clears them at
 * the end, which lets the next one start.
 */
#include "src/account/TLRRefreshUserinfo.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLRUserProfileA.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/testing/TestSupport.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

namespace {

constexpr const char* profileAPath = "/mobile/profile/userProfileA.jsp";
constexpr const char* profileBPath = "/mobile/profile/userProfileB.jsp";

class TLRRefreshUserinfoTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Without a logged-in user the refresh asks for nothing, so the flag is set before every
        // test.
        TLFBaseUserInfo::shared()->isLogined = true;
        refresh = std::make_shared<TLRRefreshUserinfo>();
    }

    // Both blocks write to heard, so its content shows which one was called and how often.
    void start()
    {
        refresh->reqUserinfoABWithView(
            screen->view(), [this] { heard.push_back("success"); }, [this] { heard.push_back("failure"); });
    }

    AccountBackEnd backEnd;
    Ref<TLRRefreshUserinfo> refresh;
    std::vector<std::string> heard;
};

TEST_F(TLRRefreshUserinfoTest, ProfileAThenProfileBAreMergedAndOneSuccessIsHeard)
{
    // Both replies carry points: A says 300 and B says 301, so a final 301 shows that B was merged
    // last.
    backEnd.route("POST", profileAPath, FakeReply { .body = R"({"isSuccess":"Y","points":"300","gradeName":"金卡"})" });
    backEnd.route("POST", profileBPath, FakeReply { .body = R"({"isSuccess":"Y","couponNum":"4","points":"301"})" });
    start();
    // A second call while the refresh runs is ignored.
    start();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    TestSupport::settleNetwork();

    EXPECT_EQ(heard, std::vector<std::string> { "success" });
    EXPECT_EQ(backEnd.requestsTo(profileAPath).size(), 1u);
    EXPECT_EQ(backEnd.requestsTo(profileBPath).size(), 1u);
    auto user = TLFUserInfo::shared();
    EXPECT_EQ(user->gradeName, "金卡");
    EXPECT_EQ(user->couponNum, "4");
    EXPECT_EQ(user->points, "301");
    // Both members must be empty again; a request left here would look like a refresh that is
    // still running.
    EXPECT_EQ(refresh->reqUserinfoA, nullptr);
    EXPECT_EQ(refresh->reqUserinfoB, nullptr);
}

TEST_F(TLRRefreshUserinfoTest, AFailureOfAOrOfBIsAFailure)
{
    backEnd.route("POST", profileAPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"x"})" });
    start();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string> { "failure" });
    // B is asked only after A has succeeded, so a refused A means no request for B.
    EXPECT_TRUE(backEnd.requestsTo(profileBPath).empty());

    // The same object is used again, which also shows that a failed refresh doesn't block the next
    // one.
    heard.clear();
    backEnd.route("POST", profileAPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", profileBPath, FakeReply { .status = 500 });
    start();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string> { "failure" });
}

TEST_F(TLRRefreshUserinfoTest, NothingIsAskedWithoutAUserAndAnExpiredSessionIsHeardByNoOne)
{
    TLFBaseUserInfo::shared()->isLogined = false;
    start();
    EXPECT_EQ(refresh->reqUserinfoA, nullptr);

    TLFBaseUserInfo::shared()->isLogined = true;
    backEnd.route("POST", profileAPath,
        FakeReply { .body = R"({"isSuccess":"N","isSessionExpired":"Y","failReason":"登录超时"})" });
    start();
    // No block is going to be called, so the wait watches the request member being cleared instead
    // of heard.
    ASSERT_TRUE(waitFor([&] { return refresh->reqUserinfoA == nullptr; }));
    TestSupport::settleNetwork();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(backEnd.requestsTo(profileBPath).empty());
}

}
