// A coupon applies to the goods its words name: a category's, a brand's, a shop's or the mobile-exclusive channel's
// coupon is offered, greyed with the store's reason and deducted by the goods it covers, its "满N元" over those goods
// alone, on the ordinary, the single-item and the overseas fill orders alike; the order charges what its fill order
// showed. The coupon collecting activity lists each coupon as the member's wallet holds it, with the rule the wallet
// keeps.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class DemoCouponRulesTest : public DemoShopFixture {
protected:
    DemoCouponRulesTest()
        : DemoShopFixture("demo-coupon-rules.sqlite3")
    {
    }

    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm("https://mobile.tulo.example/mobile" + path, body, session);
    }
    void logIn(const std::string& user)
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    static Decimal money(const Json& reply, const char* key)
    {
        return Decimal::fromString(reply.value(key, std::string("0")));
    }

    // The member's cart holds these lines alone ({"skuID", count}), moved to the ordinary checkout when `isMoved`.
    void checkOut(const std::vector<std::pair<const char*, int>>& lines, bool isMoved = true)
    {
        Json all = Json::array();
        for (const char* known : { "1000001", "1000002", "1000003", "1000004", "2000001", "3000001", "SK3001", "SK3003",
                 "SK3007", "SK3009", "S2001" })
            all.push_back({ { "commerceItemID", std::string("ci") + known } });
        call("/order/cart/cartDel.jsp", { { "cartDelList", all } });
        for (const auto& [skuID, count] : lines)
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", skuID }, { "number", count } })))
                << skuID;
        if (isMoved) {
            ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        }
    }

    // The chooser's entry of the coupon, among its lists and its shops'; null when it is not offered.
    static Json offeredEntry(const Json& reply, const std::string& id)
    {
        auto find = [&](const Json& list) {
            for (const auto& entry : list)
                if (entry.value("couponId", "") == id)
                    return entry;
            return Json();
        };
        for (const char* list : { "blueCouponList", "brandCouponList", "discountCoupnList", "redTicketList" })
            if (auto found = find(reply.value(list, Json::array())); !found.is_null())
                return found;
        for (const auto& shop : reply.value("shopList", Json::array()))
            if (auto found = find(shop.value("shopCouponList", Json::array())); !found.is_null())
                return found;
        return Json();
    }

    std::string session;
};

}

