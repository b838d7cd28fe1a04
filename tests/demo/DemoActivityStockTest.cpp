// An activity's stock is one figure that its page, its lists, its area stock and its single cart read: an order takes
// its pieces when it is made, paid or not, and gives them back when it is cancelled or its time to pay runs out, so
// two members never both order the last pieces; a restart keeps what the orders took.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Clock.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* stockMobileHost = "https://mobile.tulo.example/mobile";

class DemoActivityStockTest : public DemoShopFixture {
protected:
    DemoActivityStockTest()
        : DemoShopFixture("demo-activity-stock.sqlite3")
    {
    }

    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm(stockMobileHost + path, body, session);
    }
    void logIn(const std::string& user)
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    static std::string refusalOf(const Json& reply) { return reply.value("failReason", reply.dump()); }

    // The pieces an activity page shows left of the SKU.
    std::string pageLeft(const std::string& activity, const std::string& skuID)
    {
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", activity } });
        for (const auto& sku : page.value("skuList", Json::array()))
            if (sku.value("skuID", "") == skuID)
                return std::to_string(sku.value("totalNum", 0LL) - sku.value("boughtNum", 0LL));
        return "none";
    }
    // The area stock of the SKU as the activity's page (or its SKU sheet) asks for it.
    std::string stockOf(const std::string& path, const Json& asked)
    {
        auto reply = call(path, { { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" },
                                    { "goodsList", Json::array({ asked }) } });
        auto entry = reply.value(Json::json_pointer("/stockList/0"), Json::object());
        return entry.value("stockNum", "none") + " " + entry.value("stockStateDesc", "");
    }
    // The store's group-buy web page, as a browser reads it.
    static std::string groupBuyWebPage()
    {
        HTTPTransfer transfer { .URL = "https://m.tulo.example/act/groupbuy.html", .method = "GET" };
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    }
    // The pieces that page says the goods of that name has left ("仅剩N件").
    static std::string webLeft(const std::string& name)
    {
        auto page = groupBuyWebPage();
        auto at = page.find(name);
        if (at == std::string::npos || (at = page.find("仅剩", at)) == std::string::npos)
            return "none";
        at += std::string("仅剩").size();
        return page.substr(at, page.find("件", at) - at);
    }
    // The "remainNum" a list gives the rush item, however deep it nests it.
    static std::string listLeft(const Json& list, const std::string& item)
    {
        std::string found = "none";
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.value("rushBuyItemId", "") == item && node.contains("remainNum"))
                found = std::to_string(node["remainNum"].get<long long>());
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(list);
        return found;
    }

    // The member's order of the activity's SKU, submitted unpaid; its number, "" when refused.
    std::string order(const char* type, const char* activity, const char* skuID, long long count)
    {
        if (!succeeded(add(type, activity, skuID, count)))
            return "";
        return submit(type).value("orderId", "");
    }
    Json add(const char* type, const char* activity, const char* skuID, long long count)
    {
        return call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", type }, { "buyCount", count }, { "salePromoItem", activity }, { "skuID", skuID } });
    }
    Json submit(const char* type)
    {
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", type } });
        return call("/order/checkout/submitOrder.jsp", { { "businessType", type }, { "captcha", "7364" } });
    }
    // A booking of the presale laptop, submitted with its deposit unpaid; its number, "" when refused.
    std::string book(long long count)
    {
        if (!succeeded(call("/presell/cart/presellPurchase.jsp",
                { { "buyCount", std::to_string(count) }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                    { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } })))
            return "";
        return call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } }).value("orderId", "");
    }
    bool cancel(const std::string& orderId)
    {
        return succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }));
    }

    std::string session;
};

}

