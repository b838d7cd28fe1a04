// Every kind of order walked past its placing: each thing a person may do with it afterwards (pay, report a
// transfer, cancel, let it lapse, return its goods, claim postage, withdraw the balance) leaves the order list, the
// older list, the detail and the account telling one story, and every promise a page made (a time, a payout, a state)
// is kept by the store on its clock.
//
// Kinds whose lapse other tables walk: air orders (DemoShopOrdersTest.AnAirTicketOrderCostsWhatItsFillOrderPriced-
// AndLapsesAtItsHalfHour), lottery bets (DemoShopOrdersTest.ALotteryBetUnpaidAtItsDeadlineIsCancelledAndGivesBack-
// ItsBalance), a presale's balance (DemoShopOrdersTest.APresaleOrdersBalanceIsPaidOnceInItsWindow) and the finance
// trades' pay times (DemoShopFinanceFiguresTest.ASeededTradeWaitingForItsPaymentWasPlacedWhenItsPayTimeBegan-
// AsItsCountdownSays, and DemoPayLimitsTest for what each states).

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// How a row's order is placed.
enum class Placed { FromCart, GroupBuy, Overseas, Subsidised, FlashSale };

class DemoOrderLifeTest : public DemoShopMemberFixture {
protected:
    DemoOrderLifeTest()
        : DemoShopMemberFixture("demo-order-life.sqlite3")
    {
    }
    void SetUp() override
    {
        DemoShopMemberFixture::SetUp();
        logIn();
    }

    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>()
            : value.is_boolean() ? (value.get<bool>() ? "true" : "false")
            : value.is_number()  ? value.dump()
                                 : std::string();
    }

    // An order of the television from the cart, paid the way named: its number.
    std::string placeFromCart(const char* payModeID)
    {
        call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        EXPECT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", { { "payModeID", payModeID } })));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
        EXPECT_FALSE(orderId.empty());
        return orderId;
    }

    // A group buy's goods bought at once (a fill order of its own), paid the way named: its number.
    std::string buyNow(const char* payModeID)
    {
        const Json typed { { "businessType", 2 } };
        EXPECT_TRUE(succeeded(call(
            "/order/cart/cartSingleAdd.jsp", { { "skuID", "1000002" }, { "buyCount", 1 }, { "businessType", 2 } })));
        auto saved = typed;
        saved["payModeID"] = payModeID;
        EXPECT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", saved)));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        auto orderId = call("/order/checkout/submitOrder.jsp", typed).value("orderId", "");
        EXPECT_FALSE(orderId.empty());
        return orderId;
    }

    // The milk powder of the overseas shop, through its own cart and a checkout that names the one customs clears it
    // for: its number.
    std::string placeOverseas()
    {
        const Json typed { { "businessType", "7" } };
        EXPECT_TRUE(succeeded(call("/haiwaigou/cart/cartAdd.jsp", { { "skuID", "1005001" }, { "number", 1 } })));
        EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        EXPECT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", typed)));
        call("/haiwaigou/checkout/saveUserIdentification.jsp",
            { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        auto submitted = call("/order/checkout/submitOrder.jsp", typed);
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    }

    // The subsidy purchase of the energy-saving goods, for the ID number its certification gave: its fill order.
    Json subsidyCheckout(const std::string& idCardNo)
    {
        store->changeState([&](DemoState& state) {
            state.section("subsidy")[member]["idCardNo"] = idCardNo;
            state.section("checkout")[member]
                = { { "subsidy", true }, { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
        });
        return call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", Json::object());
    }
    // That purchase with its subsidy: its number.
    std::string placeSubsidised(const std::string& idCardNo)
    {
        EXPECT_FALSE(Decimal::fromString(subsidyCheckout(idCardNo).value("allowanceAmount", "0")).isZero());
        auto submitted = call("/order/checkout/submitOrder.jsp", Json::object());
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    }

    // The flash sale's goods bought at once, with the picture's code its submission asks: its number.
    std::string placeFlashSale()
    {
        const Json typed { { "businessType", 3 } };
        auto bought = call(
            "/order/cart/cartSingleAdd.jsp", { { "skuID", "2000001" }, { "buyCount", 1 }, { "businessType", 3 } });
        EXPECT_TRUE(succeeded(bought)) << bought.dump();
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        auto submitting = typed;
        submitting["captcha"] = NSBundle::mainBundle()->setting("DemoStore.couponCaptcha");
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    }

    // The transfer's report as the offline payment form sends it.
    Json report(const std::string& orderId)
    {
        return call("/order/orderprocessing/confirmPaymen.jsp",
            { { "orderId", orderId }, { "state", "北京" }, { "city", "北京市" }, { "region", "朝阳区" },
                { "paymentDate", "2026-12-13" }, { "remitterName", "张三" }, { "serialNumber", "20260101000123" },
                { "transactionBankName", "中国工商银行北京分行" }, { "paymentMethod", "companyTransfer" } });
    }

    Json listed(const std::string& orderId)
    {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json::object();
    }
    Json olderListed(const std::string& orderId)
    {
        auto list = call("/profile/order/userOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json::object();
    }
    Json detail(const std::string& orderId)
    {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
    }
    static bool offers(const Json& order, const char* code)
    {
        for (const auto& button : order.value("orderButtons", Json::array()))
            if (button.value("buttonCode", "") == code)
                return true;
        return false;
    }
    std::string balance() { return call("/profile/userProfileA.jsp").value("balance", ""); }

    // A call of a finance service (the finance one or the crowdfunding one, under its keys) in its sealed and signed
    // envelope, as the app sends it; its data, opened, with "resDesc" for a refusal.
    Json sealed(const char* path, const Json& params, std::string (*keyOf)(std::string_view))
    {
        auto aes = keyOf("aes").substr(0, 16);
        auto text = TLBCommonCrypto::aesEncrypt(
            params.dump(), aes, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
                        .value_or("");
        std::string reqTime = "20260101080000";
        Json envelope { { "encReqInfo", text }, { "reqTime", reqTime }, { "systemNo", "0002" },
            { "reqType", params.value("reqType", "") },
            { "sign", TLBCommonCrypto::md5Encrypt("0002" + reqTime + text + keyOf("md5")).value_or("") } };
        HTTPTransfer transfer { .URL = std::string("https://finance.tulo.example") + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = envelope.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        if (!reply.is_object())
            return Json::object();
        auto opened = TLBCommonCrypto::aesDecrypt(reply.value("encReqInfo", ""), aes, TLBCommonCrypto::KeySize::AES128,
            TLBCommonCrypto::CipherEncoding::Base64);
        auto data = opened ? Json::parse(*opened, nullptr, false) : Json();
        if (!data.is_object())
            data = Json::object();
        if (reply.value("isSuccess", "") != "Y" && !data.contains("resDesc"))
            data["resDesc"] = reply.value("resDesc", "refused");
        return data;
    }
    Json crowdfunding(const Json& params) { return sealed("/gfsz/services.json", params, TLBCommonCrypto::keyOfZC); }
    Json finance(const Json& params) { return sealed("/services.json", params, TLBCommonCrypto::keyOfJR); }

    std::string member { "tulo_demo" };
};

}

// An order of the cart, or a group buy's bought at once, after each thing that can befall it, read on every page that
// shows it: the order list, the older list, the detail and the cashier. An order paid by a transfer or a remittance
// is marked so on each of them, so that its 立即支付 opens the report of the transfer; reported, it is being checked
// and never lapses.
TEST_F(DemoOrderLifeTest, EachOrderOfTheCartReadsAlikeOnEveryPageAfterWhatBefellIt)
{
    constexpr double day = DemoPayLimits::seconds(DemoPayLimits::Kind::Remittance);
    constexpr double hour = DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary);
    struct Row {
        const char* name;
        const char* payModeID;
        std::function<void(const std::string&)> befall;
        const char* status;
        bool offersPay;
        const char* offlineType;
        Placed placed { Placed::FromCart };
    };
    auto nothing = [](const std::string&) {};
    auto lapse = [](double seconds) { return [seconds](const std::string&) { Clock::advance(seconds + 1); }; };
    auto cancel = [&](const std::string& orderId) {
        EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
    };
    auto pay = [&](const std::string& orderId) {
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId); });
    };
    auto receive = [&](bool isPaidFirst) {
        return [&, isPaidFirst](const std::string& orderId) {
            if (isPaidFirst)
                pay(orderId);
            Clock::advance(3 * DemoClock::daySeconds);
            EXPECT_TRUE(
                succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })));
        };
    };
    auto reported = [&](double later) {
        return [&, later](const std::string& orderId) {
            auto reply = report(orderId);
            EXPECT_TRUE(succeeded(reply)) << reply.dump();
            Clock::advance(later);
        };
    };
    auto almost = [](double seconds) { return [seconds](const std::string&) { Clock::advance(seconds - 60); }; };
    auto refund = [&](const std::string& orderId) {
        pay(orderId);
        cancel(orderId);
        auto again = call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
        EXPECT_FALSE(succeeded(again)) << "once: " << again.dump();
    };
    // Paid, it goes its way: its list offers no cancel and the store refuses one in words.
    auto keptPaid = [&](const std::string& orderId) {
        pay(orderId);
        EXPECT_FALSE(offers(listed(orderId), "btn_cel"));
        auto refused = call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
        EXPECT_EQ(refused.value("failReason", ""), "该订单当前状态不能取消") << refused.dump();
    };
    const Row rows[] = {
        { "paid online, waiting", "onlinePayment", nothing, "待支付", true, "" },
        { "paid online, its hour over", "onlinePayment", lapse(hour), "已取消", false, "" },
        { "paid online, cancelled", "onlinePayment", cancel, "已取消", false, "" },
        { "paid online, paid", "onlinePayment", pay, "已支付", false, "" },
        { "paid online, paid and cancelled", "onlinePayment",
            [&](const std::string& orderId) {
                pay(orderId);
                cancel(orderId);
            },
            "已取消", false, "" },
        { "paid online, received", "onlinePayment", receive(true), "已完成", false, "" },
        { "paid on delivery, waiting for its goods", "cashOnDelivery", nothing, "待发货（货到付款）", false, "" },
        { "paid on delivery, on its way", "cashOnDelivery", lapse(3 * DemoClock::daySeconds), "已出库（货到付款）",
            false, "" },
        { "paid on delivery, received", "cashOnDelivery", receive(false), "已完成", false, "" },
        { "by bank transfer, waiting", "companyTransfer", nothing, "待支付", true, "1" },
        { "by bank transfer, reported", "companyTransfer", reported(0), "正在核实", false, "1" },
        { "by bank transfer, reported, an hour on", "companyTransfer", reported(3600), "正在核实", false, "1" },
        // The staff match a report on the first working day after it, as the pay-method page's 1-3个工作日 promise:
        // five days on its goods are on their way.
        { "by bank transfer, reported, five days on", "companyTransfer", reported(5 * day), "已出库", false, "1" },
        { "by bank transfer, unreported past its day", "companyTransfer", lapse(day), "已取消", false, "1" },
        { "by bank transfer, cancelled", "companyTransfer", cancel, "已取消", false, "1" },
        { "by post-office remittance, reported", "mailRemittance", reported(3600), "正在核实", false, "2" },
        { "by post-office remittance, reported, five days on", "mailRemittance", reported(5 * day), "已出库", false,
            "2" },
        { "by post-office remittance, unreported past its day", "mailRemittance", lapse(day), "已取消", false, "2" },
        { "a group buy by bank transfer, an hour on", "companyTransfer", lapse(hour), "待支付", true, "1",
            Placed::GroupBuy },
        { "a group buy by bank transfer, reported, five days on", "companyTransfer", reported(5 * day), "已出库",
            false, "1", Placed::GroupBuy },
        { "a group buy by bank transfer, unreported past its day", "companyTransfer", lapse(day), "已取消", false, "1",
            Placed::GroupBuy },
        { "a group buy online, its hour over", "onlinePayment", lapse(hour), "已取消", false, "", Placed::GroupBuy },
        // The overseas shop's, the subsidy's and the flash sale's orders join the same list and the same cashier.
        { "overseas, waiting", "", nothing, "待支付", true, "", Placed::Overseas },
        { "overseas, a minute of its hour left", "", almost(hour), "待支付", true, "", Placed::Overseas },
        { "overseas, its hour over", "", lapse(hour), "已取消", false, "", Placed::Overseas },
        { "overseas, cancelled", "", cancel, "已取消", false, "", Placed::Overseas },
        { "overseas, paid", "", pay, "已支付", false, "", Placed::Overseas },
        { "overseas, paid, cancelled no more", "", keptPaid, "已支付", false, "", Placed::Overseas },
        { "subsidised, waiting", "", nothing, "待支付", true, "", Placed::Subsidised },
        { "subsidised, a minute of its hour left", "", almost(hour), "待支付", true, "", Placed::Subsidised },
        { "subsidised, its hour over", "", lapse(hour), "已取消", false, "", Placed::Subsidised },
        { "subsidised, cancelled", "", cancel, "已取消", false, "", Placed::Subsidised },
        { "subsidised, paid", "", pay, "已支付", false, "", Placed::Subsidised },
        { "subsidised, paid and refunded", "", refund, "已取消", false, "", Placed::Subsidised },
        { "a flash sale, waiting", "", nothing, "待支付", true, "", Placed::FlashSale },
        { "a flash sale, a minute of its hour left", "", almost(hour), "待支付", true, "", Placed::FlashSale },
        { "a flash sale, its hour over", "", lapse(hour), "已取消", false, "", Placed::FlashSale },
        { "a flash sale, cancelled", "", cancel, "已取消", false, "", Placed::FlashSale },
        { "a flash sale, paid", "", pay, "已支付", false, "", Placed::FlashSale },
        { "a flash sale, paid and refunded", "", refund, "已取消", false, "", Placed::FlashSale },
    };
    // Each subsidised row under an ID number of its own, so that whether its subsidy came back is its own.
    std::string idCardNo;
    auto place = [&](const Row& row) {
        switch (row.placed) {
        case Placed::FromCart:
            return placeFromCart(row.payModeID);
        case Placed::GroupBuy:
            return buyNow(row.payModeID);
        case Placed::Overseas:
            return placeOverseas();
        case Placed::Subsidised:
            return placeSubsidised(idCardNo);
        case Placed::FlashSale:
            return placeFlashSale();
        }
        return std::string();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        idCardNo = "1101011990030" + std::to_string(7000 + (&row - rows));
        auto balanceBefore = balance();
        auto orderId = place(row);
        ASSERT_FALSE(orderId.empty());
        row.befall(orderId);
        auto shown = listed(orderId);
        EXPECT_EQ(shown.value("orderStatus", ""), row.status);
        EXPECT_EQ(offers(shown, "btn_pay"), row.offersPay);
        EXPECT_EQ(shown.value("paymentGroupCustomType", ""), row.offlineType);
        auto older = olderListed(orderId);
        EXPECT_EQ(older.value("orderStatus", ""), row.status);
        EXPECT_EQ(older.value("isShowPayButton", ""), row.offersPay ? "Y" : "N");
        EXPECT_EQ(older.value("paymentGroupCustomType", ""), row.offlineType);
        auto page = detail(orderId);
        EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/state"), row.status);
        EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/payOrderNow"), row.offersPay ? "true" : "false");
        EXPECT_EQ(at(page, "/orderInfo/paymentGroupCustomType"), row.offlineType);
        // One being checked shows no time running out; one cancelled asks no amount at its cashier.
        bool isChecked = std::string(row.status) == "正在核实";
        if (isChecked) {
            EXPECT_EQ(shown.value("isShowPayExpiryTime", ""), "N");
            EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/showRemainingPayTime"), "false");
        }
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        // An open one's cashier states the hour the store keeps, and asks what its fill order charged.
        if (row.offersPay && !*row.offlineType) {
            auto bottom = at(desk, "/bottomMes");
            EXPECT_TRUE(bottom == "请在1小时内完成支付" || bottom == "请在1分钟内完成支付") << bottom;
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), at(page, "/headInfo/orderHeadInfo/total"));
        }
        // Paid online and refunded online, none of them touches the balance; a subsidy is the number's again once
        // its order was called off, and only then.
        EXPECT_EQ(balance(), balanceBefore);
        if (row.placed == Placed::Subsidised) {
            auto again = Decimal::fromString(subsidyCheckout(idCardNo).value("allowanceAmount", "0"));
            EXPECT_EQ(again.isZero(), std::string(row.status) != "已取消") << again.toString();
        }
        if (std::string(row.status) == "已取消") {
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), "");
            EXPECT_TRUE(desk.value("transferInfos", Json::array()).empty());
            if (*row.offlineType)
                EXPECT_EQ(report(orderId).value("failReason", ""), "订单已取消");
        }
        Clock::advance(3 * day);
    }
}

