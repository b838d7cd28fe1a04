// The 闪星 a member holds move only as the store's pages say: the daily sign-in, an order received, a review of each
// goods line, a refund taking back what its goods gave and a cancellation giving back what the order took. The account
// tab, 我的闪星 with its records and the fill order's offer tell one figure, the member's own, also after a restart.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class DemoShanxingTest : public DemoShopFixture {
protected:
    DemoShanxingTest()
        : DemoShopFixture("demo-shanxing.sqlite3")
    {
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm("https://mobile.tulo.example/mobile" + path, body, session);
    }
    void logIn(const std::string& name)
    {
        user = name;
        session = call("/test/login.jsp", { { "loginName", name } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    std::string page(const std::string& url)
    {
        HTTPTransfer transfer { .URL = url, .method = "GET" };
        transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    }
    long long held() { return std::atoll(call("/profile/userProfileA.jsp").value("shanxingAmount", "0").c_str()); }
    void inCart(const char* skuID)
    {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"][user]
                = { { "lines", Json::array({ { { "skuID", skuID }, { "count", 1 }, { "selected", true } } }) },
                      { "ownOnly", true } };
            state.section("checkout").erase(user);
        });
        auto moved = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        EXPECT_EQ(moved.value("isSuccess", ""), "Y") << moved.dump();
    }
    // What the fill order offers of the 闪星 ("共860闪星，本单可用...").
    std::string offered()
    {
        inCart("1000004");
        return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("points", "");
    }
    // An order of one piece of the SKU from the cart, with the 闪星 the fill order offers taken off when asked, paid
    // by the payment provider when asked: its number.
    std::string order(const char* skuID, bool isPaid, bool withPoints = false)
    {
        inCart(skuID);
        if (withPoints) {
            EXPECT_EQ(call("/order/checkoutV2/applyTuloPoint.jsp", { { "businessType", 1 }, { "operationType", "1" } })
                          .value("isSuccess", ""),
                "Y");
        }
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        auto orderId = submitted.value("orderId", "");
        EXPECT_FALSE(orderId.empty()) << submitted.dump();
        if (isPaid)
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, user, orderId); });
        return orderId;
    }
    // A paid order its member received.
    std::string received(const char* skuID)
    {
        auto orderId = order(skuID, true);
        Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
        EXPECT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })
                      .value("isSuccess", ""),
            "Y");
        held();
        return orderId;
    }
    // Reviews each goods of the order that waits for its review: what the store says the reviews gave.
    long long reviewed(const std::string& orderId)
    {
        long long given = 0;
        for (const auto& goods : call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array())) {
            if (goods.value("orderID", "") != orderId)
                continue;
            Json review { { "userReviewId", goods.value("userReviewId", "") },
                { "goodsNo", goods.value("goodsNo", "") }, { "summary", "很好" }, { "score", 5 } };
            auto reply = call("/product/userOrderGoodsComment.jsp", review);
            EXPECT_EQ(reply.value("isComment", ""), "Y") << reply.dump();
            auto got = reply.value("shanxingGiven", 0LL);
            given += got;
            EXPECT_EQ(reply.value("message", ""), "评价成功，获得" + std::to_string(got) + "闪星");
            // A goods line is rewarded once.
            EXPECT_NE(call("/product/userOrderGoodsComment.jsp", review).value("isSuccess", ""), "Y");
        }
        return given;
    }

    std::string user;
    std::string session;
};

// Each road that gives or takes 闪星, for the demo member and for one that starts empty: the account tab's figure
// moves by what the road says, 我的闪星 names the movement at the top of its records, and the fill order offers the
// same figure, before and after a restart.
TEST_F(DemoShanxingTest, EveryRoadMovesTheOneFigureThePagesShowWithItsRecord)
{
    auto signIn = [&] {
        page("https://m.tulo.example/act/signin.html?sign=1");
        return 5LL;
    };
    auto review = [&] {
        auto orderId = received("1000004");
        auto before = held();
        auto given = reviewed(orderId);
        EXPECT_EQ(given, DemoAppraise::reviewPoints);
        EXPECT_EQ(held(), before + given);
        return given;
    };
    struct Row {
        const char* member;
        const char* road;
        const char* source; // The record's source on 我的闪星.
        std::function<long long()> move; // Takes the road: the 闪星 the movement on top of the records names.
        bool isNet = true; // Whether the account's figure moved by just that (a road that moves more checks itself).
    };
    const Row rows[] = {
        { "tulo_demo", "sign-in", "每日签到", signIn },
        { "tulo_fresh", "sign-in", "每日签到", signIn },
        { "tulo_demo", "order received", "订单赠送",
            [&] {
                auto orderId = order("1000004", true);
                auto promised = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                                    .value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), 0LL);
                EXPECT_GT(promised, 0);
                Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
                call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } });
                return promised;
            } },
        // Paid whole from the balance, with nothing left to pay online, and never confirmed: received by itself once
        // its confirm period is over, it gives what its detail promised, the 闪星 of what the balance paid.
        { "tulo_demo", "order paid from the balance received by itself", "订单赠送",
            [&] {
                inCart("1000004");
                EXPECT_EQ(call("/order/checkout/virtualAccountPay.jsp",
                              { { "businessType", 1 }, { "vPayAmount", 1280.5 } })
                              .value("isSuccess", ""),
                    "Y");
                auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
                EXPECT_EQ(fill.value("payAmount", ""), "0.00") << fill.dump();
                auto submitted = call("/order/checkout/submitOrder.jsp",
                    { { "payPassword",
                        TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
                auto orderId = submitted.value("orderId", "");
                EXPECT_FALSE(orderId.empty()) << submitted.dump();
                auto promised = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                                    .value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), 0LL);
                EXPECT_GT(promised, 0);
                EXPECT_EQ(promised, std::atoll(fill.value("payBalance", "0").c_str()) / 10);
                Clock::advance(static_cast<double>(DemoOrderList::autoReceivedAfterSeconds) + 60);
                return promised;
            } },
        { "tulo_demo", "review", "评价奖励", review, false },
        { "tulo_fresh", "review", "评价奖励", review, false },
        { "tulo_demo", "cancel", "订单取消退回",
            [&] {
                auto before = held();
                auto orderId = order("1000004", false, true);
                auto spent = before - held();
                EXPECT_GT(spent, 0);
                EXPECT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })
                              .value("isSuccess", ""),
                    "Y");
                EXPECT_EQ(held(), before);
                return spent;
            },
            false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.member) + ": " + row.road);
        logIn(row.member);
        auto before = held();
        auto moved = row.move();
        auto after = held();
        if (row.isNet) {
            EXPECT_EQ(after, before + moved);
        }
        auto shows = [&] {
            EXPECT_EQ(held(), after);
            auto shown = page("https://m.tulo.example/act/shanxing.html");
            EXPECT_NE(shown.find("您当前共有" + std::to_string(after) + "闪星"), std::string::npos) << shown;
            auto first = shown.find("<li>");
            ASSERT_NE(first, std::string::npos) << shown;
            EXPECT_NE(shown.substr(first, shown.find("</li>", first) - first)
                          .find(std::string(row.source) + " +" + std::to_string(moved)),
                std::string::npos)
                << shown;
            EXPECT_EQ(offered().rfind("共" + std::to_string(after) + "闪星", 0), 0u);
        };
        shows();
        start();
        shows();
    }
}