TEST_F(DemoActivityStockTest, AnOrderTakesTheActivitysPiecesEverywhereUntilItIsCancelledOrRunsOutOfTime)
{
    struct Row {
        const char* name;
        const char* type;
        const char* activity;
        const char* skuID;
        long long start; // The pieces left before the run's orders.
        long long count; // The pieces of one order, within the per-person limit.
        // Every figure of the pieces left, by the page or list that shows it.
        std::function<std::set<std::string>()> figures;
        // How the row's order is placed, where not through the single cart; its number, "" when refused.
        std::function<std::string()> place {};
    };
    auto flashSale = [&] {
        auto stock = stockOf("/product/newInventoryInquiry.jsp",
            { { "activityId", "QG1" }, { "goodsNo", "P1001" }, { "skuID", "1001001" }, { "itemFlag", 4 } });
        return std::set<std::string> { "page " + pageLeft("QG1", "1001001"), "stock " + stock.substr(0, stock.find(' ')) };
    };
    auto groupBuy = [&] {
        auto page = stockOf("/product/newInventoryInquiry.jsp",
            { { "activityId", "TG1" }, { "goodsNo", "P1001" }, { "skuID", "1001004" }, { "itemFlag", 3 } });
        auto sheet = stockOf("/product/inventoryInquiry.jsp",
            { { "grouponActivityId", "TG1" }, { "goodsNo", "P1001" }, { "skuID", "1001004" }, { "itemFlag", "Y" } });
        return std::set<std::string> { "stock " + page.substr(0, page.find(' ')),
            "sheet " + sheet.substr(0, sheet.find(' ')) };
    };
    auto channelRush = [&] {
        auto channel = call("/promotion/promscms/promscms.jsp", { { "keyProms", "qgSlot1" } });
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", "R-qgSlot1-g3" } });
        auto sku = page.value(Json::json_pointer("/skuList/0"), Json::object());
        return std::set<std::string> { "list " + listLeft(channel, "R-qgSlot1-g3"),
            "page " + std::to_string(sku.value("totalNum", 0LL) - sku.value("boughtNum", 0LL)) };
    };
    auto activityRush = [&] {
        auto list = call("/activities/rushbuyActivityGoods.jsp", { { "currentPage", 1 } });
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", "AR-2" } });
        auto sku = page.value(Json::json_pointer("/skuList/0"), Json::object());
        return std::set<std::string> { "list " + listLeft(list, "AR-2"),
            "page " + std::to_string(sku.value("totalNum", 0LL) - sku.value("boughtNum", 0LL)) };
    };
    auto presale = [&] {
        auto page = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", "P1006" }, { "skuID", "1006001" } } }) } });
        auto item = page.value(Json::json_pointer("/data/itemInfo"), Json::object());
        return std::set<std::string> { "page " + std::to_string(item.value("stockNum", -1LL)) };
    };
    const Row rows[] = {
        { "presale", "", "PS2026", "1006001", 200, 2, presale, [&] { return book(2); } },
        { "flash sale", "3", "QG1", "1001001", 3, 2, flashSale },
        { "group buy", "2", "TG1", "1001004", 20, 2, groupBuy },
        { "the web page's group buy", "2", "TG1000002", "1000002", 20, 2,
            [&] { return std::set<std::string> { "web " + webLeft("无线路由器") }; } },
        { "the web page's flash sale", "3", "QG2000001", "2000001", 3, 1,
            [&] { return std::set<std::string> { "web " + webLeft("真无线蓝牙耳机") }; } },
        { "rush-buy channel", "3", "R-qgSlot1-g3", "S-qgSlot1-g3", 56, 2, channelRush },
        { "activity rush buy", "3", "AR-2", "S-AR-2", 24, 2, activityRush },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn("tulo_demo");
        auto names = [&] {
            std::set<std::string> where;
            for (const auto& figure : row.figures())
                where.insert(figure.substr(0, figure.find(' ')));
            return where;
        }();
        auto shows = [&](long long left) {
            std::set<std::string> expected;
            for (const auto& name : names)
                expected.insert(name + " " + std::to_string(left));
            return expected;
        };
        ASSERT_EQ(row.figures(), shows(row.start));
        auto placeOne = [&] { return row.place ? row.place() : order(row.type, row.activity, row.skuID, row.count); };
        auto first = placeOne();
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(row.figures(), shows(row.start - row.count)) << "an unpaid order takes its pieces";
        start();
        logIn("tulo_demo");
        EXPECT_EQ(row.figures(), shows(row.start - row.count)) << "after a restart";
        ASSERT_TRUE(cancel(first));
        EXPECT_EQ(row.figures(), shows(row.start)) << "a cancelled order gives its pieces back";
        auto unpaid = placeOne();
        ASSERT_FALSE(unpaid.empty());
        Clock::advance(3601);
        EXPECT_EQ(row.figures(), shows(row.start)) << "an order whose time to pay ran out gives its pieces back";
    }
}