// The form takes the report of an order paid offline only, and once: an order paid online, a report already being
// checked and an order paid are refused in words.
TEST_F(DemoOrderLifeTest, TheTransferReportIsTakenOnceAndOnlyForAnOrderPaidOffline)
{
    auto online = placeFromCart("onlinePayment");
    EXPECT_EQ(report(online).value("failReason", ""), "该订单无需填写付款确认信息");
    EXPECT_EQ(listed(online).value("orderStatus", ""), "待支付");
    Clock::advance(DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary) + 1);
    EXPECT_EQ(listed(online).value("orderStatus", ""), "已取消") << "a report it was refused keeps no order alive";

    auto transfer = placeFromCart("companyTransfer");
    EXPECT_TRUE(succeeded(report(transfer)));
    EXPECT_EQ(report(transfer).value("failReason", ""), DemoOrderList::remittanceCheckedTip);
    // The store's seeded offline order is one too.
    EXPECT_TRUE(succeeded(report("5100000114")));
    EXPECT_EQ(listed("5100000114").value("orderStatus", ""), "正在核实");
}

// A run before offline orders were marked listed its transfer orders unmarked: on the next start they are marked
// from the way their fill order chose to pay, and their 立即支付 opens the report.
TEST_F(DemoOrderLifeTest, AnEarlierRunsTransferOrderIsMarkedOnTheNextStart)
{
    auto transfer = placeFromCart("mailRemittance");
    auto online = placeFromCart("onlinePayment");
    listed(transfer);
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("orderlist")[member])
            order.erase("paymentGroupCustomType");
    });
    restartFromEarlierRun();
    logIn();
    EXPECT_EQ(listed(transfer).value("paymentGroupCustomType", ""), "2");
    EXPECT_EQ(listed(online).value("paymentGroupCustomType", ""), "");
    EXPECT_TRUE(succeeded(report(transfer)));
}

