// The overseas and marketplace shops keep what their pages state: one import tax by one rule from the goods page to
// the order, the customs limit of one overseas order, the shop home's delivery words, a marketplace goods page's
// delivery, and the group-buy lists' rows each as its own goods page shows it.

#include "DemoShopFixture.h"

#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoOverseas.h"

#include "platform/core/Decimal.h"

#include <set>

namespace {

class DemoShopMarketplaceTest : public DemoShopMemberFixture {
protected:
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    }
    static std::string money(const std::string& text) { return DemoCatalogue::moneyText(Decimal::fromString(text)); }
    // The member's cart holds only this overseas SKU, this many times, selected.
    void cartOf(const std::string& skuID, long long count)
    {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"]
                = { { "lines", Json::array({ { { "skuID", skuID }, { "count", count }, { "selected", true } } }) } };
            state.section("overseas").erase("tulo_demo");
        });
    }
    Json orderRecord(const std::string& orderId)
    {
        Json found;
        store->changeState([&](DemoState& state) {
            for (const auto& order : state.section("orders").value("tulo_demo", Json::array()))
                if (order.value("orderId", "") == orderId)
                    found = order;
        });
        return found;
    }
};

// One overseas SKU bought once, three times and beyond the customs limit: the goods page's tax of a piece, the cart
// line's and totals bar's tax, the fill order's and the order's are one figure, and an order over the limit the goods
// page states is refused at its submission with nothing changed.
TEST_F(DemoShopMarketplaceTest, AnOverseasOrdersTaxIsOneFigureAndItsLimitHolds)
{
    const struct {
        long long count;
        bool refused;
    } rows[] = { { 1, false }, { 3, false }, { 22, true } };
    logIn();
    const std::string sku = "3000001";
    const auto* goods = DemoCatalogue::cartGoodsOfSku(sku);
    ASSERT_NE(goods, nullptr);
    auto tariff
        = call("/product/getHwgTariffDesc.jsp", { { "prodId", goods->value("goodsNo", "") }, { "skuId", sku } });
    ASSERT_TRUE(succeeded(tariff)) << tariff.dump();
    // The piece's tax as its page states it: "税费 ¥28.32（税率11.9%）/件".
    auto pageLine = tariff.value("sTariffDesc", "");
    auto yuan = pageLine.find("¥");
    ASSERT_NE(yuan, std::string::npos) << pageLine;
    auto pieceTax
        = Decimal::fromString(pageLine.substr(yuan + std::string("¥").size(), pageLine.find("（") - yuan - 2));
    ASSERT_FALSE(pieceTax.isNaN()) << pageLine;
    EXPECT_NE(tariff.value("desc", "").find(std::string("单次交易限值 ") + DemoOverseas::transactionLimit),
        std::string::npos);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        cartOf(sku, row.count);
        auto tax = DemoCatalogue::moneyText(pieceTax * Decimal::fromInteger(row.count));
        auto cart = call("/haiwaigou/cart/cartQueryV2.jsp");
        EXPECT_EQ(money(cart.value("totalTariff", "")), tax) << cart.dump();
        ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
        // Customs clears the order for the person its identity names.
        call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
        EXPECT_EQ(fill.value("rateAmount", ""), tax) << fill.dump();
        EXPECT_EQ(at(fill, "/shopGoodsList/0/tariff"), tax + "元");
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
        if (row.refused) {
            EXPECT_EQ(submitted.value("failReason", ""), DemoOverseas::overLimitRefusal) << submitted.dump();
            // The cart and the checkout stay as they were.
            EXPECT_EQ(money(call("/haiwaigou/cart/cartQueryV2.jsp").value("totalTariff", "")), tax);
            EXPECT_EQ(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } })
                          .value("payAmount", ""),
                fill.value("payAmount", ""));
            continue;
        }
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        EXPECT_EQ(orderRecord(orderId).value("payAmount", ""), fill.value("payAmount", ""));
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(detail, "/orderInfo/hwgOrderComprehensiveTaxAmount"), tax) << detail.dump();
        EXPECT_EQ(at(detail, "/orderInfo/needPayAmount"), fill.value("payAmount", ""));
    }
}