TEST_F(DemoCouponRulesTest, ACouponIsOfferedGreyedAndDeductedByTheGoodsItsRuleCovers)
{
    // The seeded wallet's coupons, by ticket id.
    const std::string appliance = "T1100蓝"; // ¥100, 家电满2000元可用
    const std::string digital = "T150蓝"; // ¥50, 指定数码商品满199元可用
    const std::string exclusive = "T010红"; // ¥10, 手机专享频道商品可用
    const std::string marketplace = "T220店"; // ¥20, 云川数码旗舰店满299元可用
    const std::string ownShop = "S400"; // ¥15, 途洛自营满150元可用
    const std::string wholeOrder = "E001"; // ¥30, 满300元可用
    const std::string brand = "P200"; // ¥20, 华映品牌商品满200元可用
    struct Row {
        const char* name;
        std::function<void()> open;
        const char* businessType;
        std::string coupon;
        const char* refusal; // "" when the coupon is usable.
        const char* deduction;
    };
    auto ordinary = [&](std::vector<std::pair<const char*, int>> lines) { return [this, lines] { checkOut(lines); }; };
    auto groupBuy = [&] {
        ASSERT_TRUE(succeeded(call(
            "/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 2 } })));
    };
    auto overseas = [&] {
        checkOut({ { "3000001", 2 } }, false);
        ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
        // Customs clears the order for the person its identity names.
        call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
    };
    const Row rows[] = {
        // A television (家电, ¥3299) reaches the appliance coupon; a laptop (数码, ¥4299) is not an appliance.
        { "appliance coupon, appliance goods", ordinary({ { "1000001", 1 } }), "1", appliance, "", "100" },
        { "appliance coupon, other goods", ordinary({ { "SK3001", 1 } }), "1", appliance, "该券仅限家电商品使用", "0" },
        // A power bank (数码, ¥149) with tea (¥168): the order is above ¥199, its digital goods are not.
        { "digital coupon, digital goods below", ordinary({ { "SK3007", 1 }, { "SK3003", 1 } }), "1", digital,
            "数码商品未满199元，不可使用该券", "0" },
        { "digital coupon, digital goods at", ordinary({ { "SK3007", 2 } }), "1", digital, "", "50" },
        { "channel coupon, channel goods", ordinary({ { "S2001", 1 } }), "1", exclusive, "", "10" },
        { "channel coupon, other goods", ordinary({ { "SK3003", 1 } }), "1", exclusive, "该券仅限手机专享频道商品使用",
            "0" },
        // The marketplace shop's earphones (¥499) beside the store's own television.
        { "marketplace coupon, its goods", ordinary({ { "2000001", 1 }, { "1000001", 1 } }), "1", marketplace, "",
            "20" },
        { "marketplace coupon, own goods", ordinary({ { "1000001", 1 } }), "1", marketplace,
            "该券仅限云川数码旗舰店商品使用", "0" },
        { "own-shop coupon, marketplace goods", ordinary({ { "2000001", 1 } }), "1", ownShop,
            "该券仅限途洛自营商品使用", "0" },
        // The 55-inch television (¥3299) and the 4K television (¥3299) are 华映's; tea (¥336) is another brand's.
        { "brand coupon, the cart's brand goods", ordinary({ { "1000001", 1 } }), "1", brand, "", "20" },
        { "brand coupon, the shelves' brand goods", ordinary({ { "SK3009", 1 } }), "1", brand, "", "20" },
        { "brand coupon, other brands' goods", ordinary({ { "SK3003", 2 } }), "1", brand, "该券仅限华映品牌商品使用",
            "0" },
        { "whole-order coupon, below", ordinary({ { "SK3003", 1 } }), "1", wholeOrder,
            "订单商品未满300元，不可使用该券", "0" },
        { "whole-order coupon, above", ordinary({ { "SK3003", 2 } }), "1", wholeOrder, "", "30" },
        // Two routers (数码, ¥319.80) of the group buy.
        { "group buy, digital coupon", groupBuy, "2", digital, "", "50" },
        { "group buy, appliance coupon", groupBuy, "2", appliance, "该券仅限家电商品使用", "0" },
        // Two tins of milk powder (¥476) from the overseas shop.
        { "overseas, digital coupon", overseas, "7", digital, "该券仅限数码商品使用", "0" },
        { "overseas, whole-order coupon", overseas, "7", wholeOrder, "", "30" },
        { "overseas, brand coupon", overseas, "7", brand, "该券仅限华映品牌商品使用", "0" },
    };
    int member = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn("coupon_rules_" + std::to_string(++member));
        row.open();
        Json type { { "businessType", row.businessType } };
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", type);
        auto entry = offeredEntry(call("/order/checkoutV2/availableCoupon.jsp", type), row.coupon);
        ASSERT_TRUE(entry.is_object()) << "offered";
        bool isUsable = std::string(row.refusal).empty();
        EXPECT_EQ(entry.value("available", ""), isUsable ? "Y" : "N");
        Json choice = type;
        choice.update({ { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ row.coupon }) },
            { "giveUpOtherProm", "Y" } });
        auto applied = call("/order/checkoutV2/applyCouponV2.jsp", choice);
        EXPECT_EQ(succeeded(applied), isUsable);
        EXPECT_EQ(applied.value("failReason", ""), row.refusal);
        auto after = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", type);
        EXPECT_EQ(money(after, "usedTicketAmount"), Decimal::fromString(row.deduction));
        // The whole-order coupon does not go with the full reductions: those the goods reached are given up.
        auto givenUp = money(fill, "promDiscount") - money(after, "promDiscount");
        EXPECT_TRUE(givenUp.isZero() || row.coupon == wholeOrder);
        EXPECT_EQ(money(after, "payAmount"), money(fill, "payAmount") + givenUp - Decimal::fromString(row.deduction));
        if (!isUsable)
            continue;
        // The order charges what its fill order showed, the coupon taken.
        Json submission = type;
        submission["payPassword"] = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
        auto submitted = call("/order/checkout/submitOrder.jsp", submission);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto desk = call(
            "/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ submitted.value("orderId", "") }) } });
        EXPECT_EQ(Decimal::fromString(desk.value(Json::json_pointer("/cashierHeadInfo/payAmount"), "")),
            money(after, "payAmount"));
    }
}

// A coupon that does not go with the shops' full reductions, taken once its warning is accepted, gives them up: the
// fill order, the cashier and the order charge the goods less the coupon alone; taken off again, they come back.
TEST_F(DemoCouponRulesTest, ACouponThatDoesNotGoWithFullReductionsGivesThemUp)
{
    logIn("coupon_rules_give_up");
    // The television and two routers of the store's own reach its 满300减30.
    checkOut({ { "1000001", 1 }, { "1000002", 2 } });
    auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    ASSERT_EQ(money(fill, "promDiscount"), Decimal::fromInteger(30));
    Json choice { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "E001" }) } };
    EXPECT_EQ(call("/order/checkoutV2/applyCouponV2.jsp", choice).value("failReason", ""),
        "使用该券将放弃订单中的店铺满减优惠，是否继续？");
    EXPECT_EQ(money(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp"), "payAmount"), money(fill, "payAmount"));
    choice["giveUpOtherProm"] = "Y";
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp", choice)));
    auto after = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(money(after, "promDiscount"), Decimal::zero());
    EXPECT_EQ(money(after, "usedTicketAmount"), Decimal::fromInteger(30));
    EXPECT_EQ(money(after, "payAmount"), money(fill, "orderAmount") - Decimal::fromInteger(30));
    choice["operationType"] = "2";
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp", choice)));
    EXPECT_EQ(money(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp"), "payAmount"), money(fill, "payAmount"));
    choice.update({ { "operationType", "1" } });
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp", choice)));
    Json submission;
    submission["payPassword"] = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    auto submitted = call("/order/checkout/submitOrder.jsp", submission);
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto desk
        = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ submitted.value("orderId", "") }) } });
    EXPECT_EQ(Decimal::fromString(desk.value(Json::json_pointer("/cashierHeadInfo/payAmount"), "")),
        money(after, "payAmount"));
}

