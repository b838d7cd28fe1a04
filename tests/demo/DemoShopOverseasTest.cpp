// The overseas shop's goods are goods a person can buy: each goods the store lists as overseas (the home's 海外购
// floor and tile, the overseas search) opens its goods page at the listed price and goes through the overseas cart
// and checkout to an order, the goods page's tax, the cart's, the fill order's and the order's one figure by the one
// rule; and the store's own overseas order is taxed by that rule too.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoOverseas.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Decimal.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>

namespace {

class DemoShopOverseasTest : public DemoShopMemberFixture {
protected:
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : std::string();
    }
    void emptyCart()
    {
        store->changeState(
            [](DemoState& state) { state.section("cart")["users"]["tulo_demo"]["lines"] = Json::array(); });
    }

    // The tax of one piece its goods page states: "税费 ¥28.32（税率11.9%）/件", or the range of its versions'
    // "税费 ¥571.08-582.98（税率11.9%）/件"; not a number when it states none.
    static std::pair<Decimal, Decimal> pageTax(const Json& tariff)
    {
        std::smatch found;
        auto line = tariff.value("sTariffDesc", "");
        if (!std::regex_search(line, found, std::regex(R"(¥([0-9.]+)(-([0-9.]+))?（)")))
            return { Decimal::notANumber(), Decimal::notANumber() };
        auto lowest = Decimal::fromString(found[1].str());
        return { lowest, found[3].matched ? Decimal::fromString(found[3].str()) : lowest };
    }

    // A listed goods: where it was listed, its SKU and the price its list shows.
    struct Listed {
        std::string where;
        std::string skuID;
        std::string price;
    };
    // Every goods the store lists as overseas, by its goods number.
    std::map<std::string, Listed> listedOverseas()
    {
        std::map<std::string, Listed> listed;
        // The 海外购 floor's page: "<a href=".../product-GOODS-SKU.html">name</a> ¥price".
        auto floor = page("https://m.tulo.example/act/floor/overseas.html");
        std::regex row(R"re(product-([A-Z0-9]+)-([A-Za-z0-9]+)\.html">[^<]*</a> ¥([0-9.]+))re");
        for (std::sregex_iterator it(floor.begin(), floor.end(), row), end; it != end; ++it)
            listed[(*it)[1]] = { "the floor", (*it)[2], (*it)[3] };
        // The home's 海外购 tile.
        auto home = call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } });
        std::function<void(const Json&, bool)> walk = [&](const Json& node, bool inOverseas) {
            if (node.is_object()) {
                inOverseas = inOverseas || node.value("channelTitle", Json()) == "海外购";
                if (inOverseas && node.contains("goodsBean"))
                    listed.try_emplace(at(node, "/goodsBean/productID"),
                        Listed { "the home's tile", at(node, "/goodsBean/skuID"),
                            at(node, "/goodsBean/priceBean/skuPrice") });
            }
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child, inOverseas);
        };
        walk(home, false);
        // The overseas search.
        HTTPTransfer search { .URL = "https://search.tulo.example/p/wapSearch?from=searchEngineService",
            .method = "POST" };
        search.headers.set("Content-Type", "application/x-www-form-urlencoded");
        search.body = FormEncoding::urlEncoded({ { "body", Json { { "market", "21" }, { "pageSize", 100 } }.dump() } });
        auto found = Json::parse(HTTPTransferEngine::shared().performSynchronously(search).body, nullptr, false);
        for (const auto& goods : JsonShape::arrayAt(found, "goodsList")) {
            listed.try_emplace(goods.value("goodsNo", ""),
                Listed { "the search", goods.value("skuID", ""), goods.value("lowestSalePrice", "") });
        }
        return listed;
    }
};

