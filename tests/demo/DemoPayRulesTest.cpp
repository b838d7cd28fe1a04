// The store's rules of a payment: a trade pays one stage of one order once, an order that is paid, cancelled or out
// of time takes no payment, money taken for such a payment is given back and shown, and a pay app's claim pays
// nothing.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* payRulesMobileHost = "https://mobile.tulo.example/mobile";

class DemoPayRulesTest : public DemoShopFixture {
protected:
    HTTPTransferResult transfer(const std::string& url, const std::string& method, const Json& body = Json())
    {
        HTTPTransfer transfer { .URL = url, .method = method };
        if (!session.empty())
            transfer.headers.set("Cookie", "SCN=" + session);
        if (method == "POST") {
            transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
            transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        }
        return HTTPTransferEngine::shared().performSynchronously(transfer);
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        auto reply = Json::parse(transfer(payRulesMobileHost + path, "POST", body).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : std::string();
    }

    void logIn()
    {
        session = call("/test/login.jsp", { { "loginName", member } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }

    // An order of the television from the cart, or a presale booking of the laptop: its number.
    std::string place(bool isPresale)
    {
        if (isPresale) {
            call("/presell/cart/presellPurchase.jsp",
                { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                    { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
            return call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } }).value("orderId", "");
        }
        call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        return call("/order/checkout/submitOrder.jsp").value("orderId", "");
    }

    // What the pay app's payment by the channel met: the store's refusal asked first, then the provider's word.
    struct Paid {
        std::optional<std::string> refusalAsked;
        std::optional<std::string> refusalBooked;
    };
    Paid pay(const std::string& orderId, const std::string& payTal)
    {
        Paid paid;
        store->changeState([&](DemoState& state) {
            paid.refusalAsked = demoPayKitsRefusal(state, member, orderId, payTal);
            paid.refusalBooked = demoPayKitsMarkPaid(state, member, orderId, payTal);
        });
        return paid;
    }
    std::string refunded(const std::string& orderId)
    {
        std::string amount;
        store->changeState(
            [&](DemoState& state) { amount = demoPayKitsRefunded(state, member, orderId).value_or(""); });
        return amount;
    }
    Json detail(const std::string& orderId)
    {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
    }

    std::string member { "tulo_demo" };
    std::string session;
};

// Each story opens trades by pay apps, one of them pays (or none), the clock may move, then another pays: the store
// refuses what it would not book, in its words, gives back what that payment took, and the order says what the store
// holds.
TEST_F(DemoPayRulesTest, ATradePaysOneStageOfOneOrderOnce)
{
    logIn();
    struct Row {
        const char* name;
        bool isPresale;
        std::vector<const char*> opened; // The channels whose pay information was asked, in turn.
        const char* firstPaid; // "" when none paid first.
        double secondsLater;
        const char* lastPaid;
        const char* refusal; // "" when the last payment is booked.
        bool isRefunded; // The last payment's amount given back: the channel's own (WeChat's less its offer).
        const char* state; // Of the order's detail at the end.
    };
    const Row rows[] = {
        { "a second pay app after the deposit is paid", true, { "101", "102" }, "101", 0, "102", "交易已关闭", true,
            "定金已支付" },
        { "a second pay app after the order is paid", false, { "101", "102" }, "101", 0, "102", "订单已支付", true,
            "已支付" },
        { "a pay app after the order's time ran out", false, { "101" }, "", 3700, "101", "订单已取消", true, "已取消" },
        { "a pay app within the order's time", false, { "102", "101" }, "", 3500, "101", "", false, "已支付" },
        { "the deposit, its one trade", true, { "103" }, "", 0, "103", "", false, "定金已支付" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = place(row.isPresale);
        ASSERT_FALSE(orderId.empty());
        auto asked
            = at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount");
        for (const auto* payTal : row.opened)
            ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", payTal } })));
        if (*row.firstPaid) {
            auto first = pay(orderId, row.firstPaid);
            EXPECT_FALSE(first.refusalAsked.has_value()) << first.refusalAsked.value_or("");
            EXPECT_FALSE(first.refusalBooked.has_value());
        }
        Clock::advance(row.secondsLater);
        auto last = pay(orderId, row.lastPaid);
        EXPECT_EQ(last.refusalAsked.value_or(""), row.refusal);
        EXPECT_EQ(last.refusalBooked.value_or(""), row.refusal);
        auto charged = std::string(row.lastPaid) == "102" ? DemoWeixinOffer::charge(asked) : asked;
        EXPECT_EQ(refunded(orderId), row.isRefunded ? charged : "");
        auto shown = detail(orderId);
        EXPECT_EQ(at(shown, "/headInfo/orderHeadInfo/state"), row.state);
        // A cancelled order says what came back of a payment made after it was cancelled, its detail and its cashier.
        if (std::string(row.state) == "已取消") {
            auto back = "订单取消后收到的付款¥" + charged + "已原路退回";
            EXPECT_EQ(at(shown, "/headInfo/orderHeadInfo/orderStatusTip"), back);
            EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/bottomMes"), back);
        }
        // The order is not offered again by a new trade once it takes no payment.
        if (*row.refusal && std::string(row.refusal) != "交易已关闭") {
            EXPECT_FALSE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
        }
    }
}

// The balance of a presale order is paid through its own trade, opened once its time opens, at its own amount; the
// deposit's trades pay none of it.
TEST_F(DemoPayRulesTest, ThePresaleBalanceIsPaidOnlyByATradeOfItsOwn)
{
    logIn();
    auto orderId = place(true);
    for (const auto* payTal : { "101", "102" })
        ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", payTal } })));
    ASSERT_FALSE(pay(orderId, "101").refusalBooked.has_value());
    // Before the balance's time no trade opens for it.
    EXPECT_FALSE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
    Clock::advance(2 * 86400 + 60);
    EXPECT_EQ(pay(orderId, "102").refusalBooked.value_or(""), "交易已关闭");
    auto balance
        = at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount");
    EXPECT_EQ(balance, "1899.00");
    ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
    EXPECT_FALSE(pay(orderId, "101").refusalBooked.has_value());
    EXPECT_EQ(at(detail(orderId), "/headInfo/orderHeadInfo/state"), "已支付");
    // Only the deposit's second payment came back.
    EXPECT_EQ(refunded(orderId), DemoWeixinOffer::charge("100.00"));
}

// The pay app's word is a claim: without the provider's payment the store holds the order unpaid, its result page
// says the result is being confirmed, and a gift's success page answers that the store has no payment.
TEST_F(DemoPayRulesTest, AClaimPaysNothing)
{
    logIn();
    auto orderId = place(false);
    auto info = call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "102" } });
    auto address = at(info, "/activityInfo/address");
    ASSERT_FALSE(address.empty()) << "every pay app lands on the store's result page";
    auto page = transfer(address, "GET").body;
    EXPECT_NE(page.find("<h1>订单未支付</h1>"), std::string::npos) << page;
    EXPECT_NE(page.find("支付结果确认中"), std::string::npos);
    EXPECT_EQ(at(detail(orderId), "/headInfo/orderHeadInfo/state"), "待支付");
    // The group buy's result page says the order is paid: it is given for a paid order only.
    EXPECT_FALSE(succeeded(call("/profile/order/fightGroupPaySuccess.jsp", { { "pentityId", orderId } })));
    pay(orderId, "102");
    EXPECT_TRUE(succeeded(call("/profile/order/fightGroupPaySuccess.jsp", { { "pentityId", orderId } })));

    auto gifts = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", "1" } });
    std::string gift;
    for (const auto& sent : gifts.value("sendGiftList", Json::array()))
        if (sent.value("orderState", "") == "待支付")
            gift = sent.value("orderId", "");
    ASSERT_FALSE(gift.empty()) << gifts.dump();
    EXPECT_EQ(
        call("/profile/sendgift/giftOrderPaySucess.jsp", { { "pentityId", gift } }).value("failCode", ""), "E002");
    pay(gift, "101");
    auto paid = call("/profile/sendgift/giftOrderPaySucess.jsp", { { "pentityId", gift } });
    EXPECT_EQ(paid.value("failCode", ""), "");
    EXPECT_FALSE(paid.value("payAmount", "").empty()) << "the page shows what the payment took";
}

}

