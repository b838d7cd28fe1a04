#include "tests/app/RunnerOverBackEnd.h"

#include "app/AppRunner.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/PacedWork.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* slowPath = "/mobile/slow.jsp";
// Answers only after this much real time, whatever the clock says.
constexpr const char* sleepyPath = "/mobile/sleepy.jsp";
constexpr int sleepyMilliseconds = 800;

// Every core but one spinning, as a machine running other builds and walks is.
class BusyMachine {
public:
    BusyMachine()
    {
        auto cores = std::thread::hardware_concurrency();
        auto spinning = cores > 1 ? cores - 1 : 1U;
        for (unsigned i = 0; i < spinning; ++i)
            _threads.emplace_back([this] {
                volatile unsigned long spins = 0;
                while (!_isDone.load(std::memory_order_relaxed))
                    spins = spins + 1;
            });
    }
    ~BusyMachine()
    {
        _isDone = true;
        for (auto& thread : _threads)
            thread.join();
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::atomic<bool> _isDone { false };
    std::vector<std::thread> _threads;
};

// The runner over a loopback back end, its network paced by the clock as it is against the demo store.
class AppRunnerPacingTest : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        backEnd.route("GET", slowPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route(
            "GET", sleepyPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = sleepyMilliseconds });
        startRunner();
        ASSERT_TRUE(runner);
        runner->paceNetwork();
    }
};

// A reply reaches the app exactly when the clock passes its moment (sent, plus its route's latency), whoever sent it
// and however busy the machine: never within the commands that leave the clock alone, however long they take.
TEST_F(AppRunnerPacingTest, AReplyComesAtItsMomentOnTheClockAndNeverWithinACommandThatLeavesTheClock)
{
    ASSERT_EQ(run("slow /mobile/slow.jsp 2").find("error:"), std::string::npos);
    auto operations = std::make_shared<NSOperationQueue>();
    struct Way {
        const char* name;
        std::function<void(std::function<void()>)> post;
    };
    std::vector<Way> ways {
        { "main thread", [](auto send) { send(); } },
        { "background block", [](auto send) { DispatchQueue::global()->async(std::move(send)); } },
        { "operation", [&](auto send) { operations->addOperation(std::make_shared<SendingOperation>(send)); } },
    };
    for (bool isBusy : { false, true }) {
        std::optional<BusyMachine> busy;
        if (isBusy)
            busy.emplace();
        for (auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (isBusy ? ", busy machine" : ", quiet machine"));
            double start = Clock::now();
            std::optional<double> answeredAt;
            std::vector<std::string> log;
            auto send = [&] {
                HTTPTransfer transfer;
                transfer.URL = backEnd.baseURL() + slowPath;
                HTTPTransferEngine::shared().start(
                    std::move(transfer), { .didComplete = [&](HTTPTransferResult result) {
                        answeredAt = Clock::now() - start;
                        log.push_back("reply " + std::to_string(result.response.statusCode));
                    } });
            };
            // A timer on the way sends; another fires between the send and the reply, one after it.
            auto sender = NSTimer::scheduledTimerWithTimeInterval(0.25, false, [&](NSTimer&) { way.post(send); });
            auto before = NSTimer::scheduledTimerWithTimeInterval(2.2, false, [&](NSTimer&) { log.push_back("2.2"); });
            auto after = NSTimer::scheduledTimerWithTimeInterval(2.3, false, [&](NSTimer&) { log.push_back("2.3"); });
            run("wait 1");
            // The store has long answered in real time; the commands that leave the clock alone deliver nothing.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (auto* still : { "texts", "dump", "tap 没有的", "back", "requests" })
                run(still);
            EXPECT_FALSE(answeredAt);
            run("wait 1.2");
            EXPECT_FALSE(answeredAt);
            run("wait 0.1");
            ASSERT_TRUE(answeredAt);
            EXPECT_NEAR(*answeredAt, 2.25, 1e-6);
            run("wait 0.1");
            EXPECT_EQ(log, (std::vector<std::string> { "2.2", "reply 200", "2.3" }));
            for (auto& timer : { sender, before, after })
                timer->invalidate();
        }
    }
}

