/*
 * Checks how a session check turns the server's reply into yes or no, and when the manager reports
 * a time-out. Setup resets the shared state, points the app at a local fake server through an
 * environment variable and records what appears on screen. The check blocks its caller but lets
 * main-queue events run while it waits, which one test uses to nest a second check inside the
 * first.
 */
#include "src/network/TLCsessionManager.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFNetCookie.h"
#include "tests/network/ScreenObserver.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace {

class TLCsessionManagerTest : public testing::Test {
protected:
    static constexpr const char* path = "/mobile/profile/checkSessionExpired.jsp";

    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        TLCsessionManager::resetForTesting();
        ASSERT_TRUE(backEnd.start());
        // Set only after the server has started, because the address is that of the running
        // server. The final 1 replaces a value already in the environment, and TearDown removes
        // the variable again.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        window = ScreenObserver::makeKeyWindow();
        ScreenObserver::install([this](std::string entry) { shown.push_back(std::move(entry)); },
            [](const Ref<UIView>&) { return std::string("indicator"); });
    }
    void TearDown() override
    {
        TLCsessionManager::resetForTesting();
        SBRequestUIHooks::resetForTesting();
        unsetenv("TULO_MOBILE_HOST");
        backEnd.stop();
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    // What the screen showed (ScreenObserver).
    std::vector<std::string> shown;
};

}

TEST_F(TLCsessionManagerTest, TheReplyDecidesTheAnswer)
{
    struct Case {
        const char* name;
        FakeReply reply;
        bool answer;
    };
    // The "server error" row carries the same body as "accepted", so the status 500 alone must
    // turn the answer into no. The "expired" row has no isSuccess field at all.
    const Case cases[] = {
        { "accepted", { .body = R"({"isSuccess":"Y"})" }, true },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"请重新登录"})" }, false },
        { "expired", { .body = R"({"isSessionExpired":"Y"})" }, false },
        { "server error", { .status = 500, .body = R"({"isSuccess":"Y"})" }, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Drops the previous row's request, so the count of 1 below belongs to this row alone.
        backEnd.clearRequests();
        backEnd.route("POST", path, testCase.reply);
        EXPECT_EQ(TLCsessionManager::sharedManager()->isNotExpired(), testCase.answer);
        // Has to be fatal: the lines after it call front(), which needs at least one recorded
        // request.
        ASSERT_EQ(backEnd.requestCount(), 1u);
        EXPECT_EQ(backEnd.requests().front().method, "POST");
        EXPECT_TRUE(backEnd.requests().front().field("sn").has_value());
    }
    // Without an indicator view the check shows no toast.
    EXPECT_TRUE(shown.empty());
}

TEST_F(TLCsessionManagerTest, NoServerAnswersNo)
{
    // With nothing listening the request fails without a reply, and the check must still return,
    // with the answer no.
    backEnd.stop();
    EXPECT_FALSE(TLCsessionManager::sharedManager()->isNotExpired());
}

TEST_F(TLCsessionManagerTest, ASupersededCheckAnswersWithTheCheckThatEndedTheWait)
{
    // Atomic, so the count holds whichever thread the route handler runs on.
    std::atomic<int> received { 0 };
    backEnd.route("POST", path, [&](const RecordedRequest&) {
        // The first check is slow; the one that replaces it is refused.
        if (++received == 1)
            return FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 1500 };
        return FakeReply { .body = R"({"isSuccess":"N","failReason":"x"})" };
    });
    auto manager = TLCsessionManager::sharedManager();
    std::optional<bool> inner;
    // The second call comes from an event handled during the first wait, once the first check is on its way.
    DispatchQueue::main()->async([&] {
        ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
        inner = manager->isNotExpired();
    });

    bool outer = manager->isNotExpired();

    // An empty optional also fails this comparison, which covers the case that the queued block
    // never ran.
    EXPECT_EQ(inner, false);
    // The outer check's own reply would have been "Y" after 1.5 seconds, but the inner check's "N"
    // ended both waits, so both calls answer no.
    EXPECT_FALSE(outer);
}

TEST_F(TLCsessionManagerTest, TimesOutStrictlyAfterTwentySeconds)
{
    auto manager = TLCsessionManager::sharedManager();
    // No activity has been recorded yet, and that does not count as a time-out.
    EXPECT_FALSE(manager->shouldTimeOut());
    manager->lastActivityTime = Clock::now();
    // Moves the manual clock without waiting. Exactly 20 seconds after the last activity is still
    // in time; 20.01 is not.
    Clock::advance(20);
    EXPECT_FALSE(manager->shouldTimeOut());
    Clock::advance(0.01);
    EXPECT_TRUE(manager->shouldTimeOut());
}