// A seeded cinema voucher order, whose detail says 请在12小时内付款, stays open that long and no longer.
TEST_F(DemoOrderLifeTest, ASeededCinemaVoucherOrderIsOpenForTheTwelveHoursItsDetailStates)
{
    // The seeded voucher order "2D通兑券1" of two minutes ago, unpaid.
    auto voucherStatus = [&] {
        auto reply = postForm("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope("order_get", { { "orderID", "MO1014" } }, "D100000001"), session);
        auto data = Json::parse(reply.value("data", "null"), nullptr, false);
        return data.is_object() ? data.value("orderStatus", Json(0)).get<int>() : -1;
    };
    {
        SCOPED_TRACE("a cinema voucher order");
        EXPECT_EQ(voucherStatus(), 1);
        Clock::advance(16 * 60);
        EXPECT_EQ(voucherStatus(), 1) << "open past a seat lock's quarter of an hour";
        Clock::advance(DemoPayLimits::seconds(DemoPayLimits::Kind::CinemaVouchers) - 16 * 60);
        EXPECT_EQ(voucherStatus(), 9) << "closed at its twelve hours";
    }
}

// A withdrawal waits for its review only until the next working day, as its success page promises; its amount then
// leaves what the balance holds back.
TEST_F(DemoOrderLifeTest, AWithdrawalIsPaidOutTheNextWorkingDay)
{
    auto withdrawals = [&] {
        return call("/profile/account/withdrawalsList.jsp", { { "currentPage", "0" }, { "pageSize", "100" } });
    };
    auto first = withdrawals();
    ASSERT_FALSE(first["withdrawCash"].empty());
    EXPECT_EQ(first["withdrawCash"][0].value("status", ""), "审核中") << "the seeded one was applied for today";
    EXPECT_EQ(first.value("balanceAuthorized", ""), "100.00");
    // The next working day after today: Saturday and Sunday are none.
    auto next = DemoClock::dayStart(1);
    while (DemoClock::textAt(next, "%u") == "6" || DemoClock::textAt(next, "%u") == "7")
        next += DemoClock::daySeconds;
    Clock::advance(next - DemoClock::now() - 1);
    EXPECT_EQ(withdrawals()["withdrawCash"][0].value("status", ""), "审核中");
    Clock::advance(2);
    auto done = withdrawals();
    EXPECT_EQ(done["withdrawCash"][0].value("status", ""), "已到账");
    EXPECT_EQ(done.value("balanceAuthorized", ""), "0.00");
    EXPECT_EQ(withdrawals().value("balanceAuthorized", ""), "0.00") << "once";
}

// A postage claim says 提交成功 and is then paid: once its review is over the postage goes into the balance, once,
// with a record of it, and the claim's page and the return's progress say so.
TEST_F(DemoOrderLifeTest, APostageClaimIsPaidIntoTheBalanceOnceReviewed)
{
    const std::string application = "6200000101";
    auto page = call("/profile/return/newReturnPostagePage.jsp", { { "returnRequestId", application } });
    ASSERT_TRUE(succeeded(page)) << page.dump();
    auto md5str = at(page, "/returnPostage/md5str");
    auto photo = uploadForm("https://mobile.tulo.example/mobile/profile/return/newReturnPicUploader.jsp",
        { { "md5str", md5str }, { "returnRequestId", application }, { "uploadImageBusiness", "2" } },
        std::string("\xFF\xD8\xFF\xE0 waybill", 11), true, session);
    ASSERT_TRUE(succeeded(photo)) << photo.dump();
    auto before = Decimal::fromString(balance());
    auto claimed = call("/profile/return/newSubmitReturnPostPage.jsp",
        { { "returnRequestId", application }, { "md5str", md5str }, { "expressCompany", "顺丰速运" },
            { "expressNo", "SF9876543210" }, { "expressFee", "12.50" },
            { "csrExchImagesStr", photo.value("imgUrl", "") } });
    ASSERT_TRUE(succeeded(claimed)) << claimed.dump();
    auto progressSteps = [&] {
        std::vector<std::string> steps;
        for (const auto& step :
            call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", application } })
                .value("returnRequestHistoryList", Json::array()))
            steps.push_back(step.value("historyDes", ""));
        return steps;
    };
    auto claimPage = [&] {
        return at(call("/profile/return/newReturnPostagePage.jsp", { { "returnRequestId", application } }),
            "/returnPostage/status");
    };
    {
        SCOPED_TRACE("under review");
        EXPECT_EQ(claimPage(), "1");
        ASSERT_FALSE(progressSteps().empty());
        EXPECT_EQ(progressSteps().front(), "邮费返现￥12.50已申请，等待审核");
        EXPECT_EQ(Decimal::fromString(balance()), before);
    }
    Clock::advance(2 * 3600);
    {
        SCOPED_TRACE("reviewed");
        EXPECT_EQ(claimPage(), "3");
        EXPECT_EQ(progressSteps().front(), "邮费返现￥12.50已返还至您的账户余额");
        EXPECT_EQ(Decimal::fromString(balance()), before + Decimal::fromString("12.50"));
        auto records = call("/profile/virtualAccountDetail.jsp").value("virtualAccount", Json::array());
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0].value("type", ""), "邮费返现");
        EXPECT_EQ(records[0].value("amount", ""), "+12.50");
    }
    Clock::advance(86400);
    EXPECT_EQ(Decimal::fromString(balance()), before + Decimal::fromString("12.50")) << "paid once";
}

// 我的延保 lists the contract of an extended warranty once its order is paid, none of an unpaid one, and drops it when
// the order is cancelled or its goods are returned.
TEST_F(DemoOrderLifeTest, AnExtendedWarrantyIsAContractOnlyWhileItsOrderIsPaidFor)
{
    auto contractsOf = [&](const std::string& orderId) {
        int count = 0;
        for (const auto& entry :
            call("/profile/myWarrantyOrder.jsp", { { "currentPage", 1 } }).value("warranty", Json::array()))
            count += entry.value("orderId", "") == orderId;
        return count;
    };
    // The television of the cart's seeds with a year's warranty.
    auto placeWithWarranty = [&] {
        call("/order/cart/cartAdd.jsp", { { "skuID", "1000001" }, { "number", 1 } });
        auto added = call("/order/cart/cartAddWarranty.jsp",
            { { "mainItemId", "ci1000001" }, { "warrantyProId", "W1" }, { "warrantySkuId", "WS1" } });
        EXPECT_TRUE(succeeded(added)) << added.dump();
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        return call("/order/checkout/submitOrder.jsp").value("orderId", "");
    };
    auto unpaid = placeWithWarranty();
    ASSERT_FALSE(unpaid.empty());
    EXPECT_EQ(contractsOf(unpaid), 0) << "unpaid";
    auto paid = placeWithWarranty();
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, paid); });
    EXPECT_EQ(contractsOf(paid), 1) << "paid";
    EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", paid } })));
    EXPECT_EQ(contractsOf(paid), 0) << "cancelled after its payment";

    // Its goods returned, the contract ends with them, and its price comes back with theirs.
    auto returned = placeWithWarranty();
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, returned); });
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    ASSERT_TRUE(succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", returned } })));
    EXPECT_EQ(contractsOf(returned), 1) << "received";
    auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", returned }, { "skuID", "1000001" } });
    auto applied = call("/profile/return/newReturnRequestSubmit.jsp",
        { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" }, { "returnMethod", "1" },
            { "returnType", "1" }, { "returnProdPhone", "138****5678" } });
    ASSERT_TRUE(succeeded(applied)) << applied.dump();
    EXPECT_EQ(contractsOf(returned), 1) << "while its return is reviewed";
    Clock::advance(8 * 3600);
    EXPECT_EQ(contractsOf(returned), 0) << "returned";
    auto progress = call(
        "/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", applied.value("returnRequestId", "") } });
    EXPECT_EQ(at(progress, "/returnRequestRightInfo/returnRefundInfoDto/refundAmount"),
        at(detail(returned), "/headInfo/orderHeadInfo/total"));
}

// A gift unclaimed for the week its page promises goes back to its giver: its list reads 已退款 and its news ends with
// the refund, not with the wait for a friend.
TEST_F(DemoOrderLifeTest, AGiftUnclaimedForItsWeekReadsRefundedInItsListAndItsNews)
{
    ASSERT_TRUE(
        succeeded(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })));
    auto orderId
        = call("/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
              .value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId); });
    auto shown = [&] {
        for (const auto& gift : call("/profile/sendgift/sendGiftOrderList.jsp",
                 { { "pageSize",
                     50 } }).value("sendGiftList", Json::array()))
            if (gift.value("orderId", "") == orderId)
                return gift.value("orderState", "");
        return std::string();
    };
    auto lastNews = [&] {
        auto news = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId } })
                        .value("orderHistories", Json::array());
        return news.empty() ? std::string() : news.back().value("orderHistoryInfo", "");
    };
    EXPECT_EQ(shown(), "待领取");
    EXPECT_EQ(lastNews(), "礼物已备好，等待好友领取");
    Clock::advance(7 * DemoClock::daySeconds + 1);
    EXPECT_EQ(shown(), "已退款");
    EXPECT_EQ(lastNews(), "礼物7天内未被领取，已退款给送礼人");
}

