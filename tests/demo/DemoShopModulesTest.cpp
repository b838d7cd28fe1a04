// The demo store as one shop beyond the shopping road: for each module the figure its listing or fill order shows is
// the one its order records, the cashier asks and its list and detail show, a paid order reads paid there, and the
// member's totals move by what was paid.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* modulesMobileHost = "https://mobile.tulo.example/mobile";

class DemoShopModulesTest : public DemoShopFixture {
protected:
    std::string perform(HTTPTransfer transfer)
    {
        if (!session.empty())
            transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    }
    static Json parsed(const std::string& text)
    {
        auto reply = Json::parse(text, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        HTTPTransfer transfer { .URL = modulesMobileHost + path, .method = "POST" };
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        return parsed(perform(transfer));
    }
    // A call of the top-up service ("recharge/v3/app/..." or "gamecard/v1/app/..."): its "body", or its whole reply
    // for a refusal.
    Json topUp(const std::string& path, const Json& body = Json())
    {
        auto reply = parsed(perform(topUpTransfer(path, body)));
        return reply.value("isSuccess", "") == "Y" ? reply.value("body", Json::object()) : reply;
    }
    // A call of the finance service in its sealed and signed envelope: the opened data, with "resDesc" for a refusal.
    Json finance(const Json& params)
    {
        auto aes = TLBCommonCrypto::keyOfJR("aes").substr(0, 16);
        auto sealed = TLBCommonCrypto::aesEncrypt(
            params.dump(), aes, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
                          .value_or("");
        std::string reqTime = "20261218100000";
        Json envelope {
            { "systemNo", "0002" }, { "reqTime", reqTime }, { "encReqInfo", sealed },
            { "sign",
                TLBCommonCrypto::md5Encrypt("0002" + reqTime + sealed + TLBCommonCrypto::keyOfJR("md5")).value_or("") }
        };
        HTTPTransfer transfer { .URL = "https://finance.tulo.example/services.json", .method = "POST" };
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = envelope.dump();
        auto reply = parsed(perform(transfer));
        auto opened = TLBCommonCrypto::aesDecrypt(DemoJson::string(reply, "encReqInfo"), aes,
            TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
        auto data = opened ? parsed(*opened) : Json::object();
        if (reply.value("isSuccess", "") != "Y")
            data["resDesc"] = reply.value("resDesc", "refused");
        return data;
    }
    // A call of the air-ticket service: its "data".
    Json air(const std::string& path, const Json& params)
    {
        HTTPTransfer transfer { .URL = "https://air.tulo.example/travel_api/" + path, .method = "POST" };
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json { { "data", params.dump() } }.dump();
        return parsed(perform(transfer)).value("data", Json());
    }
    // A cinema service call of the demo member; its answer's "data", null when it refused.
    Json cinema(const std::string& method, Json params)
    {
        HTTPTransfer transfer { .URL = "https://cinema.tulo.example/virtual/platform/api.ashx", .method = "POST" };
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body
            = FormEncoding::urlEncoded({ { "body", cinemaEnvelope(method, std::move(params), "D100000001").dump() } });
        auto reply = parsed(perform(transfer));
        return reply.value("isSuccess", "") == "Y" ? Json::parse(reply.value("data", "null"), nullptr, false) : Json();
    }
    std::string page(const std::string& url)
    {
        HTTPTransfer transfer { .URL = url, .method = "GET" };
        return perform(transfer);
    }

    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    void providerPays(const std::string& orderId)
    {
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    }
    std::string cashierAmount(const std::string& orderId)
    {
        auto reply = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        return reply.value(Json::json_pointer("/cashierHeadInfo/payAmount"), std::string());
    }
    // The record of the order in the account's order list ("全部"); null when it is not listed.
    Json listedOrder(const std::string& orderId)
    {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    }
    static std::string yuanOfFen(long long fen)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%lld.%02lld", fen / 100, fen % 100);
        return text;
    }

    std::string session;
};

TEST_F(DemoShopModulesTest, AGameOrderPaysTheMemberPriceFromItsFillOrderToItsListAndDetail)
{
    logIn();
    // The guest's amount is the face value's sale price times the count; the member's price takes the activity off.
    auto faceValue = topUp("gamecard/v1/app/goodslist?grtp=2").at(0);
    const long long count = 3;
    auto guestAmount = faceValue.value("sp", 0LL) * count;
    auto price = topUp("gamecard/v1/app/tlprice?gdid=9&platid=1&cateid=101&gdco=3");
    auto due = price.value("osp", -1LL);
    ASSERT_GT(due, 0);
    EXPECT_EQ(price.value("sp", 0LL), guestAmount);
    EXPECT_EQ(due, guestAmount - price.value("aamt", 0LL));

    auto created = topUp("gamecard/v1/app/crtorder",
        { { "gdid", 9 }, { "platid", 1 }, { "cid", 101 }, { "gdco", count }, { "acco", "13900005555" },
            { "acsn", "mobile" }, { "aosn", "self" }, { "areaid", 1 }, { "servid", 12 }, { "pamt", due } });
    auto orderId = created.value("oid", "");
    ASSERT_FALSE(orderId.empty()) << created.dump();
    EXPECT_EQ(created.value("pp", -1LL), due);
    EXPECT_EQ(cashierAmount(orderId), yuanOfFen(due));

    auto listed = [&] {
        for (const auto& order : topUp("gamecard/v1/app/orderlst?len=50").value("olst", Json::array()))
            if (order.value("oid", "") == orderId)
                return order;
        return Json::object();
    };
    auto detail = [&] { return topUp("gamecard/v1/app/orderdetail?oid=" + orderId).value("oinfo", Json::object()); };
    for (bool paid : { false, true }) {
        SCOPED_TRACE(paid ? "paid" : "unpaid");
        if (paid) {
            ASSERT_EQ(
                call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("isSuccess", ""), "Y");
            providerPays(orderId);
        }
        EXPECT_EQ(listed().value("pamt", -1LL), due);
        EXPECT_EQ(detail().value("tpamt", -1LL), due);
        // The detail's goods total is what the guest saw, less the activity it names.
        EXPECT_EQ(detail().value("sp", -1LL), guestAmount);
        EXPECT_EQ(detail().value("taamt", -1LL), guestAmount - due);
        EXPECT_EQ(listed().value("ostat", -1LL), paid ? 2 : 1);
        EXPECT_EQ(detail().value("ostat", -1LL), paid ? 2 : 1);
    }
}

// A game order's detail shows as its 充值面额 the face value its list row names ("问道 10元": ¥10.00), not its sale
// price: the new order, every seeded one, and one kept while its record carried the sale price there.
TEST_F(DemoShopModulesTest, AGameOrdersDetailShowsTheFaceValueItsListNames)
{
    logIn();
    auto created = topUp("gamecard/v1/app/crtorder",
        { { "gdid", 9 }, { "platid", 1 }, { "cid", 102 }, { "gdco", 1 }, { "acco", "13900005555" },
            { "acsn", "mobile" }, { "aosn", "self" }, { "areaid", 1 }, { "servid", 12 },
            { "pamt", topUp("gamecard/v1/app/tlprice?gdid=9&platid=1&cateid=102&gdco=1").value("osp", 0LL) } });
    auto orderId = created.value("oid", "");
    ASSERT_FALSE(orderId.empty()) << created.dump();
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("topUp")["orders"]["tulo_demo"])
            if (order.value("oid", "") == orderId)
                order["np"] = order["sp"];
    });
    const std::map<std::string, long long> faceValues { { "10元", 1000 }, { "30元", 3000 } };
    auto orders = topUp("gamecard/v1/app/orderlst?len=50").value("olst", Json::array());
    ASSERT_GE(orders.size(), 2u);
    for (const auto& order : orders) {
        auto name = Json::parse(order.value("osum", "{}")).value("bdzn", "");
        SCOPED_TRACE(order.value("oid", "") + " " + name);
        auto faceValue = faceValues.find(name.substr(name.rfind(' ') + 1));
        ASSERT_NE(faceValue, faceValues.end());
        auto detail = topUp("gamecard/v1/app/orderdetail?oid=" + order.value("oid", ""));
        EXPECT_EQ(detail.value(Json::json_pointer("/gitem/0/np"), -1LL), faceValue->second) << detail.dump();
    }
}

