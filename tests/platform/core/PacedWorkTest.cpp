#include "platform/core/PacedWork.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSObject.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

class PacedWorkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpClock();
        PacedWork::start(awaitLimitSeconds);
    }
    void TearDown() override
    {
        PacedWork::setSleepHookForTesting({});
        PacedWork::stop();
        (void)PacedWork::takeStalls();
        TestSupport::tearDownClock();
    }

    static constexpr double awaitLimitSeconds = 60;
};

PacedWork::Order order(double stamp, std::initializer_list<std::uint64_t> path) { return { stamp, path }; }

// Runs what it is given when asked by selector, as a target performed on the main thread.
class PacedWorkMainTarget : public NSObject {
    TULO_OBJECT(PacedWorkMainTarget, NSObject)
public:
    std::function<void()> work;
};

}

TULO_REGISTER_CLASS(PacedWorkMainTarget, TULO_METHOD("run", [](PacedWorkMainTarget& target, const Values&) {
    target.work();
    return Value();
}))

// Origins as deep as a chain of blocks handed on from block to block: past the few numbers kept in place, the
// comparison and the text still see every number.
TEST(PacedWorkOrder, ComparesByMomentThenOriginAtAnyDepth)
{
    struct Case {
        PacedWork::Order first;
        PacedWork::Order second;
        bool firstComesBefore;
    };
    const Case cases[] {
        { order(1, { 9 }), order(2, { 1 }), true },
        { order(1, { 3, 1 }), order(1, { 3, 0, 5 }), false },
        { order(1, { 3 }), order(1, { 3, 0 }), true },
        { order(1, { 3, 1, 1, 1, 1, 1, 7 }), order(1, { 3, 1, 1, 1, 1, 1, 8 }), true },
        { order(1, { 3, 1, 1, 1, 1, 1, 7, 0 }), order(1, { 3, 1, 1, 1, 1, 1, 7 }), false },
        { order(1, { 3, 1, 1, 1, 1, 1 }), order(1, { 3, 1, 1, 1, 1, 1, 0 }), true },
        { order(1, { 3, 1, 1, 1, 1, 2 }), order(1, { 3, 1, 1, 1, 1, 1, 9, 9 }), false },
    };
    for (const auto& row : cases) {
        auto text = PacedWork::describe(row.first) + " / " + PacedWork::describe(row.second);
        SCOPED_TRACE(text);
        EXPECT_EQ(PacedWork::comesBefore(row.first, row.second), row.firstComesBefore);
        EXPECT_FALSE(PacedWork::comesBefore(row.first, row.first));
        for (const auto& each : { row.first, row.second }) {
            auto read = PacedWork::parse(PacedWork::describe(each));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->stamp, each.stamp);
            EXPECT_TRUE(read->path == each.path);
        }
    }
    auto deep = order(2.5, { 1, 2, 3, 4, 5, 6, 7, 8 });
    EXPECT_EQ(PacedWork::describe(deep), "2.5;1.2.3.4.5.6.7.8");
    auto longer = deep;
    longer.path.push_back(9);
    EXPECT_EQ(deep.path.size(), 8u);
    EXPECT_EQ(longer.path.size(), 9u);
    EXPECT_TRUE(PacedWork::comesBefore(deep, longer));
}

// A send's text is made for every transfer, the stamp's part kept from the last send: each text is still its own
// order's, for stamps in turn the same, different or differing only in sign, and for an origin longer than fits at once.
TEST(PacedWorkOrder, EachSendsTextIsItsOwnOrders)
{
    std::vector<std::uint64_t> longPath(20, 18446744073709551615u);
    PacedWork::Order longOrder { 7.25, {} };
    std::string longText = "7.25;";
    for (size_t index = 0; index < longPath.size(); ++index) {
        longOrder.path.push_back(longPath[index]);
        longText += (index ? "." : "") + std::to_string(longPath[index]);
    }
    const std::pair<PacedWork::Order, std::string> cases[] {
        { order(0, { 1 }), "0;1" },
        { order(-0.0, { 1 }), "-0;1" },
        { order(0.1, { 2 }), "0.1;2" },
        { order(0.1, { 3, 4 }), "0.1;3.4" },
        { order(0.1 + 0.2, { 5 }), "0.30000000000000004;5" },
        { order(1e300, { 6 }), "1e+300;6" },
        { longOrder, longText },
        { order(0.1, { 7 }), "0.1;7" },
    };
    for (const auto& [each, text] : cases) {
        EXPECT_EQ(PacedWork::describe(each), text);
        auto read = PacedWork::parse(text);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->path == each.path) << text;
    }
}