// A chosen coupon the goods no longer reach takes nothing off, and the chooser greys it.
TEST_F(DemoCouponRulesTest, ACouponChosenBeforeTheGoodsChangedTakesNothingTheyDoNotReach)
{
    logIn("coupon_rules_changed");
    checkOut({ { "SK3007", 2 } });
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "T150蓝" }) } })));
    EXPECT_EQ(
        money(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp"), "usedTicketAmount"), Decimal::fromInteger(50));
    checkOut({ { "SK3007", 1 }, { "SK3003", 1 } });
    EXPECT_EQ(money(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp"), "usedTicketAmount"), Decimal::zero());
    EXPECT_EQ(offeredEntry(call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "1" } }), "T150蓝")
                  .value("available", ""),
        "N");
}

// The activity lists a coupon taken exactly when the member's wallet holds it, and its newcomer coupon only to one who
// has paid no order; each coupon's words are the rule its wallet coupon keeps.
TEST_F(DemoCouponRulesTest, TheCollectingActivityListsWhatTheWalletHoldsAndTheNewcomerCouponToNewcomers)
{
    auto listed = [&](const std::string& id) {
        for (const auto& tag : call("/promotion/fetchcoupon/showCoupons.jsp").value("firstLevelTagList", Json::array()))
            for (const auto& coupon : tag.value("couponList", Json::array()))
                if (coupon.value("couponId", "") == id)
                    return coupon;
        return Json::object();
    };
    struct Row {
        const char* who; // "" a guest.
        const char* newcomerState; // The newcomer coupon's "fetchState"; "" when it is not listed.
        const char* refusal; // Of taking it; "" when it is given.
    };
    const Row rows[] = {
        { "", "1", "" },
        { "tulo_fresh", "1", "" },
        { "tulo_demo", "", "该券仅限未下单的新用户领取" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.who);
        session.clear();
        if (*row.who)
            logIn(row.who);
        EXPECT_EQ(listed("C-2").value("fetchState", ""), row.newcomerState);
        EXPECT_EQ(listed("C-6").value("desc", ""), "数码商品满300元可用");
        EXPECT_EQ(listed("C-1").value("fetchState", ""), "1");
        if (!*row.who)
            continue;
        auto reply = call("/profile/fetchCoupon.jsp", { { "couponId", "C-2" } });
        EXPECT_EQ(reply.value("failReason", ""), row.refusal);
        if (!std::string(row.refusal).empty())
            continue;
        EXPECT_EQ(listed("C-2").value("fetchState", ""), "2");
        EXPECT_EQ(
            call("/profile/fetchCoupon.jsp", { { "couponId", "C-2" } }).value("failReason", ""), "您已领取过该优惠券");
    }
}