// The top-up fill order asks whether the member has a pay password before it offers coupons: the answer is the
// account's, as the pay password its order is then checked against is. A member without one is told so until it sets
// its own, which then pays.
TEST_F(DemoShopModulesTest, TheTopUpsPayPasswordStateIsTheMembersOwn)
{
    auto hasPayPassword = [&] { return topUp("common/v3/app/aldypaypwd").value("aset", -1LL); };
    auto order = [&](const char* password) {
        return topUp("recharge/v3/app/crtorder",
            { { "cid", 5 }, { "pn", 13900005555LL }, { "pamt", 9950 }, { "ppwd", password } });
    };
    struct Row {
        const char* member;
        long long aset;
    };
    for (const auto& row : { Row { "tulo_demo", 1 }, Row { "buyer01", 1 }, Row { "tulo_fresh", 0 } }) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        EXPECT_EQ(hasPayPassword(), row.aset);
        EXPECT_EQ(order("123456").contains("oid"), row.aset == 1) << "the store's pay password";
    }
    // tulo_fresh sets its own (after its phone's code), and from then on has one, which pays.
    auto cipher = [](const char* text) {
        return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin()).value_or("");
    };
    ASSERT_EQ(
        call("/profile/vaccount/validateVerifyCode.jsp", { { "mobile", "13800138000" }, { "verifyCode", "246810" } })
            .value("isSuccess", ""),
        "Y");
    ASSERT_EQ(call("/profile/vaccount/setOrChangeVirtualAccountPwd.jsp",
                  { { "payPassWord", cipher("pay2468") }, { "confirmPayPassWord", cipher("pay2468") } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(hasPayPassword(), 1);
    EXPECT_FALSE(order("123456").contains("oid"));
    EXPECT_TRUE(order("pay2468").contains("oid"));
    session.clear();
    EXPECT_EQ(topUp("common/v3/app/aldypaypwd").value("failReason", ""), "请先登录");
}

TEST_F(DemoShopModulesTest, VoucherAndScannedOrdersAreTheAccountsOrdersAtTheirPaymentsAmountsAndPaidOnceConfirmed)
{
    logIn();
    // A voucher's list shows whole yuan ("9元购买"): its order asks that figure.
    auto vouchers = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK1" } });
    auto first = vouchers["discountTicketList"].at(0);
    auto bought = call("/discountTicket/cart/discountTicketPurchase.jsp",
        { { "skuID", first["skuID"] }, { "goodsNo", first["goodsNo"] } });
    auto voucherOrder = bought.value("orderId", "");
    ASSERT_FALSE(voucherOrder.empty()) << bought.dump();
    auto sale = first.value("saleAmount", "");
    EXPECT_EQ(sale.substr(0, sale.find('.')) + ".00", sale) << "the list shows whole yuan";
    EXPECT_EQ(bought.value("payAmount", ""), sale);
    EXPECT_EQ(cashierAmount(voucherOrder), sale);
    EXPECT_EQ(listedOrder(voucherOrder).value("orderTotalAmount", ""), sale);
    auto voucherDetail = call("/order/details/mainOrder.jsp", { { "orderID", voucherOrder } });
    EXPECT_EQ(voucherDetail.value("orderPayPrice", ""), sale);
    // Its trace names the hour its cashier gives it and after which it is cancelled.
    EXPECT_NE(voucherDetail.dump().find("请在1小时内完成支付"), std::string::npos) << voucherDetail.dump();
    EXPECT_NE(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", voucherOrder } }).dump().find("1小时"),
        std::string::npos);

    // A scanned payment's orders join the account's orders; their amounts make the payment's.
    auto scanned = call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", "PE2001" } });
    ASSERT_EQ(scanned.value("isSuccess", ""), "Y") << scanned.dump();
    std::vector<std::string> scannedOrders;
    for (const auto& orderId : scanned["orderList"])
        scannedOrders.push_back(orderId.get<std::string>());
    ASSERT_EQ(scannedOrders.size(), 2u);
    auto sum = Decimal::zero();
    for (const auto& orderId : scannedOrders) {
        auto listed = listedOrder(orderId);
        ASSERT_TRUE(listed.is_object()) << orderId;
        sum = sum.add(Decimal::fromString(listed.value("orderTotalAmount", "")));
    }
    EXPECT_EQ(sum.compare(Decimal::fromString(scanned.value("orderAmount", ""))), 0);
    // Scanning it again lists them once.
    call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", "PE2001" } });
    auto notified = [&] { return call("/pay/payNotify.jsp", { { "pentityId", "PE2001" } }); };

    struct Step {
        const char* what;
        bool paid;
    };
    for (const auto& step : { Step { "before the provider paid", false }, Step { "once it paid", true } }) {
        SCOPED_TRACE(step.what);
        if (step.paid) {
            providerPays(voucherOrder);
            providerPays("PE2001");
        }
        EXPECT_EQ(notified().value("isSuccess", ""), step.paid ? "Y" : "N");
        // A voucher is in the account once paid: its order is complete, as its own detail says.
        EXPECT_EQ(listedOrder(voucherOrder).value("orderStatus", ""), step.paid ? "已完成" : "待支付");
        for (const auto& orderId : scannedOrders)
            EXPECT_EQ(listedOrder(orderId).value("orderStatus", ""), step.paid ? "已支付" : "待支付") << orderId;
    }
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
    long listedScans = 0;
    for (const auto& order : list.value("orderlist", Json::array()))
        listedScans += std::count(scannedOrders.begin(), scannedOrders.end(), order.value("orderId", ""));
    EXPECT_EQ(listedScans, 2);
}

TEST_F(DemoShopModulesTest, AGiftCostsWhatItsFillOrderSaysAndItsDetailReachesThePaymentOnlyOncePaid)
{
    logIn();
    ASSERT_EQ(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })
                  .value("isSuccess", ""),
        "Y");
    auto amount = call("/gift/checkout/sendGiftPurchase.jsp").value("orderAmount", "");
    ASSERT_FALSE(amount.empty());
    auto orderId
        = call("/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
              .value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(cashierAmount(orderId), amount);
    // The list's state and amount, and the detail's amount and steps reached (提交订单, 付款成功, 好友领取, 完成).
    auto shown = [&] {
        std::string listed;
        auto list = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } });
        for (const auto& gift : list.value("sendGiftList", Json::array()))
            if (gift.value("orderId", "") == orderId)
                listed = gift.value("orderState", "") + " " + gift.value("orderAmount", "");
        auto detail = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } });
        return listed + " | " + detail.value("orderAmount", "") + " " + detail.value("orderstate", "") + " "
            + std::to_string(detail.value("orderProcess", 0));
    };
    EXPECT_EQ(shown(), "待支付 " + amount + " | " + amount + " 待支付 1");
    providerPays(orderId);
    EXPECT_EQ(shown(), "待领取 " + amount + " | " + amount + " 待领取 2");
    // The pay result and the detail share one link, which opens, and one message with it.
    auto paidShare = call("/profile/sendgift/giftOrderPaySucess.jsp", { { "pentityId", orderId } });
    auto detailShare = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } });
    for (const char* key : { "sendGiftUrl", "memo", "greetingWords" })
        EXPECT_EQ(detailShare.value(key, "detail's"), paidShare.value(key, "pay result's")) << key;
    EXPECT_EQ(HTTPTransferEngine::shared()
                  .performSynchronously(HTTPTransfer { .URL = detailShare.value("sendGiftUrl", ""), .method = "GET" })
                  .response.statusCode,
        200);
    // A seeded gift split among friends has been received in part.
    EXPECT_EQ(
        call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", "GS1003" } }).value("orderProcess", 0), 3);
}

// The issue on sale is the next draw's (Tuesdays, Thursdays and Sundays) on the app's clock, numbered within its year:
// the hall's link, the issue page and the betting page's confirmation name it.
TEST_F(DemoShopModulesTest, TheLotterySellsTheIssueOfTheNextDrawOnTheAppsClock)
{
    logIn();
    ASSERT_LE(DemoClock::day(0), "2026-01-01");
    for (const auto& [day, issue] :
        std::vector<std::pair<std::string, std::string>> { { "2026-01-01", "2026001" }, { "2026-01-03", "2026002" },
            { "2026-01-06", "2026003" }, { "2026-12-31", "2026157" }, { "2027-01-01", "2027001" } }) {
        SCOPED_TRACE(day);
        Clock::advance(std::max(0.0, DemoClock::dayStartOf(day) + 10 * 3600 - DemoClock::now()));
        EXPECT_NE(page("https://m.tulo.example/index.php?ctl=lottery&act=index").find("&issue=" + issue + "&"),
            std::string::npos);
        EXPECT_NE(
            page("https://m.tulo.example/index.php?ctl=lottery&act=pick&lott_id=1001&pt=1").find("第" + issue + "期"),
            std::string::npos);
        EXPECT_NE(page("https://m.tulo.example/index.php?ctl=lottery&act=betting&lott_id=1001&nlg=1")
                      .find("act=placeBet&lott_id=1001&issue=" + issue + "&"),
            std::string::npos);
    }
}

// A paid bet waits for the draw its issue names, the one on sale when it was placed (sales close at 20:00 of a draw
// day), and from 21:15 on the app's clock 我的彩票 shows that draw's numbers as the recent draws page does, also for a
// bet an earlier run kept without its issue.
TEST_F(DemoShopModulesTest, APaidBetShowsItsDrawsNumbersOnceTheAppsClockPassesTheDraw)
{
    logIn();
    ASSERT_LE(DemoClock::now(), DemoClock::dayStartOf("2026-01-01") + 10 * 3600);
    auto at = [](const char* day, double hours) { return DemoClock::dayStartOf(day) + hours * 3600; };
    auto moveTo = [](double moment) { Clock::advance(std::max(0.0, moment - DemoClock::now())); };
    auto mine = [&] { return page("https://m.tulo.example/index.php?ctl=lottery&act=myLottery"); };
    struct Row {
        const char* name;
        double placedAt;
        const char* issue;
        double drawAt;
        bool isKeptWithoutIssue = false;
    };
    const Row rows[] = {
        { "a Thursday morning", at("2026-01-01", 10), "2026001", at("2026-01-01", 21.25) },
        { "after Thursday's sales closed", at("2026-01-01", 20.5), "2026002", at("2026-01-04", 21.25) },
        { "kept by an earlier run", at("2026-01-05", 9), "2026003", at("2026-01-06", 21.25), true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        moveTo(row.placedAt);
        std::string orderId;
        store->changeState([&](DemoState& state) {
            orderId = demoLotteryPlaceOrder(state, "tulo_demo");
            if (row.isKeptWithoutIssue) {
                state.section("lottery")["orders"][orderId].erase("issue");
                state.section("lottery")["orders"][orderId].erase("drawAt");
            }
        });
        if (row.isKeptWithoutIssue)
            restartFromEarlierRun();
        providerPays(orderId);
        moveTo(row.drawAt - 60);
        auto waiting = mine();
        EXPECT_NE(waiting.find(orderId + " 双色球 1注 已付金额 ¥2.00 第" + row.issue + "期 待开奖"), std::string::npos)
            << waiting;
        moveTo(row.drawAt);
        auto recent = page("https://m.tulo.example/index.php?ctl=lottery&act=pick&lott_id=1001&pt=1");
        auto drawn = recent.find(std::string("第") + row.issue + "期 ");
        ASSERT_NE(drawn, std::string::npos) << recent;
        auto numbers = recent.substr(drawn, recent.find("</p>", drawn) - drawn);
        numbers = numbers.substr(numbers.find("红球"));
        auto shown = mine();
        EXPECT_NE(
            shown.find(orderId + " 双色球 1注 已付金额 ¥2.00 第" + row.issue + "期 已开奖 " + numbers + " 未中奖"),
            std::string::npos)
            << shown << recent;
    }
}

TEST_F(DemoShopModulesTest, ALotteryBetCostsWhatItsPageSaysAndItsPaidBetIsListed)
{
    logIn();
    auto betting = page("https://m.tulo.example/index.php?ctl=lottery&act=betting&lott_id=1001&issue=2026145&nlg=1");
    // Its confirmation leads the web view on to the order it placed.
    auto confirm = betting.substr(betting.find("/index.php?ctl=lottery&act=placeBet"));
    HTTPTransfer placing { .URL = "https://m.tulo.example" + confirm.substr(0, confirm.find('"')), .method = "GET" };
    placing.headers.set("Cookie", "SCN=" + session);
    auto link = HTTPTransferEngine::shared().performSynchronously(placing).response.URL;
    link = link.substr(link.find("/order_success.html"));
    auto field = [&](const std::string& name) {
        auto at = link.find("&" + name + "=");
        auto start = at + name.size() + 2;
        return at == std::string::npos ? std::string() : link.substr(start, link.find('&', start) - start);
    };
    auto orderId = field("orderId");
    ASSERT_FALSE(orderId.empty());
    auto whole = std::atoi(field("pay").c_str()) + std::atoi(field("paied").c_str());
    // A 双色球 bet costs 2 yuan: the bets the page shows, one line of numbers each, at that price, on the page, the
    // order and its payment alike.
    auto bets = std::atoi(field("num").c_str());
    ASSERT_NE(betting.find("<p class=\"figure\">"), std::string::npos) << betting;
    auto figure = betting.substr(betting.find("<p class=\"figure\">"));
    figure = figure.substr(0, figure.find("</p>"));
    int lines = 0;
    for (auto at = figure.find("红球"); at != std::string::npos; at = figure.find("红球", at + 1))
        ++lines;
    EXPECT_EQ(bets, lines) << betting;
    EXPECT_EQ(whole, bets * 2) << link;
    EXPECT_NE(betting.find(std::to_string(bets) + "注 共" + std::to_string(whole) + "元"), std::string::npos)
        << betting;
    // Its payment asks what the balance left of that price.
    EXPECT_EQ(call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId }, { "payType", "4" } }).value("total_fee", ""),
        field("pay") + ".00");

    auto mine = [&] { return page("https://m.tulo.example/index.php?ctl=lottery&act=myLottery"); };
    EXPECT_NE(mine().find(orderId + " 双色球 " + std::to_string(bets) + "注 应付金额 ¥" + field("pay") + ".00 待支付"),
        std::string::npos)
        << mine();
    providerPays(orderId);
    // It waits for the draw of the issue its confirmation named.
    auto issueAt = betting.find("&issue=", betting.find("act=placeBet")) + 7;
    auto issue = betting.substr(issueAt, betting.find('&', issueAt) - issueAt);
    EXPECT_NE(mine().find(orderId + " 双色球 " + std::to_string(bets) + "注 已付金额 ¥" + std::to_string(whole)
                  + ".00 第" + issue + "期 待开奖"),
        std::string::npos)
        << mine();
    logIn("tulo_fresh");
    EXPECT_EQ(mine().find(orderId), std::string::npos) << "another member's bets are not listed";
}

