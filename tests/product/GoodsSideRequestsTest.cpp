/*
 * Sends the coupon and price comparison requests to the loopback back end and checks the body
 * posted and the model built from the reply. A test first registers a reply for the path, then
 * sends a request object and reads lastBody() and the request's model. Registering a path again is
 * how a test moves on to a reply that carries only isSuccess.
 */
#include "tests/product/ProductBackEnd.h"

#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/product/TLRPTGDSmartBuy.h"
#include "src/product/TLRPTGoodsDetailGetTickets.h"

namespace {

using GoodsSideRequestsTest = ProductBackEndTest;

TEST_F(GoodsSideRequestsTest, CouponRequestSendsFourKeysAndAlwaysLeavesAModel)
{
    reply("/product/canGetTickets.jsp", R"({"isSuccess":"Y","ticketType":3,"merchantName":"小店",
        "tickets":[{"ticketName":"券","limitprice":"满99减10","ticketState":2,"code":"C1"}]})");
    auto own = std::make_shared<TLRPTGoodsDetailGetTickets>();
    own->strAreaId = "11010000";
    own->strSkuId = "S1";
    ASSERT_TRUE(send(*own));
    EXPECT_EQ(lastPath(), "/mobile/product/canGetTickets.jsp");
    // Fields left unset are still posted: productType goes out as 0 and merchantId as an empty
    // string, so the body keeps its four keys.
    EXPECT_EQ(lastBody(), Json({ { "productType", 0 }, { "areaId", "11010000" }, { "skuId", "S1" }, { "merchantId", "" } }));
    ASSERT_TRUE(own->modelTicket);
    EXPECT_EQ(own->modelTicket->ticketType, 3);
    EXPECT_EQ(own->modelTicket->merchantName, "小店");
    ASSERT_EQ(own->modelTicket->tickets.size(), 1u);
    EXPECT_EQ(own->modelTicket->tickets[0]->limitprice, "满99减10");
    EXPECT_EQ(own->modelTicket->tickets[0]->ticketState, 2);

    reply("/product/canGetTickets.jsp", R"({"isSuccess":"Y"})");
    auto shop = std::make_shared<TLRPTGoodsDetailGetTickets>();
    shop->intProductType = 1;
    shop->strMerchantId = "M9";
    ASSERT_TRUE(send(*shop));
    EXPECT_EQ(lastBody(), Json({ { "productType", 1 }, { "areaId", "" }, { "skuId", "" }, { "merchantId", "M9" } }));
    ASSERT_TRUE(shop->modelTicket) << "a model after every success";
    EXPECT_TRUE(shop->modelTicket->tickets.empty());
}

TEST_F(GoodsSideRequestsTest, SmartBuySendsWhatIsSetAndReadsTheComparisons)
{
    reply("/product/smartBuy.jsp", R"({"isSuccess":"Y","totalCount":2,"smartBuyList":[
        {"sbOriginName":"甲","sbReducePriceDesc":"￥5","sbTime":"2026-12-17 09:00:01"},{"sbOriginName":"乙"}]})");
    struct Case {
        std::optional<std::string> skuId, skuPrice;
        Json expected;
    };
    // The cases tell an unset field from an empty one. A price of "" is posted as an empty
    // skuPrice, while nullopt drops the key. With both unset the body must still be an empty
    // object, since lastBody() gives null when no text was posted.
    for (const auto& [skuId, price, expected] : { Case { "S1", "99.00", { { "skuID", "S1" }, { "skuPrice", "99.00" } } },
             Case { std::nullopt, "", { { "skuPrice", "" } } }, Case { std::nullopt, std::nullopt, Json::object() } }) {
        auto request = std::make_shared<TLRPTGDSmartBuy>();
        request->skuId = skuId;
        request->skuPrice = price;
        ASSERT_TRUE(send(*request));
        EXPECT_EQ(lastBody(), expected);
        ASSERT_TRUE(request->modelSmartBuyList);
        EXPECT_EQ(request->modelSmartBuyList->totalCount, 2);
        // The second comparison has only a name and still counts as an entry.
        ASSERT_EQ(request->modelSmartBuyList->smartBuyList.size(), 2u);
        EXPECT_EQ(request->modelSmartBuyList->smartBuyList[0]->sbTime, "2026-12-17 09:00:01");
    }
    reply("/product/smartBuy.jsp", R"({"isSuccess":"Y"})");
    auto empty = std::make_shared<TLRPTGDSmartBuy>();
    ASSERT_TRUE(send(*empty));
    ASSERT_TRUE(empty->modelSmartBuyList);
    EXPECT_TRUE(empty->modelSmartBuyList->smartBuyList.empty());
}

}