// Two members each put the last pieces in their single carts: the first order takes them, the second is refused with
// the store's words and leaves the second member's state as it was; once the first is cancelled the second goes
// through. A SKU the activity has none of is sold out on its page, its stock and its cart alike, and so is a group
// buy's SKU once the members' orders took its last pieces.
TEST_F(DemoActivityStockTest, TwoMembersCannotBothOrderTheLastPieces)
{
    logIn("tulo_second");
    ASSERT_TRUE(succeeded(add("3", "QG1", "1001001", 3))) << "the cart takes no stock yet";
    auto secondsFill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "3" } });
    logIn("tulo_demo");
    auto first = order("3", "QG1", "1001001", 3);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(pageLeft("QG1", "1001001"), "0");
    EXPECT_EQ(refusalOf(add("3", "QG1", "1001001", 1)), "该商品已抢光");

    logIn("tulo_second");
    EXPECT_EQ(refusalOf(submit("3")), "该商品已抢光");
    EXPECT_EQ(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "3" } }), secondsFill)
        << "the refused submission left its fill order as it was";
    logIn("tulo_demo");
    ASSERT_TRUE(cancel(first));
    logIn("tulo_second");
    EXPECT_TRUE(succeeded(submit("3")));
    EXPECT_EQ(pageLeft("QG1", "1001001"), "0");

    // The white T-shirt of the same page.
    EXPECT_EQ(pageLeft("QG1W", "1001005"), "0");
    EXPECT_EQ(stockOf("/product/newInventoryInquiry.jsp",
                  { { "activityId", "QG1W" }, { "goodsNo", "P1001" }, { "skuID", "1001005" }, { "itemFlag", 4 } }),
        "0 无货");
    EXPECT_EQ(refusalOf(add("3", "QG1W", "1001005", 1)), "该商品已抢光");

    // Twenty pieces of the group buy, three a member.
    for (int member = 0; member < 7; ++member) {
        logIn("stock_buyer" + std::to_string(member));
        ASSERT_FALSE(order("2", "TG1", "1001004", member < 6 ? 3 : 2).empty()) << member;
    }
    auto page = call(
        "/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", "TG1" } });
    long long saleState = -1;
    for (const auto& sku : page.value("skuList", Json::array()))
        if (sku.value("skuID", "") == "1001004")
            saleState = sku.value("saleState", -1LL);
    EXPECT_EQ(saleState, 2);
    EXPECT_EQ(stockOf("/product/newInventoryInquiry.jsp",
                  { { "activityId", "TG1" }, { "goodsNo", "P1001" }, { "skuID", "1001004" }, { "itemFlag", 3 } }),
        "0 无货");
    EXPECT_EQ(refusalOf(add("2", "TG1", "1001004", 1)), "该商品已抢光");
}

