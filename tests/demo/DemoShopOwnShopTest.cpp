// The store's own shop is one shop wherever it appears: one name and one logo from the cart, the goods page and the
// shop's home to the fill orders, their delivery, the coupons, the orders and the gifts; and a single-item fill
// order's delivery screen shows its own goods and what its choice costs, which the fill order, cashier and order
// then charge.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DemoShopOwnShopTest : public DemoShopMemberFixture {
protected:
    // Every text of the reply that names a self-run shop ("…自营…").
    static std::vector<std::string> selfRunNames(const Json& reply)
    {
        std::vector<std::string> found;
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_string() && node.get<std::string>().find("自营") != std::string::npos)
                found.push_back(node.get<std::string>());
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(reply);
        return found;
    }
    // The logos of the store's own shop in the reply: of the shop records marked as the store's.
    static std::vector<std::string> ownShopLogos(const Json& reply)
    {
        std::vector<std::string> found;
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.contains("bbcShopImgURL")
                && (node.value("isTulo", "") == "Y" || node.value("bbcShopId", "x").empty()))
                found.push_back(node.value("bbcShopImgURL", ""));
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(reply);
        return found;
    }
    // The freight of the methods the delivery screen shows chosen.
    static std::string chosenFreight(const Json& delivery)
    {
        Decimal freight;
        for (const auto& group : delivery.value("shopCartDeliverInfoList", Json::array()))
            for (const auto& method : group.value("shippingMethodArray", Json::array()))
                if (method.value("selected", "") == "Y")
                    freight = freight + Decimal::fromString(method.value("shippingFreight", ""));
        return DemoCatalogue::moneyText(freight);
    }
};