// Whether a member has paid an order is one question every road's paid orders answer: the newcomer coupon leaves the
// activity for a new account once any of its orders is paid, on whichever road, and stays while they wait unpaid.
TEST_F(DemoCouponRulesTest, TheNewcomerCouponGoesOnceAnOrderOfAnyRoadIsPaid)
{
    auto newcomerListed = [&] {
        for (const auto& tag : call("/promotion/fetchcoupon/showCoupons.jsp").value("firstLevelTagList", Json::array()))
            for (const auto& coupon : tag.value("couponList", Json::array()))
                if (coupon.value("couponId", "") == "C-2")
                    return true;
        return false;
    };
    struct Row {
        const char* road;
        std::function<void(DemoState&, const std::string&)> record; // What the road keeps of the member's order.
        bool isPaid;
    };
    auto financeOrder = [](bool paid) {
        return [paid](DemoState& state, const std::string& user) {
            state.section("financeP2P")["orders"]["JR-" + user] = { { "user", user }, { "paid", paid } };
        };
    };
    auto cinemaOrder = [](bool paid) {
        return [paid](DemoState& state, const std::string& user) {
            state.section("cinemaOrders")["orders"].push_back(
                { { "orderID", "C-" + user }, { "user", user }, { "paid", paid } });
        };
    };
    const Row rows[] = {
        { "no order", [](DemoState&, const std::string&) {}, false },
        { "a goods order paid by its own deductions",
            [](DemoState& state, const std::string& user) {
                state.section("orders")[user].push_back({ { "orderId", "G-" + user }, { "isPaid", true } });
            },
            true },
        { "a goods order waiting for payment",
            [](DemoState& state, const std::string& user) {
                state.section("orders")[user].push_back({ { "orderId", "G-" + user }, { "isPaid", false } });
            },
            false },
        // Air tickets, top-ups and the lottery are paid through the payment provider alone.
        { "an air or top-up order the provider took",
            [](DemoState& state, const std::string& user) { demoPayKitsMarkPaid(state, user, "AIR-" + user); }, true },
        { "a cinema order paid in full by its balance and coupons", cinemaOrder(true), true },
        { "a cinema order waiting for payment", cinemaOrder(false), false },
        { "a finance order paid from the wallet", financeOrder(true), true },
        { "a finance order waiting for payment", financeOrder(false), false },
    };
    int member = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        auto user = "coupon_newcomer_" + std::to_string(++member);
        store->changeState([&](DemoState& state) {
            state.section("registration")["accounts"][user] = { { "loginName", user } };
            row.record(state, user);
        });
        logIn(user);
        EXPECT_EQ(newcomerListed(), !row.isPaid);
        EXPECT_EQ(call("/profile/fetchCoupon.jsp", { { "couponId", "C-2" } }).value("failReason", ""),
            row.isPaid ? "该券仅限未下单的新用户领取" : "");
    }
}

// The brand coupon names the brand it covers, as the wallet lists it, and the goods pages of that brand's goods name
// the same brand in their header and their parameters; a goods of no brand of the catalogue is the store's own label's.
TEST_F(DemoCouponRulesTest, TheBrandCouponNamesTheBrandItsGoodsPagesShow)
{
    logIn("tulo_demo");
    Json held;
    for (long page = 1; held.is_null() && page <= 5; ++page)
        for (const auto& coupon : call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } })
                                      .value("couponTicketList", Json::array()))
            if (coupon.value("ticketID", "") == "P200")
                held = coupon;
    ASSERT_TRUE(held.is_object());
    EXPECT_EQ(held.value("ticketDesc", ""), "华映品牌商品满200元可用");
    struct Row {
        const char* goodsNo;
        const char* brand;
        bool isParameter; // The details' parameters name it too.
    };
    for (const auto& row :
        { Row { "S3009", "华映", true }, Row { "S3003", "明川", true }, Row { "P1001", "Tulo优选", false } }) {
        SCOPED_TRACE(row.goodsNo);
        auto page = call("/product/newProductShow.jsp", { { "goodsNo", row.goodsNo } });
        EXPECT_EQ(page.value(Json::json_pointer("/data/itemInfo/brandName"), ""), row.brand);
        auto parameters
            = call("/product/productSummaryInfo.jsp", { { "goodsNo", row.goodsNo } }).value("specifications", "");
        EXPECT_EQ(parameters.find(std::string("<td>品牌</td><td>") + row.brand + "</td>") != std::string::npos,
            row.isParameter)
            << parameters;
    }
}

