#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// An object with every listed key set to a text of its own.
Json textsFor(std::initializer_list<const char*> keys)
{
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
    order["orderProducts"] = Json::array({ textsFor({ "prodName", "imageurl", "skuid", "productid", "quantity" }) });
    auto ship = textsFor({ "shipStatus", "shipamout", "isCanBedelete", "isShowActivationButton",
        "isShowConfirmOrderButton", "isShowCommentProductButton", "isShowShipHistoryButton", "isShowReBuyButton",
        "activationUrl" });
    ship["shipProducts"] = Json::array({ textsFor({ "prodName", "imageurl" }) });
    order["ships"] = Json::array({ ship, ship });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLOrderAllModel", order));

    Json binOrder = textsFor(
        { "orderPrice", "splitOrNot", "submitedTime", "orderlogo", "orderType", "orderState", "paymentType", "point",
            "orderId" });
    auto group = textsFor({ "shippingGroupId", "showDeleteButton", "shipPrice", "shopId", "shopName" });
    group["products"] = Json::array({ textsFor({ "productID", "skuid", "url", "name", "quantity", "imgUrl" }) });
    binOrder["shipGroups"] = Json::array({ group });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLHSZOrderListModel", binOrder));
}

TEST(OlderOrderListModels, NewModelsHoldOneEmptyPrototypeElement)
{
    auto order = std::make_shared<TLOrderListBaseModel>();
    ASSERT_EQ(order->orderProducts.size(), 1u);
    EXPECT_EQ(order->orderProducts[0]->prodName, "");
    ASSERT_EQ(order->ships.size(), 1u);
    EXPECT_EQ(order->ships[0]->shipProducts.size(), 1u);

    auto binOrder = std::make_shared<TLHSZOrderListModel>();
    ASSERT_EQ(binOrder->shipGroups.size(), 1u);
    ASSERT_EQ(binOrder->shipGroups[0]->products.size(), 1u);
    EXPECT_EQ(binOrder->shipGroups[0]->products[0]->name, "");

    // A reply replaces the prototypes.
    order->toSelf(Json { { "orderId", "1" }, { "orderProducts", Json::array() } });
    EXPECT_TRUE(order->orderProducts.empty());
}

}