TEST_F(DemoShopModulesTest, MyWealthGrowsByWhatACardPaysAndKeepsWhatTheWalletPaysAlsoAfterARestart)
{
    logIn();
    auto wealth = [&] { return finance({ { "reqType", "P100000011" } }).value("totalAmount", ""); };
    ASSERT_EQ(wealth(), "42505.67");
    auto place = [&](const char* amount) {
        auto placed = finance({ { "reqType", "P100000005" }, { "packageNo", "PJ20260005" }, { "userNo", "D100000001" },
            { "orderAmount", amount }, { "loginIn", "tulo_demo" } });
        EXPECT_FALSE(placed.contains("resDesc")) << placed.dump();
        return std::pair { placed.value("orderNo", ""), placed.value("orderAmount", "") };
    };

    // By card: the money comes from outside, so the wealth grows by the holding.
    auto byCard = place("1000").first;
    ASSERT_FALSE(byCard.empty());
    EXPECT_EQ(wealth(), "42505.67") << "an unpaid order holds nothing";
    store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, byCard, "tulo_demo"); });
    EXPECT_EQ(wealth(), "43505.67");

    // From the wallet: the money moves from the wallet to the holding.
    auto [fromWallet, walletPays] = place("2000");
    auto walletPaid = walletPays;
    auto walletOrder = fromWallet;
    ASSERT_FALSE(fromWallet.empty());
    store->changeState([&](DemoState& state) {
        auto balance = Decimal::fromString(*DemoFinance::walletBalance(state, "tulo_demo"));
        DemoFinance::setWalletBalance(state, "tulo_demo", balance.subtract(Decimal::fromString(walletPaid)).toString());
        DemoFinance::markRunOrderPaid(state, walletOrder, "tulo_demo");
        // A second word of the same payment counts it once.
        DemoFinance::markRunOrderPaid(state, walletOrder, "tulo_demo");
    });
    EXPECT_EQ(wealth(), "43505.67");

    start();
    EXPECT_EQ(wealth(), "43505.67");
    logIn("tulo_fresh");
    EXPECT_EQ(wealth(), "0.00") << "another member holds none of it";
}

TEST_F(DemoShopModulesTest, AFinanceOrderShowsItsPaymentInItsTradesDetailAndHoldingsAndPaidItCountsInTheWealth)
{
    logIn();
    auto wealth = [&] {
        auto text = finance({ { "reqType", "P100000011" } }).value("totalAmount", "");
        std::erase(text, ',');
        return Decimal::fromString(text);
    };
    auto money = [](std::string text) {
        std::erase(text, ',');
        return Decimal::fromString(text);
    };
    struct Family {
        const char* name;
        const char* place;
        const char* packageNo;
        const char* trades;
        const char* detail;
        const char* holdings;
        const char* product;
    };
    for (const auto& family :
        { Family { "bill", "P100000005", "PJ20260005", "P100000012", "P100000007", "P100000010", "P100000003" },
            Family {
                "fixed income", "P300000007", "GS20260001", "P300000010", "P300000011", "P300000009", "P300000003" },
            Family { "P2P", "P200000007", "P2P20260002", "P200000010", "P200000011", "P200000009", "P200000002" } }) {
        SCOPED_TRACE(family.name);
        Json page { { "userNo", "D100000001" }, { "startIndex", "1" }, { "pageSize", "50" } };
        auto listed = [&](const std::string& reqType, const std::string& orderNo) {
            auto params = page;
            params["reqType"] = reqType;
            auto reply = finance(params);
            for (const auto& row : reply.value("orderList", Json::array()))
                if (row.value("orderNo", "") == orderNo)
                    return std::pair { row, reply };
            return std::pair { Json(), reply };
        };
        auto holdingsTotal = [&] { return money(listed(family.holdings, "").second.value("totalAmount", "")); };
        auto wealthBefore = wealth();
        auto totalBefore = holdingsTotal();

        auto placed = finance({ { "reqType", family.place }, { "packageNo", family.packageNo },
            { "userNo", "D100000001" }, { "orderAmount", "1000" }, { "loginIn", "tulo_demo" } });
        auto orderNo = placed.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << placed.dump();
        auto pay = placed.value("orderAmount", "");
        auto detail = [&] {
            return finance({ { "reqType", family.detail }, { "userNo", "D100000001" }, { "orderNo", orderNo } });
        };
        EXPECT_EQ(listed(family.trades, orderNo).first.value("orderAmount", ""), pay);
        EXPECT_EQ(listed(family.trades, orderNo).first.value("orderStat", ""), "B001");
        EXPECT_EQ(detail().value("orderAmount", ""), pay);
        EXPECT_TRUE(listed(family.holdings, orderNo).first.is_null()) << "an unpaid order holds nothing";

        store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo"); });
        EXPECT_EQ(listed(family.trades, orderNo).first.value("orderStat", ""), "B002");
        EXPECT_EQ(detail().value("orderStat", ""), "B002");
        EXPECT_EQ(detail().value("orderAmount", ""), pay);
        auto holding = listed(family.holdings, orderNo).first;
        ASSERT_TRUE(holding.is_object()) << "the paid order is held";
        EXPECT_EQ(money(holding.value("orderMoney", "")).compare(money(pay)), 0);
        EXPECT_EQ(holdingsTotal().compare(totalBefore.add(money(pay))), 0);
        // Paid by card here: the wealth grows by the payment.
        EXPECT_EQ(wealth().compare(wealthBefore.add(money(pay))), 0);
        // It earns at the rate its product's page and fill order showed: the profit the fill order worked out.
        auto product = finance({ { "reqType", family.product }, { "packageNo", family.packageNo } });
        EXPECT_EQ(money(holding.value("packageRate", "")).compare(money(product.value("packageRate", ""))), 0)
            << holding.dump() << product.dump();
        auto profit = finance({ { "reqType", "P100000009" }, { "orderAmount", "1000" },
            { "packageRate", product.value("packageRate", "") },
            { "investPeriod", product.value("packagePeriod", "") } });
        EXPECT_EQ(money(holding.value("userProfit", "")).compare(money(profit.value("userProfit", ""))), 0)
            << holding.dump();
    }

    // A wealth coupon serves the families it names, and one order only: the P2P rate coupon is offered on a P2P
    // purchase alone, worth what its rate makes over the product's period; the red packet, once an order took it, is
    // in use for that order and no other purchase takes it.
    auto offered = [&](const char* packageType, const char* packageNo, const char* amount) {
        std::map<std::string, Json> coupons;
        for (const auto& coupon :
            finance({ { "reqType", "P600000002" }, { "packageType", packageType }, { "packageNo", packageNo },
                        { "buyAmount", amount }, { "isReqList", "1" } })
                .value("avaliableList", Json::array()))
            coupons[coupon.value("couponId", "")] = coupon;
        return coupons;
    };
    EXPECT_FALSE(offered("010", "PJ20260005", "2000").contains("FX0001"));
    EXPECT_FALSE(offered("040", "GS20260001", "2000").contains("FX0001"));
    auto p2p = offered("020", "P2P20260002", "2000");
    ASSERT_TRUE(p2p.contains("FX0001"));
    ASSERT_TRUE(p2p.contains("FX0002"));
    auto period = finance({ { "reqType", "P200000002" }, { "packageNo", "P2P20260002" } }).value("packagePeriod", "");
    EXPECT_EQ(p2p["FX0001"].value("profitDesc", ""),
        "预计多赚" + DemoCatalogue::moneyText(DemoFinance::expectedProfit(Decimal::fromString("2000"), "1.0", period))
            + "元");
    auto placeWithRedPacket = [&] {
        return finance({ { "reqType", "P300000007" }, { "packageNo", "GS20260001" }, { "userNo", "D100000001" },
            { "orderAmount", "2000" }, { "loginIn", "tulo_demo" }, { "couponArray", Json::array({ "FX0002" }) } });
    };
    auto first = placeWithRedPacket();
    ASSERT_FALSE(first.value("orderNo", "").empty()) << first.dump();
    EXPECT_EQ(first.value("orderAmount", ""), "1980.00");
    EXPECT_FALSE(offered("020", "P2P20260002", "2000").contains("FX0002"));
    EXPECT_EQ(placeWithRedPacket().value("resDesc", ""), "该理财券不满足使用条件");
    auto held = finance({ { "reqType", "P600000003" }, { "useFlag", "1" }, { "startIndex", "1" } });
    for (const auto& coupon : held.value("couponList", Json::array()))
        if (coupon.value("couponId", "") == "FX0002") {
            EXPECT_EQ(coupon.value("useStateNm", ""), "使用中") << coupon.dump();
        }
}

}

namespace {

// The figure a flight's row shows: its first cabin's member fare where that cabin is marked as cut below the flight's
// lowest price, else the lowest price.
long long flightRowFare(const Json& flight)
{
    const auto& cabin = flight["cwlb"][0];
    for (const auto& offer : cabin["yh"])
        if (offer.value("l", 0) == 1 && cabin.value("adFareTulo", 0) != 0
            && flight.value("hbzdj", 0) > cabin.value("adFareTulo", 0))
            return cabin.value("adFareTulo", 0);
    return flight.value("hbzdj", 0);
}

} // namespace

TEST_F(DemoShopModulesTest, AFlightsRowItsCabinsTheCalendarAndThePriceCalculationReadOneFare)
{
    logIn();
    auto day = DemoClock::day(3);
    Json adult = Json::array({ { { "certName", "王小明" }, { "certNum", "110101199203154321" }, { "certType", 1 },
        { "birthDay", "1992-03-15" }, { "ageType", 1 }, { "gmbx", false } } });
    // The first price calculation of a run tells of a changed price.
    air("orders/calprice",
        { { "travels",
              Json::array({ { { "depCity", "BJS" }, { "flightNo", "1501" }, { "cabin", "Y" }, { "subCabin", "Y" },
                  { "depDate", day } } }) },
            { "passengers", adult } });
    for (std::string from : { "BJS", "SHH" }) {
        std::string to = from == "BJS" ? "SHA" : "BJS";
        auto flights = air("dflights/flights", { { "depCity", from }, { "arrCity", to }, { "depDate", day } });
        ASSERT_TRUE(flights.contains("hb")) << from;
        long long lowest = 0;
        for (const auto& flight : flights["hb"]) {
            SCOPED_TRACE(from + " " + flight.value("hbh", ""));
            for (const auto& cabin : flight["cwlb"]) {
                long long printed = cabin.value("crj", 0);
                long long member = cabin.value("adFareTulo", 0) ? cabin.value("adFareTulo", 0) : printed;
                long long cut = 0;
                for (const auto& offer : cabin["yh"]) {
                    // The store gives back no air-ticket voucher after payment and sells insurance by the copy in
                    // every cabin: a cabin promises neither, only its price cut.
                    EXPECT_EQ(offer.value("l", 0), 1) << cabin.value("c", "") << " " << offer.dump();
                    if (offer.value("l", 0) == 1)
                        cut = offer.value("z", 0);
                }
                // A cabin's "已降" is what its member fare takes off its printed fare.
                EXPECT_EQ(cut, printed - member) << cabin.value("c", "");
                EXPECT_LE(flight.value("hbzdj", 0), printed);
                Json travels = Json::array({ { { "depCity", from }, { "flightNo", flight.value("hbh", "") },
                    { "cabin", cabin.value("c", "") }, { "subCabin", cabin.value("zc", "") }, { "depDate", day } } });
                auto priced = air("orders/calprice", { { "travels", travels }, { "passengers", adult } });
                EXPECT_EQ(priced.value("yfje", Json(0)).get<double>(),
                    static_cast<double>(member + flight.value("jjf", 0) + flight.value("ryf", 0)))
                    << cabin.value("c", "");
                if (lowest == 0 || member < lowest)
                    lowest = member;
            }
            // The row shows what its first cabin sells at.
            const auto& first = flight["cwlb"][0];
            EXPECT_EQ(flightRowFare(flight),
                first.value("adFareTulo", 0) ? first.value("adFareTulo", 0) : first.value("crj", 0));
        }
        // Every day has these flights, so every day of the calendar their lowest fare.
        auto calendar = air("dflights/lowPriceCalendars",
            { { "depCity", from }, { "arrCity", to }, { "beginDate", DemoClock::day(0) },
                { "endDate", DemoClock::day(9) } });
        ASSERT_EQ(calendar.size(), 10u) << from;
        for (const auto& row : calendar)
            EXPECT_EQ(row.value("pr", 0), lowest) << from << " " << row.value("rq", "");
    }
    // A route without flights has no low fares.
    EXPECT_TRUE(air("dflights/lowPriceCalendars",
        { { "depCity", "BJS" }, { "arrCity", "BHY" }, { "beginDate", DemoClock::day(0) },
            { "endDate", DemoClock::day(9) } })
                    .empty());
}

