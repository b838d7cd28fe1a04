// The gifts against the demo store, as `make run` meets them: the gift item's count and amounts, what a submission
// must carry, and the sent list with the run's order on top.
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_TRUE(item["attributes"].empty()); // Its goods page sells it without sales attributes.

    auto count = [](long long number) {
        return Json { { "cartModifyList",
            Json::array({ { { "commerceItemID", "ci1002001" }, { "number", number } } }) } };
    };
    EXPECT_EQ(call("/gift/order/cartModify.jsp", count(6)).value("isSuccess", ""), "N");
    // A count is a whole number of pieces.
    for (const Json& number : { Json("1.5"), Json("-2"), Json("1e30"), Json(1.5) })
        EXPECT_EQ(
            call("/gift/order/cartModify.jsp",
                { { "cartModifyList", Json::array({ { { "commerceItemID", "ci1002001" }, { "number", number } } }) } })
                .value("isSuccess", ""),
            "N")
            << number.dump();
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
    // The run's one and the member's 12 seeds, then the gifts the other demo members received from it, ten a page.
    auto second = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 2 }, { "pageSize", 10 } });
    EXPECT_EQ(second["sendGiftList"].size(), 10U);
    EXPECT_EQ(second["sendGiftList"][2].value("orderId", ""), "GS1012");
    EXPECT_TRUE(second["sendGiftList"][3].value("orderId", "").starts_with("GR2"));

    // Its detail waits for the payment, and a cancellation is taken once.
    auto detail = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", "GS9100001" } });
    EXPECT_EQ(detail.value("remainingPayTime", ""), "3600");
    EXPECT_EQ(detail["groupnodes"].size(), 4U);
    EXPECT_EQ(
        call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", "GS9100001" } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(
        call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", "GS9100001" } }).value("isSuccess", ""), "N");
}

// The gift's fill order sells what its goods page chose: that SKU, its name, price, sales attributes and shop, at the
// count chosen there; a goods the cart would not take from the member is no gift either.
TEST_F(GiftDemoStoreTest, AGiftsFillOrderSellsWhatItsGoodsPageChose)
{
    ASSERT_TRUE(logIn());
    const struct {
        const char* goodsNo;
        const char* skuID;
        const char* buyCount;
        const char* refusal; // The check's reason; none when it opens the fill order.
        const char* total;
        std::vector<std::pair<std::string, std::string>> attributes;
    } rows[] = {
        { "P1001", "1001002", "2", nullptr, "198.00", { { "颜色", "黑色" }, { "尺码", "L" } } },
        { "P1002", "1002001", "1", nullptr, "499.00", {} },
        { "P1002", "1002001", "6", "超出可购买数量", nullptr, {} },
        { "P9999", "9999999", "1", "该商品不存在或已下架", nullptr, {} },
        { "P1006", "1006001", "1", "预售商品请在商品页支付定金预定", nullptr, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skuID + std::string(" x") + row.buyCount);
        auto check = call("/gift/checkout/sendGiftCheck.jsp",
            { { "goodsNo", row.goodsNo }, { "skuID", row.skuID }, { "buyCount", row.buyCount } });
        if (row.refusal) {
            EXPECT_EQ(check.value("isSuccess", ""), "N");
            EXPECT_EQ(check.value("failReason", ""), row.refusal) << check.dump();
            continue;
        }
        ASSERT_EQ(check.value("isSuccess", ""), "Y") << check.dump();
        auto page = call("/product/newProductShow.jsp", { { "goodsNo", row.goodsNo }, { "skuID", row.skuID } });
        auto item = call("/gift/checkout/sendGiftPurchase.jsp", {});
        EXPECT_EQ(item.value("goodsCount", 0), std::atoi(row.buyCount));
        EXPECT_EQ(item.value("totalPrice", ""), row.total);
        // Named as the goods page names the SKU chosen.
        std::string chosen = "?";
        for (const auto& sku : page.value(Json::json_pointer("/data/skuList"), Json::array()))
            if (sku.value("skuID", "") == row.skuID)
                chosen = sku.value("skuName", "");
        EXPECT_EQ(item.value("skuName", ""), chosen) << page.dump();
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& attribute : item["attributes"])
            shown.emplace_back(attribute.value("name", ""), attribute.value("value", ""));
        EXPECT_EQ(shown, row.attributes);
        // One shop per goods: the fill order and the sent gift's parcels name the shop its goods page names.
        auto shopName = page.value(Json::json_pointer("/data/bbcShopInfo/bbcShopName"), "?");
        EXPECT_EQ(item.value("shopName", ""), shopName);
        auto orderId = call("/gift/order/submitOrder.jsp",
            { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
                           .value("orderId", "");
        ASSERT_FALSE(orderId.empty());
        auto detail = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } });
        ASSERT_FALSE(detail.value("shippingInfoModel", Json::array()).empty()) << detail.dump();
        for (const auto& parcel : detail["shippingInfoModel"])
            EXPECT_EQ(parcel.value(Json::json_pointer("/shopInfo/bbcShopName"), ""), shopName);
    }
}