// A refund of goods that came back takes back the 闪星 their order gave, once; where the member spent them meanwhile
// it stops at zero.
TEST_F(DemoShanxingTest, ARefundTakesBackWhatItsGoodsGaveNeverBelowZero)
{
    for (bool spendsFirst : { false, true }) {
        SCOPED_TRACE(spendsFirst ? "spent them" : "holds them");
        logIn(spendsFirst ? "tulo_demo" : "tulo_fresh");
        auto before = held();
        auto orderId = received("1000004");
        auto given = held() - before;
        ASSERT_GT(given, 0);
        if (spendsFirst)
            store->changeState([&](DemoState& state) { state.section("funds")["members"][user]["shanxing"] = "3"; });
        auto form = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", "1000004" } });
        auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
            { { "md5str", form.value(Json::json_pointer("/submitROPageInitInfo/md5str"), std::string()) },
                { "returnReason", "R01" }, { "returnMethod", "1" }, { "returnType", "1" },
                { "returnProdPhone", "138****5678" } });
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump() << form.dump();
        for (int day = 0; day < 3; ++day) {
            Clock::advance(24 * 3600);
            call("/profile/return/newReturnApplyRecords.jsp", { { "currentPage", "1" } });
        }
        // One 闪星 for each whole ten yuan refunded (the freight the order kept gave its own).
        long long refunded = 0;
        store->changeState([&](DemoState& state) {
            for (const auto& application : state.section("returns")[user]["applications"])
                if (application.value("orderId", "") == orderId)
                    refunded = std::atoll(application["refund"].value("refundAmount", "0").c_str()) / 10;
        });
        ASSERT_GT(refunded, 0);
        ASSERT_LE(refunded, given);
        auto expected = spendsFirst ? 0 : before + given - refunded;
        EXPECT_EQ(held(), expected);
        auto shown = page("https://m.tulo.example/act/shanxing.html");
        EXPECT_NE(shown.find("退货扣回 -" + std::to_string(spendsFirst ? 3 : refunded)), std::string::npos) << shown;
        start();
        call("/profile/return/newReturnApplyRecords.jsp", { { "currentPage", "1" } });
        EXPECT_EQ(held(), expected) << "taken once";
    }
}

// An activity's per-person limit holds at the submission too: what the member's other orders of the activity hold
// counts, and the refused submission changes nothing.
TEST_F(DemoShanxingTest, ASubmissionOverTheActivitysLimitIsRefusedAndChangesNothing)
{
    logIn("tulo_demo");
    ASSERT_EQ(call("/order/cart/cartSingleAdd.jsp",
                  { { "businessType", "2" }, { "buyCount", "2" }, { "goodsNo", "P1001" }, { "salePromoItem", "TG1" },
                      { "skuID", "1001001" } })
                  .value("isSuccess", ""),
        "Y");
    // Meanwhile another of the member's orders of the activity (placed on another phone) took two of its three.
    store->changeState([&](DemoState& state) {
        state.section("orders")["tulo_demo"].push_back({ { "orderId", "8999999" }, { "grouponActivityId", "TG1" },
            { "isPaid", true }, { "goods", Json::array({ { { "skuID", "1001001" }, { "goodsCount", 2 } } }) } });
    });
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
    auto kept = [&] {
        std::string text;
        store->changeState(
            [&](DemoState& state) { text = state.section("orders").dump() + state.section("funds").dump(); });
        return text;
    };
    auto before = kept();
    auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "2" }, { "captcha", "7364" },
        { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    EXPECT_EQ(submitted.value("isSuccess", ""), "N") << submitted.dump();
    EXPECT_EQ(submitted.value("failReason", ""), "每人限购3件");
    EXPECT_EQ(kept(), before);
}

}