// A rush slot's hot three are the first goods of its list: the same goods under either item sells from one stock,
// which its two pages, the slot's list and the home page's floor all show, whichever member ordered it by which item.
TEST_F(DemoActivityStockTest, ASlotsHotThreeSellFromTheStockOfItsListsGoods)
{
    auto figures = [&] {
        auto channel = call("/promotion/promscms/promscms.jsp", { { "keyProms", "qgSlot1" } });
        auto home = call("/promotion/promscms/promscms.jsp",
            { { "keyProms", "homeAp2HmunFW6New" }, { "provinceId", "11" }, { "cityId", "1101" } });
        auto pageOf = [&](const char* item) {
            auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", item } });
            auto sku = page.value(Json::json_pointer("/skuList/0"), Json::object());
            return std::to_string(sku.value("totalNum", 0LL) - sku.value("boughtNum", 0LL));
        };
        return std::vector<std::string> { "three " + listLeft(channel, "R-qgSlot1-t2"),
            "three's page " + pageOf("R-qgSlot1-t2"), "list " + listLeft(channel, "R-qgSlot1-g2"),
            "list's page " + pageOf("R-qgSlot1-g2"), "home " + listLeft(home, "R-qgSlot1-g2") };
    };
    auto shows = [](long long left) {
        auto text = std::to_string(left);
        return std::vector<std::string> { "three " + text, "three's page " + text, "list " + text,
            "list's page " + text, "home " + text };
    };
    logIn("tulo_demo");
    ASSERT_EQ(figures(), shows(54));
    auto byThree = order("3", "R-qgSlot1-t2", "S-qgSlot1-t2", 2);
    ASSERT_FALSE(byThree.empty());
    EXPECT_EQ(figures(), shows(52));
    logIn("buyer01");
    auto byList = order("3", "R-qgSlot1-g2", "S-qgSlot1-g2", 1);
    ASSERT_FALSE(byList.empty());
    EXPECT_EQ(figures(), shows(51));
    logIn("tulo_demo");
    ASSERT_TRUE(cancel(byThree));
    EXPECT_EQ(figures(), shows(53));
}

// The group-buy web page sells its own activities as their single carts sell them: the link puts the page's pieces
// in at the price, within the limit, the page states, and the fill order charges that price. It lists the channel's
// group buys at their lists' prices and joined counts, opening one only while it is on sale on the app's clock.
TEST_F(DemoActivityStockTest, TheGroupBuyWebPageSellsWhatItsActivitiesSell)
{
    logIn("tulo_demo");
    struct Row {
        const char* activity;
        const char* type;
        const char* skuID;
        const char* shown; // The page's words of it.
        long long count; // The pieces its link puts in.
        const char* amount; // The fill order's goods amount.
        const char* overLimit; // The refusal of one piece more than its limit allows.
    };
    const Row rows[] = {
        { "TG1000002", "2", "1000002", "无线路由器 团购价¥129.00 2件成团 每人限购5件 仅剩20件", 2, "258.00",
            "每人限购5件" },
        { "QG2000001", "3", "2000001", "真无线蓝牙耳机 抢购价¥399.00 每人限购1件 仅剩3件", 1, "399.00",
            "每人限购1件" },
    };
    auto page = groupBuyWebPage();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.activity);
        EXPECT_NE(page.find(row.shown), std::string::npos) << page;
        EXPECT_NE(page.find(std::string(row.activity) + (row.count > 1 ? "&amp;buyCount=" + std::to_string(row.count) : "")
                      + "&amp;skuPromoPrice="),
            std::string::npos);
        ASSERT_TRUE(succeeded(add(row.type, row.activity, row.skuID, row.count)));
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", row.type } });
        EXPECT_EQ(fill.value("orderAmount", ""), row.amount) << fill.dump();
        EXPECT_EQ(refusalOf(add(row.type, row.activity, row.skuID, row.count + (row.count > 1 ? 4 : 1))), row.overLimit);
    }

    auto channel = [&] {
        auto page = groupBuyWebPage();
        auto listed = call("/groupon/grouponSearch/todayGroupOn.jsp", { { "categoryId", "101" }, { "pageSize", 50 } })
                          .value("todayGrouponBuyList", Json::array());
        ASSERT_GE(listed.size(), 3u);
        for (const auto& row : listed) {
            auto item = row.value("salePromoItemId", "");
            SCOPED_TRACE(item);
            auto price = row.value("skuGrouponBuyPriceDesc", "").substr(std::string("¥ ").size());
            EXPECT_NE(page.find(row.value("skuName", "") + " 团购价¥" + price + " " + row.value("boughtNum", "")
                          + "人已参团"),
                std::string::npos)
                << page;
            EXPECT_EQ(page.find("groupon_detail-" + item + ".html") != std::string::npos, row.value("saleState", 0) == 1)
                << page;
        }
    };
    channel();
    // The activity that had not started opens later on the app's clock, and the page with it.
    Clock::advance(120);
    channel();
}

