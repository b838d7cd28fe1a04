// The demo store answers each module from the member's own records: the finance summary's earnings, the wallet's
// coupons on the overseas, cinema and top-up orders, the pay store the fill order chose, the delivery call the overseas
// order saved and the member's store points on the single-item order.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceFamilyTable.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* financeFiguresHost = "https://mobile.tulo.example/mobile";

class DemoShopFinanceFiguresTest : public DemoShopFixture {
protected:
    DemoShopFinanceFiguresTest()
        : DemoShopFixture("demo-finance-figures.sqlite3")
    {
    }

    Json post(const std::string& url, const Json& body)
    {
        HTTPTransfer transfer { .URL = url, .method = "POST" };
        if (!session.empty())
            transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    // A call of the top-up service, whose parameters travel as the request's JSON.
    Json topUp(const std::string& path, const Json& body)
    {
        HTTPTransfer transfer { .URL = "https://topup.tulo.example" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = body.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return post(financeFiguresHost + path, body);
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }

    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }

    // A signed call of the cinema service; its answer's "data", null when it refused.
    Json cinema(const std::string& method, Json params, const std::string& profileID = "D100000001")
    {
        auto reply = cinemaReply(method, std::move(params), profileID);
        EXPECT_TRUE(succeeded(reply)) << method << ": " << reply.dump();
        return succeeded(reply) ? Json::parse(reply.value("data", "null"), nullptr, false) : Json();
    }
    // The cinema service's whole answer, a refusal included.
    Json cinemaReply(const std::string& method, Json params, const std::string& profileID = "D100000001")
    {
        return post("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), profileID));
    }

    // A call of the wallet's service, signed with its sign word as the app signs it.
    Json wallet(const std::string& name, Json params = Json::object())
    {
        return call("/profile/richTreasure/" + name, walletSigned(std::move(params)));
    }

    long long unusedCouponCount()
    {
        long long count = 0;
        store->changeState([&](DemoState& state) { count = DemoMember::couponCount(state, "tulo_demo"); });
        return count;
    }

    // The overseas goods of the cart moved to the overseas checkout.
    void moveOverseasToCheckout()
    {
        call("/order/cart/cartQueryV2.jsp");
        ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        auto moved = call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
        ASSERT_TRUE(succeeded(moved)) << moved.dump();
    }

    std::string session;
};

std::string sentPayPassword()
{
    return TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
}

}

TEST_F(DemoShopFinanceFiguresTest, EveryModuleReadsTheMembersOwnRecords)
{
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        { "the finance summary adds up the member's holdings, and another member has its own",
            [&] {
                Json demo;
                Json second;
                store->changeState([&](DemoState& state) {
                    // The demo member's seeded holdings: the ended bill (48.08) and fixed income (24.04) paid their
                    // earnings; the held ones still owe 80.14 + 177.53 + 106.52 + 104.79 + 5.59.
                    demo = DemoFinance::financeSummary(state, "tulo_demo");
                    for (const auto* table : { &DemoFinance::billTable(), &DemoFinance::fixedIncomeTable() }) {
                        EXPECT_FALSE(table->trades(state, "tulo_demo").empty());
                        EXPECT_TRUE(table->trades(state, "tulo_second").empty()) << table->section;
                        EXPECT_TRUE(table->holdings(state, "tulo_second").empty()) << table->section;
                    }
                    // Another member pays a P2P order of 1,000.00 at 8.5 % over 30 days: 6.99 to come.
                    state.section("financeP2P")["orders"]["JR202601018801"]
                        = { { "orderMoney", "1000.00" }, { "payMoney", "1000.00" }, { "orderType", "31" },
                              { "packageNo", "P2P20260023" }, { "packageNm", "聚金盒23期" }, { "packageRate", "8.5" },
                              { "packagePeriod", "30" }, { "deadline", 4e9 }, { "user", "tulo_second" } };
                    DemoFinance::markRunOrderPaid(state, "JR202601018801", "tulo_second");
                    second = DemoFinance::financeSummary(state, "tulo_second");
                    EXPECT_EQ(DemoFinance::financeSummary(state, "tulo_demo"), demo) << "another's order is not hers";
                });
                EXPECT_EQ(demo.value("totalIncome", ""), "72.12");
                EXPECT_EQ(demo.value("totalPrematurityProfit", ""), "474.57");
                EXPECT_EQ(demo.value("wqdStat", ""), "2");
                EXPECT_EQ(second.value("totalAmount", ""), "1,000.00") << "none of the demo member's holdings";
                EXPECT_EQ(second.value("totalIncome", ""), "0.00");
                EXPECT_EQ(second.value("totalPrematurityProfit", ""), "6.99");
                EXPECT_EQ(second.value("wqdStat", ""), "0") << "its own wallet, which it never opened";
            } },
        { "the wallet's income and frozen figures add up its income records and open bookings",
            [&] {
                auto account = wallet("myRichAccount.jsp");
                ASSERT_TRUE(succeeded(account)) << account.dump();
                auto records = wallet("incomeDetails.jsp").value("incomeDetailList", Json::array());
                ASSERT_FALSE(records.empty());
                auto total = Decimal::zero();
                for (auto& record : records)
                    total = total + Decimal::fromString(record.value("value", ""));
                EXPECT_EQ(Decimal::fromString(account.value("totalUpIncomeAmount", "")), total);
                EXPECT_EQ(Decimal::fromString(account.value("lastDayIncomeAmount", "")),
                    Decimal::fromString(records[0].value("value", "")));
                // Frozen is what the open bookings keep reserved, and moves with them.
                auto reserved = Decimal::zero();
                store->changeState([&](DemoState& state) {
                    reserved = DemoFinance::bookingsReserved(state, "tulo_demo");
                    state.section("financeBookings")["byUser"]["tulo_demo"].push_back({ { "yuyueId", "YY-test" },
                        { "showCancelOrderButton", "1" }, { "yuyueLeftAmount", "250.00" } });
                });
                EXPECT_FALSE(reserved.isZero());
                EXPECT_EQ(Decimal::fromString(account.value("frozenAmount", "")), reserved);
                EXPECT_EQ(Decimal::fromString(account.value("totalAmount", "")),
                    Decimal::fromString(account.value("availableAmount", "")) + reserved);
                auto booked = wallet("myRichAccount.jsp");
                EXPECT_EQ(
                    Decimal::fromString(booked.value("frozenAmount", "")), reserved + Decimal::fromString("250.00"));
            } },
        { "the overseas order offers and spends the wallet's coupons",
            [&] {
                moveOverseasToCheckout();
                auto offered = call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "7" } });
                auto brand = offered.value("brandCouponList", Json::array());
                ASSERT_EQ(brand.size(), 1u) << offered.dump();
                EXPECT_EQ(brand[0].value("couponId", ""), "P200");
                EXPECT_FALSE(offered.dump().find("H001") != std::string::npos) << "no list of its own";
                ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
                    { { "businessType", "7" }, { "couponIds", Json::array({ "P200" }) }, { "operationType", "1" } })));
                auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
                EXPECT_EQ(detail.value("usedTicketAmount", ""), "20.00");
                auto before = unusedCouponCount();
                auto submitted = call("/order/checkout/submitOrder.jsp",
                    { { "businessType", "7" }, { "payPassword", sentPayPassword() } });
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                EXPECT_EQ(unusedCouponCount(), before - 1) << "the order spent its coupon";
            } },
        { "the cinema offers and spends the wallet's cinema coupon",
            [&] {
                Json coupon;
                store->changeState([&](DemoState& state) {
                    for (auto& each : DemoMember::unusedCoupons(state, "tulo_demo"))
                        if (each.value("applySite", "") == "64")
                            coupon = each;
                });
                ASSERT_TRUE(coupon.is_object());
                auto id = coupon.value("ticketID", "");
                Json products = Json::array({ { { "productID", "T101" }, { "productQuantity", "1" } } });
                Json chosen = Json::array({ { { "couponID", id } } });
                auto price = cinema("user_order_getPrice",
                    { { "orderType", "3" }, { "productList", products.dump() }, { "couponList", chosen.dump() } });
                auto coupons = price.value("couponList", Json::array());
                ASSERT_EQ(coupons.size(), 1u) << price.dump();
                EXPECT_EQ(coupons[0].value("couponID", ""), id);
                EXPECT_EQ(coupons[0].value("isChecked", ""), "1");
                auto key = TLBCommonCrypto::keyOfLogin();
                auto password = TLBCommonCrypto::desEncrypt(
                    "123456", key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex);
                auto before = unusedCouponCount();
                auto saved = cinema("user_order_save",
                    { { "orderType", "3" }, { "productList", products.dump() }, { "couponList", chosen.dump() },
                        { "mobile", "13800138000" }, { "payPassword", password.value_or("") } });
                EXPECT_FALSE(saved.value("orderID", "").empty());
                EXPECT_EQ(unusedCouponCount(), before - 1) << "the wallet's coupon was spent";
                auto again
                    = cinema("user_order_getPrice", { { "orderType", "3" }, { "productList", products.dump() } });
                EXPECT_TRUE(again.value("couponList", Json::array()).empty()) << "spent once";
            } },
        { "the phone top-up offers and spends the wallet's phone-credit coupons",
            [&] {
                std::vector<std::string> wallet;
                store->changeState([&](DemoState& state) {
                    for (auto& each : DemoMember::unusedCoupons(state, "tulo_demo"))
                        if (each.value("ticketType", "") == "10")
                            wallet.push_back(each.value("ticketID", ""));
                });
                auto offeredIds = [&] {
                    std::vector<std::string> ids;
                    auto reply
                        = topUp("/common/v3/app/getucoupons", { { "bclst", Json::array({ { { "cid", 6 } } }) } });
                    for (auto& coupon : reply.value(Json::json_pointer("/body/aclst"), Json::array()))
                        ids.push_back(coupon.value("cpnid", ""));
                    return ids;
                };
                ASSERT_EQ(wallet.size(), 2u);
                EXPECT_EQ(offeredIds(), wallet);
                // 200元 at 199.50, less the ¥5 coupon.
                Json order { { "cid", 6 }, { "pn", 13900005555LL }, { "pamt", 19450 },
                    { "cpn", Json::array({ { { "cpnid", wallet[0] } } }) } };
                auto before = unusedCouponCount();
                auto created = topUp("/recharge/v3/app/crtorder", order);
                ASSERT_FALSE(created.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty())
                    << created.dump();
                EXPECT_EQ(unusedCouponCount(), before - 1);
                EXPECT_EQ(offeredIds(), std::vector<std::string> { wallet[1] });
                auto again = topUp("/recharge/v3/app/crtorder", order);
                EXPECT_TRUE(again.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty())
                    << "a coupon is spent once: " << again.dump();
            } },
        { "the store-payment cashier names the store the fill order chose",
            [&] {
                ASSERT_TRUE(succeeded(call("/order/checkout/saveTuloStoreAddress.jsp", { { "storeId", "S1002" } })));
                ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
                    { { "payModeID", "tuloStore" }, { "subPayModeID", "tuloStoreKind" } })));
                ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1001001" }, { "number", 1 } })));
                ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
                auto submitted = call("/order/checkout/submitOrder.jsp");
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                // A later choice belongs to the next order.
                ASSERT_TRUE(succeeded(call("/order/checkout/saveTuloStoreAddress.jsp", { { "storeId", "S1003" } })));
                auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", submitted.value("orderId", "") } });
                EXPECT_EQ(desk.value("payType", ""), "3") << desk.dump();
                EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛中关村店");
                EXPECT_EQ(
                    desk.value(Json::json_pointer("/pickupAddress/address"), Json("")), "北京市海淀区中关村大街15号");

                // Paid on pick-up: the pick-up store the delivery chose, on the ordinary and the presale order.
                store->changeState([](DemoState& state) {
                    auto& delivery = DemoMember::choices(state, "delivery", "tulo_demo");
                    delivery["groups"]
                        = { { "G-tulo", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1003" } } } };
                    delivery["presaleGroups"]
                        = { { "G1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1003" } } } };
                });
                ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
                    { { "payModeID", "storePick" }, { "subPayModeID", "storePickCash" } })));
                ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1001001" }, { "number", 1 } })));
                ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
                auto picked = call("/order/checkout/submitOrder.jsp");
                ASSERT_TRUE(succeeded(picked)) << picked.dump();
                desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", picked.value("orderId", "") } });
                EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛西单店");
                auto presale = call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                EXPECT_EQ(presale.value(Json::json_pointer("/tuloStoreInfo/storeName"), Json("")), "途洛西单店")
                    << presale.dump();

                // The subsidy purchase paid on pick-up names the one of its own stores its delivery picked; without
                // a picked store it is refused, and nothing of it stays.
                auto subsidy = [&](const Json& groups) {
                    store->changeState([&](DemoState& state) {
                        state.section("checkout")["tulo_demo"] = { { "subsidy", true },
                            { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) },
                            { "shippingGroups", groups },
                            { "payment", { { "payModeID", "storePick" }, { "subPayModeID", "storePickCash" } } },
                            { "paymentMethodDesc", "门店自提付款" } };
                    });
                    return call("/order/checkout/submitOrder.jsp");
                };
                auto subsidised
                    = subsidy({ { "JG1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "JN03" } } } });
                ASSERT_TRUE(succeeded(subsidised)) << subsidised.dump();
                desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", subsidised.value("orderId", "") } });
                EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛西城店")
                    << desk.dump();
                EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/phoneNumber"), Json("")), "010-680003");
                Json before;
                store->changeState([&](DemoState& state) { before = state.section("orders")["tulo_demo"]; });
                auto unpicked = subsidy({ { "JG1", { { "shippingMethod", "Tulo Express" } } } });
                EXPECT_EQ(unpicked.value("isSuccess", ""), "N");
                EXPECT_EQ(unpicked.value("failReason", ""), "请选择自提门店") << unpicked.dump();
                store->changeState([&](DemoState& state) { EXPECT_EQ(state.section("orders")["tulo_demo"], before); });
            } },
        { "the overseas order detail shows the call before delivery it saved",
            [&] {
                moveOverseasToCheckout();
                ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp",
                    { { "shippingGroups",
                        Json::array({ { { "shippingGroupId", "HW1" }, { "shippingMethod", "Tulo Express" },
                                          { "callconfirm", "N" }, { "userDeliveryType", "WORKDAY" } },
                            { { "businessType", "7" } } }) } })));
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                auto detail
                    = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
                EXPECT_EQ(detail.value(Json::json_pointer("/deliveryInfo/confirm"), Json("")), "N") << detail.dump();
            } },
        { "the single-item order offers and spends the member's store points",
            [&] {
                long long held = 0;
                store->changeState([&](DemoState& state) { held = DemoMember::storePoints(state, "tulo_demo"); });
                ASSERT_EQ(held, 300);
                ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                    { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
                auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
                EXPECT_EQ(detail.value("storePoints", ""), "300");
                EXPECT_EQ(detail.value("availableStorePoint", ""), "300");
                EXPECT_FALSE(succeeded(
                    call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "400" } })))
                    << "no more than the member holds";
                EXPECT_FALSE(succeeded(
                    call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "200" } })))
                    << "no coupon beyond the goods' 129.00, which would spend points for nothing";
                ASSERT_TRUE(succeeded(
                    call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "100" } })));
                detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
                EXPECT_EQ(detail.value("storePoints", ""), "200");
                EXPECT_EQ(detail.value("usedTicketAmount", ""), "100.00")
                    << "the red coupon the points made, ¥1 a point";
                EXPECT_EQ(detail.value("successMessage", ""), "已兑换100.00元红券");
                store->changeState([&](DemoState& state) {
                    EXPECT_EQ(DemoMember::storePoints(state, "tulo_demo"), 300) << "applied, not yet spent";
                });
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "2" } });
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                store->changeState([&](DemoState& state) {
                    EXPECT_EQ(DemoMember::storePoints(state, "tulo_demo"), 200) << "the member's own figure";
                });
            } },
        { "a seat order keeps the showtime it was sold for, its seats stay sold once paid, and a new account has only "
          "its own cinema orders",
            [&] {
                cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "10" } });
                auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
                auto showtime = programme.value(Json::json_pointer("/list/2/foretellList/1"), Json());
                ASSERT_TRUE(showtime.is_object()) << programme.dump();
                auto foretellID = showtime.value("foretellID", "");
                auto seats = [&] {
                    std::string held;
                    for (auto& seat :
                        cinema("foretell_get", { { "foretellID", foretellID } }).value("seatList", Json::array()))
                        if (seat.value("seatLock", 0) == 1)
                            held += seat.value("seatID", "") + " ";
                    return held;
                };
                auto freeBefore = seats();
                EXPECT_EQ(freeBefore.find("S0302"), std::string::npos);
                // A showtime the programme does not give sells nothing.
                EXPECT_FALSE(
                    succeeded(cinemaReply("foretell_lock", { { "foretellID", "C204-S1" }, { "seatID", "S0302" } })));
                auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0302,S0303" } });
                auto siteOrderNo = locked.value("siteOrderNo", "");
                ASSERT_FALSE(siteOrderNo.empty()) << locked.dump();
                // The product sent names one seat of another showtime: the order is the lock's two seats.
                Json products = Json::array(
                    { { { "productID", "C204-S1" }, { "productQuantity", "1" }, { "seatID", "S0302" } } });
                auto saved = cinema("user_order_save",
                    { { "orderType", "2" }, { "siteOrderNo", siteOrderNo }, { "productList", products.dump() },
                        { "mobile", "13800138000" } });
                auto orderID = saved.value("orderID", "");
                ASSERT_FALSE(orderID.empty()) << saved.dump();
                store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", siteOrderNo); });
                // An hour on: the programme, the order and its list give the one showtime, and its seats are sold.
                Clock::advance(3600);
                auto again = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
                EXPECT_EQ(again.value(Json::json_pointer("/list/2/foretellList/1"), Json()), showtime);
                auto order = cinema("order_get", { { "orderID", orderID } });
                auto line = order.value(Json::json_pointer("/productList/0"), Json::object());
                EXPECT_EQ(line.value("foretellShowDate", ""), showtime.value("foretellShowDate", ""));
                EXPECT_EQ(line.value("cinemaName", ""), "西单大悦影城");
                EXPECT_EQ(line.value("productQuantity", Json()), Json(2)) << order.dump();
                EXPECT_EQ(order.value("productTotal", ""), "70.00") << "two seats at the showtime's 35.00";
                EXPECT_EQ(order.value("total", ""), "66.00") << "less its activity price's 2.00 a seat";
                EXPECT_EQ(order.value("payStatus", 0), 1);
                auto held = seats();
                EXPECT_NE(held.find("S0302"), std::string::npos) << held;
                EXPECT_NE(held.find("S0303"), std::string::npos) << held;
                // In the list, its amount; the store's unpaid order closed at its deadline, waiting for no payment an
                // hour after the first look.
                std::map<std::string, Json> listed;
                for (auto& each : cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } })
                                      .value("list", Json::array()))
                    listed[each.value("orderID", "")] = each;
                EXPECT_EQ(listed[orderID].value("total", ""), "66.00");
                EXPECT_EQ(listed["MO1001"].value("orderStatus", 0), 9) << listed["MO1001"].dump();
                EXPECT_EQ(listed["MO1001"].value("payStatus", 1), 0);
                HTTPTransfer pageTransfer { .URL = "https://m.tulo.example/movie_orders.html", .method = "GET" };
                pageTransfer.headers.set("Cookie", "SCN=" + session);
                auto page = HTTPTransferEngine::shared().performSynchronously(pageTransfer);
                EXPECT_NE(page.body.find("西单大悦影城"), std::string::npos) << page.body;
                EXPECT_NE(page.body.find("¥66.00（2张）"), std::string::npos) << page.body;

                store->changeState([&](DemoState& state) {
                    state.section("registration")["accounts"]["13700002469"] = Json::object();
                });
                logIn("13700002469");
                auto mine = cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }, "R13700002469");
                EXPECT_TRUE(mine.value("list", Json::array()).empty()) << mine.dump();
                EXPECT_FALSE(succeeded(cinemaReply("order_get", { { "orderID", "MO1001" } }, "R13700002469")))
                    << "none of the demo member's";
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        logIn();
        c.check();
        // Each row starts from a store of its own.
        store.reset();
        for (const char* suffix : { "", "-wal", "-shm", "-journal" })
            std::remove((stateFile + suffix).c_str());
    }
}
