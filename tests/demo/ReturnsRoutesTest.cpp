#include "tests/demo/DemoStoreRun.h"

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