// A flight is sold until it leaves on the app's clock (the tests' clock stands at 08:00 in Beijing): the day's list,
// the price calculation and the calendar leave it out from then on, an order priced before it left is not created,
// and a flight landing after midnight lands on the next day.
TEST_F(DemoShopModulesTest, AFlightIsSoldOnlyUntilItLeaves)
{
    logIn();
    auto travel
        = [](const std::string& from, const std::string& flight, const std::string& cabin, const std::string& day) {
              return Json::array({ { { "depCity", from }, { "flightNo", flight }, { "cabin", "Y" },
                  { "subCabin", cabin }, { "depDate", day } } });
          };
    Json adult = Json::array({ { { "certName", "王小明" }, { "certNum", "110101199203154321" }, { "certType", 1 },
        { "birthDay", "1992-03-15" }, { "ageType", 1 }, { "gmbx", false } } });
    // The first price calculation of a run tells of a changed price.
    air("orders/calprice", { { "travels", travel("BJS", "1501", "Y", DemoClock::day(3)) }, { "passengers", adult } });
    struct Row {
        const char* from;
        int day;
        const char* flight;
        const char* cabin;
        bool sold;
    } rows[] = { { "BJS", 0, "1501", "Y", false }, { "BJS", 0, "5101", "B", false }, { "BJS", 0, "3901", "M", true },
        { "BJS", -1, "1531", "T", false }, { "BJS", 1, "1501", "Y", true }, { "SHH", 0, "5102", "Y", false },
        { "SHH", 0, "1502", "B", true } };
    for (const auto& row : rows) {
        auto day = DemoClock::day(row.day);
        SCOPED_TRACE(std::string(row.from) + " " + row.flight + " " + day);
        auto flights = air("dflights/flights",
            { { "depCity", row.from }, { "arrCity", std::string(row.from) == "BJS" ? "SHA" : "BJS" },
                { "depDate", day } });
        bool listed = false;
        for (const auto& flight : JsonShape::arrayAt(flights, "hb"))
            listed = listed || flight.value("hbh", "") == row.flight;
        EXPECT_EQ(listed, row.sold);
        auto priced = air("orders/calprice",
            { { "travels", travel(row.from, row.flight, row.cabin, day) }, { "passengers", adult } });
        EXPECT_EQ(priced.is_object() && priced.contains("yfje"), row.sold) << priced.dump();
    }
    // Yesterday sells nothing; today's lowest fare is that of the flights still to leave.
    auto calendar = air("dflights/lowPriceCalendars",
        { { "depCity", "BJS" }, { "arrCity", "SHA" }, { "beginDate", DemoClock::day(-2) },
            { "endDate", DemoClock::day(2) } });
    ASSERT_EQ(calendar.size(), 3u);
    for (const auto& row : calendar) {
        auto flights
            = air("dflights/flights", { { "depCity", "BJS" }, { "arrCity", "SHA" }, { "depDate", row["rq"] } });
        long long lowest = 0;
        for (const auto& flight : flights.value("hb", Json::array()))
            for (const auto& cabin : flight["cwlb"]) {
                long long fare = cabin.value("adFareTulo", 0) ? cabin.value("adFareTulo", 0) : cabin.value("crj", 0);
                lowest = lowest == 0 ? fare : std::min(lowest, fare);
            }
        EXPECT_EQ(row.value("pr", 0), lowest) << row.value("rq", "");
    }
    // The overnight flight lands on the next day.
    auto overnight = air(
        "orders/calprice", { { "travels", travel("BJS", "1531", "T", DemoClock::day(1)) }, { "passengers", adult } });
    ASSERT_TRUE(overnight.contains("tickets")) << overnight.dump();
    EXPECT_EQ(overnight["tickets"][0].value("qfsj", ""), DemoClock::day(1) + " 23:10");
    EXPECT_EQ(overnight["tickets"][0].value("ddsj", ""), DemoClock::day(2) + " 01:20");
    // Booked at 09:20, the 09:30 flight's order is payable until it leaves; by 09:31 it has left: no order is
    // created for it any more, and the unpaid one is cancelled.
    auto priced = air(
        "orders/calprice", { { "travels", travel("BJS", "3901", "M", DemoClock::day(0)) }, { "passengers", adult } });
    ASSERT_TRUE(priced.contains("yfje"));
    auto create = [&] {
        HTTPTransfer transfer { .URL = "https://air.tulo.example/travel_api/orders/create", .method = "POST" };
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json {
            { "data",
                Json { { "payTotal", priced["yfje"] }, { "passengers", adult }, { "tickets", priced["tickets"] },
                    { "contact", { { "name", "王小明" } } } }
                    .dump() }
        }.dump();
        return parsed(perform(transfer));
    };
    Clock::advance(DemoClock::dayStart(0) + 9 * 3600 + 20 * 60 - DemoClock::now());
    auto created = create().value("data", Json::object());
    EXPECT_EQ(created.value("restTime", 0), 600) << created.dump();
    auto orderId = created.value("tuloOrderId", "");
    EXPECT_EQ(air("orders/sdetail", { { "tuloOrderId", orderId } }).value("restTime", 0), 600000);
    Clock::advance(11 * 60);
    auto refused = create();
    EXPECT_EQ(refused.value("failReason", ""), "404:航班信息已变动") << refused.dump();
    auto orders
        = air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array());
    ASSERT_EQ(orders.size(), 7u) << "the seeded orders and the one of 09:20";
    EXPECT_EQ(orders[0].value("orderId", ""), orderId);
    EXPECT_EQ(orders[0].value("orderStatus", 0), 5);
}

// A cabin's seats left are what every member's orders leave of its stock, on the list, in the price calculation and
// at the order: one member's booking is a seat fewer for the other, also after a restart; a cancelled order gives its
// seats back; a cabin sold out is offered no more, and an order priced before it sold out is refused.
TEST_F(DemoShopModulesTest, ACabinsSeatsLeftAreWhatEveryMembersOrdersLeaveOfItsStock)
{
    auto day = DemoClock::day(1);
    Json travels = Json::array({ { { "depCity", "BJS" }, { "flightNo", "3901" }, { "cabin", "Y" }, { "subCabin", "M" },
        { "depDate", day } } });
    auto adults = [](int count, int first) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "certName", "乘客" + std::to_string(first + index) },
                { "certNum", "11010119900101" + std::to_string(1000 + first + index) }, { "certType", 1 },
                { "birthDay", "1990-01-01" }, { "ageType", 1 }, { "gmbx", false } });
        return list;
    };
    // What the other member's list says is left of the cabin; 0 when the flight is not listed.
    auto seatsLeft = [&] {
        auto flights = air("dflights/flights", { { "depCity", "BJS" }, { "arrCity", "SHA" }, { "depDate", day } });
        for (const auto& flight : flights.value("hb", Json::array()))
            if (flight.value("hbh", "") == "3901")
                for (const auto& cabin : flight["cwlb"])
                    if (cabin.value("zc", "") == "M")
                        return cabin.value("sy", 0LL);
        return 0LL;
    };
    auto price = [&](const Json& passengers) {
        return air("orders/calprice", { { "travels", travels }, { "passengers", passengers } });
    };
    // The number of the order created; "" for a refusal.
    auto create = [&](const Json& priced, const Json& passengers) {
        auto created = air("orders/create",
            { { "payTotal", priced["yfje"] }, { "passengers", passengers }, { "tickets", priced["tickets"] },
                { "contact", { { "name", "乘客" }, { "mobile", "13800138000" } } } });
        return created.is_object() ? created.value("tuloOrderId", "") : std::string();
    };
    logIn();
    ASSERT_EQ(seatsLeft(), 6);
    price(adults(1, 0)); // The run's one "价格已变动".
    auto priced = price(adults(2, 0));
    ASSERT_TRUE(priced.contains("yfje")) << priced.dump();
    auto ordered = create(priced, adults(2, 0));
    ASSERT_FALSE(ordered.empty());

    logIn("buyer01");
    EXPECT_EQ(seatsLeft(), 4) << "the other member's unpaid order holds its seats";
    EXPECT_EQ(price(adults(1, 10)).value(Json::json_pointer("/tickets/0/sy"), 0LL), 4);
    EXPECT_FALSE(price(adults(5, 10)).contains("yfje")) << "five seats are not left";
    auto four = adults(4, 10);
    auto pricedFour = price(four);
    ASSERT_TRUE(pricedFour.contains("yfje"));
    start();
    EXPECT_EQ(seatsLeft(), 4) << "kept over a restart";

    // tulo_demo cancels: its two seats are free again; buyer01's four take the rest, and the cabin (the flight's only
    // one) sells out.
    logIn();
    EXPECT_TRUE(air("orders/cancel", { { "tuloOrderId", ordered } }).is_object());
    EXPECT_EQ(seatsLeft(), 6);
    auto again = price(adults(2, 0));
    ASSERT_TRUE(again.contains("yfje"));
    logIn("buyer01");
    ASSERT_FALSE(create(pricedFour, four).empty());
    logIn();
    EXPECT_EQ(seatsLeft(), 2);
    EXPECT_FALSE(create(again, adults(2, 0)).empty());
    EXPECT_EQ(seatsLeft(), 0) << "sold out, the flight is not listed";
    EXPECT_FALSE(price(adults(1, 0)).contains("yfje"));
    EXPECT_TRUE(create(again, adults(2, 0)).empty()) << "priced before it sold out";
}