// Blocks handed on from background thread to background thread post to the main thread in the order of where they
// came from, not in the order their threads happen to run: the block posted first, and what it handed on, come
// before a block posted after it, however the threads interleave.
TEST_F(PacedWorkTest, BackgroundPostsReachTheMainThreadInTheOrderOfTheirOrigins)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> arrived;
        std::promise<void> lateFirst;
        auto laterMayRun = lateFirst.get_future().share();
        auto serial = DispatchQueue::serial("test.paced.serial");
        double postedAt = Clock::now();
        std::vector<double> moments(3, -1);
        DispatchQueue::global()->async([&, laterMayRun] {
            // The block posted second runs first in real time, then this one goes on.
            laterMayRun.wait();
            moments[0] = Clock::now();
            DispatchQueue::main()->async([&] { arrived.push_back("first"); });
            serial->async([&] {
                moments[1] = Clock::now();
                DispatchQueue::main()->async([&] { arrived.push_back("first's own"); });
            });
        });
        DispatchQueue::global()->async([&, done = std::make_shared<std::promise<void>>(std::move(lateFirst))] {
            moments[2] = Clock::now();
            DispatchQueue::main()->async([&] { arrived.push_back("second"); });
            done->set_value();
        });
        Clock::advance(0);
        EXPECT_EQ(arrived, (std::vector<std::string> { "first", "first's own", "second" }));
        // Each lived at the moment it was posted, though the main clock had gone on meanwhile.
        EXPECT_EQ(moments, (std::vector<double>(3, postedAt)));
        Clock::advance(1);
    }
}

// The run loop's look at what may still post is taken from counts the registry keeps: work left over from an earlier
// start of pacing, ending or waking later, leaves them as they are, so the loop still waits for what runs now.
TEST_F(PacedWorkTest, WorkFromAnEarlierPacingDoesNotHideWhatRunsNow)
{
    auto earlier = PacedWork::begin("earlier");
    PacedWork::ActivityRef earlierSleeper;
    std::thread sleeping([&] {
        PacedWork::Scope scope(PacedWork::begin("earlier sleeper"));
        earlierSleeper = PacedWork::sleep(5);
    });
    sleeping.join();
    ASSERT_TRUE(earlierSleeper);
    PacedWork::stop();
    PacedWork::start(awaitLimitSeconds);
    auto now = PacedWork::begin("now");
    PacedWork::end(earlier);
    PacedWork::wake(earlierSleeper);
    PacedWork::timeOut(earlierSleeper);
    earlierSleeper.reset();
    EXPECT_FALSE(PacedWork::earliestTimeout(Clock::now() + 10));
    EXPECT_EQ(PacedWork::nextPendingStamp(), Clock::now());
    EXPECT_TRUE(PacedWork::isAnyAwake());
    PacedWork::end(now);
    EXPECT_FALSE(PacedWork::isAnyAwake());
    EXPECT_FALSE(PacedWork::awaitDueBy(Clock::now()));
    EXPECT_FALSE(PacedWork::nextPendingStamp());
}

// A sleeper with a time-out is found until it is woken; one without never times out at a moment the clock can reach.
TEST_F(PacedWorkTest, OnlyASleeperWithATimeOutIsWokenByTheClock)
{
    PacedWork::ActivityRef timed;
    PacedWork::ActivityRef untimed;
    std::thread sleeping([&] {
        {
            PacedWork::Scope scope(PacedWork::begin("timed"));
            timed = PacedWork::sleep(2);
        }
        PacedWork::Scope scope(PacedWork::begin("untimed"));
        untimed = PacedWork::sleep(std::numeric_limits<double>::infinity());
    });
    sleeping.join();
    ASSERT_TRUE(timed && untimed);
    EXPECT_FALSE(PacedWork::awaitDueBy(Clock::now() + 10));
    auto found = PacedWork::earliestTimeout(Clock::now() + 10);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->second, timed);
    EXPECT_EQ(PacedWork::nextPendingStamp(), Clock::now() + 2);
    PacedWork::wake(timed);
    EXPECT_FALSE(PacedWork::earliestTimeout(Clock::now() + 10));
    PacedWork::end(timed);
    EXPECT_FALSE(PacedWork::nextPendingStamp());
    PacedWork::wake(untimed);
    PacedWork::end(untimed);
}