// A coupon the goods page's sheet gives is held as the sheet showed it, valid for the days it showed, and is a coupon
// of its own beside a seeded one of the same kind and amount: an order that uses one leaves the other.
TEST_F(DemoCouponRulesTest, ASheetsCouponIsHeldAsShownAndApartFromTheSeededOneOfItsKind)
{
    logIn("tulo_demo");
    Json shown;
    for (const auto& ticket :
        call("/product/canGetTickets.jsp", { { "productType", 0 } }).value("tickets", Json::array()))
        if (ticket.value("code", "") == "C200")
            shown = ticket;
    ASSERT_TRUE(shown.is_object());
    ASSERT_EQ(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C200" } }).value("status", ""), "Y");
    auto unused = [&] {
        Json all = Json::array();
        for (long page = 1; page <= 5; ++page)
            for (const auto& coupon :
                call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } })
                    .value("couponTicketList", Json::array()))
                all.push_back(coupon);
        return all;
    };
    auto held = [&](const Json& list, const std::string& desc) {
        for (const auto& coupon : list)
            if (coupon.value("ticketDesc", "") == desc)
                return coupon;
        return Json();
    };
    auto before = unused();
    auto collected = held(before, "途洛自营商品满199元可用");
    auto seeded = held(before, "云川数码旗舰店满299元可用");
    ASSERT_TRUE(collected.is_object() && seeded.is_object());
    EXPECT_NE(collected.value("ticketID", ""), seeded.value("ticketID", ""));
    // "2026.12.26-2027.02.24" on the sheet; "2026-12-26 00:00:00" to "2027-02-24 23:59:59" in the wallet.
    auto dotted = [](std::string text) {
        std::replace(text.begin(), text.end(), '-', '.');
        return text.substr(0, 10);
    };
    EXPECT_EQ(dotted(collected.value("startDate", "")) + "-" + dotted(collected.value("endDate", "")),
        shown.value("effectiveDate", ""));
    // The marketplace shop's earphones (¥499) use the seeded coupon; the collected one stays unused.
    checkOut({ { "2000001", 1 } });
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "couponType", "1" }, { "operationType", "1" },
            { "couponIds", Json::array({ seeded.value("ticketID", "") }) } })));
    auto submitted = call("/order/checkout/submitOrder.jsp",
        { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto after = unused();
    EXPECT_TRUE(held(after, "云川数码旗舰店满299元可用").is_null());
    EXPECT_EQ(held(after, "途洛自营商品满199元可用").value("ticketID", ""), collected.value("ticketID", ""));
    EXPECT_EQ(after.size() + 1, before.size());
}

// A coupon is used, given back and counted by its id: no two of the wallet's coupons share one, across its three tabs,
// for the demo's member (its seeded coupons) and a new account, before and after an order uses one and its
// cancellation gives it back.
TEST_F(DemoCouponRulesTest, NoTwoOfTheWalletsCouponsShareAnIdAcrossItsTabs)
{
    auto ids = [&] {
        std::vector<std::string> all;
        for (long status = 0; status <= 2; ++status)
            for (long page = 1; page <= 5; ++page)
                for (const auto& coupon :
                    call("/profile/memberCouponlist.jsp", { { "status", status }, { "currentPage", page } })
                        .value("couponTicketList", Json::array()))
                    all.push_back(coupon.value("ticketID", ""));
        return all;
    };
    auto expectDistinct = [](std::vector<std::string> all) {
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "shared by two coupons";
        return all.size();
    };
    for (const char* who : { "tulo_demo", "tulo_fresh" }) {
        SCOPED_TRACE(who);
        logIn(who);
        ASSERT_TRUE(succeeded(call("/profile/fetchCoupon.jsp", { { "couponId", "C-1" } })));
        auto held = expectDistinct(ids());
        EXPECT_GE(held, 1U);
        checkOut({ { "1000001", 1 } });
        ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
            { { "couponType", "5" }, { "operationType", "1" }, { "couponIds", Json::array({ "FCC-1" }) } })));
        auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
        ASSERT_FALSE(orderId.empty());
        EXPECT_EQ(expectDistinct(ids()), held) << "the used coupon moved tabs";
        ASSERT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
        EXPECT_EQ(expectDistinct(ids()), held);
    }
}