// Every route flies the same timetable, each between its own cities' airports: the list, the order's payment page
// and its detail name the airports of the cities searched, and an order takes its seats from its own route's flight
// alone, though another route's flight has the same number and time.
TEST_F(DemoShopModulesTest, EachRouteFliesBetweenItsOwnCitiesAirportsAndSellsItsOwnSeats)
{
    logIn();
    auto day = DemoClock::day(1);
    // The first class's seats left on the 06:00 flight of a route, as its list says.
    auto firstClassLeft = [&](const std::string& from, const std::string& to) {
        auto flights = air("dflights/flights", { { "depCity", from }, { "arrCity", to }, { "depDate", day } });
        for (const auto& flight : flights.value("hb", Json::array()))
            if (flight.value("qfsj", "") == "06:00")
                for (const auto& cabin : flight["cwlb"])
                    if (cabin.value("c", "") == "F")
                        return cabin.value("sy", 0LL);
        return -1LL;
    };
    struct Row {
        const char* from;
        const char* to;
        const char* departs;
        const char* lands;
    };
    const Row rows[] = {
        { "BJS", "SHH", "首都机场T3", "虹桥机场T2" },
        { "CAN", "CTU", "白云机场T2", "双流机场T2" },
        { "SHH", "CAN", "虹桥机场T2", "白云机场T2" },
        { "SHH", "BJS", "虹桥机场T2", "首都机场T3" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.from) + "-" + row.to);
        auto flights = air("dflights/flights", { { "depCity", row.from }, { "arrCity", row.to }, { "depDate", day } });
        ASSERT_FALSE(flights.value("hb", Json::array()).empty());
        for (const auto& flight : flights["hb"]) {
            EXPECT_EQ(flights["qfjczd"].value(flight.value("qfjc", ""), "") + flight.value("qfhzl", ""), row.departs);
            EXPECT_EQ(flights["ddjczd"].value(flight.value("ddjc", ""), "") + flight.value("ddhzl", ""), row.lands);
        }
    }

    ASSERT_EQ(firstClassLeft("BJS", "SHH"), 3);
    ASSERT_EQ(firstClassLeft("CAN", "CTU"), 3);
    Json travels = Json::array({ { { "depCity", "CAN" }, { "arrCity", "CTU" }, { "flightNo", "5101" }, { "cabin", "F" },
        { "subCabin", "F" }, { "depDate", day } } });
    Json adults = Json::array({ { { "certName", "张三" }, { "certNum", "110101198001011234" }, { "certType", 1 },
                                    { "birthDay", "1980-01-01" }, { "ageType", 1 }, { "gmbx", true } },
        { { "certName", "李四" }, { "certNum", "E12345678" }, { "certType", 2 }, { "birthDay", "1985-06-15" },
            { "ageType", 1 }, { "gmbx", true } } });
    air("orders/calprice", { { "travels", travels }, { "passengers", adults } }); // The run's one "价格已变动".
    auto priced = air("orders/calprice", { { "travels", travels }, { "passengers", adults } });
    ASSERT_TRUE(priced.contains("yfje")) << priced.dump();
    EXPECT_EQ(priced["yfje"].get<double>(), 2 * (3800 + 50 + 20));
    // The legs as the fill order sends them: from the priced tickets.
    Json tickets = Json::array();
    for (const auto& ticket : priced["tickets"])
        tickets.push_back({ { "cfcs", "CAN" }, { "ddcs", "CTU" }, { "c", ticket["c"] }, { "zc", ticket["zc"] },
            { "cfjc", ticket["qfjcdm"] }, { "ddjc", ticket["ddjcdm"] }, { "qfhzl", ticket["qfhzl"] },
            { "ddhzl", ticket["ddhzl"] }, { "cfrq", ticket["qfsj"] }, { "ddrq", ticket["ddsj"] },
            { "hbh", ticket["hbh"] }, { "hkgsdm", ticket["hkgsdm"] }, { "adFare", ticket["adFare"] },
            { "jjf", ticket["jjf"] }, { "ryf", ticket["ryf"] } });
    auto created = air("orders/create",
        { { "payTotal", priced["yfje"] }, { "passengers", adults }, { "tickets", tickets },
            { "contact", { { "name", "张三" }, { "phone", "13800138000" } } } });
    auto orderId = created.is_object() ? created.value("tuloOrderId", "") : std::string();
    ASSERT_FALSE(orderId.empty()) << created.dump();

    auto pay = air("orders/sdetail", { { "tuloOrderId", orderId } });
    ASSERT_EQ(pay.value("tickets", Json::array()).size(), 1u) << pay.dump();
    EXPECT_EQ(pay["tickets"][0].value("startPort", "") + pay["tickets"][0].value("startTerminal", ""), "白云机场T2");
    EXPECT_EQ(pay["tickets"][0].value("arrivePort", "") + pay["tickets"][0].value("arriveTerminal", ""), "双流机场T2");
    EXPECT_EQ(pay["payCount"], priced["yfje"]);
    auto detail = air("orders/detail", { { "tuloOrderId", orderId } });
    ASSERT_EQ(detail.value("tickets", Json::array()).size(), 1u) << detail.dump();
    const auto& leg = detail["tickets"][0]["cku"];
    EXPECT_EQ(leg.value("cfcsm", "") + leg.value("qfjcm", "") + leg.value("qfhzl", ""), "广州白云机场T2");
    EXPECT_EQ(leg.value("ddcsm", "") + leg.value("ddjcm", "") + leg.value("ddhzl", ""), "成都双流机场T2");
    auto money = [](const Json& value) {
        return DemoCatalogue::moneyText(
            Decimal::fromString(value.is_string() ? value.get<std::string>() : value.dump()));
    };
    EXPECT_EQ(money(detail["payTotal"]), money(priced["yfje"]));

    EXPECT_EQ(firstClassLeft("CAN", "CTU"), 1) << "the order holds its route's seats";
    EXPECT_EQ(firstClassLeft("BJS", "SHH"), 3) << "and none of the same flight number's on another route";
    logIn("buyer01");
    EXPECT_EQ(firstClassLeft("CAN", "CTU"), 1);

    // Paid, then read again only once its trip has landed: the first list to read it says it is complete.
    logIn();
    providerPays(orderId);
    Clock::advance(2 * DemoClock::daySeconds);
    int listed = 0;
    for (const auto& summary :
        air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array()))
        if (summary.value("orderId", "") == orderId)
            listed = summary.value("orderStatus", 0);
    EXPECT_EQ(listed, 6);
    EXPECT_EQ(money(air("orders/detail", { { "tuloOrderId", orderId } })["payTotal"]), money(priced["yfje"]));
}

// An air order's state agrees with the app's clock: a completed order has flown, a cancelled one was cancelled by
// now, an unpaid one may still be paid, and a ticketed order completes once its trip has landed.
TEST_F(DemoShopModulesTest, EveryAirOrdersStateAgreesWithTheClock)
{
    logIn();
    auto today = DemoClock::day(0);
    auto nowText = DemoClock::minuteTime(DemoClock::now());
    auto states = [&] {
        std::map<std::string, int> byOrder;
        for (const auto& summary :
            air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array()))
            byOrder[summary.value("orderId", "")] = summary.value("orderStatus", 0);
        return byOrder;
    };
    auto before = states();
    ASSERT_EQ(before.size(), 6u);
    std::string ticketed;
    for (const auto& [orderId, status] : before) {
        SCOPED_TRACE(orderId);
        auto detail = air("orders/detail", { { "tuloOrderId", orderId } });
        auto legs = detail.value("tickets", Json::array());
        ASSERT_FALSE(legs.empty());
        auto lastLanding = legs.back().value("ddrq", "");
        EXPECT_LE(detail.value("orderTime", ""), nowText);
        switch (status) {
        case 6:
            EXPECT_LT(lastLanding, today) << "completed before its flight";
            break;
        case 5:
            EXPECT_LE(detail.value("cancelTime", ""), nowText) << "cancelled in the future";
            break;
        case 1:
            EXPECT_GT(detail.value("cancelTime", ""), nowText);
            break;
        case 3:
            EXPECT_GE(legs.front().value("cfrq", ""), today);
            ticketed = orderId;
            break;
        }
    }
    ASSERT_FALSE(ticketed.empty());
    Clock::advance(12 * DemoClock::daySeconds);
    auto after = states();
    EXPECT_EQ(after[ticketed], 6) << "its trip has landed";
}

// What a film's and a cinema's rows mark is what they sell: seats ("1") where the showtimes are, vouchers ("2") where
// the voucher panel holds some; a showtime and its seat page are in the film's formats that the cinema projects.
TEST_F(DemoShopModulesTest, FilmAndCinemaRowsMarkWhatTheySellAndAShowtimeIsInTheFormatsBothHave)
{
    logIn();
    auto holds = [](const Json& codes, const char* code) {
        return std::find(codes.begin(), codes.end(), Json(code)) != codes.end();
    };
    auto formatName = [&](const Json& formats) -> std::string {
        if (holds(formats, "4"))
            return holds(formats, "3") ? "国语IMAX 3D" : "国语IMAX";
        return holds(formats, "3") ? "国语3D" : "国语2D";
    };
    auto films = cinema("film_getList", { { "cityRegionID", "2" }, { "filmShowStatus", "1" }, { "pageSize", "30" } })
                     .value("list", Json::array());
    // The first five films carry each another set of formats: 3D, IMAX, both, 2D.
    ASSERT_GE(films.size(), 5u);
    films.erase(films.begin() + 5, films.end());
    std::map<std::string, bool> sellsVouchers;
    for (const auto& film : films) {
        auto filmID = film.value("filmID", "");
        SCOPED_TRACE(filmID);
        auto formats = film.value("filmDimensional", Json::array());
        bool seats = false;
        bool vouchers = false;
        for (const auto& row :
            cinema("cinema_getList", { { "cityRegionID", "2" }, { "filmID", filmID } }).value("list", Json::array())) {
            auto cinemaID = row.value("cinemaID", "");
            SCOPED_TRACE(cinemaID);
            auto cinemaFormats = row.value("cinemaDimensional", Json::array());
            auto services = row.value("cinemaType", Json::array());
            if (!sellsVouchers.contains(cinemaID))
                sellsVouchers[cinemaID]
                    = !cinema("ticket_getList", { { "cinemaID", cinemaID } }).value("list", Json::array()).empty();
            EXPECT_EQ(holds(services, "2"), sellsVouchers[cinemaID]);
            vouchers = vouchers || sellsVouchers[cinemaID];
            auto today = cinema("foretell_getList", { { "cinemaID", cinemaID }, { "filmID", filmID } })
                             .value(Json::json_pointer("/list/0/foretellList"), Json::array());
            EXPECT_EQ(holds(services, "1"), !today.empty());
            seats = seats || !today.empty();
            Json shownFormats = Json::array();
            for (const auto& format : formats)
                if (holds(cinemaFormats, format.get<std::string>().c_str()))
                    shownFormats.push_back(format);
            for (const auto& showtime : today) {
                EXPECT_EQ(showtime.value("foretellDimensional", Json()), shownFormats);
                EXPECT_EQ(showtime.value("foretellName", ""), formatName(shownFormats));
            }
            if (today.empty())
                continue;
            auto seatPage = cinema("foretell_get", { { "foretellID", today.back().value("foretellID", "") } });
            EXPECT_EQ(seatPage.value("foretellDimensional", Json()), shownFormats);
            EXPECT_EQ(seatPage.value("foretellName", ""), formatName(shownFormats));
        }
        auto marks = film.value("filmType", Json::array());
        EXPECT_EQ(holds(marks, "1"), seats);
        EXPECT_EQ(holds(marks, "2"), vouchers);
    }
    EXPECT_GT(sellsVouchers.size(), 5u);
}

TEST_F(DemoShopModulesTest, EveryAirOrderCostsWhatItsFaresAddUpToAndFliesAtItsFlightsTimes)
{
    logIn();
    // The departure time of each flight as the flight lists give it, by airline and number.
    std::map<std::string, std::string> departures;
    for (std::string from : { "BJS", "SHH" }) {
        auto flights = air("dflights/flights",
            { { "depCity", from }, { "arrCity", from == "BJS" ? "SHA" : "BJS" }, { "depDate", DemoClock::day(3) } });
        for (const auto& flight : flights.value("hb", Json::array()))
            departures[flight.value("hkgs", "") + flight.value("hbh", "")] = flight.value("qfsj", "");
    }
    auto summaries
        = air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array());
    ASSERT_EQ(summaries.size(), 6u) << "the demo member's seeded orders";
    for (const auto& summary : summaries) {
        auto orderId = summary.value("orderId", "");
        SCOPED_TRACE(orderId);
        auto detail = air("orders/detail", { { "tuloOrderId", orderId } });
        auto amount = [](const Json& value) {
            return Decimal::fromString(value.is_string() ? value.get<std::string>() : value.dump());
        };
        Decimal fares;
        for (const auto& leg : detail.value("tickets", Json::array())) {
            fares = fares.add(amount(leg["fareCalc"]["total"]));
            auto flight = leg["cku"].value("hbh", "");
            ASSERT_TRUE(departures.contains(flight)) << flight;
            EXPECT_EQ(leg["cku"].value("qfsj", ""), departures[flight]) << flight;
        }
        auto charged = fares.add(amount(detail["insCount"]).multiply(amount(detail["insPrice"])))
                           .subtract(amount(detail["couponTotal"]));
        EXPECT_EQ(DemoCatalogue::moneyText(charged), DemoCatalogue::moneyText(amount(detail["payTotal"])));
        EXPECT_EQ(DemoCatalogue::moneyText(amount(summary["payTotal"])), DemoCatalogue::moneyText(charged));
    }
}

