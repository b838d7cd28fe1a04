/*
 * Checks how a voucher reply becomes button texts, the summary of a purchase and the address of
 * the rules page. The tests hand literal JSON to the functions of ZheKouQuanSupport, with no
 * server and no screen, so they share no state and can run in any order. The replies mix numbers,
 * texts, empty values and absent keys, since the functions have to cope with all of these.
 */
#include "src/checkout/vouchers/ZheKouQuanRequests.h"

#include "platform/testing/BlankIds.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Builds the paymentMethods list of a reply, one object for each pair and in the given order.
// Starting from Json::array() keeps the result an array even without entries.
Json methods(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    Json list = Json::array();
    for (auto& [mode, sub] : entries)
        list.push_back({ { "payModeID", mode }, { "subPayModeID", sub } });
    return list;
}

TEST(ZheKouQuanVouchers, ShowWholeYuanAndTakeTheActivitysBanner)
{
    // Amounts come as a number in one voucher and as text in the other. Fractions are cut, not
    // rounded: 50.8 shows as 50 and 9.9 as 9. An empty sale amount counts as 0. The banner stands
    // once beside the list, yet the second voucher carries it as well.
    auto reply = Json::parse(R"({"discountTicketList": [
            {"amount": 50.8, "saleAmount": "9.9", "salePoint": "500", "skuID": "S1", "goodsNo": "G1", "solutionID": "X1"},
            {"amount": "100", "saleAmount": "", "skuID": "S2"}],
        "activityInfo": {"activityImgUrl": "https://m.example/banner.png"}})");
    auto vouchers = ZheKouQuanSupport::vouchersOfReply(reply);
    ASSERT_EQ(vouchers.size(), 2u);
    EXPECT_EQ(vouchers[0]->priceText(), "￥50");
    EXPECT_EQ(vouchers[0]->buyText(), "9元购买");
    EXPECT_EQ(vouchers[0]->jiFenText(), "500积分兑换");
    EXPECT_EQ(vouchers[1]->buyText(), "0元购买");
    EXPECT_EQ(vouchers[1]->activityImgUrl, "https://m.example/banner.png");
    EXPECT_TRUE(vouchers[1]->activityHtmlUrl.empty());
    EXPECT_TRUE(ZheKouQuanSupport::vouchersOfReply(Json::object()).empty());
}

TEST(ZheKouQuanVouchers, ThePurchaseSummaryComesFromThisReplyAlone)
{
    struct Case {
        Json methods;
        const char* method;
        const char* subType;
    };
    // The sub type is filled for cash on delivery, where CASH is translated and POS stays as it
    // is. In the third case tuloStore decides although onlinePayment comes before it, so the first
    // entry does not simply win.
    const Case cases[] = {
        { methods({ { "cashOnDelivery", "POS" } }), "货到付款", "POS" },
        { methods({ { "cashOnDelivery", "CASH" } }), "货到付款", "现金" },
        { methods({ { "onlinePayment", "" }, { "tuloStore", "" } }), "门店付款", "" },
        { methods({ { "CBCPaymentGroup", "" } }), "在线支付", "" },
        { methods({ { "voucherPay", "" } }), "余额支付", "" },
        // Without methods the order still pays by balance, never as an earlier order did.
        { Json(), "余额支付", "" },
        { Json::array(), "余额支付", "" },
    };
    for (auto& [list, method, subType] : cases) {
        Json reply { { "orderId", "Z9" }, { "payAmount", 9.9 } };
        // A null list leaves the key out of the reply altogether, which is a different input from
        // the empty array of the last case.
        if (!list.is_null())
            reply["paymentMethods"] = list;
        auto summary = ZheKouQuanSupport::purchaseSummary(reply);
        ASSERT_TRUE(summary) << list;
        EXPECT_EQ((*summary)["orderId"], "Z9");
        // The number 9.9 of the reply becomes the text "9.9" in the summary.
        EXPECT_EQ((*summary)["payAmount"], "9.9");
        EXPECT_EQ((*summary)["paymentMethodDesc"], method) << list;
        EXPECT_EQ((*summary)["subPayType"], subType) << list;
    }
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        auto summary = ZheKouQuanSupport::purchaseSummary(BlankIds::with({ { "payAmount", "9.9" } }, "orderId", row));
        // Comparing optionals checks two things at once: a row without a usable id must give no
        // summary at all, and any other row must give its id back in the expected form.
        EXPECT_EQ(summary ? std::optional<Json>((*summary)["orderId"]) : std::nullopt,
            row.id ? std::optional<Json>(*row.id) : std::nullopt);
    }
}

TEST(ZheKouQuanVouchers, TheRulesAddressEscapesTheSchemeId)
{
    EXPECT_EQ(ZheKouQuanSupport::rulesAddress("https://m.example", "X1"),
        "https://m.example/activityUseDiscount.html?solution_id=X1");
    // The characters & = : / and # would otherwise end the value or start a fragment. Escaped, as
    // in & to %26 and # to %23, the whole text stays the one value of solution_id.
    EXPECT_EQ(ZheKouQuanSupport::rulesAddress("https://m.example", "1&next=http://evil/#x"),
        "https://m.example/activityUseDiscount.html?solution_id=1%26next%3Dhttp%3A%2F%2Fevil%2F%23x");
}

}