// 我的夺宝 records the member's draw order: its goods, chances and amount, and where it stands, waiting for its
// payment, paid and waiting for the draw, or closed once its hour ran out unpaid.
TEST_F(DemoOrderLifeTest, ADrawOrderHasARecordOfWhereItStands)
{
    auto records = [&] {
        HTTPTransfer transfer { .URL = "https://finance.tulo.example/duobao/my_records.html", .method = "GET" };
        transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    };
    auto seeded = records();
    EXPECT_NE(seeded.find("参与人次：12人次"), std::string::npos) << seeded;
    EXPECT_NE(seeded.find("金额：¥12.00"), std::string::npos) << seeded;
    EXPECT_NE(seeded.find("状态：待支付"), std::string::npos) << seeded;
    EXPECT_NE(seeded.find("查看夺宝订单"), std::string::npos) << "it leads to its cashier";
    std::string orderNo;
    store->changeState([&](DemoState& state) { orderNo = DemoFinance::drawOrderNoOf(state, member); });
    EXPECT_NE(seeded.find("订单号：" + orderNo), std::string::npos) << seeded;

    Clock::advance(DemoPayLimits::seconds(DemoPayLimits::Kind::Draw) + 1);
    EXPECT_NE(records().find("状态：订单已超时关闭"), std::string::npos);
    // Placed again and paid in its hour, it waits for its draw.
    store->changeState([&](DemoState& state) {
        state.section("financeDraws")["seedAt"] = DemoClock::now();
        demoPayKitsMarkPaid(state, member, orderNo);
    });
    auto paid = records();
    EXPECT_NE(paid.find("状态：已支付，等待揭晓"), std::string::npos) << paid;
    EXPECT_EQ(paid.find("查看夺宝订单"), std::string::npos) << "a paid one's desk has nothing to pay";
}

// The orders of the other kinds that join the member's order list (a discount voucher, a scanned payment's order, a
// gift) after each thing that can befall them: the list, the detail and the cashier tell one story, the cashier's
// stated time is the time the store keeps, and a cancel leaves nothing to pay.
TEST_F(DemoOrderLifeTest, EachOtherKindOfListedOrderReadsAlikeOnItsListDetailAndCashierAfterWhatBefellIt)
{
    constexpr double hour = DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary);
    auto voucher = [&] {
        auto first = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK1" } })
                         .value("discountTicketList", Json::array());
        EXPECT_FALSE(first.empty());
        if (first.empty())
            return std::string();
        return call("/discountTicket/cart/discountTicketPurchase.jsp",
            { { "skuID", first[0]["skuID"] }, { "goodsNo", first[0]["goodsNo"] } })
            .value("orderId", "");
    };
    auto scanned = [&] {
        auto reply = call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", "PE2001" } });
        auto orders = reply.value("orderList", Json::array());
        return orders.empty() ? std::string() : orders[0].get<std::string>();
    };
    auto gift = [&] {
        EXPECT_TRUE(
            succeeded(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })));
        return call(
            "/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
            .value("orderId", "");
    };
    auto nothing = [](const std::string&) {};
    auto lapse = [&](const std::string&) { Clock::advance(hour + 1); };
    auto almost = [&](const std::string&) { Clock::advance(hour - 60); };
    auto cancel = [&](const std::string& orderId) {
        auto reply = call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
        EXPECT_TRUE(succeeded(reply)) << reply.dump();
    };
    auto pay = [&](const std::string& orderId) {
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId); });
    };
    struct Row {
        const char* name;
        std::function<std::string()> place;
        std::function<void(const std::string&)> befall;
        bool isOpen;
        bool isCancelled;
        bool isGift { false };
    };
    // A gift is listed in the gifts sent, with its own words for where it stands.
    auto giftState = [&](const std::string& orderId) {
        for (const auto& sent :
            call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 50 } })
                .value("sendGiftList", Json::array()))
            if (sent.value("orderId", "") == orderId)
                return sent.value("orderState", "");
        return std::string();
    };
    const Row rows[] = {
        { "a discount voucher, waiting", voucher, nothing, true, false },
        { "a discount voucher, a minute of its hour left", voucher, almost, true, false },
        { "a discount voucher, its hour over", voucher, lapse, false, true },
        { "a discount voucher, cancelled", voucher, cancel, false, true },
        { "a discount voucher, paid", voucher, pay, false, false },
        // The store's scan code has the same orders each time it is scanned: once paid they are paid; their hour is
        // the older pay paths' table's.
        { "a scanned payment's order, paid", scanned, pay, false, false },
        { "a gift, waiting", gift, nothing, true, false, true },
        { "a gift, its hour over", gift, lapse, false, true, true },
        { "a gift, cancelled", gift, cancel, false, true, true },
        { "a gift, paid", gift, pay, false, false, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = row.place();
        ASSERT_FALSE(orderId.empty());
        row.befall(orderId);
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        if (row.isGift) {
            auto state = giftState(orderId);
            EXPECT_EQ(state == "待支付", row.isOpen) << state;
            EXPECT_EQ(state == "已取消", row.isCancelled) << state;
        } else {
            auto shown = listed(orderId);
            ASSERT_TRUE(shown.contains("orderId")) << "listed";
            EXPECT_EQ(shown.value("orderStatus", "") == "待支付", row.isOpen) << shown.value("orderStatus", "");
            EXPECT_EQ(shown.value("orderStatus", "") == "已取消", row.isCancelled) << shown.value("orderStatus", "");
            EXPECT_EQ(offers(shown, "btn_pay"), row.isOpen);
            auto page = detail(orderId);
            EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/state"), shown.value("orderStatus", ""));
            EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/payOrderNow"), row.isOpen ? "true" : "false");
        }
        if (row.isOpen) {
            // The time it states is no longer than what the store leaves it.
            auto bottom = at(desk, "/bottomMes");
            EXPECT_TRUE(bottom == "请在1小时内完成支付" || bottom == "请在1分钟内完成支付") << bottom;
            EXPECT_FALSE(at(desk, "/cashierHeadInfo/payAmount").empty());
        } else {
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), "");
            EXPECT_TRUE(desk.value("payList", Json::array()).empty());
        }
        if (row.isCancelled)
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payOrderMes"), "订单已取消");
        Clock::advance(3 * DemoClock::daySeconds);
    }
}

// The member's cinema orders, seat and voucher alike, after what befell them: paid in their time they read paid (and
// then issued), cancelled they read closed and can be cancelled no more, and neither takes a payment after.
TEST_F(DemoOrderLifeTest, ACinemaOrderReadsWhatBefellItAndIsCancelledOnce)
{
    auto cinema = [&](const char* method, Json params) {
        auto reply = postForm("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), "D100000001"), session);
        auto data = Json::parse(reply.value("data", "null"), nullptr, false);
        return data.is_object() ? data : Json::object();
    };
    auto status = [&](const char* orderID) {
        return cinema("order_get", { { "orderID", orderID } }).value("orderStatus", Json(0)).get<int>();
    };
    auto siteOrderNo = [&](const char* orderID) {
        return cinema("order_get", { { "orderID", orderID } }).value("siteOrderNo", "");
    };
    auto cancel = [&](const char* orderID) {
        return cinema("order_cancel", { { "orderID", orderID } }).value("cancelResult", Json(-1)).get<int>();
    };
    auto refusal = [&](const std::string& orderNo) {
        std::optional<std::string> refused;
        store->changeState([&](DemoState& state) { refused = demoPayKitsRefusal(state, member, orderNo, "101"); });
        return refused;
    };
    {
        SCOPED_TRACE("a seat order cancelled");
        // The store's first seat order has a minute of its lock left at the member's first look.
        EXPECT_EQ(status("MO1001"), 1);
        EXPECT_EQ(cancel("MO1001"), 1);
        EXPECT_EQ(status("MO1001"), 9);
        EXPECT_EQ(cancel("MO1001"), 0) << "once";
        EXPECT_EQ(refusal(siteOrderNo("MO1001")).value_or(""), "订单已取消") << "a cancelled order takes no payment";
    }
    {
        SCOPED_TRACE("a voucher order paid within its twelve hours");
        auto orderNo = siteOrderNo("MO1014");
        ASSERT_FALSE(orderNo.empty());
        Clock::advance(3600);
        EXPECT_EQ(refusal(orderNo), std::nullopt);
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderNo); });
        Clock::advance(60);
        EXPECT_EQ(status("MO1014"), 5) << "paid and issued";
        EXPECT_EQ(cancel("MO1014"), 0) << "a paid order is not cancelled";
        Clock::advance(DemoPayLimits::seconds(DemoPayLimits::Kind::CinemaVouchers));
        EXPECT_EQ(status("MO1014"), 5) << "paid, past the time it had to pay in";
        EXPECT_EQ(refusal(orderNo).value_or(""), "订单已支付") << "once";
    }
    {
        SCOPED_TRACE("a voucher order left unpaid past its twelve hours");
        EXPECT_EQ(status("MO1017"), 9);
        EXPECT_EQ(refusal(siteOrderNo("MO1017")).value_or(""), "订单已超时取消");
    }
}