// The wallet marks an unused coupon 即将过期 in its last three days on the app's clock, as its rules page says, and
// no other: a seeded one and one the member got alike; lapsed, it is unmarked on the expired list.
TEST_F(DemoCouponRulesTest, ACouponIsMarkedAboutToLapseInItsLastThreeDays)
{
    // The mark of the coupon of that id or words on the first page of the list of that status.
    auto mark = [&](long status, const std::string& id) {
        for (const auto& coupon : call("/profile/memberCouponlist.jsp", { { "status", status }, { "currentPage", 1 } })
                                      .value("couponTicketList", Json::array()))
            if (coupon.value("ticketID", "") == id || coupon.value("ticketDesc", "") == id)
                return coupon.value("isExpiringDesc", "");
        return std::string("(not listed)");
    };
    logIn("tulo_demo");
    EXPECT_EQ(mark(0, "手机专享频道商品可用"), "即将过期") << "three days left";
    EXPECT_EQ(mark(0, "限途洛影院购票使用"), "") << "a month left";
    logIn("tulo_fresh");
    ASSERT_TRUE(succeeded(call("/profile/fetchCoupon.jsp", { { "couponId", "C-1" } })));
    EXPECT_EQ(mark(0, "FCC-1"), "");
    const struct {
        double days;
        long status;
        const char* shown;
    } steps[] = { { 26, 0, "" }, { 1, 0, "即将过期" }, { 3, 0, "即将过期" }, { 1, 2, "" } };
    for (const auto& step : steps) {
        Clock::advance(step.days * 86400);
        SCOPED_TRACE(DemoClock::day(0));
        EXPECT_EQ(mark(step.status, "FCC-1"), step.shown);
    }
}

// A discount voucher is in the member's wallet as soon as it is exchanged, or once its order is paid, once, and the
// fill order's chooser offers it among its 星库券.
TEST_F(DemoCouponRulesTest, ADiscountVoucherExchangedOrPaidIsInTheWalletOnce)
{
    logIn("tulo_demo");
    auto vouchers = [&] {
        std::vector<std::string> found;
        for (long page = 1; page <= 5; ++page)
            for (const auto& coupon :
                call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } })
                    .value("couponTicketList", Json::array()))
                if (coupon.value("ticketDesc", "").starts_with("星酷券"))
                    found.push_back(coupon.value("ticketAmount", ""));
        return found;
    };
    struct Row {
        const char* step;
        std::vector<std::string> held;
    };
    std::string orderId;
    const std::function<void()> steps[] = {
        [&] {},
        [&] {
            ASSERT_TRUE(succeeded(call(
                "/profile/point/pointConvertDiscountCoupon.jsp", { { "productId", "G-ZKQ50" }, { "skuId", "ZKQ50" } })));
        },
        [&] {
            orderId = call("/discountTicket/cart/discountTicketPurchase.jsp",
                { { "skuID", "ZKQ100" }, { "goodsNo", "G-ZKQ100" } })
                          .value("orderId", "");
            ASSERT_FALSE(orderId.empty());
        },
        [&] { store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); }); },
        [&] {
            start();
            logIn("tulo_demo");
        },
    };
    const Row rows[] = { { "before", {} }, { "exchanged", { "50" } }, { "bought, unpaid", { "50" } },
        { "paid", { "100", "50" } }, { "after a restart", { "100", "50" } } };
    for (size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index].step);
        steps[index]();
        EXPECT_EQ(vouchers(), rows[index].held);
    }
    checkOut({ { "1000001", 1 } });
    auto offered = call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", 1 } });
    EXPECT_EQ(offered.value("discountCoupnList", Json::array()).size(), 3u) << "the seeded one and the two vouchers";
    // "每笔订单限用一张": the second voucher chosen replaces the first, and the order charges what the fill order shows.
    auto fill = [&] { return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", 1 } }); };
    auto before = money(fill(), "payAmount");
    int chosen = 0;
    for (const auto& voucher : offered.value("discountCoupnList", Json::array())) {
        if (!voucher.value("couponDesc", "").starts_with("星酷券"))
            continue;
        ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
            { { "businessType", 1 }, { "couponType", "1" }, { "operationType", "1" },
                { "couponIds", Json::array({ voucher.value("couponId", "") }) }, { "giveUpOtherProm", "Y" } })));
        auto shown = fill();
        EXPECT_EQ(money(shown, "payAmount"), before - money(shown, "usedTicketAmount"));
        EXPECT_EQ(money(shown, "usedTicketAmount"), Decimal::fromString(voucher.value("couponAmount", "")))
            << "one voucher an order";
        ++chosen;
    }
    EXPECT_EQ(chosen, 2);
}