TEST_F(DemoShopOverseasTest, EveryListedOverseasGoodsIsBoughtAtItsPriceAndOneTax)
{
    logIn();
    auto listed = listedOverseas();
    ASSERT_TRUE(listed.contains("P1005")) << "the milk powder is on the overseas floor";
    EXPECT_EQ(listed["P1005"].where, "the floor");
    size_t outOfStock = 0;
    for (const auto& [goodsNo, goods] : listed) {
        SCOPED_TRACE(goods.where + " " + goodsNo + " " + goods.skuID);
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", goods.skuID } } }) } });
        auto skuID = at(inventory, "/data/itemInfo/skuID");
        auto price = at(inventory, "/data/itemInfo/skuPrice");
        ASSERT_FALSE(price.empty()) << inventory.dump();
        if (!goods.price.empty()) {
            EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(goods.price)), price);
        }
        auto rate = Decimal::fromString(DemoOverseas::defaultRate);
        auto tax = DemoOverseas::tariffOf(Decimal::fromString(price), rate);
        auto tariff = call("/product/getHwgTariffDesc.jsp", { { "prodId", goodsNo }, { "skuId", skuID } });
        EXPECT_NE(tariff.value("sTariffDesc", "").find(DemoOverseas::rateText(rate)), std::string::npos);
        auto [lowest, highest] = pageTax(tariff);
        EXPECT_TRUE(lowest <= tax && tax <= highest) << tariff.dump();

        emptyCart();
        auto added = call("/haiwaigou/cart/cartAdd.jsp", { { "skuID", skuID }, { "number", 1 } });
        // A goods its page says is out of stock is listed but not sold.
        if (at(inventory, "/data/itemInfo/stockState") == "N") {
            EXPECT_EQ(added.value("failReason", ""), "该商品暂时无货") << added.dump();
            ++outOfStock;
            continue;
        }
        ASSERT_TRUE(succeeded(added) && added.value("isSubmit", "Y") != "N") << added.dump();
        EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        auto moved = call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
        // Customs clears the order for the person its identity names.
        call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
        ASSERT_TRUE(succeeded(moved)) << moved.dump();
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
        EXPECT_EQ(detail.value("orderAmount", ""), price) << detail.dump();
        EXPECT_EQ(detail.value("rateAmount", ""), DemoCatalogue::moneyText(tax));
        auto payAmount = detail.value("payAmount", "");
        EXPECT_EQ(Decimal::fromString(payAmount),
            Decimal::fromString(price) + tax + Decimal::fromString(detail.value("freight", "")));
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
            payAmount);
        auto orderDetail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(orderDetail, "/headInfo/orderHeadInfo/total"), payAmount) << orderDetail.dump();
    }
    EXPECT_LT(outOfStock, listed.size());
}