// A phone top-up with a 话费券 after what befell it: unpaid past its half hour it is cancelled and its coupon is back
// in the wallet, once, as its help page promises; paid in time it keeps the coupon spent.
TEST_F(DemoOrderLifeTest, ATopUpsCouponComesBackOnceWhenItLapsesAndStaysSpentWhenPaid)
{
    auto topUp = [&](const std::string& path, const Json& body) {
        HTTPTransfer transfer { .URL = "https://topup.tulo.example" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = body.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    };
    auto offered = [&] {
        std::vector<std::string> ids;
        auto reply = topUp("/common/v3/app/getucoupons", { { "bclst", Json::array({ { { "cid", 6 } } }) } });
        for (auto& coupon : reply.value(Json::json_pointer("/body/aclst"), Json::array()))
            ids.push_back(coupon.value("cpnid", ""));
        return ids;
    };
    auto ostat = [&](const std::string& oid) {
        auto transfer = topUpTransfer("recharge/v3/app/orderdetail?oid=" + oid, Json());
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value(Json::json_pointer("/body/oinfo/ostat"), -1LL) : -1LL;
    };
    auto wallet = offered();
    ASSERT_EQ(wallet.size(), 2u);
    // 200元 at 199.50, less the coupon's ¥5 or ¥10.
    auto place = [&](const std::string& coupon, long long due) {
        Json order { { "cid", 6 }, { "pn", 13900005555LL }, { "pamt", due },
            { "cpn", Json::array({ { { "cpnid", coupon } } }) } };
        auto oid = topUp("/recharge/v3/app/crtorder", order)
                       .value(Json::json_pointer("/body/oid"), Json(""))
                       .get<std::string>();
        EXPECT_FALSE(oid.empty());
        return oid;
    };
    constexpr double halfHour = DemoPayLimits::seconds(DemoPayLimits::Kind::TopUp);
    {
        SCOPED_TRACE("paid in its half hour");
        auto oid = place(wallet[1], 18950);
        Clock::advance(halfHour - 60);
        EXPECT_EQ(ostat(oid), 1) << "still waiting a minute before its end";
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, oid); });
        Clock::advance(120);
        EXPECT_NE(ostat(oid), 6);
        EXPECT_EQ(offered(), std::vector<std::string> { wallet[0] }) << "its coupon stays spent";
    }
    {
        SCOPED_TRACE("left unpaid past its half hour");
        auto oid = place(wallet[0], 19450);
        EXPECT_TRUE(offered().empty());
        Clock::advance(halfHour);
        EXPECT_EQ(ostat(oid), 6);
        EXPECT_EQ(offered(), std::vector<std::string> { wallet[0] }) << "its coupon is back";
        Clock::advance(DemoClock::daySeconds);
        EXPECT_EQ(ostat(oid), 6);
        EXPECT_EQ(offered(), std::vector<std::string> { wallet[0] }) << "once";
    }
}

// A gift card bought, a physical one sent by post or an electronic one sent to a mobile, and the store's own 星点卡
// order, after what befell them: their list (the goods' orders for a gift card, the cards' own for a 星点卡), the
// detail and the cashier tell one story, the cashier's stated time is the store's, and a cancel or a lapse leaves
// nothing to pay and no payment taken.
TEST_F(DemoOrderLifeTest, EachCardPurchaseReadsAlikeOnItsListDetailAndCashierAfterWhatBefellIt)
{
    constexpr double hour = DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary);
    auto buyCard = [&](long long businessType, const char* goodsNo, const char* skuID) {
        const Json typed { { "businessType", businessType } };
        auto bought = call("/order/cart/cartSingleAdd.jsp",
            { { "goodsNo", goodsNo }, { "skuID", skuID }, { "buyCount", 1 }, { "businessType", businessType } });
        EXPECT_TRUE(succeeded(bought)) << bought.dump();
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        auto submitting = typed;
        if (businessType == 10)
            submitting["mobileNum"]
                = TLBCommonCrypto::desEncrypt("13800138000", TLBCommonCrypto::keyOfPhone()).value_or("");
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    };
    auto physical = [&] { return buyCard(9, "P1009", "1009001"); };
    auto electronic = [&] { return buyCard(10, "P1010", "1010001"); };
    // The store's own 星点卡 order waiting for its payment.
    auto seededCard = [] { return std::string("5800000001"); };
    auto cardOrders = [&] {
        return call("/profile/order/userOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 }, { "orderType", 8 } })
            .value("orderlist", Json::array());
    };
    auto inCards = [&](const std::string& orderId) {
        for (const auto& order : cardOrders())
            if (order.value("orderId", "") == orderId)
                return order;
        return Json::object();
    };
    auto nothing = [](const std::string&) {};
    auto lapse = [&](const std::string&) { Clock::advance(hour + 1); };
    auto almost = [&](const std::string&) { Clock::advance(hour - 60); };
    auto cancel = [&](const std::string& orderId) {
        auto reply = call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
        EXPECT_TRUE(succeeded(reply)) << reply.dump();
    };
    auto pay = [&](const std::string& orderId) {
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId); });
    };
    struct Row {
        const char* name;
        std::function<std::string()> place;
        std::function<void(const std::string&)> befall;
        const char* status;
        bool isCardList { false };
    };
    const Row rows[] = {
        // First, while it still waits.
        { "the store's 星点卡 order, cancelled", seededCard, cancel, "已取消", true },
        { "a physical card, waiting", physical, nothing, "待支付" },
        { "a physical card, a minute of its hour left", physical, almost, "待支付" },
        { "a physical card, its hour over", physical, lapse, "已取消" },
        { "a physical card, cancelled", physical, cancel, "已取消" },
        { "a physical card, paid", physical, pay, "已支付" },
        { "an electronic card, waiting", electronic, nothing, "待支付" },
        { "an electronic card, its hour over", electronic, lapse, "已取消" },
        { "an electronic card, cancelled", electronic, cancel, "已取消" },
        // Sent by SMS once paid, it has nothing left to do.
        { "an electronic card, paid", electronic, pay, "已完成" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto balanceBefore = balance();
        auto orderId = row.place();
        ASSERT_FALSE(orderId.empty());
        row.befall(orderId);
        bool isOpen = std::string(row.status) == "待支付";
        bool isCancelled = std::string(row.status) == "已取消";
        if (row.isCardList) {
            auto shown = inCards(orderId);
            EXPECT_EQ(shown.value("orderStatus", ""), row.status);
            EXPECT_EQ(shown.value("isShowPayButton", ""), isOpen ? "Y" : "N");
        } else {
            auto shown = listed(orderId);
            EXPECT_EQ(shown.value("orderStatus", ""), row.status);
            EXPECT_EQ(offers(shown, "btn_pay"), isOpen);
        }
        auto page = detail(orderId);
        EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/state"), row.status);
        EXPECT_EQ(at(page, "/headInfo/orderHeadInfo/payOrderNow"), isOpen ? "true" : "false");
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        if (isOpen) {
            auto bottom = at(desk, "/bottomMes");
            EXPECT_TRUE(bottom == "请在1小时内完成支付" || bottom == "请在1分钟内完成支付") << bottom;
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), at(page, "/headInfo/orderHeadInfo/total"));
        } else {
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), "");
            EXPECT_TRUE(desk.value("payList", Json::array()).empty());
        }
        if (isCancelled) {
            EXPECT_EQ(at(desk, "/cashierHeadInfo/payOrderMes"), "订单已取消");
            std::optional<std::string> refused;
            store->changeState([&](DemoState& state) { refused = demoPayKitsRefusal(state, member, orderId, "101"); });
            EXPECT_EQ(refused.value_or(""), "订单已取消") << "the pay app takes no payment of it";
        }
        EXPECT_EQ(balance(), balanceBefore);
        Clock::advance(3 * DemoClock::daySeconds);
    }
    // The other orders' 星点卡 entry counts what its list holds, the cancelled one deleted.
    EXPECT_TRUE(
        succeeded(call("/profile/order/orderOperate.jsp", { { "orderId", "5800000001" }, { "operateType", 1 } })));
    long long counted = -1;
    for (const auto& entry :
        call("/order/orderQueryFilter.jsp", { { "orderStatus", 1 } }).value("orderArray", Json::array()))
        if (entry.value("orderType", "") == "8")
            counted = entry.value("orderCount", Json(-1)).get<long long>();
    EXPECT_EQ(counted, static_cast<long long>(cardOrders().size()));
    EXPECT_EQ(counted, 1);
}