// Every showtime is in one of its cinema's halls, numbered from 1, whatever film it shows or none asked, and its seat
// page names that hall.
TEST_F(DemoShopModulesTest, EveryShowtimeIsInAHallNumberedFromOneThatItsSeatPageNames)
{
    logIn();
    for (const auto& [cinemaID, filmID] : std::vector<std::pair<std::string, std::string>> {
             { "C201", "" }, { "C201", "F1010" }, { "C202", "F1002" }, { "C204", "F1020" } }) {
        SCOPED_TRACE(cinemaID + " " + filmID);
        Json params { { "cinemaID", cinemaID } };
        if (!filmID.empty())
            params["filmID"] = filmID;
        int showtimes = 0;
        for (const auto& day : cinema("foretell_getList", params).value("list", Json::array())) {
            std::set<std::string> halls;
            for (const auto& showtime : day.value("foretellList", Json::array())) {
                ++showtimes;
                auto hall = showtime.value("hallID", "");
                ASSERT_GE(hall.size(), 2u);
                EXPECT_GE(std::atoi(hall.c_str() + 1), 1) << hall;
                halls.insert(hall);
                auto seatPage = cinema("foretell_get", { { "foretellID", showtime.value("foretellID", "") } });
                EXPECT_EQ(seatPage.value("hallID", ""), hall);
                EXPECT_EQ(seatPage.value("hallName", ""), hall.substr(1) + "号厅");
            }
            EXPECT_EQ(halls.size(), day.value("foretellList", Json::array()).size()) << "one hall a showtime a day";
        }
        EXPECT_GT(showtimes, 0);
    }
}

// The store's own seat orders of the member are showings of their cinema's programme: a film the cinema shows, at the
// time of day its pages list their hall's showtime (after the order was made), for what a seat of that hall sells,
// in the list and the detail alike.
TEST_F(DemoShopModulesTest, EachSeededSeatOrderCostsWhatItsHallsShowtimesSell)
{
    logIn();
    std::map<std::string, Json> byHall;
    for (const auto& showtime : cinema("foretell_getList",
             { { "cinemaID",
                 "C201" } }).value(Json::json_pointer("/list/0/foretellList"), Json::array()))
        byHall[showtime.value("hallID", "").substr(1) + "号厅"] = showtime;
    auto money = [](const Json& value) {
        return DemoCatalogue::moneyText(
            Decimal::fromString(value.is_string() ? value.get<std::string>() : value.dump()));
    };
    auto seats = cinema("order_getList", { { "orderType", "2" }, { "pageSize", "50" } }).value("list", Json::array());
    ASSERT_FALSE(seats.empty());
    for (const auto& order : seats) {
        auto id = order.value("orderID", "");
        for (const auto& shown : { order, cinema("order_get", { { "orderID", id } }) }) {
            const auto& line = shown["productList"][0];
            SCOPED_TRACE(line.dump());
            ASSERT_EQ(line.value("cinemaName", ""), "途洛影城（王府井店）");
            auto hall = byHall.find(line.value("hallName", ""));
            ASSERT_NE(hall, byHall.end()) << "a hall of the cinema's programme";
            EXPECT_EQ(money(line["productPrice"]), money(hall->second["foretellPrice"]));
            EXPECT_EQ(money(line["productMallPrice"]), money(hall->second["foretellMallPrice"]));
            EXPECT_EQ(money(line["productMarketPrice"]), money(hall->second["foretellMarketPrice"]));
            auto shows = line.value("foretellShowDate", "");
            ASSERT_EQ(shows.size(), 19u);
            EXPECT_EQ(shows.substr(11), hall->second.value("foretellShowDate", "").substr(11));
            EXPECT_GE(shows, shown.value("createDate", ""));
            if (shown.contains("orderStatus") && line.contains("filmID")) {
                auto listed = cinema("foretell_getList", { { "cinemaID", "C201" }, { "filmID", line["filmID"] } });
                EXPECT_FALSE(listed.value(Json::json_pointer("/list/0/foretellList"), Json::array()).empty())
                    << "the cinema shows the film";
            }
            EXPECT_EQ(money(shown["total"]),
                DemoCatalogue::moneyText(Decimal::fromString(money(line["productPrice"]))
                    * Decimal::fromInteger(line.value("productQuantity", 0))));
        }
    }
}

// A showtime the programme does not give (any more) has no seat map, no price and takes no order: it would be a
// showing no list offers. The programme is its dates', so a seat locked at midnight's eve for a showtime of "后天" is
// still that showtime a few minutes later, under "明天", and its order is placed.
TEST_F(DemoShopModulesTest, OnlyAShowtimeOfTheProgrammeHasSeatsAPriceAndOrders)
{
    logIn();
    auto today = DemoClock::day(0);
    for (const auto& [what, foretellID] : std::vector<std::pair<std::string, std::string>> {
             { "another day's", "C201-" + DemoClock::day(-1) + "-2-F1001" },
             { "a day without showtimes", "C201-" + DemoClock::day(1) + "-0-F1001" },
             { "past the day's last", "C201-" + today + "-6-F1001" }, { "no programme's", "X1" } }) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(cinema("foretell_get", { { "foretellID", foretellID } }).is_null());
        Json products
            = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", "S0305" } } });
        EXPECT_TRUE(
            cinema("user_order_getPrice", { { "orderType", "2" }, { "productList", products.dump() } }).is_null());
    }
    Clock::advance(DemoClock::dayStart(1) - DemoClock::now() - 300);
    auto foretellID = cinema("foretell_getList", { { "cinemaID", "C202" }, { "filmID", "F1003" } })
                          .value(Json::json_pointer("/list/2/foretellList/0/foretellID"), "");
    ASSERT_FALSE(cinema("foretell_get", { { "foretellID", foretellID } }).is_null()) << foretellID;
    auto number
        = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0305" } }).value("siteOrderNo", "");
    ASSERT_FALSE(number.empty());
    Clock::advance(600);
    EXPECT_EQ(cinema("foretell_getList", { { "cinemaID", "C202" }, { "filmID", "F1003" } })
                  .value(Json::json_pointer("/list/1/foretellList/0/foretellID"), ""),
        foretellID);
    Json products = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", "S0305" } } });
    EXPECT_FALSE(cinema("user_order_save",
        { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
            { "mobile", "13800138000" } })
                     .is_null());
    auto orders = cinema("order_getList", { { "orderType", "2" }, { "pageSize", "50" } }).value("list", Json::array());
    EXPECT_EQ(std::count_if(orders.begin(), orders.end(),
                  [&](const Json& order) { return order.value("siteOrderNo", "") == number; }),
        1);
}

// The store's own seat and air orders of a member were sent to that member: the ticket codes to its own phone, the
// air contact at its own phone, a voucher posted to the address its book starts with.
TEST_F(DemoShopModulesTest, TheStoresSeededTicketsWentToTheMembersOwnPhoneAndAddress)
{
    logIn();
    std::string phone;
    store->changeState([&](DemoState& state) { phone = DemoMember::phone(state, "tulo_demo"); });
    ASSERT_FALSE(phone.empty());
    auto consignee = DemoCatalogue::seededConsignee();
    auto seats = cinema("order_getList", { { "orderType", "2" }, { "pageSize", "50" } }).value("list", Json::array());
    auto flights
        = air("orders/dflights/orderSummaries", { { "orderStatus", 0 } }).value("orderSummaries", Json::array());
    ASSERT_FALSE(seats.empty());
    ASSERT_FALSE(flights.empty());
    int posted = 0;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        { "each seat order's codes went to the member's phone, or to none on record",
            [&] {
                for (const auto& order : seats) {
                    auto id = order.value("orderID", "");
                    for (const auto& shown : { order, cinema("order_get", { { "orderID", id } }) }) {
                        auto mobile = shown.value("mobile", "");
                        EXPECT_TRUE(mobile.empty() || mobile == phone) << id << " " << mobile;
                    }
                }
            } },
        { "each air order's contact is the member at its phone, and a posted voucher goes to its address",
            [&] {
                for (const auto& summary : flights) {
                    auto detail = air("orders/detail", { { "tuloOrderId", summary.value("orderId", "") } });
                    SCOPED_TRACE(detail.dump());
                    EXPECT_EQ(detail["contact"].value("phone", ""), PersonalNumberMask::phone(phone));
                    auto itinerary = detail.value("itinerary", Json::object());
                    if (!itinerary.contains("detail") || itinerary.contains("counterId"))
                        continue;
                    ++posted;
                    EXPECT_EQ(itinerary.value("name", ""), consignee.value("name", ""));
                    EXPECT_EQ(itinerary.value("phone", ""), PersonalNumberMask::phone(consignee.value("mobile", "")));
                    EXPECT_EQ(itinerary.value("detail", ""), consignee.value("address", ""));
                }
                EXPECT_EQ(posted, 2) << "one by courier, one by post";
            } },
    };
    for (const auto& [name, check] : cases) {
        SCOPED_TRACE(name);
        check();
    }
}

// Every goods a bar-code lookup names is the one its goods page sells: its name, price, picture and promotions.
TEST_F(DemoShopModulesTest, AScannedGoodsIsShownAsItsGoodsPageShowsIt)
{
    for (const char* code : { "6901234100101", "6901234100200", "6901234100309" }) {
        auto lookup = call("/barcode/barcode.jsp", { { "barCode", code } });
        auto goodsList = lookup.value("goodsList", Json::array());
        ASSERT_FALSE(goodsList.empty()) << code;
        for (const auto& goods : goodsList) {
            auto goodsNo = goods.value("goodsNo", "");
            auto skuID = goods.value("skuID", "");
            SCOPED_TRACE(std::string(code) + " " + goodsNo);
            Json asked = Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } });
            auto inventory = call("/product/newInventoryInquiry.jsp", { { "goodsList", asked } });
            auto show = call("/product/newProductShow.jsp", { { "goodsNo", goodsNo }, { "skuID", skuID } });
            Json shownSku;
            for (const auto& sku : show.value(Json::json_pointer("/data/skuList"), Json::array()))
                if (sku.value("skuID", "") == skuID)
                    shownSku = sku;
            ASSERT_TRUE(shownSku.is_object());
            // The page names the SKU by the goods and its first value ("纯棉休闲T恤 黑色").
            EXPECT_EQ(shownSku.value("skuName", "").rfind(goods.value("skuName", ""), 0), 0u)
                << shownSku.value("skuName", "");
            EXPECT_EQ(goods.value("skuThumbImgUrl", ""),
                shownSku.value(Json::json_pointer("/goodsImgUrlList/0"), Json("")).get<std::string>());
            EXPECT_EQ(goods.value("skuOriginalPrice", ""),
                inventory.value(Json::json_pointer("/data/itemInfo/skuPrice"), Json("")).get<std::string>());
            EXPECT_EQ(goods.value("promList", Json::array()),
                inventory.value(Json::json_pointer("/data/promList"), Json::array()));
        }
    }
}