// A stall names what was waited for, from the queue or the operation that ran it, though the hand-off made no text.
TEST_F(PacedWorkTest, AStallNamesTheQueueOrTheOperation)
{
    class Waiting : public NSOperation {
    public:
        std::shared_future<void> released;
        void main() override { released.wait(); }
    };
    PacedWork::stop();
    PacedWork::start(0.05);
    std::promise<void> release;
    auto released = release.get_future().share();
    auto serial = DispatchQueue::serial("test.paced.stall");
    serial->async([released] { released.wait(); });
    auto operations = std::make_shared<NSOperationQueue>();
    auto operation = std::make_shared<Waiting>();
    operation->released = released;
    operations->addOperation(operation);
    Clock::advance(0);
    auto stalls = PacedWork::takeStalls();
    release.set_value();
    std::sort(stalls.begin(), stalls.end());
    EXPECT_EQ(stalls,
        (std::vector<std::string> { "a block on the queue test.paced.stall was still running after 0 seconds",
            "the operation NSOperation was still running after 0 seconds" }));
    PacedWork::stop();
    EXPECT_TRUE(TestSupport::runUntil([&] { return operations->operationCount() == 0; }, 10));
}

// A background block that waits for the main thread to run a block of its own has put that block on the main queue
// before it stops counting: held back in real time once asleep, as a busy machine may hold it, its block still runs
// at the block's moment, before the clock goes on, and what it posts after the wait comes before what is due later.
TEST_F(PacedWorkTest, AWaitForTheMainThreadIsQueuedBeforeTheWaiterStopsCounting)
{
    struct Case {
        const char* name;
        std::function<void(const std::function<void()>&)> waitForMain;
    };
    const std::vector<Case> cases {
        { "a sync on the main queue", [](const std::function<void()>& work) { DispatchQueue::main()->sync(work); } },
        { "a perform on the main thread that waits until done",
            [](const std::function<void()>& work) {
                auto target = std::make_shared<PacedWorkMainTarget>();
                target->work = work;
                performSelectorOnMainThread(target, "run", {}, true, { RunLoopMode::Default });
            } },
    };
    PacedWork::setSleepHookForTesting([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        double sentAt = Clock::now();
        std::vector<std::string> arrived;
        double ranAt = -1;
        std::atomic<bool> hasEnded { false };
        DispatchQueue::main()->after(0.5, [&] { arrived.push_back("later"); });
        DispatchQueue::global()->async([&] {
            each.waitForMain([&] {
                ranAt = Clock::now();
                arrived.push_back("waited for");
            });
            DispatchQueue::main()->async([&] { arrived.push_back("after the wait"); });
            hasEnded = true;
        });
        Clock::advance(1);
        EXPECT_EQ(ranAt, sentAt);
        EXPECT_EQ(arrived, (std::vector<std::string> { "waited for", "after the wait", "later" }));
        // What a failed look left behind runs before the next case, however late it comes in real time.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(hasEnded && arrived.size() == 3) && std::chrono::steady_clock::now() < giveUp) {
            Clock::advance(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(hasEnded && arrived.size() == 3);
    }
}

// What an operation holds goes while its work still counts: a post from a destructor, however late in real time,
// comes at the operation's moment, before what is due later.
TEST_F(PacedWorkTest, WhatAnOperationLeavesBehindPostsAtItsMoment)
{
    struct PostsWhenGone {
        std::function<void()> post;
        ~PostsWhenGone()
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            post();
        }
    };
    class Holding : public NSOperation {
    public:
        std::shared_ptr<PostsWhenGone> held;
        std::shared_future<void> mayEnd;
        void main() override { mayEnd.wait(); }
    };
    double sentAt = Clock::now();
    std::vector<std::string> arrived;
    double postedAt = -1;
    std::atomic<bool> hasPosted { false };
    DispatchQueue::main()->after(0.5, [&] { arrived.push_back("later"); });
    auto operations = std::make_shared<NSOperationQueue>();
    std::promise<void> ending;
    {
        // The queue's thread holds the last reference, so that the destructor runs there.
        auto operation = std::make_shared<Holding>();
        operation->mayEnd = ending.get_future().share();
        operation->held = std::make_shared<PostsWhenGone>();
        operation->held->post = [&] {
            DispatchQueue::main()->async([&] {
                postedAt = Clock::now();
                arrived.push_back("left behind");
            });
            hasPosted = true;
        };
        operations->addOperation(operation);
    }
    ending.set_value();
    Clock::advance(1);
    EXPECT_EQ(postedAt, sentAt);
    EXPECT_EQ(arrived, (std::vector<std::string> { "left behind", "later" }));
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(hasPosted && arrived.size() == 2) && std::chrono::steady_clock::now() < giveUp) {
        Clock::advance(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(hasPosted && arrived.size() == 2);
}