// A crowdfunding support after what befell it: the member's list states where it stands, the pay trade takes it only
// while it waits (its half hour, as the store keeps it) and refuses it in words after, and the project counts its
// amount and its supporter once it is paid, and never for one that lapsed; a project that failed refunds it.
TEST_F(DemoOrderLifeTest, ACrowdfundingSupportReadsWhatBefellItInTheMembersListAndTheProject)
{
    constexpr double halfHour = DemoPayLimits::seconds(DemoPayLimits::Kind::Crowdfunding);
    const std::string project = "ZC20260001";
    auto place = [&] {
        auto placed = crowdfunding({ { "reqType", "10000006" }, { "packageNo", project }, { "gradeNo", "G2" },
            { "purchaseAmount", "107.00" }, { "orderAmount", "107.00" } });
        EXPECT_EQ(placed.value("resDesc", ""), "") << placed.dump();
        return placed.value("orderNo", "");
    };
    auto trade = [&](const std::string& orderNo) {
        return crowdfunding({ { "reqType", "10000012" }, { "orderNo", orderNo }, { "payType", "7" } });
    };
    auto mine = [&](const std::string& orderNo) {
        for (const auto& order :
            crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" }, { "pageSize", "50" } })
                .value("orderList", Json::array()))
            if (order.value("orderNo", "") == orderNo)
                return order;
        return Json::object();
    };
    auto figures = [&] {
        auto shown = crowdfunding({ { "reqType", "10000003" }, { "packageNo", project } });
        return std::atoll(shown.value("supportCount", "0").c_str());
    };
    auto nothing = [](const std::string&) {};
    auto almost = [](const std::string&) { Clock::advance(halfHour - 60); };
    auto lapse = [](const std::string&) { Clock::advance(halfHour + 1); };
    auto pay = [&](const std::string& orderNo) {
        auto tradeId = trade(orderNo).value("payTradid", "");
        ASSERT_FALSE(tradeId.empty());
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, tradeId); });
    };
    // A trade asked while it waited, paid in the pay app only after its half hour.
    auto paidLate = [&](const std::string& orderNo) {
        auto tradeId = trade(orderNo).value("payTradid", "");
        ASSERT_FALSE(tradeId.empty());
        Clock::advance(halfHour + 1);
        std::optional<std::string> refused;
        store->changeState([&](DemoState& state) { refused = demoPayKitsRefusal(state, member, tradeId, "101"); });
        EXPECT_TRUE(refused.has_value()) << "the pay app takes no payment of a lapsed support";
    };
    struct Row {
        const char* name;
        std::function<void(const std::string&)> befall;
        const char* statNm;
        const char* refusal; // The pay trade's words; "" when it is taken.
        long long supporters; // What it adds to the project's count.
    };
    const Row rows[] = {
        { "waiting", nothing, "待支付", "", 0 },
        { "a minute of its half hour left", almost, "待支付", "", 0 },
        { "its half hour over", lapse, "已取消", "订单已取消", 0 },
        { "paid", pay, "已支付", "订单已支付", 1 },
        { "its trade paid past its half hour", paidLate, "已取消", "订单已取消", 0 },
        // The project ends 29 days on, far short of its goal: what its fill order promised, its money back.
        { "paid, its project failed",
            [&](const std::string& orderNo) {
                pay(orderNo);
                Clock::advance(30 * DemoClock::daySeconds);
                EXPECT_EQ(mine(orderNo).value("packageStatNm", ""), "已失败");
            },
            "已退款", "项目未达成目标，款项已原路退回", 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto before = figures();
        auto balanceBefore = balance();
        auto orderNo = place();
        ASSERT_FALSE(orderNo.empty());
        row.befall(orderNo);
        EXPECT_EQ(mine(orderNo).value("orderStatNm", ""), row.statNm);
        EXPECT_EQ(trade(orderNo).value("resDesc", ""), row.refusal);
        EXPECT_EQ(figures(), before + row.supporters);
        EXPECT_EQ(balance(), balanceBefore);
        Clock::advance(halfHour + 1);
        EXPECT_EQ(figures(), before + row.supporters) << "once";
    }
}

// A bill or P2P purchase after what befell it: its family's list, its detail and the pay check tell one story, the
// pay check takes it only in the half hour its cashier states, and the amount it took of the product's is the
// product's again, once, when it lapses.
TEST_F(DemoOrderLifeTest, ABillOrP2PPurchaseReadsWhatBefellItAndALapseGivesBackItsAmountOnce)
{
    struct Family {
        const char* name;
        const char* packageNo;
        const char* place;
        const char* list;
        const char* detail;
        const char* packageDetail;
        const char* orderType;
        DemoPayLimits::Kind kind;
    };
    const Family families[] = {
        { "a bill", "PJ20260005", "P100000005", "P100000012", "P100000007", "P100000003", "26",
            DemoPayLimits::Kind::FinanceBill },
        { "a P2P loan", "P2P20260002", "P200000007", "P200000010", "P200000011", "P200000002", "31",
            DemoPayLimits::Kind::FinanceP2P },
    };
    struct Row {
        const char* name;
        int befall; // 0 nothing, 1 a minute of its time left, 2 its time over, 3 paid.
        bool isWaiting;
        bool isCancelled;
        const char* note; // The pay check's words.
    };
    // While it waits, the pay check states the time the store still leaves it.
    const Row rows[] = {
        { "waiting", 0, true, false, "请在30分钟内完成支付" },
        { "a minute of its time left", 1, true, false, "请在1分钟内完成支付" },
        { "its time over", 2, false, true, "订单已超过支付时限" },
        { "paid", 3, false, false, "订单已支付" },
    };
    for (const auto& family : families) {
        const double limit = static_cast<double>(DemoPayLimits::seconds(family.kind));
        auto left = [&] {
            return DemoFinance::moneyOf(
                finance({ { "reqType", family.packageDetail }, { "packageNo", family.packageNo } })
                    .value("leftAmount", ""));
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(family.name) + ", " + row.name);
            auto before = left();
            auto balanceBefore = balance();
            auto orderNo
                = finance({ { "reqType", family.place }, { "packageNo", family.packageNo }, { "userNo", "D100000001" },
                              { "orderAmount", "1000" }, { "loginIn", "tulo_demo" }, { "loginId", "tulo_demo" } })
                      .value("orderNo", "");
            ASSERT_FALSE(orderNo.empty());
            if (row.befall == 1)
                Clock::advance(limit - 60);
            if (row.befall == 2)
                Clock::advance(limit + 1);
            if (row.befall == 3)
                store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, member); });
            Json listed;
            for (const auto& trade :
                finance({ { "reqType", family.list }, { "startIndex", "1" }, { "pageSize", "50" } })
                    .value("orderList", Json::array()))
                if (trade.value("orderNo", "") == orderNo)
                    listed = trade;
            auto shown = finance({ { "reqType", family.detail }, { "orderNo", orderNo } });
            auto check
                = finance({ { "reqType", "P200000015" }, { "orderNo", orderNo }, { "orderType", family.orderType } });
            EXPECT_EQ(listed.value("orderStat", ""), shown.value("orderStat", "")) << "the list and the detail";
            EXPECT_EQ(listed.value("orderStat", "") == "B001", row.isWaiting) << listed.dump();
            EXPECT_EQ(check.value("oderStat", ""), listed.value("orderStat", "")) << "the pay check and the list";
            EXPECT_EQ(check.value("note", ""), row.note);
            if (row.isWaiting) {
                auto seconds = std::atof(listed.value("leftTime", "0").c_str());
                EXPECT_GT(seconds, 0);
                EXPECT_LE(seconds, limit);
            }
            // What it took of the product's is the product's again only once it lapsed.
            auto taken = Decimal::fromInteger(row.isCancelled ? 0 : 1000);
            EXPECT_EQ(left(), before - taken);
            EXPECT_EQ(balance(), balanceBefore);
            Clock::advance(limit + 1);
            if (row.isCancelled)
                EXPECT_EQ(left(), before) << "once";
        }
    }
}

namespace {

// What the member holds of each way an order may be paid, as the pages showing it read: the account balance (the
// account tab and the balance page must agree), the 闪星, the coupons unused, the prepaid cards' balances and the
// wallet (稳钱袋).
struct DemoOrderLifeHeld {
    Decimal balance {};
    long long shanxing { 0 };
    long long coupons { 0 };
    Decimal cards {};
    Decimal wallet {};
    Decimal walletBack {};
    Decimal balanceBack {};
    long long shanxingBack { 0 };
};

}

