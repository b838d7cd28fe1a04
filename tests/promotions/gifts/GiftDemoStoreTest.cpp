// The gifts against the demo store, as `make run` meets them: the gift item's count and amounts, what a submission
// must carry, and the sent list with the run's order on top.
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

class GiftDemoStoreTest : public DemoStoreRunTest { };

}

TEST_F(GiftDemoStoreTest, TheGiftItemCountsUpToItsMaximumAndAnOrderJoinsTheSentList)
{
    ASSERT_TRUE(logIn());
    EXPECT_EQ(call("/gift/checkout/sendGiftCheck.jsp",
                  { { "skuID", "1002001" }, { "goodsNo", "P1002" }, { "buyCount", "1" } })
                  .value("isSuccess", ""),
        "Y");
    auto item = call("/gift/checkout/sendGiftPurchase.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } });
    EXPECT_EQ(item.value("goodsCount", 0), 1);
    EXPECT_EQ(item.value("maxBuyQuantity", 0), 5);
    // The store's one freight rule: free from ¥99.
    EXPECT_EQ(item.value("totalPrice", ""), "499.00");
    EXPECT_EQ(item.value("shippingFreight", ""), "0.00");
    EXPECT_EQ(item["attributes"].size(), 3U);

    auto count = [](long long number) {
        return Json { { "cartModifyList",
            Json::array({ { { "commerceItemID", "ci1002001" }, { "number", number } } }) } };
    };
    EXPECT_EQ(call("/gift/order/cartModify.jsp", count(6)).value("isSuccess", ""), "N");
    EXPECT_EQ(call("/gift/order/cartModify.jsp", count(3)).value("isSuccess", ""), "Y");
    EXPECT_EQ(call("/gift/checkout/sendGiftPurchase.jsp", {}).value("totalPrice", ""), "1497.00");

    struct Case {
        const char* name;
        Json order;
        const char* isSuccess;
    };
    Case cases[] = {
        { "no mode", { { "templateId", "1" }, { "giveGiftMes", "" } }, "N" },
        { "a guess without its password",
            { { "giftModel", "3" }, { "templateId", "1" }, { "command", { { "subject", "问" } } } }, "N" },
        { "a greeting", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } }, "Y" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(call("/gift/order/submitOrder.jsp", test.order).value("isSuccess", ""), test.isSuccess);
    }
    auto first = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 10 } });
    ASSERT_EQ(first["sendGiftList"].size(), 10U);
    EXPECT_EQ(first["sendGiftList"][0].value("orderId", ""), "GS9100001");
    EXPECT_EQ(first["sendGiftList"][0].value("totalAmount", ""), "3");
    EXPECT_FALSE(first.value("serverTime", "").empty());
    auto second = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 2 }, { "pageSize", 10 } });
    EXPECT_EQ(second["sendGiftList"].size(), 3U);

    // Its detail waits for the payment, and a cancellation is taken once.
    auto detail = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", "GS9100001" } });
    EXPECT_EQ(detail.value("remainingPayTime", ""), "3600");
    EXPECT_EQ(detail["groupnodes"].size(), 4U);
    EXPECT_EQ(
        call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", "GS9100001" } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(
        call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", "GS9100001" } }).value("isSuccess", ""), "N");
}
