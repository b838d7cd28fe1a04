#include "src/analytics/gateway/TLAppCount.h"

#include "tests/analytics/TrackingRecords.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

using TLAppCountTest = TrackingTest;

TEST_F(TLAppCountTest, HandsNameAndACopyOfTheDictionaryToTheKit)
{
    Json data { { "prop27", "主页" }, { "count", 2 }, { "ratio", 0.5 }, { "flag", true }, { "nothing", nullptr } };
    TLAppCount::sendState("购物流程:普通:购物车页", data);
    TLAppCount::sendAction("购物车页面:领券", nullptr);
    TLAppCount::sendAction("", Json::array({ "not", "a dictionary" }));
    data["prop27"] = "changed later";

    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), 3u);
    for (auto& call : calls)
        EXPECT_EQ(call.thread, std::this_thread::get_id());
    std::vector<TableRecord> expected {
        { State, "购物流程:普通:购物车页",
            { { "prop27", "主页" }, { "count", "2" }, { "ratio", "0.5" }, { "flag", "1" }, { "nothing", "<null>" } } },
        { Action, "购物车页面:领券", {} },
        { Action, "", {} },
    };
    EXPECT_EQ(tableRecords(), expected);
}

TEST_F(TLAppCountTest, AnswersCallsBySelector)
{
    auto& registry = ClassRegistry::shared();
    ASSERT_TRUE(registry.respondsToClassCall("TLAppCount", "sendState:data:"));
    ASSERT_TRUE(registry.respondsToClassCall("TLAppCount", "sendAction:data:"));
    registry.perform(
        "TLAppCount", "sendState:data:", { Value(Json("测试pageName")), Value(Json { { "eVar1", "x" } }) });
    registry.perform("TLAppCount", "sendAction:data:", { Value(NullMarker {}), Value() });
    registry.perform("TLAppCount", "sendAction:data:", {});

    std::vector<TableRecord> expected {
        { State, "测试pageName", { { "eVar1", "x" } } },
        { Action, "", {} },
        { Action, "", {} },
    };
    EXPECT_EQ(tableRecords(), expected);
}

TEST_F(TLAppCountTest, SendsFromBackgroundThreadsSynchronously)
{
    constexpr int count = 50;
    std::atomic<int> sent { 0 };
    std::atomic<bool> wasSynchronous { true };
    for (int index = 0; index < count; ++index) {
        DispatchQueue::global()->async([index, &sent, &wasSynchronous] {
            auto name = std::to_string(index);
            TLAppCount::sendAction(name, { { "eVar39", name } });
            // The record is with the kit by the time the call returns, on this thread.
            bool isRecorded = false;
            for (auto& call : RecordingAnalyticsKit::shared().calls())
                isRecorded = isRecorded || (call.name == name && call.thread == std::this_thread::get_id());
            if (!isRecorded)
                wasSynchronous = false;
            ++sent;
        });
    }
    ASSERT_TRUE(TestSupport::runUntil([&sent] { return sent == count; }));
    EXPECT_TRUE(wasSynchronous);
    auto records = tableRecords();
    ASSERT_EQ(records.size(), size_t(count));
    for (auto& record : records)
        EXPECT_EQ(record.data, (AnalyticsData { { "eVar39", record.name } }));
}