// A move of the clock past a reply's moment first waits, in real time, for a transfer that takes longer than that.
TEST_F(AppRunnerPacingTest, AMoveOfTheClockWaitsForATransferStillRunningInRealTime)
{
    double start = Clock::now();
    std::optional<double> answeredAt;
    HTTPTransfer transfer;
    transfer.URL = backEnd.baseURL() + sleepyPath;
    // Taken before the transfer starts: the server may begin its sleep before start() returns.
    auto realStart = std::chrono::steady_clock::now();
    HTTPTransferEngine::shared().start(
        std::move(transfer), { .didComplete = [&](HTTPTransferResult) { answeredAt = Clock::now() - start; } });
    EXPECT_EQ(run("wait 0.5").find("error:"), std::string::npos);
    ASSERT_TRUE(answeredAt);
    EXPECT_NEAR(*answeredAt, 0.1, 1e-6);
    EXPECT_GE(std::chrono::steady_clock::now() - realStart, std::chrono::milliseconds(sleepyMilliseconds));
    EXPECT_NEAR(Clock::now() - start, 0.5, 1e-6);
}

// A latency that reaches the transfer's time-out ends it as timed out, at the time-out's moment.
TEST_F(AppRunnerPacingTest, ARouteSlowerThanTheTimeOutTimesOutOnTheClock)
{
    run("slow /mobile/slow.jsp 30");
    double start = Clock::now();
    std::optional<double> endedAt;
    std::optional<ErrorKind> failure;
    HTTPTransfer transfer;
    transfer.URL = backEnd.baseURL() + slowPath;
    transfer.timeoutSeconds = 10;
    HTTPTransferEngine::shared().start(std::move(transfer), { .didComplete = [&](HTTPTransferResult result) {
        endedAt = Clock::now() - start;
        if (result.error)
            failure = result.error->kind;
    } });
    run("wait 11");
    ASSERT_TRUE(endedAt);
    EXPECT_NEAR(*endedAt, 10, 1e-6);
    EXPECT_EQ(failure, ErrorKind::TimedOut);
}

// Sends made together from background blocks reach the back end in any order; each carries its place in the order
// the app made them, at the moment they were made.
TEST_F(AppRunnerPacingTest, EachSendCarriesItsPlaceInTheOrderTheAppMadeThem)
{
    double start = Clock::now();
    const std::vector<std::string> names { "a", "b", "c", "d" };
    for (const auto& name : names) {
        DispatchQueue::global()->async([this, name] {
            HTTPTransfer transfer;
            transfer.URL = backEnd.baseURL() + slowPath + "?n=" + name;
            HTTPTransferEngine::shared().start(std::move(transfer), {});
        });
    }
    run("wait 0.5");
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), names.size());
    std::vector<std::pair<PacedWork::Order, std::string>> placed;
    for (const auto& request : received) {
        auto place = PacedWork::parse(request.header(HTTPTransferEngine::pacedSendOrderField).value_or(""));
        ASSERT_TRUE(place);
        EXPECT_EQ(place->stamp, start);
        placed.emplace_back(*place, request.queryField("n").value_or(""));
    }
    std::sort(placed.begin(), placed.end(),
        [](const auto& first, const auto& second) { return PacedWork::comesBefore(first.first, second.first); });
    std::vector<std::string> inOrder;
    for (const auto& [place, name] : placed)
        inOrder.push_back(name);
    EXPECT_EQ(inOrder, names);
}

TEST_F(AppRunnerPacingTest, SlowSaysWhatItNeeds)
{
    for (auto* slip : { "slow", "slow /a", "slow a 1", "slow /a -1", "slow /a x" }) {
        SCOPED_TRACE(slip);
        EXPECT_NE(run(slip).find("error: slow needs a path and the seconds its replies take"), std::string::npos);
    }
}

}
