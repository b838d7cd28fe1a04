#include "src/network/RequestFailure.h"
#include "tests/network/RequestFailureTold.h"

#include <gtest/gtest.h>

TEST(RequestFailureTest, AnAnswerThatCameIsNeverTheNetworksFailure)
{
    struct Row {
        const char* name;
        Json reply;
        std::optional<RequestFailure> reported; // The failure a failure callback reports; none outside one.
        const char* reasonKey;
        std::string told;
    };
    const Row rows[] = {
        { "the store's words", { { "isSuccess", "N" }, { "failReason", "库存不足" } }, std::nullopt, "failReason",
            "refused 库存不足" },
        { "a number as words", { { "isSuccess", "N" }, { "failReason", 404 } }, std::nullopt, "failReason",
            "refused 404" },
        { "a refusal without words", { { "isSuccess", "N" } }, std::nullopt, "failReason", "unreadable" },
        { "blank words", { { "isSuccess", "N" }, { "failReason", " \n" } }, std::nullopt, "failReason", "unreadable" },
        { "a success that names no order", { { "isSuccess", "Y" } }, std::nullopt, "failReason", "unreadable" },
        { "words under another key", { { "resDesc", "订单尚未支付" } }, std::nullopt, "resDesc",
            "refused 订单尚未支付" },
        { "nothing in hand outside a callback", Json(), std::nullopt, "failReason", "unreadable" },
        { "nothing in hand while the network's failure is reported", Json(), RequestFailure::network(), "failReason",
            "network" },
        // The request keeps its last reply when the next send gets none.
        { "an old reply while the network's failure is reported", { { "failReason", "库存不足" } },
            RequestFailure::network(), "failReason", "network" },
        { "nothing readable while an unreadable reply is reported", Json(), RequestFailure::unreadable(), "failReason",
            "unreadable" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<RequestFailure::Reporting> reporting;
        if (row.reported)
            reporting.emplace(*row.reported);
        EXPECT_EQ(requestFailureTold(RequestFailure::ofAnswer(row.reply, row.reasonKey)), row.told);
    }
    EXPECT_EQ(RequestFailure::unreadable().message(), "服务器开小差儿了，请稍后再试");
    EXPECT_EQ(RequestFailure::network().message(), "网络请求失败,请检查你的网络");
}