// The presale books from its own allotment: five pieces a member, counted over the member's orders, and no more pieces
// than are left, refused alike by the booking check, the booking page and the submission; the last pieces go to the
// first submission, and the goods page says 无货 once they are gone.
TEST_F(DemoActivityStockTest, APresaleBooksFromItsAllotmentWithinEachMembersLimit)
{
    auto check = [&](long long count) {
        auto reply = call("/presell/cart/presellCheck.jsp",
            { { "buyCount", count }, { "goodsNo", "P1006" }, { "preSellItemId", "PS2026" }, { "skuID", "1006001" } });
        return succeeded(reply) ? std::string("Y") : refusalOf(reply);
    };
    auto page = [&] {
        auto item = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", "P1006" }, { "skuID", "1006001" } } }) } })
                        .value(Json::json_pointer("/data/itemInfo"), Json::object());
        return std::to_string(item.value("stockNum", -1LL)) + " " + item.value("stockStateDesc", "");
    };
    logIn("tulo_demo");
    // The tier in force is the one the bookings reached, and the booking page sells at its price.
    auto info = call("/product/newInventoryInquiry.jsp",
        { { "goodsList", Json::array({ { { "goodsNo", "P1006" }, { "skuID", "1006001" } } }) } })
                    .value(Json::json_pointer("/data/itemInfo/preSellInfo"), Json::object());
    std::string current;
    for (const auto& step : info.value("presellPriceStep", Json::array()))
        if (step.value("isCurrent", "") == "Y" && step.value("personNum", 0LL) <= info.value("preSellNum", 0LL))
            current += step.value("prePrice", "");
    EXPECT_EQ(current, info.value("prePrice", "")) << info.dump();
    auto booking = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    EXPECT_EQ(booking.value(Json::json_pointer("/shopGoodsList/0/prePrice"), ""), current);
    ASSERT_FALSE(book(3).empty());
    EXPECT_EQ(check(3), "预售商品每人限购5件") << "the member's own orders count";
    EXPECT_TRUE(book(3).empty());
    EXPECT_EQ(check(2), "Y");

    // 3 + 39 × 5 pieces booked: 2 left.
    for (int member = 0; member < 39; ++member) {
        logIn("presale_buyer" + std::to_string(member));
        ASSERT_FALSE(book(5).empty()) << member;
    }
    EXPECT_EQ(page(), "2 有货");
    logIn("presale_late");
    EXPECT_EQ(check(3), "仅剩2件");
    ASSERT_TRUE(succeeded(call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "2" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } })));
    logIn("tulo_demo");
    auto last = book(2);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(page(), "0 无货");
    EXPECT_EQ(check(1), "该商品已抢光");

    logIn("presale_late");
    auto refused = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } });
    EXPECT_EQ(refusalOf(refused), "该商品已抢光");
    logIn("tulo_demo");
    ASSERT_TRUE(cancel(last));
    EXPECT_EQ(page(), "2 有货");
    logIn("presale_late");
    auto late = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } }).value("orderId", "");
    ASSERT_FALSE(late.empty()) << "the refusal left the booking page as it was";
    EXPECT_EQ(page(), "0 无货");

    // Its deposit paid, the order keeps its pieces through the booking, while the deposits nobody paid lapsed and
    // gave theirs back; once its balance time closes unpaid its pieces are back too.
    ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", late }, { "payTal", "101" } })));
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, late), late); });
    Clock::advance(DemoPresale::bookingSeconds + 3600);
    EXPECT_EQ(page(), "198 有货");
    Clock::advance(DemoPresale::balanceSeconds);
    EXPECT_EQ(page(), "200 有货");
}

