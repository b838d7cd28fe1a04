/*
 * Checks how JSON order replies fill the older order list models. One test builds an object with a
 * distinct text under each key and hands it to ReplyRoundTrip::mapsEveryKey together with the
 * model's class name. The others call toSelf or create a model directly and read its fields.
 * Together they pin three rules: reply arrays keep their order, values are stored as text, and the
 * one-element lists a new model starts with give way to what the reply holds.
 */
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// An object with every listed key set to a text of its own.
Json textsFor(std::initializer_list<const char*> keys)
{
    // The value is built from its key, so "shopid" holds "v-shopid" and "shopName" holds
    // "v-shopName". With equal texts, two swapped fields could not be told apart.
    Json object = Json::object();
    for (auto* key : keys)
        object[key] = std::string("v-") + key;
    return object;
}

TEST(OlderOrderListModels, RepliesMapEveryKey)
{
    Json order = textsFor({ "orderId", "ordertype", "submitTime", "duration", "isShip", "isShowSplitOrderMsg",
        "shipcount", "isMobile", "isNPOPOrder", "shopid", "shopName", "orderStatus", "orderTotalAmount", "orderPayType",
        "depositAmount", "balanceAmount", "isShowBalanceReminderInfo", "isShowPayExpiryTime", "payExpiryTime",
        "payDepositExpiryTime", "payBalanceExpiryTime", "orderShipid", "isShowCancelOrderButton",
        "isShowModifyOrderButton", "isShowPayButton", "isShowPayDepositButton", "isShowPayBalanceButton",
        "sShowVGOrderButton", "isShowOrderCouponsButton", "isShowOrderHistoryButton", "isShowViewOrderButton",
        "isCanBedelete", "isShowReBuyButton", "payRemainTime", "payDepositRemainTime", "payBalanceRemainTime",
        "consigneeName", "payLink", "cancelFlag", "restAmmount", "isInstallmentPayment", "isHaveAuthentication",
        "paymentGroupCustomType" });
    // textsFor makes flat objects of texts, so nested arrays are attached by hand. A key added to
    // a nested model belongs in that inner list, not in the order's own.
    order["orderProducts"] = Json::array({ textsFor({ "prodName", "imageurl", "skuid", "productid", "quantity" }) });
    auto ship = textsFor({ "shipId", "consigneeName", "shipPayType", "shipamout", "isNPOPShip", "isTuloStore",
        "shopid", "shopName", "shipStatus", "isCanBedelete", "isCanBuyExtend", "isShowViewOrderButton",
        "isShowReBuyButton", "isShowShipHistoryButton", "isShowCommentProductButton", "isShowConfirmOrderButton",
        "isShowCreateROButton", "isShowViewRefundButton", "depositAmount", "balanceAmount", "payRemainTime",
        "payDepositRemainTime", "isShowActivationButton", "activationUrl" });
    ship["shipProducts"]
        = Json::array({ textsFor({ "skuid", "prodName", "quantity", "imageurl", "proddetailurl", "productid" }) });
    // The ship is used twice, so the mapping has to cope with a list longer than one element.
    order["ships"] = Json::array({ ship, ship });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLOrderAllModel", order));

    Json binOrder = textsFor(
        { "orderPrice", "splitOrNot", "submitedTime", "orderlogo", "orderType", "orderState", "paymentType", "point",
            "orderId" });
    auto group = textsFor({ "shippingGroupId", "showDeleteButton", "shipPrice", "shopId", "shopName" });
    group["products"] = Json::array({ textsFor({ "productID", "skuid", "url", "name", "quantity", "imgUrl" }) });
    binOrder["shipGroups"] = Json::array({ group });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLHSZOrderListModel", binOrder));

    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMobileListModel",
        textsFor({ "downPrice", "mobile", "orderAmount", "orderId", "orderStatus", "orderSubmitTime", "skuId",
            "skuName", "skuThumbImgUrl" })));
}

TEST(OlderOrderListModels, ShipsKeepReplyOrderAndReadOnlyTheirOwnKeys)
{
    auto order = std::make_shared<TLOrderAllModel>();
    // Ship A sends its amount as a number, which is stored as the text "99". Ship B spells the key
    // "shipamount", which the model does not read, so its shipamout stays empty.
    order->toSelf(Json { { "isShowPayButton", "y" }, { "isCanBedelete", "1" },
        { "ships",
            Json::array({ { { "shipId", "A" }, { "shipamout", 99 }, { "shipProducts", Json::array({ { { "skuid", "1" } } }) } },
                { { "shipId", "B" }, { "shipamount", "5.00" } },
                { { "shipId", "C" }, { "shipProducts", Json::array({ { { "skuid", "2" } }, { { "skuid", "3" } } }) } } }) } });
    // Flags are kept as sent: only "Y" counts as set, so "y" and "1" stay what they were.
    EXPECT_EQ(order->isShowPayButton, "y");
    EXPECT_EQ(order->isCanBedelete, "1");
    ASSERT_EQ(order->ships.size(), 3u);
    // Joining the ids checks order as well as content: "ABC" fails if the ships are sorted
    // differently or one is lost.
    EXPECT_EQ(order->ships[0]->shipId + order->ships[1]->shipId + order->ships[2]->shipId, "ABC");
    EXPECT_EQ(order->ships[0]->shipamout, "99");
    EXPECT_EQ(order->ships[1]->shipamout, "");
    EXPECT_EQ(order->ships[0]->shipProducts.size(), 1u);
    // Ship B sent no shipProducts, and its list is empty after reading rather than left with a
    // blank product.
    EXPECT_TRUE(order->ships[1]->shipProducts.empty());
    EXPECT_EQ(order->ships[2]->shipProducts.size(), 2u);
}

TEST(OlderOrderListModels, NewModelsHoldOneEmptyPrototypeElement)
{
    auto order = std::make_shared<TLOrderListBaseModel>();
    ASSERT_EQ(order->orderProducts.size(), 1u);
    EXPECT_EQ(order->orderProducts[0]->prodName, "");
    ASSERT_EQ(order->ships.size(), 1u);
    // The prototypes nest: the blank ship itself holds one blank product, so code that counts
    // elements before a reply arrives sees 1, not 0.
    EXPECT_EQ(order->ships[0]->shipProducts.size(), 1u);

    auto binOrder = std::make_shared<TLHSZOrderListModel>();
    ASSERT_EQ(binOrder->shipGroups.size(), 1u);
    ASSERT_EQ(binOrder->shipGroups[0]->products.size(), 1u);
    EXPECT_EQ(binOrder->shipGroups[0]->products[0]->name, "");

    // A reply replaces the prototypes.
    order->toSelf(Json { { "orderId", "1" }, { "orderProducts", Json::array() } });
    // The empty array in the reply counts as a value: the list goes from one blank product to
    // none.
    EXPECT_TRUE(order->orderProducts.empty());
}

}