// A voucher order, the member's earlier ones too, is of the voucher its name gives, at what the voucher panel sells
// that voucher for; its list and its detail say the same.
TEST_F(DemoShopModulesTest, AVoucherOrderIsOfItsVoucherAtThePanelsPrice)
{
    logIn();
    std::map<std::string, Json> panel;
    auto listed
        = cinema("ticket_getList", { { "cinemaID", "C201" }, { "pageSize", "20" } }).value("list", Json::array());
    for (const auto& voucher : listed)
        panel[voucher.value("ticketName", "")] = voucher;
    ASSERT_FALSE(panel.empty());
    // The cinema page writes the first voucher's price as where its vouchers start ("￥30.00起"): none is cheaper.
    for (const auto& voucher : listed)
        EXPECT_GE(voucher.value("ticketPrice", 0.0), listed[0].value("ticketPrice", 0.0)) << voucher.dump();
    auto money = [](const Json& value) {
        return DemoCatalogue::moneyText(
            Decimal::fromString(value.is_string() ? value.get<std::string>() : JsonDescription::describe(value)));
    };
    auto orders = cinema("order_getList", { { "orderType", "3" }, { "pageSize", "50" } }).value("list", Json::array());
    ASSERT_GE(orders.size(), 10u) << "the demo member's voucher orders";
    for (const auto& order : orders) {
        SCOPED_TRACE(order.value("orderID", ""));
        auto detail = cinema("order_get", { { "orderID", order.value("orderID", "") } });
        for (const auto& shown : { order, detail }) {
            const auto& line = shown["productList"][0];
            ASSERT_TRUE(panel.contains(line.value("productName", ""))) << line.dump();
            const auto& voucher = panel[line.value("productName", "")];
            EXPECT_EQ(line.value("productID", ""), voucher.value("ticketID", ""));
            EXPECT_EQ(money(line["productPrice"]), money(voucher["ticketPrice"]));
            EXPECT_EQ(money(line["productMallPrice"]), money(voucher["ticketMallPrice"]));
            EXPECT_EQ(money(shown["total"]),
                DemoCatalogue::moneyText(Decimal::fromString(money(voucher["ticketPrice"]))
                                             .multiply(Decimal::fromInteger(line.value("productQuantity", 0)))));
        }
    }
}

// A member's review names the member's level as its profile does, and every review a goods lists names a level of
// the store's one ladder.
TEST_F(DemoShopModulesTest, AReviewNamesItsWritersLevelOnTheStoresOneLadder)
{
    const std::set<std::string> ladder { "普通会员", "金卡会员", "白金会员" };
    logIn();
    auto level = call("/profile/userProfileA.jsp").value("gradeName", "");
    ASSERT_TRUE(ladder.contains(level)) << level;
    auto waiting = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
    ASSERT_FALSE(waiting.empty());
    std::string goodsNo = waiting[0].value("goodsNo", "");
    ASSERT_EQ(call("/product/userOrderGoodsComment.jsp",
                  { { "userReviewId", waiting[0].value("userReviewId", "") }, { "goodsNo", goodsNo },
                      { "summary", "很好用" }, { "score", 5 } })
                  .value("isSuccess", ""),
        "Y");
    for (const auto& listed : { goodsNo, std::string("P1001"), std::string("P1011") }) {
        SCOPED_TRACE(listed);
        auto reviews = call("/product/goodsAppraise.jsp",
            { { "goodsNo", listed }, { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 500 } })
                           .value("appraiseArray", Json::array());
        ASSERT_FALSE(reviews.empty());
        for (const auto& review : reviews)
            EXPECT_TRUE(ladder.contains(review.value("gradeName", ""))) << review.dump();
        if (listed == goodsNo) {
            EXPECT_EQ(reviews[0].value("gradeName", ""), level) << "the member's own review, newest first";
        }
    }
}

// The daily sign-in gives what its page promises and the points show it: 5 闪星 once a day, 50 more on the seventh day
// running, counted again after a day without one; a guest is asked to log in.
TEST_F(DemoShopModulesTest, TheDailySignInGivesWhatItsPagePromisesToThePoints)
{
    const std::string signIn = "https://m.tulo.example/act/signin.html?sign=1";
    EXPECT_NE(page(signIn).find("请先登录后签到"), std::string::npos);
    struct Day {
        double after; // Days after the one before.
        long long got; // 闪星 the sign-in gives.
        int streak;
    };
    const Day days[] = { { 0, 5, 1 }, { 0, 0, 1 }, { 1, 5, 2 }, { 1, 5, 3 }, { 1, 5, 4 }, { 1, 5, 5 }, { 1, 5, 6 },
        { 1, 55, 7 }, { 1, 5, 8 }, { 2, 5, 1 } };
    for (const char* member : { "tulo_demo", "tulo_fresh" }) {
        SCOPED_TRACE(member);
        logIn(member);
        auto held = [&] { return std::atoll(call("/profile/userProfileA.jsp").value("shanxingAmount", "").c_str()); };
        for (const auto& day : days) {
            SCOPED_TRACE(day.streak);
            Clock::advance(day.after * 86400);
            auto before = held();
            auto shown = page(signIn);
            EXPECT_EQ(held(), before + day.got);
            EXPECT_EQ(shown.find("签到成功") != std::string::npos, day.got > 0) << shown;
            EXPECT_NE(shown.find("已连续签到" + std::to_string(day.streak) + "天，您当前共有" + std::to_string(held())
                          + "闪星"),
                std::string::npos)
                << shown;
            // 我的闪星 and the points mall show the account tab's figure.
            for (const char* shown :
                { "https://m.tulo.example/act/shanxing.html", "https://m.tulo.example/beans/mall.html" })
                EXPECT_NE(page(shown).find("您当前共有" + std::to_string(held()) + "闪星"), std::string::npos) << shown;
        }
    }
}

// Every floor of the home and the mobile-exclusive pages opens a page of its own about what it shows: the floor's
// name, and goods each named and priced as its goods page names and prices it; the goods a floor's tiles show are
// goods its page lists.
TEST_F(DemoShopModulesTest, EveryHomeFloorOpensAPageOfItsOwnGoodsAtTheirGoodsPagesPrices)
{
    struct Link {
        std::string url;
        std::string name; // What the floor calls it; "" when it shows a picture only.
        std::vector<std::string> tiles; // The goods its tiles show: "<goods number>-<SKU>.html\"><name>".
    };
    std::vector<Link> links;
    std::function<void(const Json&, std::vector<std::string>&)> tilesOf = [&](const Json& node, auto& tiles) {
        if (node.is_object() && node.contains("productID") && node["productID"].is_string()
            && !node["productID"].get<std::string>().empty())
            tiles.push_back(node["productID"].get<std::string>() + "-" + node.value("skuID", "") + ".html\">"
                + node.value("skuName", ""));
        if (node.is_structured())
            for (const auto& child : node)
                tilesOf(child, tiles);
    };
    std::function<void(const Json&)> collect = [&](const Json& node) {
        if (node.is_object())
            for (const char* key : { "promsUrl", "menuLink" })
                if (node.contains(key) && node[key].is_string()
                    && node[key].get<std::string>().find("/act/") != std::string::npos) {
                    std::string name;
                    for (const char* named : { "promsName", "menuName", "channelTitle" })
                        if (name.empty())
                            name = node.value(named, "");
                    std::vector<std::string> tiles;
                    tilesOf(node, tiles);
                    links.push_back({ node[key].get<std::string>(), name, std::move(tiles) });
                }
        if (node.is_structured())
            for (const auto& child : node)
                collect(child);
    };
    for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" })
        collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
    ASSERT_GE(links.size(), 21u);
    std::set<std::string> floorPages;
    for (const auto& link : links) {
        SCOPED_TRACE(link.url + " " + link.name);
        EXPECT_EQ(link.url.find("/act/demo.html"), std::string::npos) << "a page of its own";
        if (link.url.find("/act/floor/") == std::string::npos)
            continue;
        floorPages.insert(link.url);
        auto shown = page(link.url);
        if (!link.name.empty()) {
            EXPECT_NE(shown.find("<h1>" + link.name + "</h1>"), std::string::npos) << shown;
        }
        int goods = 0;
        for (auto at = shown.find("/product-"); at != std::string::npos; at = shown.find("/product-", at + 1)) {
            auto code = shown.substr(at + 9, shown.find(".html", at) - at - 9);
            auto goodsNo = code.substr(0, code.find('-'));
            auto skuID = code.substr(code.find('-') + 1);
            auto item = call("/product/newProductShow.jsp", { { "goodsNo", goodsNo }, { "skuID", skuID } })
                            .value(Json::json_pointer("/data/itemInfo"), Json::object());
            auto row = shown.substr(shown.find("\">", at) + 2, shown.find("</p>", at) - shown.find("\">", at) - 2);
            auto price = Decimal::fromString(row.substr(row.find("</a> ¥") + std::string("</a> ¥").size()));
            EXPECT_EQ(row.substr(0, row.find("</a>")), item.value("goodsName", "")) << goodsNo;
            // The price the goods page shows: a presale's own while on presale, else the SKU's.
            auto inventory = call("/product/newInventoryInquiry.jsp",
                { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } }) } })
                                 .value(Json::json_pointer("/data/itemInfo"), Json::object());
            auto presale = inventory.value(Json::json_pointer("/preSellInfo/prePrice"), std::string());
            EXPECT_EQ(price, Decimal::fromString(presale.empty() ? DemoJson::text(inventory, "skuPrice") : presale))
                << goodsNo << " " << row;
            ++goods;
        }
        EXPECT_GT(goods, 0) << shown;
        for (const auto& tile : link.tiles)
            EXPECT_NE(shown.find("/product-" + tile), std::string::npos) << "the tile's " << tile << " " << shown;
    }
    EXPECT_GE(floorPages.size(), 12u) << "each floor its own page";
    // A floor the home does not have is not found, as every other unknown page of the store.
    auto missing = HTTPTransferEngine::shared().performSynchronously(
        HTTPTransfer { .URL = "https://m.tulo.example/act/floor/none.html", .method = "GET" });
    EXPECT_EQ(missing.response.statusCode, 404);
}

// The cinema's activity is one rule: its adverts and its page promise the cut per ticket of a showtime marked "降"
// that the fill order takes, and the order records what the fill order computed; a showtime without the mark takes
// none.
TEST_F(DemoShopModulesTest, TheCinemasActivityCutIsWhatItsAdvertsPromiseAndItsOrdersTake)
{
    logIn();
    auto money = [](const Json& reply, const char* key) { return Decimal::fromString(reply.value(key, "0")); };
    auto day = cinema("foretell_getList", { { "cinemaID", "C203" }, { "filmID", "F1001" } })
                   .value(Json::json_pointer("/list/2/foretellList"), Json::array());
    ASSERT_GE(day.size(), 3u) << "the day after tomorrow, every showtime still on sale";
    std::string promised;
    for (const auto& showtime : day) {
        auto foretellID = showtime.value("foretellID", "");
        bool marked = showtime.value("isPromotion", "") == "1";
        SCOPED_TRACE(foretellID + (marked ? " 降" : ""));
        Json products
            = Json::array({ { { "productID", foretellID }, { "productQuantity", "2" }, { "seatID", "S0305,S0306" } } });
        auto fill = cinema("user_order_getPrice", { { "orderType", "2" }, { "productList", products.dump() } });
        ASSERT_TRUE(fill.is_object());
        auto cut = money(fill, "discountTotal");
        EXPECT_EQ(cut.isZero(), !marked) << fill.dump();
        EXPECT_EQ(money(fill, "total"), money(fill, "productTotal") - cut);
        if (marked) {
            auto perTicket = (cut / Decimal::fromInteger(2)).toString();
            promised = "每张票立减" + perTicket.substr(0, perTicket.find(".00")) + "元";
        }
        auto number = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0305,S0306" } })
                          .value("siteOrderNo", "");
        ASSERT_FALSE(number.empty());
        auto orderID = cinema("user_order_save",
            { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
                { "mobile", "13800138000" } })
                           .value("orderID", "");
        ASSERT_FALSE(orderID.empty());
        auto detail = cinema("order_get", { { "orderID", orderID } });
        for (const char* key : { "productTotal", "discountTotal", "total" })
            EXPECT_EQ(money(detail, key), money(fill, key)) << key;
    }
    ASSERT_FALSE(promised.empty()) << "a day has a marked showtime";
    for (const char* ad : { "A1", "A2", "A3" }) {
        SCOPED_TRACE(ad);
        auto advert = cinema("ad_get", { { "adID", ad } }).value("adDescription", "");
        EXPECT_NE(advert.find(promised), std::string::npos) << advert;
        EXPECT_NE(page(std::string("https://m.tulo.example/act/page/cinema-") + ad + ".html").find(promised),
            std::string::npos);
    }
    HTTPTransfer unknown { .URL = "https://m.tulo.example/act/page/cinema-A9.html", .method = "GET" };
    EXPECT_EQ(HTTPTransferEngine::shared().performSynchronously(unknown).response.statusCode, 404)
        << "an advert the store has not";
}