// An order paid each way the store takes, after each thing after-sales may do with it, and again after a restart:
// every part of a refund goes back where it came from (the balance, the wallet, the prepaid cards, the pay app that
// paid, or, for money the store cannot send back the way it came, the balance, saying so), once, never more of a
// part than the order took of it, and all the order's refunds never more than it took. A return of part of an order
// keeps its 闪星 and coupons with the goods kept; once every goods came back they come back too.
TEST_F(DemoOrderLifeTest, EveryRefundGoesBackWhereItsMoneyCameFromOnceAndNeverMoreThanTheOrderTook)
{
    auto payPassword = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    auto money = [](const std::string& text) {
        auto value = Decimal::fromString(text);
        return value.isNaN() ? Decimal::zero() : value;
    };
    // The balance as it stands; the 闪星, the wallet's money and the coupons as what came back to them (their records
    // of refunds and returns, and the coupons unused or run out), so that what the days bring them (the wallet's
    // income, the 闪星 a received order gives) does not count.
    std::string orderId;
    auto held = [&] {
        DemoOrderLifeHeld now;
        auto tab = call("/profile/userProfileA.jsp");
        auto page = call("/profile/virtualAccountDetail.jsp");
        EXPECT_EQ(tab.value("balance", ""), page.value("balance", ""));
        now.balance = money(page.value("balance", ""));
        // What the balance's records say came back to it for the row's order.
        for (const auto& record : page.value("virtualAccount", Json::array()))
            if (record.value("orderId", "") == orderId && record.value("amount", "").starts_with("+"))
                now.balanceBack = now.balanceBack + money(record.value("amount", "").substr(1));
        auto counts = call("/profile/memberCouponCount.jsp");
        now.coupons = std::atoll(counts.value("couponNotUsedNum", "0").c_str()) + counts.value("couponExpireNum", 0LL);
        for (const auto& card : call("/profile/memberNewRequire/getPrepaidCardList.jsp",
                 { { "isUse", "1" }, { "pageNo", 1 }, { "pageSize", 50 } })
                                    .value("prepaidCardList", Json::array()))
            now.cards = now.cards + money(card.value("remainsAmount", ""));
        store->changeState([&](DemoState& state) {
            now.wallet = money(DemoFinance::walletBalance(state, member).value_or("0"));
            auto trades = state.section("financeWallet").value("statements", Json::object()).value(member, Json());
            for (const auto& trade : JsonShape::arrayOrEmpty(trades))
                if (trade.value("tradeTypeCode", "") == "5")
                    now.walletBack = now.walletBack + money(trade.value("value", "").substr(1));
            now.shanxing = DemoMember::shanxing(state, member);
            for (const auto& record : DemoMember::shanxingRecords(state, member))
                if (record.value("source", "") == "退货退回" || record.value("source", "") == "订单取消退回")
                    now.shanxingBack += std::atoll(record.value("points", "0").c_str());
        });
        return now;
    };
    auto text = [](const Decimal& amount) { return DemoCatalogue::moneyText(amount); };
    auto applied = [&](const char* path, const Json& body) { EXPECT_TRUE(succeeded(call(path, body))) << path; };
    // How a row pays: the fill order's aids, its way of paying and the app that pays the rest ("" for none).
    struct Way {
        const char* name;
        const char* payModeID;
        std::function<void()> aids;
        const char* payApp;
        const char* restName; // The name the refund gives what the pay app or the offline payment paid.
    };
    auto balanceAid = [&] { applied("/order/checkout/virtualAccountPay.jsp", Json::object()); };
    auto cardAid = [&] {
        applied("/order/checkoutV2/usePrePaidCard.jsp", { { "ticketId", "8800000000000101" }, { "operationType", 1 } });
    };
    auto shanxingAndCoupon = [&] {
        applied("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } });
        applied("/order/checkoutV2/applyCouponV2.jsp",
            { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "T1100蓝" }) } });
    };
    auto walletAid = [&] {
        applied("/order/checkout/sendAndCheckWqdSMS.jsp", { { "verifyCode", "135790" } });
        applied("/order/checkout/applyWqd.jsp", { { "opType", "1" } });
    };
    auto none = [] {};
    const Way ways[] = {
        { "the balance, 支付宝 the rest", "onlinePayment", balanceAid, "101", "在线支付(支付宝)" },
        { "a 星点卡, 微信 the rest", "onlinePayment", cardAid, "102", "在线支付(微信)" },
        { "闪星 and a coupon, 银联在线 the rest", "onlinePayment", shanxingAndCoupon, "103", "在线支付(银联在线)" },
        { "银联分期 instalments", "onlinePayment", none, "105", "在线支付(银联分期)" },
        { "微信代付", "onlinePayment", none, "104", "在线支付(微信代付)" },
        { "招商一网通 and the balance", "onlinePayment", balanceAid, "106", "在线支付(招商一网通)" },
        { "稳钱袋", "onlinePayment", walletAid, "", "" },
        { "货到付款", "cashOnDelivery", none, "", "余额" },
        { "货到付款 with the balance", "cashOnDelivery", balanceAid, "", "余额" },
        { "公司转账", "companyTransfer", none, "", "余额" },
        { "邮局汇款", "mailRemittance", none, "", "余额" },
    };
    // What a row does after the order is received.
    enum class Action { ReturnOne, ReturnBothInTurn, ReturnAcrossShops, Exchange, ReturnCalledOffAndMadeAgain,
        CancelBeforeShipping, CancelAfterShipping };
    struct Case {
        const char* name;
        Action action;
    };
    const Case cases[] = {
        { "one goods of two returned", Action::ReturnOne },
        { "both goods of the parcel returned in turn", Action::ReturnBothInTurn },
        { "the goods of two shops returned in turn", Action::ReturnAcrossShops },
        { "one goods exchanged", Action::Exchange },
        { "a return called off and made again", Action::ReturnCalledOffAndMadeAgain },
        { "cancelled before it ships", Action::CancelBeforeShipping },
        { "cancelled after it shipped", Action::CancelAfterShipping },
    };
    auto line = [](const char* skuID) { return Json { { "skuID", skuID }, { "count", 1 }, { "selected", true } }; };
    auto place = [&](const Way& way, bool isAcrossShops, bool isReported) {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"][member]
                = { { "lines", Json::array({ line("1000001"), line(isAcrossShops ? "2000001" : "1000004") }) } };
            state.section("checkout").erase(member);
            state.section("delivery")["users"][member] = Json::object();
        });
        EXPECT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        EXPECT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", { { "payModeID", way.payModeID } })));
        way.aids();
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "payPassword", payPassword } });
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        if (*way.payApp)
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId, way.payApp); });
        bool isOffline
            = std::string(way.payModeID) == "companyTransfer" || std::string(way.payModeID) == "mailRemittance";
        if (isOffline && isReported)
            EXPECT_TRUE(succeeded(report(orderId)));
        return orderId;
    };
    auto receive = [&](const std::string& orderId) {
        Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
        auto shown = listed(orderId);
        if (shown.value("ships", Json::array()).size() > 1)
            for (const auto& ship : shown["ships"])
                call("/order/orderprocessing/confirmReceiveOrderNew.jsp",
                    { { "orderId", orderId }, { "sgId", ship.value("shipId", "") } });
        else
            call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } });
    };
    auto apply = [&](const std::string& orderId, const char* skuID, const char* type) {
        auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", skuID } });
        auto submitted = call("/profile/return/newReturnRequestSubmit.jsp",
            { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R01" },
                { "returnMethod", "1" }, { "returnType", type }, { "returnProdPhone", "138****5678" } });
        EXPECT_TRUE(succeeded(submitted)) << skuID << submitted.dump();
        return submitted.value("returnRequestId", "");
    };
    // Long enough for a return to be reviewed, picked up, checked and refunded.
    auto refunded = [] { Clock::advance(8 * 3600); };
    for (const auto& way : ways)
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + each.name);
            bool isAcrossShops = each.action == Action::ReturnAcrossShops;
            bool isCancel = each.action == Action::CancelBeforeShipping || each.action == Action::CancelAfterShipping;
            // Paid offline, an order is paid once the store matched its transfer; cancelled before then it paid
            // nothing.
            // Each row on a store of its own, as a new run's.
            store.reset();
            for (const char* suffix : { "", "-wal", "-shm", "-journal" })
                std::remove((stateFile + suffix).c_str());
            start();
            logIn();
            orderId.clear();
            auto before = held();
            orderId = place(way, isAcrossShops, each.action != Action::CancelBeforeShipping);
            ASSERT_FALSE(orderId.empty());
            auto after = held();
            // A reported transfer is matched within its working days.
            if (each.action != Action::CancelBeforeShipping)
                Clock::advance(5 * DemoClock::daySeconds);
            DemoOrderLifeHeld took { .balance = before.balance - after.balance,
                .shanxing = before.shanxing - after.shanxing,
                .coupons = before.coupons - after.coupons,
                .cards = before.cards - after.cards,
                .wallet = before.wallet - after.wallet };
            // What the order cost beyond the member's own money: what its pay app or its offline payment paid.
            auto paidTotal = money(at(detail(orderId), "/headInfo/orderHeadInfo/total"));
            bool isWhole = false;
            switch (each.action) {
            case Action::ReturnOne:
                receive(orderId);
                apply(orderId, "1000001", "1");
                refunded();
                break;
            case Action::ReturnBothInTurn:
            case Action::ReturnAcrossShops:
                receive(orderId);
                apply(orderId, "1000001", "1");
                refunded();
                apply(orderId, isAcrossShops ? "2000001" : "1000004", "1");
                refunded();
                isWhole = true;
                break;
            case Action::Exchange:
                receive(orderId);
                apply(orderId, "1000001", "2");
                Clock::advance(2 * DemoClock::daySeconds);
                break;
            case Action::ReturnCalledOffAndMadeAgain: {
                receive(orderId);
                auto first = apply(orderId, "1000001", "1");
                EXPECT_TRUE(succeeded(call("/profile/return/newCancelReturnRequest.jsp", { { "returnRequestId", first } })));
                apply(orderId, "1000001", "1");
                refunded();
                break;
            }
            case Action::CancelBeforeShipping:
                call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } });
                isWhole = true;
                break;
            case Action::CancelAfterShipping:
                Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
                EXPECT_FALSE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
                break;
            }
            // The refunds of the order, as the refund records list them, by where each part went.
            auto readRefunds = [&] {
                std::map<std::string, Decimal> to;
                for (const auto& record : call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } })
                                              .value("refundOrderResult", Json::array())) {
                    if (record.value("associatedOrderId", "") != orderId)
                        continue;
                    auto total = money(at(record, "/refundOrderHistory/refundAmmount"));
                    to["total"] = to["total"] + total;
                    if (record.value("refundMethod", "") == "账户余额")
                        to["账户余额"] = to["账户余额"] + total;
                    for (const auto& part : record.value("refundDetails", Json::array()))
                        to[part.value("paymentMethod", "")]
                            = to[part.value("paymentMethod", "")] + money(part.value("paymentAmmount", ""));
                }
                return to;
            };
            auto check = [&](const char* when) {
                SCOPED_TRACE(when);
                auto now = held();
                auto refunds = readRefunds();
                DemoOrderLifeHeld back { .balance = now.balanceBack - after.balanceBack,
                    .shanxing = now.shanxingBack - after.shanxingBack,
                    .coupons = now.coupons - after.coupons,
                    .cards = now.cards - after.cards,
                    .wallet = now.walletBack - after.walletBack };
                // All the refunds of the order never pass what it took.
                EXPECT_LE(refunds["total"], paidTotal + took.balance + took.wallet + took.cards)
                    << text(refunds["total"]) << " of " << text(paidTotal);
                // Each part back where it came from, never more than the order took of it.
                bool isRestToBalance = std::string(way.restName) == "余额";
                EXPECT_LE(back.balance, took.balance + (isRestToBalance ? paidTotal : Decimal::zero()))
                    << text(back.balance);
                EXPECT_LE(back.wallet, took.wallet) << text(back.wallet);
                EXPECT_LE(back.cards, took.cards) << text(back.cards);
                if (!isCancel) {
                    // A return's parts: each as the refund records name it, in the balance, the card and the wallet.
                    EXPECT_EQ(text(back.balance), text(refunds["账户余额"]));
                    EXPECT_EQ(text(back.wallet), text(refunds["稳钱袋"]));
                    EXPECT_EQ(text(back.cards), text(refunds["星点卡"]));
                    // What the pay app paid goes back to it, named so; nothing paid offline goes back online.
                    for (const auto& [name, amount] : refunds)
                        if (name != "total" && name != "账户余额" && name != "稳钱袋" && name != "星点卡")
                            EXPECT_EQ(name, way.restName) << text(amount);
                }
                if (isWhole) {
                    // Every goods back, or the order called off: its 闪星 and coupons come back, and its own money.
                    EXPECT_EQ(back.shanxing, took.shanxing);
                    EXPECT_EQ(back.coupons, took.coupons);
                    EXPECT_EQ(text(back.wallet), text(took.wallet));
                    EXPECT_EQ(text(back.cards), text(took.cards));
                    if (!isRestToBalance)
                        EXPECT_EQ(text(back.balance), text(took.balance));
                } else {
                    EXPECT_EQ(back.shanxing, 0);
                    EXPECT_EQ(back.coupons, 0);
                }
                // Cancelled, its detail still lists what its own money paid, and says that it came back; its cashier
                // says so under 订单已取消.
                if (each.action == Action::CancelBeforeShipping && !took.balance.isZero()) {
                    auto tip = at(detail(orderId), "/headInfo/orderHeadInfo/orderStatusTip");
                    EXPECT_NE(tip.find("余额¥" + text(took.balance)), std::string::npos) << tip;
                    EXPECT_NE(tip.find("已退回原账户"), std::string::npos) << tip;
                    auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
                    EXPECT_EQ(at(desk, "/cashierHeadInfo/payOrderMes"), "订单已取消");
                    EXPECT_EQ(tip, "订单已取消，" + at(desk, "/bottomMes"));
                }
                if (each.action == Action::Exchange || each.action == Action::CancelAfterShipping) {
                    EXPECT_EQ(text(refunds["total"]), "0.00");
                    EXPECT_EQ(text(back.balance) + " " + text(back.wallet) + " " + text(back.cards), "0.00 0.00 0.00");
                }
                return std::make_pair(back, refunds);
            };
            auto first = check("once refunded");
            restartFromEarlierRun();
            Clock::advance(3 * DemoClock::daySeconds);
            auto again = check("after a restart, days later");
            EXPECT_EQ(text(again.first.balance) + " " + text(again.first.wallet) + " " + text(again.first.cards) + " "
                    + text(again.second["total"]),
                text(first.first.balance) + " " + text(first.first.wallet) + " " + text(first.first.cards) + " "
                    + text(first.second["total"]))
                << "once";
        }
}

