/*
 * Drives the cart's network queue against a fake back end and logs which blocks it calls, and with
 * which request. A change is sent to the server and, if its reply is good, followed by a cart
 * query whose outcome reaches the final block; a failed change ends without a query. The back end
 * counts applied changes, so the total in a query's reply tells how many came before it. A change
 * stays in the manager's tables until 0.1 s after its final block, on a clock the tests move by
 * hand, so emptying the tables takes a clock step.
 */
#include "tests/cart/CartBackEnd.h"

#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

constexpr const char* changePath = "/mobile/order/cart/cartSelect.jsp";
constexpr const char* queryPath = "/mobile/order/cart/cartQueryV2.jsp";
// Used in place of the path above when the parameters carry the overseas mark.
constexpr const char* haiWaiGouQueryPath = "/mobile/haiwaigou/cart/cartQueryV2.jsp";

// What the blocks heard, in order, on the main thread.
struct BlockLog {
    // Entries and requests grow together, so one index finds both the block's name and the request
    // it was given.
    std::vector<std::string> entries;
    std::vector<Ref<TLFSCHomeRequest>> requests;

    // The block keeps a pointer to this log, so the log must outlive every pending call. Assigning
    // an empty log clears it in place and keeps that pointer valid.
    TLFSCHomeNetWorkManager::Block note(const std::string& name)
    {
        return [this, name](TLFSCHomeRequest& request) {
            entries.push_back(name);
            // The block only gets a reference; storing an owning one lets a test inspect the
            // request after the block has returned.
            requests.push_back(request.self<TLFSCHomeRequest>());
        };
    }
};

class TLFSCHomeNetWorkManagerTest : public CartBackEndTest {
protected:
    void SetUp() override
    {
        CartBackEndTest::SetUp();
        manager = TLFSCHomeNetWorkManager::scHomeNetWorkManager();
        // Changes are applied in arrival order; each query answers how many were applied so far.
        backEnd.route("POST", changePath, [this](const RecordedRequest& request) {
            auto body = bodyOf(request);
            int delay = body.value("delay", 0);
            {
                // The change and query handlers share the counter. The lock covers only the
                // increment, which comes before the reply, so a held change already counts as
                // applied.
                std::lock_guard lock(_mutex);
                ++_applied;
            }
            auto isHeld = body.value("hold", false);
            // A replacement body still obeys "delay" and "hold".
            if (body.contains("reply"))
                return FakeReply { .body = body["reply"].dump(), .delayMilliseconds = delay, .isHeld = isHeld };
            return FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = delay, .isHeld = isHeld };
        });
        auto query = [this](const RecordedRequest&) {
            std::lock_guard lock(_mutex);
            return FakeReply { .body = Json({ { "isSuccess", "Y" }, { "totalCount", _applied } }).dump() };
        };
        backEnd.route("POST", queryPath, query);
        backEnd.route("POST", haiWaiGouQueryPath, query);
    }

    // A change of the given name; "delay" holds the reply back (milliseconds), "hold" until the test releases it,
    // "reply" replaces it.
    void add(const std::string& name, Json params = Json::object(), unsigned long type = 1)
    {
        // The name becomes part of the parameters and so of the duplicate key: different names are
        // different changes, while the same name with the same parameters is a duplicate.
        params["name"] = name;
        // The A blocks report the change itself, the B blocks the end of the whole operation.
        manager->addOperationWithView(nullptr, params, type, url(changePath), log.note("successA " + name),
            log.note("successB " + name), log.note("failedA " + name), log.note("failedB " + name));
    }

    // Waits for at least this many blocks, counted since the log was last cleared. Extra ones pass
    // unnoticed here, so tests that care compare the entries too.
    testing::AssertionResult waitForBlocks(size_t count, double seconds = 5)
    {
        if (TestSupport::runUntil([&] { return log.entries.size() >= count; }, seconds))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the blocks heard " << testing::PrintToString(log.entries);
    }

    // Moves the clock past the 0.1 s after the final blocks and waits until the changes left the tables.
    bool waitForTablesToEmpty()
    {
        // The clock moves once, so call this after the final blocks have come; a removal scheduled
        // later would need another step.
        Clock::advance(0.1);
        return TestSupport::runUntil(
            [&] { return manager->dictOpCache().empty() && manager->getOpCacheKey().empty(); });
    }

    // Changes appear by name and queries by path, so one list shows how the two interleave.
    std::vector<std::string> receivedNames()
    {
        std::vector<std::string> names;
        for (const auto& request : backEnd.requests())
            names.push_back(request.path == changePath ? bodyOf(request).value("name", "?") : request.path);
        return names;
    }

    Ref<TLFSCHomeNetWorkManager> manager;
    BlockLog log;

private:
    std::mutex _mutex;
    int _applied { 0 }; // Guarded by _mutex.
};