// A cinema's distance is from the point the app sent, nearest first where the list is of the nearest, and the map
// service's route from that point to the cinema says the same figure; without a point no distance is given.
TEST_F(DemoShopModulesTest, ACinemasDistanceIsFromThePointSentAndItsRouteSaysTheSame)
{
    struct Row {
        const char* where;
        const char* coord;
    };
    const Row rows[] = {
        { "by the first Beijing cinema", "39.913800,116.410800" },
        { "in the north of Beijing", "40.050000,116.300000" },
        { "in Shanghai", "31.230000,121.470000" },
    };
    auto kilometres = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
    std::map<std::string, std::set<std::string>> figuresOf;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        auto all = cinema("cinema_getList", { { "cityRegionID", "2" }, { "coord", row.coord } })
                       .value("list", Json::array());
        ASSERT_GE(all.size(), 10u);
        for (const auto& cinemaRow : all) {
            auto id = cinemaRow.value("cinemaID", "");
            auto distance = cinemaRow.value("cinemaCoordDistance", "");
            SCOPED_TRACE(id + " " + distance);
            EXPECT_GT(kilometres(distance), 0) << "a located list gives every cinema its distance";
            figuresOf[id].insert(distance);
            auto end
                = [](const std::string& coord, const std::string& name) { return "latlng:" + coord + "|name:" + name; };
            auto route = page("https://map.tulo.example/direction?origin="
                + FormEncoding::escape(end(row.coord, "我的位置")) + "&destination="
                + FormEncoding::escape(end(cinemaRow.value("cinemaCoord", ""), "影院")) + "&mode=driving&output=html");
            EXPECT_NE(route.find("全程约" + distance + "公里"), std::string::npos) << route;
        }
        auto near = cinema("cinema_getNearList", { { "coord", row.coord }, { "pageSize", "2" } })
                        .value("list", Json::array());
        ASSERT_EQ(near.size(), 2u);
        auto nearest = kilometres(near[0].value("cinemaCoordDistance", ""));
        EXPECT_LE(nearest, kilometres(near[1].value("cinemaCoordDistance", "")));
        for (const auto& cinemaRow : all)
            EXPECT_LE(nearest, kilometres(cinemaRow.value("cinemaCoordDistance", "")));
    }
    EXPECT_EQ(figuresOf["C201"].size(), std::size(rows)) << "each point its own distance";
    for (const auto& unlocated : cinema("cinema_getList", { { "cityRegionID", "2" } }).value("list", Json::array()))
        EXPECT_EQ(unlocated.value("cinemaCoordDistance", ""), "0") << "no point, no distance";
}

// Today's tickets (issued seat orders made today, "isExpiration" "0") are those whose show is not over: listed before
// and while the film runs, not once it has ended, nor on the next day.
TEST_F(DemoShopModulesTest, TodaysTicketsAreTheIssuedOnesWhoseShowIsNotOver)
{
    logIn();
    auto today = [&] {
        auto day = DemoClock::day(0);
        std::set<std::string> ids;
        for (const auto& order : cinema("order_getList",
                 { { "pageIndex", "1" }, { "pageSize", "1000" }, { "orderType", "2" }, { "orderStatus", "5" },
                     { "createDateStart", day }, { "createDateEnd", day },
                     { "isExpiration",
                         "0" } }).value("list", Json::array()))
            ids.insert(order.value("orderID", ""));
        return ids;
    };
    // The first issued seat order made today, and when its show starts.
    std::string orderID;
    double starts = 0;
    for (const auto& order :
        cinema("order_getList", { { "pageSize", "100" }, { "orderType", "2" } }).value("list", Json::array())) {
        auto show = order.value(Json::json_pointer("/productList/0/foretellShowDate"), "");
        if (order.value("orderStatus", 0) == 5 && order.value("createDate", "").starts_with(DemoClock::day(0))
            && show.size() >= 19) {
            orderID = order.value("orderID", "");
            starts = DemoClock::dayStartOf(show) + std::stoi(show.substr(11, 2)) * 3600
                + std::stoi(show.substr(14, 2)) * 60;
            break;
        }
    }
    ASSERT_FALSE(orderID.empty());
    ASSERT_GT(starts, DemoClock::now());
    struct Row {
        const char* when;
        double sinceShowStarts;
        bool listed;
    };
    const Row rows[] = {
        { "before the show", -600, true },
        { "ten minutes into the film", 600, true },
        { "three hours after it began", 3 * 3600, false },
        { "the next day", 26 * 3600, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.when);
        Clock::advance(std::max(0.0, starts + row.sinceShowStarts - DemoClock::now()));
        EXPECT_EQ(today().contains(orderID), row.listed);
    }
}

// A guest's cart is the phone's own: empty on a new phone, what the guest put there after; at a login it joins the
// member's cart (the demo member's own lines, a new account's none) and the guest's starts again. An earlier run's
// guest cart that holds the demo's lines untouched loses them.
TEST_F(DemoShopModulesTest, AGuestsCartIsThePhonesOwnAndJoinsTheMembersCartAtLogin)
{
    auto count = [&] { return call("/order/cart/cartCountQuery.jsp").value("totalCount", -1LL); };
    auto seededCount = [&](const std::string& member) {
        session.clear();
        logIn(member);
        auto counted = count();
        store->changeState([&](DemoState& state) { state.section("cart")["users"].erase(member); });
        return counted;
    };
    long long demoOwn = seededCount("tulo_demo");
    ASSERT_GT(demoOwn, 0);
    struct Row {
        const char* what;
        const char* member;
        bool earlierSeededGuest;
        long long memberOwn;
    };
    for (const auto& row :
        { Row { "the demo member", "tulo_demo", false, demoOwn }, Row { "a new account", "tulo_fresh", false, 0 },
            Row { "an earlier run's seeded guest cart", "tulo_fresh", true, 0 } }) {
        SCOPED_TRACE(row.what);
        session.clear();
        store->changeState([&](DemoState& state) {
            state.section("cart").erase("guest");
            state.section("cart")["users"].erase(row.member);
            if (row.earlierSeededGuest)
                state.section("cart")["guest"]
                    = { { "lines", { { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } } } } };
        });
        if (row.earlierSeededGuest)
            restartFromEarlierRun();
        EXPECT_EQ(count(), 0) << "the phone's cart holds nothing the guest did not add";
        ASSERT_EQ(
            call("/order/cart/cartAdd.jsp", { { "skuID", "2000001" }, { "number", 2 } }).value("totalCount", 0LL), 2);
        EXPECT_EQ(count(), 2);
        logIn(row.member);
        EXPECT_EQ(count(), row.memberOwn + 2);
        session.clear();
        EXPECT_EQ(count(), 0) << "the guest's lines went to the member";
    }
}

// Whenever the run first looks at a programme, each of a day's showtimes starts on the day its list names, which its
// seat page says too, and the day's first has stopped selling by then.
TEST_F(DemoShopModulesTest, EveryShowtimeStartsOnTheDayItsListNamesWhateverTimeTheProgrammeIsFirstSeen)
{
    logIn();
    for (double hour : { 8.0, 12.0, 20.0, 23.9 }) {
        SCOPED_TRACE(hour);
        store->changeState([](DemoState& state) { state.section("cinemaProgramme") = Json::object(); });
        Clock::advance(DemoClock::dayStart(1) + hour * 3600 - DemoClock::now());
        auto days = cinema("foretell_getList", { { "cinemaID", "C201" }, { "filmID", "F1001" } })
                        .value("list", Json::array());
        ASSERT_EQ(days.size(), 3u);
        auto first = days[0].value(Json::json_pointer("/foretellList/0"), Json::object());
        EXPECT_LE(first.value("foretellSaleEndDate", ""), DemoClock::fullTimeNow());
        for (const auto& day : days) {
            for (const auto& showtime : day.value("foretellList", Json::array())) {
                auto start = showtime.value("foretellShowDate", "");
                EXPECT_EQ(start.substr(0, 10), day.value("showDate", "")) << start;
                auto seats = cinema("foretell_get", { { "foretellID", showtime.value("foretellID", "") } });
                EXPECT_EQ(seats.value("foretellShowDate", ""), start);
            }
        }
    }
}

// A seat order charges what its confirmation showed and sent: other figures than its price are refused, naming them.
TEST_F(DemoShopModulesTest, ASeatOrderWhoseShownTotalIsNotItsPriceIsRefused)
{
    logIn();
    // A showtime of the day after tomorrow, still on sale.
    auto foretellID = cinema("foretell_getList", { { "cinemaID", "C203" }, { "filmID", "F1001" } })
                          .value(Json::json_pointer("/list/2/foretellList/0/foretellID"), "");
    ASSERT_FALSE(foretellID.empty());
    auto lock = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0305" } });
    ASSERT_TRUE(lock.is_object());
    auto number = lock.value("siteOrderNo", "");
    Json products = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", "S0305" } } });
    auto priced = cinema("user_order_getPrice", { { "orderType", "2" }, { "productList", products.dump() } });
    ASSERT_TRUE(priced.is_object());
    auto total = priced.value("total", "");
    Json order { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
        { "mobile", "13800138000" }, { "couponTotal", "5.00" }, { "total", "1.00" } };
    EXPECT_TRUE(cinema("user_order_save", order).is_null()) << "a total the price never gave";
    order.update({ { "couponTotal", priced.value("couponTotal", "") }, { "total", total } });
    auto saved = cinema("user_order_save", order);
    ASSERT_TRUE(saved.is_object()) << priced.dump();
    EXPECT_FALSE(saved.value("orderID", "").empty());
}

// The store's record of an order says it is paid once the payment provider booked it, as every page of it says.
TEST_F(DemoShopModulesTest, AnOrderPaidByTheProviderIsPaidInItsOwnRecord)
{
    logIn();
    const Json buyNow { { "businessType", 8 } };
    ASSERT_EQ(call("/order/cart/cartSingleAdd.jsp",
                  { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 1 }, { "businessType", 8 } })
                  .value("isSuccess", ""),
        "Y");
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", buyNow);
    auto orderId = call("/order/checkout/submitOrder.jsp", buyNow).value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    auto isPaid = [&] {
        bool paid = false;
        store->changeState([&](DemoState& state) {
            for (const auto& order : JsonShape::arrayAt(state.section("orders"), "tulo_demo"))
                if (order.value("orderId", "") == orderId)
                    paid = order.value("isPaid", false);
        });
        return paid;
    };
    EXPECT_FALSE(isPaid());
    providerPays(orderId);
    EXPECT_TRUE(isPaid());
}