TEST_F(DemoShopOwnShopTest, EveryPageNamesTheStoresOwnShopOnceAndShowsItsOneLogo)
{
    logIn();
    const auto& name = DemoCatalogue::ownShopName();
    const auto logo = DemoCatalogue::shopLogo("");
    store->changeState([](DemoState& state) {
        state.section("cart")["users"]["tulo_demo"]
            = { { "lines", Json::array({ { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } } }) } };
    });
    std::string orderId;
    std::string giftId;
    const struct {
        const char* name;
        std::function<Json()> reply;
        bool namesTheShop { true }; // An order of the store's own names no shop: the app names it.
    } rows[] = {
        { "the cart", [&] { return call("/order/cart/cartQueryV2.jsp"); } },
        { "the goods page",
            [&] {
                return call("/product/newProductShow.jsp", { { "goodsNo", "P1001" }, { "skuID", "1001001" } });
            } },
        { "the goods page's shop coupons",
            [&] {
                return call("/product/canGetTickets.jsp", { { "productType", 0 } });
            } },
        { "the fill order",
            [&] {
                EXPECT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
                return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
            } },
        { "the fill order's coupons", [&] { return call("/order/checkoutV2/availableCoupon.jsp"); } },
        { "the delivery", [&] { return call("/order/checkout/orderShippingInfo.jsp"); } },
        { "the delivery's goods list", [&] { return call("/order/checkout/shopCartQuery.jsp"); } },
        { "the order",
            [&] {
                orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
                EXPECT_FALSE(orderId.empty());
                return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
            },
            false },
        { "the single-item fill order",
            [&] {
                EXPECT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                    { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
                return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
            } },
        { "the single-item fill order's delivery",
            [&] {
                return call("/order/checkout/orderShippingInfo.jsp", { { "businessType", "2" } });
            } },
        { "a gift's fill order",
            [&] {
                EXPECT_TRUE(succeeded(
                    call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1001001" }, { "goodsNo", "P1001" } })));
                return call("/gift/checkout/sendGiftPurchase.jsp");
            } },
        { "that gift's parcels",
            [&] {
                auto gift = call("/gift/order/submitOrder.jsp",
                    { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
                                .value("orderId", "");
                EXPECT_FALSE(gift.empty());
                giftId = gift;
                return call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", gift } });
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto reply = row.reply();
        auto names = selfRunNames(reply);
        EXPECT_EQ(!names.empty(), row.namesTheShop) << reply.dump();
        for (const auto& shown : names)
            EXPECT_NE(shown.find(name), std::string::npos) << shown;
        for (const auto& shown : ownShopLogos(reply))
            EXPECT_EQ(shown, logo);
    }
    // The order and the gift's parcels show the logo the shop's home shows.
    EXPECT_EQ(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                  .value(Json::json_pointer("/orderDetailInfoModel/shopInfo/bbcShopImgURL"), ""),
        logo);
    EXPECT_FALSE(ownShopLogos(call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", giftId } })).empty());
    auto home = page("https://m.tulo.example/shop/self.html");
    EXPECT_NE(home.find("<h1>" + name + "</h1>"), std::string::npos) << home;
    EXPECT_NE(home.find(logo), std::string::npos) << home;
}

// A single-item fill order's delivery shows the goods it sells, at its price, and the freight of the choice made
// there is what the fill order, the cashier and the order charge.
TEST_F(DemoShopOwnShopTest, ASingleItemFillOrdersDeliveryShowsItsGoodsAndChargesTheChoiceMade)
{
    logIn();
    const struct {
        const char* name;
        const char* type;
        const char* skuID;
        Json choice; // The group's choice saved on the delivery; none when null.
        const char* freight;
        const char* shopId; // The shop that sold it, "" the store's own.
    } rows[] = {
        { "the store's express below the free freight", "2", "1001005", nullptr, "10.00", "" },
        { "the store's goods picked up at a store", "2", "1001005",
            { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1001" } }, "0.00",
            "" },
        { "the store's express again", "2", "1001005",
            { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Express" } }, "10.00", "" },
        { "the marketplace shop's own delivery", "3", "2000001",
            { { "shippingGroupId", "G2" }, { "shippingMethod", "SHOP_DELIVERY" } }, "12.50", "80001" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Json type { { "businessType", row.type } };
        auto added = call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", row.type }, { "skuID", row.skuID }, { "buyCount", 1 } });
        ASSERT_TRUE(succeeded(added)) << added.dump();
        if (!row.choice.is_null()) {
            ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp",
                { { "shippingGroups", Json::array({ row.choice }) }, { "businessType", row.type } })));
        }
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", type);
        auto delivery = call("/order/checkout/orderShippingInfo.jsp", type);
        // The installation it offers is of its own goods, and taken.
        if (auto rack = delivery.value("rackCommerceItemIds", ""); !rack.empty()) {
            EXPECT_TRUE(succeeded(call("/order/checkout/saveRack.jsp",
                { { "commerceItemIds", rack }, { "rackSelect", "N" }, { "businessType", row.type } })));
        }
        // The delivery's goods are the fill order's, at its price, in one group.
        std::vector<std::string> shownGoods;
        for (const auto& group : delivery.value("shopCartDeliverInfoList", Json::array()))
            for (const auto& goods : group.value("shopGoodsList", Json::array()))
                shownGoods.push_back(goods.value("skuID", "") + " " + goods.value("originalPrice", ""));
        EXPECT_EQ(shownGoods,
            std::vector<std::string> {
                std::string(row.skuID) + " " + fill.value(Json::json_pointer("/shopGoodsList/0/originalPrice"), "") });
        EXPECT_EQ(fill.value("freight", ""), row.freight);
        EXPECT_EQ(chosenFreight(delivery), row.freight);
        // A flash sale's order asks for its picture captcha.
        auto captcha = NSBundle::mainBundle()->setting("DemoStore.couponCaptcha");
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "businessType", row.type }, { "captcha", captcha.is_string() ? captcha : Json("") } });
        auto orderId = submitted.value("orderId", "");
        ASSERT_FALSE(orderId.empty()) << submitted.dump();
        EXPECT_EQ(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } })
                      .value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""),
            fill.value("payAmount", "?"));
        auto shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(shown.value(Json::json_pointer("/orderInfo/needPayAmount"), ""), fill.value("payAmount", "?"));
        // The list and the detail name the shop that sold it, with its logo.
        Json listed;
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                listed = order;
        const auto* shop = DemoCatalogue::shopOf(row.shopId);
        EXPECT_EQ(listed.value("shopName", "?"), shop ? shop->name : "") << listed.dump();
        const auto& shopInfo = shown.value(Json::json_pointer("/orderDetailInfoModel/shopInfo"), Json::object());
        EXPECT_EQ(shopInfo.value("bbcShopName", "?"), shop ? shop->name : "");
        EXPECT_EQ(shopInfo.value("bbcShopImgURL", ""), DemoCatalogue::shopLogo(row.shopId));
    }
}

}