// What the overseas and marketplace pages say of delivery is what their checkouts offer: the overseas shop's home
// names the bonded warehouse its checkout starts with and the direct mail at its freight; a marketplace goods page
// names the shop that sends it and no next-day time its fill order never gives.
TEST_F(DemoShopMarketplaceTest, AShopsPagesSayHowItsCheckoutSends)
{
    logIn();
    cartOf("3000001", 1);
    ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
    ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
    // Customs clears the order for the person its identity names.
    call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
    auto shipping = call("/order/checkout/orderShippingInfo.jsp", { { "businessType", "7" } });
    std::string home;
    for (const auto& shop : DemoCatalogue::shops())
        if (std::string(shop.kind) == "haiwai") {
            HTTPTransfer transfer { .URL = std::string("https://m.tulo.example/shop-") + shop.id + ".html" };
            home = HTTPTransferEngine::shared().performSynchronously(transfer).body;
        }
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.find("直邮，"), std::string::npos) << "no promise of direct mail alone";
    int ways = 0;
    for (const auto& group : shipping.value("shopCartDeliverInfoList", Json::array()))
        for (const auto& way : group.value("shippingMethodArray", Json::array())) {
            auto name = way.value("shippingMethodName", "");
            SCOPED_TRACE(name);
            ++ways;
            if (way.value("selected", "") == "Y")
                EXPECT_NE(home.find(std::string("默认") + DemoOverseas::shipAddress + "，免运费"), std::string::npos)
                    << home;
            else
                EXPECT_NE(home.find(name + "（运费" + way.value("shippingFreight", "") + "元）"), std::string::npos)
                    << home;
        }
    EXPECT_GE(ways, 2) << shipping.dump();

    // A marketplace goods of the catalogue, its page's delivery words against its shop's name.
    const struct {
        const char* goodsNo;
        const char* skuID;
        const char* said; // What its delivery row says after the stock state.
    } pages[] = { { "P1001", "1001001", "今日22点前下单；明日送达" }, { "P1002", "1002001", nullptr } };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.goodsNo);
        auto shown = call("/product/newProductShow.jsp", { { "goodsNo", page.goodsNo }, { "skuID", page.skuID } });
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", page.goodsNo }, { "skuID", page.skuID } } }) } });
        auto express = inventory.value(Json::json_pointer("/data/expressInfo"), Json::object());
        auto uh = express.value("freightUH", "");
        auto lh = express.value("freightLH", "");
        auto said = uh.empty() ? lh : uh + "；" + lh;
        if (page.said) {
            EXPECT_EQ(said, page.said);
            continue;
        }
        auto shopName = at(inventory, "/data/bbcShopInfo/bbcShopName");
        if (shopName.empty())
            shopName = at(shown, "/data/bbcShopInfo/bbcShopName");
        ASSERT_FALSE(shopName.empty()) << inventory.dump();
        EXPECT_EQ(said, "由" + shopName + "发货");
        EXPECT_EQ(said.find("送达"), std::string::npos);
    }
}

// The group-buy search lists each activity under a name its own goods page gives, no two alike, at the group price its
// page sells it for.
TEST_F(DemoShopMarketplaceTest, EveryGroupBuyRowIsItsOwnGoodsPages)
{
    logIn();
    auto list = call("/groupon/grouponSearch/todayGroupOn.jsp", { { "question", "T恤" }, { "pageSize", 50 } });
    std::set<std::string> names;
    size_t rows = 0;
    for (const auto& row : list.value("todayGrouponBuyList", Json::array())) {
        auto item = row.value("salePromoItemId", "");
        SCOPED_TRACE(item);
        ++rows;
        names.insert(row.value("skuName", ""));
        auto page
            = call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", item } });
        bool onPage = false;
        for (const auto& sku : page.value("skuList", Json::array()))
            if (sku.value("skuID", "") == row.value("skuID", "")) {
                onPage = true;
                EXPECT_EQ(sku.value("skuName", ""), row.value("skuName", ""));
                EXPECT_EQ("¥ " + sku.value("skuGrouponBuyPrice", ""), row.value("skuGrouponBuyPriceDesc", ""));
            }
        EXPECT_TRUE(onPage) << page.dump();
    }
    EXPECT_GE(rows, 4u) << list.dump();
    EXPECT_EQ(names.size(), rows);
}

}