TEST_F(TLFSCHomeNetWorkManagerTest, ChangesRunInOrderEachFollowedByAQuery)
{
    // Holding X keeps it in flight while Y is queued behind it, which makes the order below
    // certain.
    add("X", { { "hold", true } });
    add("Y");
    ASSERT_TRUE(backEnd.waitForRequests(1));
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(waitForBlocks(4));
    // Y was queued before X had its reply, so it goes out ahead of X's query.
    EXPECT_EQ(receivedNames(), (std::vector<std::string> { "X", "Y", queryPath, queryPath }));
    auto positionOf = [&](const std::string& entry) {
        return std::find(log.entries.begin(), log.entries.end(), entry) - log.entries.begin();
    };
    EXPECT_LT(positionOf("successA X"), positionOf("successB X"));
    EXPECT_LT(positionOf("successA Y"), positionOf("successB Y"));
    // The two queries are sent in order (above), but their reports pass through the global queue and may swap.
    // successA gets the change's own request, successB the follow-up query with the cart after both changes.
    auto& queryAfterX = log.requests[positionOf("successB X")];
    // Type 0 is the query; the change carries the type 1 that add passes by default.
    EXPECT_EQ(queryAfterX->enumReqInfoType, 0u);
    ASSERT_TRUE(queryAfterX->modelSCInfo);
    // Even the query after X sees 2, because Y was applied before it was sent.
    EXPECT_EQ(queryAfterX->modelSCInfo->totalCount, 2);
    EXPECT_EQ(log.requests[positionOf("successA X")]->enumReqInfoType, 1u);
    EXPECT_FALSE(manager->dictOpCache().empty()) << "changes stay counted until 0.1 s after their final block";
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, FinalBlockSeesItsOwnOperationStillCounted)
{
    // Zero also means that the block has not run. If the operation left the table before its final
    // block, the wait below would time out.
    size_t countInFinalBlock = 0;
    // This overload takes only the final success and failure blocks.
    manager->addOperationWithView(
        nullptr, Json { { "name", "X" } }, 1, url(changePath),
        [&](TLFSCHomeRequest&) { countInFinalBlock = manager->dictOpCache().size(); }, nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return countInFinalBlock > 0; }));
    EXPECT_EQ(countInFinalBlock, 1u);
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, DuplicateIsDroppedUntilJustAfterTheFinalBlock)
{
    // The delay keeps the first change pending while its twin is added.
    const Json params = { { "delay", 200 } };
    add("X", params);
    add("X", params);
    ASSERT_TRUE(waitForBlocks(2));
    EXPECT_EQ(log.entries, (std::vector<std::string> { "successA X", "successB X" }));
    // One change and its query; the duplicate sent nothing.
    EXPECT_EQ(backEnd.requestCount(), 2u);

    // The final block has run but the clock has not moved, so the key is still taken.
    add("X", params);
    EXPECT_TRUE(manager->canAddRequest()) << "a duplicate is dropped silently";
    EXPECT_FALSE(TestSupport::runUntil([&] { return backEnd.requestCount() > 2; }, 0.2));

    ASSERT_TRUE(waitForTablesToEmpty());
    add("X", params);
    ASSERT_TRUE(waitForBlocks(4));
    // Once the key is free, the same change runs in full again: two more requests, four in all.
    EXPECT_EQ(backEnd.requestCount(), 4u);
    EXPECT_TRUE(waitForTablesToEmpty());

    // Null parameters send nothing and call nothing.
    manager->addOperationWithView(
        nullptr, TLFSCHomeParams(), 1, url(changePath), log.note("success"), log.note("failure"));
    EXPECT_TRUE(manager->getOpCacheKey().empty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, FifthWaitingChangeIsRefused)
{
    // Its reply is held, so the first change keeps its permit and the next three use up the rest
    // of the four.
    add("1", { { "hold", true } });
    add("2");
    add("3");
    add("4");
    EXPECT_TRUE(manager->canAddRequest());
    add("5");
    EXPECT_FALSE(manager->canAddRequest());
    EXPECT_EQ(manager->getOpCacheKey().size(), 4u) << "a refused change leaves no key";

    // Once the first change has its reply, the queue moves on and has a permit again.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    backEnd.releaseHeldReplies();
    // The second request shows that the first change's permit has been returned, so there is room
    // for "6".
    ASSERT_TRUE(backEnd.waitForRequests(2));
    add("6");
    EXPECT_TRUE(manager->canAddRequest());
    // Five accepted changes with two blocks each; the refused "5" calls none.
    ASSERT_TRUE(waitForBlocks(10));
    auto names = receivedNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "5"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "6"), 1);
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, RepeatedCancelKeepsTheLimitOfFour)
{
    add("X", { { "hold", true } });
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // If each cancel gave back a permit, three calls would raise the limit, and the fifth change
    // further down would be accepted.
    for (int cancel = 0; cancel < 3; ++cancel)
        manager->cancel();
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(waitForBlocks(2)) << "blocks still arrive after cancel";
    ASSERT_TRUE(waitForTablesToEmpty());

    // The wait for one request below must count only what is sent from here on.
    backEnd.clearRequests();
    add("1", { { "hold", true } });
    add("2");
    add("3");
    add("4");
    add("5");
    EXPECT_FALSE(manager->canAddRequest()) << "cancel must not have added permits";
    ASSERT_TRUE(backEnd.waitForRequests(1));
    backEnd.releaseHeldReplies();
    // X's two blocks are still in the log, and the four accepted changes add eight.
    ASSERT_TRUE(waitForBlocks(10));
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, CancelMarksOperationsNotExecutingAndBlocksStillArrive)
{
    // Y finishes, but the clock is not moved, so it stays in the table beside X.
    add("Y");
    ASSERT_TRUE(waitForBlocks(2));
    add("X", { { "hold", true } });
    // Y's change, Y's query and then X's change, which is now executing.
    ASSERT_TRUE(backEnd.waitForRequests(3));
    manager->cancel();
    std::vector<std::string> cancelled;
    for (const auto& [key, operation] : manager->dictOpCache()) {
        if (operation->isCancelled())
            cancelled.push_back(operation->getRequestParams().dicParams.value("name", "?"));
    }
    EXPECT_EQ(cancelled, (std::vector<std::string> { "Y" })) << "the finished one, not the one executing";
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(waitForBlocks(4));
    EXPECT_EQ(log.entries[3], "successB X");

    // Nothing is executing any more, so this empties both tables without a clock step.
    manager->removeOperationsNotExecuting();
    EXPECT_TRUE(manager->dictOpCache().empty());
    EXPECT_TRUE(manager->getOpCacheKey().empty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, FailuresEndThroughFailedBAndFreeTheKey)
{
    struct Case {
        std::string name;
        Json reply;
        std::vector<std::string> blocks;
        // Empty for a plain refusal: the server answered properly and said no, which is not an
        // error of the request.
        std::optional<ErrorKind> failureKind;
    };
    const Case cases[] = {
        { "refused", { { "isSuccess", "N" }, { "failReason", "库存不足" } }, { "failedB refused" }, std::nullopt },
        { "expired", { { "isSessionExpired", "Y" } }, { "failedB expired" }, ErrorKind::SessionExpired },
        // The request stack takes a non-empty array for a success; the queue does not.
        { "array", Json::array({ 1, 2 }), { "successA array", "failedB array" }, ErrorKind::BadReply },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Start each case with an empty log and no recorded requests, since the counts below are
        // absolute.
        log = {};
        backEnd.clearRequests();
        add(row.name, { { "reply", row.reply } });
        ASSERT_TRUE(waitForBlocks(row.blocks.size()));
        // The expected blocks are in by now; this further wait catches a surplus block or a query
        // that should not have been sent.
        EXPECT_FALSE(TestSupport::runUntil(
            [&] { return log.entries.size() > row.blocks.size() || backEnd.requestCount() > 1; }, 0.2))
            << "no query follows a failed change";
        EXPECT_EQ(log.entries, row.blocks);
        auto& request = log.requests.back();
        EXPECT_EQ(request->enumReqInfoType, 1u) << "failedB gets the change's own request";
        EXPECT_EQ(request->failureKind, row.failureKind);
        EXPECT_TRUE(waitForTablesToEmpty());
    }
}

TEST_F(TLFSCHomeNetWorkManagerTest, FailedQueryEndsThroughFailedB)
{
    // Replaces the fixture's query route, so the change succeeds and only its follow-up query
    // fails.
    backEnd.route("POST", queryPath, FakeReply { .status = 500 });
    add("X");
    ASSERT_TRUE(waitForBlocks(2));
    EXPECT_EQ(log.entries, (std::vector<std::string> { "successA X", "failedB X" }));
    // Type 0 here, where a failed change reports its own request with type 1.
    EXPECT_EQ(log.requests[1]->enumReqInfoType, 0u) << "the failed query is reported";
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, ReplyThatNeverComesEndsAtTheTimeOut)
{
    add("X", { { "hold", true } });
    // The request must be under way before the clock moves, or its time-out would start from a
    // later moment.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // The request stack's 10 seconds, on the platform clock.
    Clock::advance(9.9);
    EXPECT_FALSE(waitForBlocks(1, 0.2));
    // Completes the 10 seconds: 9.9 + 0.1.
    Clock::advance(0.1);
    ASSERT_TRUE(waitForBlocks(1));
    // No successA and no query: a change that times out ends like any other failed one.
    EXPECT_EQ(log.entries, (std::vector<std::string> { "failedB X" }));
    EXPECT_EQ(log.requests[0]->enumReqInfoType, 1u);
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, OverseasMarkChoosesTheQueryAndStaysOutOfTheBody)
{
    // The second argument is the overseas mark. It travels beside the parameters, so the body
    // received below holds the name alone.
    manager->addOperationWithView(nullptr, TLFSCHomeParams({ { "name", "X" } }, true), 1, url(changePath),
        log.note("successB"), log.note("failedB"));
    ASSERT_TRUE(waitForBlocks(1));
    EXPECT_EQ(log.entries, (std::vector<std::string> { "successB" }));
    EXPECT_TRUE(log.requests[0]->isHaiWaiGouRequest);
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(bodyOf(received[0]), Json({ { "name", "X" } }));
    EXPECT_EQ(received[1].path, haiWaiGouQueryPath);
    EXPECT_TRUE(waitForTablesToEmpty());

    // The mark is not part of the key: the same change for the other cart is a duplicate while it is pending.
    EXPECT_EQ(TLFSCHomeNetWorkManager::duplicateKey({ { "name", "X" } }, url(changePath)).size(), 32u);
    manager->addOperationWithView(nullptr, TLFSCHomeParams({ { "name", "Y" }, { "delay", 200 } }, true), 1,
        url(changePath), log.note("successB"), log.note("failedB"));
    manager->addOperationWithView(nullptr, TLFSCHomeParams({ { "name", "Y" }, { "delay", 200 } }, false), 1,
        url(changePath), log.note("successB"), log.note("failedB"));
    // One block from the first change and one from the first Y.
    ASSERT_TRUE(waitForBlocks(2));
    // 0.3 s outlasts the 200 ms delay, so a second Y would have reported by now.
    EXPECT_FALSE(TestSupport::runUntil([&] { return log.entries.size() > 2; }, 0.3));
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, QueuedQueryCarriesTheAreaAndReturnsItsPermitAtOnce)
{
    // The stored area's divisionCode is what the queries send as cityId.
    TLBTool::setNSUserDefaultsValue(Json::parse(R"({"cityDict": {"divisionCode": "11010000"}})"), "areaInfo");
    backEnd.route(
        "POST", queryPath, FakeReply { .body = R"({"isSuccess":"Y","totalCount":9})", .delayMilliseconds = 300 });
    // Type 0 with an empty address queues a plain query, for which the manager picks the path
    // itself.
    manager->addOperationWithView(nullptr, Json::object(), 0, {}, log.note("successB"), log.note("failedB"));
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // The query is in flight, yet it holds no permit: four changes still fit.
    for (int change = 1; change <= 4; ++change) {
        manager->addOperationWithView(
            nullptr, Json { { "n", change } }, 1, url(changePath), log.note("change"), log.note("failed change"));
        // If the query kept a permit while waiting for its slow reply, the fourth change would be
        // refused.
        EXPECT_TRUE(manager->canAddRequest()) << change;
    }
    ASSERT_TRUE(waitForBlocks(5));
    EXPECT_EQ(log.entries, (std::vector<std::string> { "successB", "change", "change", "change", "change" }));
    EXPECT_EQ(log.requests[0]->modelSCInfo->totalCount, 9) << "a plain query reports its own request";
    auto received = backEnd.requests();
    // The plain query, four changes and one query for each of them: 1 + 4 + 4.
    ASSERT_EQ(received.size(), 9u);
    EXPECT_EQ(received[0].path, queryPath);
    EXPECT_EQ(bodyOf(received[0]), Json({ { "cityId", "11010000" } }));
    EXPECT_EQ(received.back().path, queryPath);
    EXPECT_EQ(bodyOf(received.back()), Json({ { "cityId", "11010000" } })) << "a change's query carries the area too";
    EXPECT_TRUE(waitForTablesToEmpty());
}

TEST_F(TLFSCHomeNetWorkManagerTest, SendsBlockOnlyTheCartQueue)
{
    EXPECT_EQ(manager->gcdQueue()->label(), "Customer_SC_GCD_Queue");
    // The reply is held until the main loop has been seen turning, however slow the machine.
    add("X", { { "hold", true } });
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // Atomic because the cart queue writes it while the test thread reads it; mainRan is touched
    // on the main thread only.
    std::atomic<bool> queueRan { false };
    bool mainRan = false;
    // Lines up behind X, so it cannot run before X's held reply is released.
    manager->gcdQueue()->async([&] { queueRan = true; });
    DispatchQueue::main()->async([&] { mainRan = true; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return mainRan; })) << "the main loop keeps turning";
    EXPECT_FALSE(queueRan) << "the cart queue waits for the reply";
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(waitForBlocks(2));
    EXPECT_TRUE(TestSupport::runUntil([&] { return queueRan.load(); }));
    EXPECT_TRUE(waitForTablesToEmpty());
}

}