// The own shop's goods page says its sheet's coupons are for its goods alone: one collected there covers that goods
// (by its own code, apart from the shop's coupon of the cart's sheet), and an order reaches its "满N元" only with it.
TEST_F(DemoCouponRulesTest, AGoodsPagesSheetCouponCoversThatGoodsAlone)
{
    const std::string tShirt = "1001005"; // ¥99 a piece.
    auto sheet = [&](const Json& body) {
        std::map<std::string, int> states;
        for (const auto& ticket : call("/product/canGetTickets.jsp", body).value("tickets", Json::array()))
            states[ticket.value("code", "")] = ticket.value("ticketState", -1);
        return states;
    };
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, int>> lines;
        const char* refusal;
        const char* deduction;
    };
    const Row rows[] = {
        { "three T-shirts", { { "1001005", 3 } }, "", "20" },
        { "two T-shirts, below", { { "1001005", 2 } }, "纯棉休闲T恤未满199元，不可使用该券", "0" },
        { "a T-shirt beside a television", { { "1001005", 1 }, { "1000001", 1 } }, "纯棉休闲T恤未满199元，不可使用该券",
            "0" },
        { "a television alone", { { "1000001", 1 } }, "该券仅限纯棉休闲T恤使用", "0" },
    };
    int member = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn("goods_sheet_" + std::to_string(++member));
        Json page { { "productType", 0 }, { "skuId", tShirt } };
        const std::string code = "C200-" + tShirt;
        ASSERT_EQ(sheet(page)[code], 0);
        // A code no sheet gave is no coupon: neither a goods the shop does not sell nor a made-up one.
        for (const char* made : { "C200-2000001", "C200-x", "C200-" })
            EXPECT_FALSE(succeeded(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", made } }))) << made;
        ASSERT_EQ(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", code } }).value("status", ""), "Y");
        EXPECT_EQ(sheet(page)[code], 2);
        EXPECT_EQ(sheet({ { "productType", 0 } })["C200"], 0);
        Json held;
        for (const auto& coupon :
            call("/profile/memberCouponlist.jsp", { { "status", 0 } }).value("couponTicketList", Json::array()))
            if (coupon.value("ticketDesc", "") == "限纯棉休闲T恤使用，满199元可用")
                held = coupon;
        ASSERT_TRUE(held.is_object()) << "held in the sheet's words";
        checkOut(row.lines);
        Json type { { "businessType", "1" } };
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", type);
        auto id = held.value("ticketID", "");
        auto entry = offeredEntry(call("/order/checkoutV2/availableCoupon.jsp", type), id);
        ASSERT_TRUE(entry.is_object());
        bool isUsable = std::string(row.refusal).empty();
        EXPECT_EQ(entry.value("available", ""), isUsable ? "Y" : "N");
        auto applied = call("/order/checkoutV2/applyCouponV2.jsp",
            { { "businessType", "1" }, { "couponType", "1" }, { "operationType", "1" },
                { "couponIds", Json::array({ id }) }, { "giveUpOtherProm", "Y" } });
        EXPECT_EQ(applied.value("failReason", ""), row.refusal);
        auto after = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", type);
        EXPECT_EQ(money(after, "payAmount"), money(fill, "payAmount") - Decimal::fromString(row.deduction));
        if (!isUsable)
            continue;
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "businessType", "1" },
                { "payPassword",
                    TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto desk = call(
            "/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ submitted.value("orderId", "") }) } });
        EXPECT_EQ(Decimal::fromString(desk.value(Json::json_pointer("/cashierHeadInfo/payAmount"), "")),
            money(after, "payAmount"));
    }
}