// An activity's stock is its own allotment: the white M T-shirt the store has none of, like every goods the shelves
// mark 无货, is 无货 with no pieces on its goods page and is refused by the ordinary cart, while the group buy that set pieces aside sells them on its page,
// its stock and its single cart.
TEST_F(DemoActivityStockTest, AGoodsTheStoreHasNoneOfIsSoldOnlyFromAnActivitysOwnAllotment)
{
    logIn("tulo_demo");
    // The goods page's own SKU, and the shelves' generated goods of the store's shop and of the overseas shop.
    struct Row {
        const char* goodsNo;
        const char* skuID;
        const char* cartAdd;
    };
    for (const auto& row : { Row { "P1001", "1001004", "/order/cart/cartAdd.jsp" },
             Row { "S1006", "SK1006", "/order/cart/cartAdd.jsp" },
             Row { "S1027", "SK1027", "/haiwaigou/cart/cartAdd.jsp" } }) {
        SCOPED_TRACE(row.goodsNo);
        auto ordinary = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", row.goodsNo }, { "skuID", row.skuID } } }) } })
                            .value(Json::json_pointer("/data/itemInfo"), Json::object());
        EXPECT_EQ(std::to_string(ordinary.value("stockNum", -1LL)) + " " + ordinary.value("stockStateDesc", ""),
            "0 无货");
        auto added = call(row.cartAdd, { { "skuID", row.skuID }, { "number", 1 } });
        EXPECT_EQ(added.value("isSubmit", "") + " " + added.value("failReason", ""), "N 该商品暂时无货");
    }
    EXPECT_EQ(stockOf("/product/newInventoryInquiry.jsp",
                  { { "activityId", "TG1" }, { "goodsNo", "P1001" }, { "skuID", "1001004" }, { "itemFlag", 3 } }),
        "20 有货");
    EXPECT_TRUE(succeeded(add("2", "TG1", "1001004", 1)));
}

// The presale's booking ends at one moment on the app's clock, the one its goods page counts down to: a restart keeps
// it, every booking's balance opens then whenever it was booked, and once it passed the store books no more.
TEST_F(DemoActivityStockTest, APresalesBookingEndsAtOneMomentForEveryBookingAndOverARestart)
{
    auto endsAt = [&] {
        auto info = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", "P1006" }, { "skuID", "1006001" } } }) } })
                        .value(Json::json_pointer("/data/itemInfo/preSellInfo"), Json::object());
        return info.value("residueStartDate", 0LL) / 1000;
    };
    auto check = [&](long long count) {
        auto reply = call("/presell/cart/presellCheck.jsp",
            { { "buyCount", count }, { "goodsNo", "P1006" }, { "preSellItemId", "PS2026" }, { "skuID", "1006001" } });
        return succeeded(reply) ? std::string("Y") : refusalOf(reply);
    };
    // What the order list says of a deposit paid: when the balance can be paid.
    auto tipOf = [&](const std::string& orderId) {
        EXPECT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
        store->changeState(
            [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order.value("depositDoneTip", "");
        return std::string("none");
    };
    // The brand-sale list's presale activity, which presents the presale's goods, counts down to the same end.
    auto activityEndsIn = [&] {
        for (const auto& activity :
            call("/activities/activitiesList.jsp", { { "currentPage", 1 } }).value("activityList", Json::array()))
            if (activity.value("activityId", "") == "PS1")
                return activity.value("delayEndTime", -1LL);
        return -1LL;
    };
    logIn("tulo_demo");
    auto ends = endsAt();
    EXPECT_EQ(ends, static_cast<long long>(Clock::now()) + DemoPresale::bookingSeconds);
    EXPECT_EQ(activityEndsIn(), ends - static_cast<long long>(Clock::now()));
    auto balanceWords = "定金已付，尾款支付时间：" + DemoClock::minuteTime(static_cast<double>(ends)) + " 至 "
        + DemoClock::minuteTime(static_cast<double>(ends + DemoPresale::balanceSeconds));
    EXPECT_EQ(tipOf(book(1)), balanceWords);

    Clock::advance(86400);
    start();
    logIn("buyer01");
    EXPECT_EQ(endsAt(), ends) << "a day and a restart later";
    EXPECT_EQ(activityEndsIn(), ends - static_cast<long long>(Clock::now()));
    EXPECT_EQ(tipOf(book(1)), balanceWords) << "a later booking's balance opens when the booking ends too";

    Clock::advance(static_cast<double>(ends) - Clock::now());
    EXPECT_EQ(endsAt(), ends);
    EXPECT_EQ(check(1), "预售已结束");
    EXPECT_TRUE(book(1).empty());
}