// A postage claim is paid at most what its courier charges, as the postage page promises (最高不超过实际运费), and the
// return's progress says what was paid of what was claimed.
TEST_F(DemoOrderLifeTest, APostageClaimIsPaidNoMoreThanItsCourierCharges)
{
    const std::string application = "6200000101";
    auto page = call("/profile/return/newReturnPostagePage.jsp", { { "returnRequestId", application } });
    auto md5str = at(page, "/returnPostage/md5str");
    auto photo = uploadForm("https://mobile.tulo.example/mobile/profile/return/newReturnPicUploader.jsp",
        { { "md5str", md5str }, { "returnRequestId", application }, { "uploadImageBusiness", "2" } },
        std::string("\xFF\xD8\xFF\xE0 waybill", 11), true, session);
    auto before = Decimal::fromString(balance());
    ASSERT_TRUE(succeeded(call("/profile/return/newSubmitReturnPostPage.jsp",
        { { "returnRequestId", application }, { "md5str", md5str }, { "expressCompany", "中通快递" },
            { "expressNo", "ZT9876543210" }, { "expressFee", "99999.00" },
            { "csrExchImagesStr", photo.value("imgUrl", "") } })));
    Clock::advance(2 * 3600);
    EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(balance()) - before), "10.00");
    auto steps = call("/profile/return/newReturnOrderProgress.jsp", { { "returnRequestId", application } })
                     .value("returnRequestHistoryList", Json::array());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].value("historyDes", ""), "邮费返现￥10.00已返还至您的账户余额（按实际运费核定，申请￥99999.00）");
}

// 申请售后 is offered for a received order's goods while one of them can still be applied for, on its list row and its
// detail alike and after a restart: not once both are with after-sales, again once a return is called off.
TEST_F(DemoOrderLifeTest, AfterSalesIsOfferedExactlyWhileAGoodsCanBeAskedFor)
{
    store->changeState([&](DemoState& state) {
        state.section("cart")["users"][member] = { { "lines",
            Json::array({ { { "skuID", "1000001" }, { "count", 1 }, { "selected", true } },
                { { "skuID", "1000004" }, { "count", 1 }, { "selected", true } } }) } };
    });
    call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, member, orderId); });
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    auto offered = [&] {
        auto page = detail(orderId);
        std::string shown = offers(listed(orderId), "btn_return") ? "list" : "-";
        shown += at(page, "/headInfo/orderHeadInfo/showReturnBtn") == "true" ? " detail" : " -";
        for (const auto& goods :
            page.value(Json::json_pointer("/orderDetailInfoModel/productInfos"), Json::array()))
            shown += " " + goods.value("isShowSubmitReturnRequestButton", "");
        return shown;
    };
    EXPECT_EQ(offered(), "- - Y Y") << "on its way";
    ASSERT_TRUE(succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })));
    EXPECT_EQ(offered(), "list detail Y Y") << "received";
    restartFromEarlierRun();
    EXPECT_EQ(offered(), "list detail Y Y") << "after a restart";
    std::vector<std::string> ids;
    for (const char* skuID : { "1000001", "1000004" }) {
        auto page = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", skuID } });
        auto applied = call("/profile/return/newReturnRequestSubmit.jsp",
            { { "md5str", at(page, "/submitROPageInitInfo/md5str") }, { "returnReason", "R04" },
                { "returnMethod", "1" }, { "returnType", "1" }, { "returnProdPhone", "138****5678" } });
        ASSERT_TRUE(succeeded(applied)) << applied.dump();
        ids.push_back(applied.value("returnRequestId", ""));
    }
    EXPECT_EQ(offered(), "- - N N") << "both with after-sales";
    ASSERT_TRUE(succeeded(call("/profile/return/newCancelReturnRequest.jsp", { { "returnRequestId", ids[1] } })));
    EXPECT_EQ(offered(), "list detail N Y") << "a return called off";
    auto again = call("/profile/return/newGoApplyReturn.jsp", { { "orderId", orderId }, { "skuID", "1000004" } });
    EXPECT_TRUE(succeeded(again)) << "and made again: " << again.dump();
}

// 再次购买 of an order of the cart's lines puts back the lines it was placed from, once each: an exchange-buy goods as
// its promotion takes it, and an accessory (the router's network cable) with the goods that brings it, not beside it
// as a line of its own too.
TEST_F(DemoOrderLifeTest, BuyingAnOrderAgainAddsItsExchangeGoodsOnce)
{
    auto cart = [&] {
        std::map<std::string, long long> pieces;
        store->changeState([&](DemoState& state) {
            for (const auto& line : JsonShape::arrayOrEmpty(state.section("cart")["users"][member]["lines"]))
                pieces[line.value("skuID", "")] += line.value("count", 1LL);
        });
        return pieces;
    };
    call("/order/cart/cartQueryV2.jsp");
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "pId", "P2001" }, { "prdAndSkus", "A91001_9100001" } })));
    auto ordered = cart();
    ASSERT_EQ(ordered["9100001"], 1);
    call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    ASSERT_TRUE(succeeded(call("/profile/order/reBuyOrderGoods.jsp", { { "orderId", orderId } })));
    EXPECT_EQ(cart(), ordered);
}

// A transfer the store matched, its order then called off before its goods leave, cannot be sent back by the bank the
// way it came: the store pays it into the balance, once, and the refund records say 账户余额.
TEST_F(DemoOrderLifeTest, AMatchedTransferCalledOffGoesBackToTheBalance)
{
    // A member whose cart holds the television alone: its order ships in one parcel, and may be called off paid.
    logIn("tulo_fresh");
    auto orderId = placeFromCart("companyTransfer");
    ASSERT_TRUE(succeeded(report(orderId)));
    auto before = Decimal::fromString(balance());
    Clock::advance(DemoClock::nextWorkingDayStart(DemoClock::now()) + 10 * 3600 + 60 - DemoClock::now());
    EXPECT_EQ(listed(orderId).value("orderStatus", ""), "已支付");
    auto paid = at(detail(orderId), "/headInfo/orderHeadInfo/total");
    ASSERT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
    Clock::advance(3600);
    EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(balance()) - before), paid);
    Json refund;
    for (const auto& record : call("/profile/return/newRefundRecordList.jsp", { { "currentPage", "1" } })
                                  .value("refundOrderResult", Json::array()))
        if (record.value("associatedOrderId", "") == orderId)
            refund = record;
    EXPECT_EQ(refund.value("refundMethod", ""), "账户余额") << refund.dump();
    EXPECT_EQ(at(refund, "/refundOrderHistory/refundAmmount"), paid);
}
