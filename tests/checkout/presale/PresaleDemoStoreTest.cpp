// The presale order's calls against the demo store, as `make run` meets them.

#include "tests/demo/DemoStoreRun.h"

#include "src/foundation/TLBCommonCrypto.h"

#include <nlohmann/json.hpp>

namespace {

// Runs against the demo store over its real calls. The store remembers the order between calls, so
// the sequence of purchase, coupons, balance and submission matters within a test.
class PresaleDemoStoreTest : public DemoStoreRunTest {
protected:
    // The base class comes first because logging in needs the store it prepares. A failed login is
    // a fatal failure, so the test body is not run.
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        ASSERT_TRUE(logIn());
    }

    // With modifying set to Y the coupons and balance applied earlier are kept, and with N the
    // order starts without them. The count goes as a string here, while the check below sends a
    // number.
    static Json purchase(const char* modifying, const char* count = "1")
    {
        return call("/presell/cart/presellPurchase.jsp",
            { { "skuID", "1006001" }, { "goodsNo", "P1006" }, { "preSellPromoItem", "PS2026" }, { "buyCount", count },
                { "orderModifying", modifying } });
    }
};

}

TEST_F(PresaleDemoStoreTest, TheCheckRefusesMoreThanFivePieces)
{
    // Five pieces are the most allowed, so 5 and 6 test both sides of the limit.
    Json check { { "skuID", "1006001" }, { "goodsNo", "P1006" }, { "preSellItemId", "PS2026" }, { "buyCount", 5 } };
    EXPECT_EQ(call("/presell/cart/presellCheck.jsp", check)["isSuccess"], "Y");
    check["buyCount"] = 6;
    EXPECT_EQ(call("/presell/cart/presellCheck.jsp", check)["isSuccess"], "N");
}

TEST_F(PresaleDemoStoreTest, TheOrderKeepsItsChoicesWhileModifiedAndStartsAfreshOtherwise)
{
    auto order = purchase("N");
    ASSERT_EQ(order["isSuccess"], "Y");
    EXPECT_EQ(order["payAmount"], "100.00");
    // The self-run laptop is one group, free of freight by the store's rule.
    EXPECT_EQ(order["shopCartInfoList"].size(), 1u);
    EXPECT_EQ(order["shopCartInfoList"][0]["isTulo"], "Y");
    EXPECT_EQ(order["shopCartInfoList"][0]["shippingInfo"]["shippingFreight"], "0.00");
    EXPECT_EQ(order["availableRedTicketCount"], 2);
    EXPECT_EQ(order["isNeedPayPassword"], "N");

    // The two coupons are worth 15.50 together and the balance gives 58.00, so 100.00 - 15.50 -
    // 58.00 leaves 26.50 to pay. Using the balance is also what makes the payment password
    // necessary.
    EXPECT_EQ(call("/presell/checkout/applyCoupon.jsp", { { "redCouponIds", { "YS10", "YS5" } } })["isSuccess"], "Y");
    EXPECT_EQ(call("/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", 58 } })["isSuccess"], "Y");
    order = purchase("Y");
    EXPECT_EQ(order["useRedTicketCount"], 2);
    EXPECT_EQ(order["useRedTicketPrice"], "15.50");
    EXPECT_EQ(order["payBalance"], "58.00");
    EXPECT_EQ(order["payAmount"], "26.50");
    EXPECT_EQ(order["isNeedPayPassword"], "Y");
    auto listed = call("/presell/checkout/listCartCoupon.jsp", Json::object());
    EXPECT_EQ(listed["redTicketList"][0]["isChecked"], true);

    // Starting afresh with two pieces gives 2 x 100.00 = 200.00, with no coupon carried over.
    order = purchase("N", "2");
    EXPECT_EQ(order["useRedTicketCount"], 0);
    EXPECT_EQ(order["payAmount"], "200.00");
}

TEST_F(PresaleDemoStoreTest, TheSubmissionChecksTheNumberAndThePassword)
{
    purchase("N");
    // Paying part from the balance makes the order ask for the password that the submissions below
    // send.
    call("/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", 58 } });
    auto encrypted = [](const char* password) {
        return TLBCommonCrypto::desEncrypt(password, TLBCommonCrypto::keyOf3DES()).value_or("");
    };
    // This number has ten digits. No password is sent either, yet the answer is about the number,
    // so the number is checked first.
    auto refused = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "1380013800" } });
    EXPECT_EQ(refused["failReason"], "请输入正确的手机号");
    refused = call("/presell/checkout/submitOrder.jsp",
        { { "mobileNum", "13800138000" }, { "payPassword", encrypted("654321") } });
    EXPECT_EQ(refused["failCode"], "E001");
    // The order survives both refusals and can be placed without a new purchase.
    auto placed = call("/presell/checkout/submitOrder.jsp",
        { { "mobileNum", "13800138000" }, { "payPassword", encrypted("123456") } });
    EXPECT_EQ(placed["isSuccess"], "Y");
    EXPECT_FALSE(placed.value("orderId", "").empty());
}

TEST_F(PresaleDemoStoreTest, ADepositTheBalancePaysInFullIsPaidAtTheCashierAndInTheDetail)
{
    struct Case {
        double fromBalance;
        const char* deskPayType;
        const char* deskAmount;
        int detailPayType; // 1 the deposit to pay; 3 nothing to pay until the balance's time.
        bool countsDown;
    };
    // The deposit is 100.00. A balance payment of 58 leaves 42.00 for the cashier; 1280.5 covers
    // it all, so there is no amount left and no countdown.
    for (const auto& each : { Case { 58, "1", "42.00", 1, true }, Case { 1280.5, "3", "", 3, false } }) {
        SCOPED_TRACE(each.fromBalance);
        // A fresh purchase drops the balance applied by the previous case.
        purchase("N");
        call("/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", each.fromBalance } });
        auto placed = call("/presell/checkout/submitOrder.jsp",
            { { "mobileNum", "13800138000" },
                { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        auto orderId = placed.value("orderId", "");
        ASSERT_FALSE(orderId.empty());

        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(desk.value("payType", ""), each.deskPayType);
        EXPECT_EQ(desk["cashierHeadInfo"].value("payAmount", ""), each.deskAmount);

        // A missing path gives an empty object, so the checks below report each field instead of
        // stopping here.
        auto head = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                        .value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object());
        EXPECT_EQ(head.value("payType", 0), each.detailPayType);
        // The default is the opposite of the expected value, so an absent field fails rather than
        // passing by chance.
        EXPECT_EQ(head.value("showRemainingPayTime", !each.countsDown), each.countsDown);
        EXPECT_EQ(head.value("payOrderNow", !each.countsDown), each.countsDown);
        EXPECT_EQ(head.value("orderStatusTip", "").starts_with("定金已付"), !each.countsDown) << head.dump();
    }
}
