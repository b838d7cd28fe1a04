/*
 * Checks that the analytics record keeps calls whole and in order, and that it stays bounded.
 * Tests report through AnalyticsKit::shared() and read back through
 * RecordingAnalyticsKit::shared(), which must be the same object. Two limits apply, one on the
 * number of calls and one on their bytes, and the oldest calls give way first.
 */
#include "platform/kits/RecordingAnalyticsKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Empties the shared record before a test, so sizes and first entries are its own, and afterwards,
// so its calls do not reach the next user of the record.
class RecordingAnalyticsKitTest : public testing::Test {
protected:
    void SetUp() override { RecordingAnalyticsKit::shared().resetForTesting(); }
    void TearDown() override { RecordingAnalyticsKit::shared().resetForTesting(); }
};

}

TEST_F(RecordingAnalyticsKitTest, RecordsEveryCallInOrderWithItsThread)
{
    auto& kit = AnalyticsKit::shared();
    // Stops here if another kit is installed, since nothing reported below would then reach the
    // record being read.
    ASSERT_EQ(&kit, &RecordingAnalyticsKit::shared());
    kit.collectLifecycleData({ { "eVar23", "4.3.2" } });
    kit.trackState("购物流程:普通:购物车页", { { "channel", "购物流程" } });
    // An empty name with no data is still a call and takes its place in the list.
    kit.trackAction("", {});

    auto here = std::this_thread::get_id();
    std::vector<AnalyticsCall> expected {
        { AnalyticsCallKind::LifecycleStart, "", { { "eVar23", "4.3.2" } }, here },
        { AnalyticsCallKind::TrackState, "购物流程:普通:购物车页", { { "channel", "购物流程" } }, here },
        { AnalyticsCallKind::TrackAction, "", {}, here },
    };
    EXPECT_EQ(RecordingAnalyticsKit::shared().calls(), expected);

    RecordingAnalyticsKit::shared().resetForTesting();
    EXPECT_TRUE(RecordingAnalyticsKit::shared().calls().empty());
}

TEST_F(RecordingAnalyticsKitTest, CallsFromManyThreadsArriveWhole)
{
    // 8 threads with 200 calls each make 1600 calls. That total has to stay within both limits of
    // the record, or the oldest calls would be dropped and the size check would fail.
    constexpr int threadCount = 8;
    constexpr int callsPerThread = 200;
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index) {
        // The index is captured by value because the loop changes it while the threads are already
        // running.
        threads.emplace_back([index] {
            for (int call = 0; call < callsPerThread; ++call) {
                // Each text is unique, such as "3:17", and serves as both name and data, so a call
                // mixed up from two threads would show as a mismatch.
                auto text = std::to_string(index) + ":" + std::to_string(call);
                AnalyticsKit::shared().trackAction(text, { { "eVar39", text } });
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), size_t(threadCount * callsPerThread));
    std::set<std::string> names;
    for (auto& call : calls) {
        EXPECT_EQ(call.data, (AnalyticsData { { "eVar39", call.name } }));
        // The record must hold the reporting thread, and this one reported nothing.
        EXPECT_NE(call.thread, std::this_thread::get_id());
        names.insert(call.name);
    }
    // As many distinct names as calls means that none was recorded twice; with the total of 1600
    // none can be missing either.
    EXPECT_EQ(names.size(), calls.size());
}

TEST_F(RecordingAnalyticsKitTest, ALongRunKeepsOnlyTheLatestCalls)
{
    auto& kit = AnalyticsKit::shared();
    // The calls are numbered from 0 to keptCalls + 4, five more than fit. Numbers 0 to 4 are
    // dropped, which leaves 5 at the front.
    for (size_t index = 0; index < RecordingAnalyticsKit::keptCalls + 5; ++index)
        kit.trackState("搜索:" + std::to_string(index), {});
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), RecordingAnalyticsKit::keptCalls);
    EXPECT_EQ(calls.front().name, "搜索:5");
    EXPECT_EQ(calls.back().name, "搜索:" + std::to_string(RecordingAnalyticsKit::keptCalls + 4));
}

// A search page reports its whole goods list with every search: the record keeps the latest calls within its byte
// bound however many searches a long run makes, and a call over the bound by itself is still kept.
TEST_F(RecordingAnalyticsKitTest, CallsThatCarryLongListsAreKeptWithinTheByteBound)
{
    auto& kit = AnalyticsKit::shared();
    AnalyticsData goods;
    // Twenty values of 60 characters make at least 1200 bytes per call, so a thousand searches
    // report more than a million bytes.
    for (int index = 0; index < 20; ++index)
        goods["goods" + std::to_string(index)] = std::string(60, 'x');
    for (int search = 0; search < 1000; ++search)
        kit.trackState("搜索:" + std::to_string(search), goods);
    auto calls = RecordingAnalyticsKit::shared().calls();
    size_t kept = 0;
    for (auto& call : calls)
        kept += RecordingAnalyticsKit::sizeOfCall(call);
    EXPECT_LE(kept, RecordingAnalyticsKit::keptBytes);
    // The lower bound guards against dropping too much: the room left over must be smaller than
    // one more call of this size.
    EXPECT_GT(kept, RecordingAnalyticsKit::keptBytes - RecordingAnalyticsKit::sizeOfCall(calls.back()));
    EXPECT_EQ(calls.back().name, "搜索:999");

    // The value alone fills the whole bound, so name and key push the call over it. All the
    // earlier searches have to go and this call stays by itself.
    AnalyticsData huge { { "list", std::string(RecordingAnalyticsKit::keptBytes, 'y') } };
    kit.trackState("全部", huge);
    calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().name, "全部");
}
