#include "tests/demo/DemoStoreRun.h"

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/core/Clock.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace {

class ReturnsRoutesTest : public DemoStoreRunTest { };

std::string stateOf(const Json& list, const std::string& id)
{
    for (auto& record : list.value("returnRequestList", Json::array()))
        if (record.value("returnRequestId", "") == id)
            return record.value("returnRequestState", "");
    return "";
}

}

TEST_F(ReturnsRoutesTest, OnlyTheMembersOwnPendingApplicationIsCalledOff)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto list = [] {
        return call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
    };
    auto cancel = [](const std::string& id) {
        return call("/profile/return/newCancelReturnRequest.jsp",
            { { "returnRequestId", id }, { "cancelReasonCode", "" }, { "cancelReasonDesc", "" } });
    };
    EXPECT_EQ(list().value("totalPage", ""), "1");
    EXPECT_EQ(cancel("6200000101").value("isSuccess", ""), "N") << "an approved return stays";
    EXPECT_EQ(cancel("9999999999").value("isSuccess", ""), "N");
    EXPECT_EQ(cancel("").value("isSuccess", ""), "N");
    EXPECT_EQ(cancel("6200000102").value("isSuccess", ""), "Y");
    EXPECT_EQ(stateOf(list(), "6200000102"), "已取消");
    EXPECT_EQ(cancel("6200000102").value("isSuccess", ""), "N") << "once called off it stays so";

    // Another member's store has its own applications: the first member's cancellation is not theirs.
    ASSERT_TRUE(logIn("buyer01"));
    EXPECT_EQ(stateOf(list(), "6200000102"), "待审核");
}

TEST_F(ReturnsRoutesTest, TheRefundBreakdownAddsUpToItsTotal)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto refunds = call("/profile/return/newRefundRecordList.jsp",
        { { "refundType", "0" }, { "applyDate", "0" }, { "refundStatus", "0" }, { "currentPage", "1" } });
    ASSERT_TRUE(refunds["refundOrderResult"].is_array());
    size_t withBreakdown = 0;
    for (auto& record : refunds["refundOrderResult"]) {
        if (record.value("refundMethodCode", "") != "4")
            continue;
        ++withBreakdown;
        auto sum = Decimal::fromInteger(0);
        for (auto& line : record["refundDetails"])
            sum = sum + Decimal::fromString(line.value("paymentAmmount", ""));
        EXPECT_TRUE(sum == Decimal::fromString(record["refundOrderHistory"].value("refundAmmount", "")));
    }
    EXPECT_EQ(withBreakdown, 1u);
}

// The store reviews an application as time passes on the app's clock, and stamps the review after the submission.
// The application comes first among the member's after-sales calls of the run.
TEST_F(ReturnsRoutesTest, AnApplicationIsReviewedAsTimePasses)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // The one goods of a completed order of the store's.
    const auto& goods = DemoCatalogue::cartGoods();
    auto sku = goods.at(6 % goods.size()).value("skuID", "");
    auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", sku } });
    auto md5str = page.value(Json::json_pointer("/submitROPageInitInfo/md5str"), std::string());
    ASSERT_FALSE(md5str.empty()) << page.dump();
    auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", md5str }, { "returnReason", "R01" }, { "returnMethod", "2" }, { "returnType", "1" } });
    ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
    auto id = submitted.value("returnRequestId", "");
    auto list = [] {
        return call("/profile/return/newReturnRecordsList.jsp",
            { { "duration", "0" }, { "returnRequestState", "0" }, { "currentPage", "1" } });
    };
    // The store's own pending application, sent shortly before the first look, moves on by the same rule; so does
    // one an earlier run kept pending without its sending time.
    const char* const seeded = "6200000102";
    for (const auto* each : { id.c_str(), seeded })
        EXPECT_EQ(stateOf(list(), each), "待审核") << each;
    Clock::advance(2 * 3600);
    for (const auto* each : { id.c_str(), seeded }) {
        SCOPED_TRACE(each);
        EXPECT_EQ(stateOf(list(), each), "审核通过");
        auto progress = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", each } });
        auto history = progress.value("returnRequestHistoryList", Json::array());
        ASSERT_EQ(history.size(), 2u) << progress.dump();
        EXPECT_GT(history[0].value("historyDateTimeStr", ""), history[1].value("historyDateTimeStr", ""));
        EXPECT_LE(history[0].value("historyDateTimeStr", ""), DemoClock::text("%Y-%m-%d %H:%M:%S"));
    }
    store->changeState([&](DemoState& state) {
        for (auto& application : state.section("returns")["tulo_demo"]["seedApplications"]) {
            if (application.value("returnRequestId", "") != seeded)
                continue;
            application = { { "returnRequestId", seeded }, { "orderId", "5200000301" }, { "returnType", "2" },
                { "state", "待审核" }, { "time", "2026-11-21 16:40:00" }, { "buttons", { "进度查询", "取消申请" } } };
        }
    });
    EXPECT_EQ(stateOf(list(), seeded), "待审核");
    Clock::advance(2 * 3600);
    EXPECT_EQ(stateOf(list(), seeded), "审核通过");
}

// The store's own orders are not open to after-sales service for a new account, which never had them.
TEST_F(ReturnsRoutesTest, ANewAccountCannotApplyForTheStoresOwnOrders)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    ASSERT_TRUE(logIn("13700002473"));
    const auto& goods = DemoCatalogue::cartGoods();
    auto sku = goods.at(6 % goods.size()).value("skuID", "");
    EXPECT_EQ(call("/profile/return/newGoApplyReturn.jsp", { { "orderId", "5200000301" }, { "skuID", sku } })
                  .value("isSuccess", ""),
        "N");
}