// Every version of every overseas goods on the shelves can be bought in one order: its goods page's price and the
// dearer way of sending it stay within what customs take in one order, so that the goods page, the cart and the
// checkout agree that it is for sale. The page asks its tax once, as it opens, and keeps it whichever version is
// chosen: it states the range of its versions' taxes, each as the fill order takes it.
TEST_F(DemoShopOverseasTest, EveryVersionOfAnOverseasGoodsFitsOneOrderSentEitherWay)
{
    logIn();
    auto limit = Decimal::fromString(DemoOverseas::transactionLimit);
    auto rate = Decimal::fromString(DemoOverseas::defaultRate);
    int versions = 0;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (!goods.isOverseas || goods.isRecommended || goods.isChannel)
            continue;
        const auto goodsNo = goods.entry.value("goodsNo", "");
        auto [pageLowest, pageHighest] = pageTax(call("/product/getHwgTariffDesc.jsp", { { "prodId", goodsNo } }));
        std::optional<Decimal> lowest;
        std::optional<Decimal> highest;
        for (const auto& sku : goods.skus) {
            const std::string skuID = sku.value("skuID", "");
            SCOPED_TRACE(goodsNo + " " + skuID);
            auto inventory = call("/product/newInventoryInquiry.jsp",
                { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } }) } });
            auto price = at(inventory, "/data/itemInfo/skuPrice");
            ASSERT_EQ(price, DemoCatalogue::moneyText(Decimal::fromString(sku.value("price", "")))) << inventory.dump();
            EXPECT_LE(Decimal::fromString(price) + Decimal::fromString(DemoOverseas::directFreight), limit);
            auto tax = DemoOverseas::tariffOf(Decimal::fromString(price), rate);
            lowest = lowest && *lowest < tax ? *lowest : tax;
            highest = highest && tax < *highest ? *highest : tax;
            for (const char* method : { DemoOverseas::bondedMethod, DemoOverseas::directMethod }) {
                SCOPED_TRACE(method);
                emptyCart();
                auto added = call("/haiwaigou/cart/cartAdd.jsp", { { "skuID", skuID }, { "number", 1 } });
                // A version its page says is out of stock is not sold at all.
                if (!goods.inStock) {
                    EXPECT_EQ(added.value("failReason", ""), "该商品暂时无货") << added.dump();
                    continue;
                }
                ASSERT_TRUE(succeeded(added) && added.value("isSubmit", "Y") != "N") << added.dump();
                ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
                ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
                // Customs clears the order for the person its identity names.
                call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
                ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp",
                    { { "shippingGroups",
                        Json::array({ { { "shippingGroupId", "HW2" }, { "shippingMethod", method } },
                            { { "businessType", "7" } } }) } })));
                auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
                auto freight = Decimal::fromString(
                    method == DemoOverseas::directMethod ? DemoOverseas::directFreight : DemoOverseas::bondedFreight);
                EXPECT_EQ(fill.value("rateAmount", ""), DemoCatalogue::moneyText(tax)) << fill.dump();
                EXPECT_EQ(Decimal::fromString(fill.value("payAmount", "")), Decimal::fromString(price) + tax + freight);
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", submitted.value("orderId", "") } }),
                              "/cashierHeadInfo/payAmount"),
                    fill.value("payAmount", ""));
            }
            ++versions;
        }
        SCOPED_TRACE(goodsNo);
        ASSERT_TRUE(lowest && highest);
        EXPECT_EQ(DemoCatalogue::moneyText(pageLowest), DemoCatalogue::moneyText(*lowest));
        EXPECT_EQ(DemoCatalogue::moneyText(pageHighest), DemoCatalogue::moneyText(*highest));
    }
    EXPECT_GE(versions, 6);
}

// The store's own unpaid overseas order is taxed as every overseas order is: its goods' price by the rule, also in a
// state file kept while it was taxed otherwise.
TEST_F(DemoShopOverseasTest, TheStoresOwnOverseasOrderIsTaxedByTheRule)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku("3000001");
    ASSERT_NE(goods, nullptr);
    auto price = Decimal::fromString(goods->value("price", ""));
    auto tax = DemoOverseas::tariffOf(price, Decimal::fromString(goods->value("appliedRate", "")));
    auto total = DemoCatalogue::moneyText(price + tax);
    for (bool isOlderFile : { false, true }) {
        SCOPED_TRACE(isOlderFile ? "a file of an earlier run" : "a new file");
        logIn();
        if (isOlderFile) {
            call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 } });
            store->changeState([](DemoState& state) {
                for (auto& order : state.section("orderlist")["tulo_demo"])
                    if (order.value("orderId", "") == "5100000108") {
                        order["tax"] = "30.00";
                        order["orderTotalAmount"] = "268.00";
                        order["restAmmount"] = "268.00";
                    }
                for (auto& order : state.section("orders")["tulo_demo"])
                    if (order.value("orderId", "") == "5100000108")
                        order["payAmount"] = order["orderAmount"] = "268.00";
            });
            restartFromEarlierRun();
            logIn();
        }
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000108" } });
        EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/total"), total) << detail.dump();
        EXPECT_EQ(
            at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", "5100000108" } }), "/cashierHeadInfo/payAmount"),
            total);
        EXPECT_NE(detail.dump().find(DemoCatalogue::moneyText(tax)), std::string::npos) << detail.dump();
    }
}

}