namespace {

// A person may ask one pay app, then another, then pay in the first: the store's result pages (the cashier's and the
// group buy's) name the app that took the money, at its own amount, and name none before any did.
TEST_F(DemoPayRulesTest, TheResultPagesNameTheAppThatPaid)
{
    logIn();
    struct Row {
        const char* name;
        std::vector<const char*> opened; // The channels whose pay information was asked, in turn.
        const char* paidBy; // "" when none paid.
        const char* shown; // The pay app's line, "" for none.
    };
    const Row rows[] = {
        { "the first of two pay apps", { "101", "102" }, "101", "支付方式：在线支付(支付宝)" },
        { "the last of two pay apps", { "101", "102" }, "102", "支付方式：在线支付(微信)" },
        { "none yet", { "101" }, "", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = place(false);
        ASSERT_FALSE(orderId.empty());
        auto asked
            = at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount");
        std::string address;
        for (const auto* payTal : row.opened)
            address = at(
                call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", payTal } }), "/activityInfo/address");
        ASSERT_FALSE(address.empty());
        if (*row.paidBy) {
            ASSERT_FALSE(pay(orderId, row.paidBy).refusalBooked.has_value());
        }
        // WeChat takes its offer off; Alipay the amount asked.
        auto amount = !*row.paidBy             ? "应付金额：¥" + asked
            : std::string(row.paidBy) == "102" ? "实付金额：¥" + DemoWeixinOffer::charge(asked)
                                               : "实付金额：¥" + asked;
        auto page = transfer(address, "GET").body;
        EXPECT_NE(page.find(amount), std::string::npos) << page;
        EXPECT_EQ(page.find("支付方式"), *row.shown ? page.find(row.shown) : std::string::npos) << page;
        if (!*row.paidBy)
            continue;
        auto groupPage = call("/profile/order/fightGroupPaySuccess.jsp", { { "pentityId", orderId } });
        auto group = transfer(at(groupPage, "/url"), "GET").body;
        EXPECT_NE(group.find(row.shown), std::string::npos) << group;
        EXPECT_NE(group.find(amount), std::string::npos) << group;
    }
}

}
