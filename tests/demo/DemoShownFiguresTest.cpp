// A fill order's submission charges what the fill order showed: a coupon that lapsed while the screen waited refuses
// the order in words naming it and both amounts, books nothing and spends no coupon; the fill order read again shows
// the new figures, and the order then submitted charges those.

#include "tests/demo/DemoShopFixture.h"

#include "demo/store/DemoClock.h"
#include "platform/core/Clock.h"

namespace {

class DemoShownFiguresTest : public DemoShopMemberFixture {
protected:
    // Only these lines in the cart, selected.
    void cartOf(const std::vector<std::pair<const char*, int>>& lines)
    {
        Json all = Json::array();
        for (const char* known : { "1000001", "1000002", "1000003", "1000004", "2000001", "3000001", "SK3001", "SK3003",
                 "SK3007", "SK3009", "S2001" })
            all.push_back({ { "commerceItemID", std::string("ci") + known } });
        call("/order/cart/cartDel.jsp", { { "cartDelList", all } });
        for (const auto& [skuID, count] : lines)
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", skuID }, { "number", count } })))
                << skuID;
    }
};

}

TEST_F(DemoShownFiguresTest, ALapsedCouponRefusesTheSubmissionNamingItAndTheFillOrderReadAgainIsCharged)
{
    struct Row {
        const char* name;
        std::function<void()> open;
        Json type;
        std::string coupon;
        std::string couponName;
    };
    const Row rows[] = {
        { "the cart's fill order",
            [&] {
                cartOf({ { "1000001", 1 } });
                ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
            },
            { { "businessType", 1 } }, "T1100蓝", "¥100 家电满2000元可用" },
        { "a purchase at once",
            [&] {
                ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                    { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 1 }, { "businessType", 8 } })));
            },
            { { "businessType", 8 } }, "T1100蓝", "¥100 家电满2000元可用" },
        { "an overseas fill order",
            [&] {
                cartOf({ { "3000001", 2 } });
                ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
                ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
                ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/saveUserIdentification.jsp",
                    { { "name", "张三" }, { "identificationNum", "110101199001011234" } })));
            },
            { { "businessType", "7" } }, "E001", "¥30 满300元可用，不与店铺满减同享" },
    };
    int member = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A member of its own, whose coupons were given today.
        logIn("shown_figures_" + std::to_string(++member));
        row.open();
        Json choice = row.type;
        choice.update({ { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ row.coupon }) },
            { "giveUpOtherProm", "Y" } });
        ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp", choice)));
        auto shown = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", row.type);
        auto shownAmount = shown.value("payAmount", "");
        ASSERT_NE(shown.value("usedTicketAmount", ""), "0.00") << shown.dump();

        // The phone waits on the fill order past the coupon's last day.
        Clock::advance(31 * DemoClock::daySeconds);
        auto orders = call("/profile/order/newUserOrderListView.jsp");
        auto refused = call("/order/checkout/submitOrder.jsp", row.type);
        EXPECT_EQ(refused.value("failCode", ""), "0010300050") << refused.dump();
        auto words = refused.value("failReason", "");
        EXPECT_NE(words.find("优惠券「" + row.couponName + "」已失效"), std::string::npos) << words;
        EXPECT_NE(words.find("应付金额由¥" + shownAmount + "变为¥"), std::string::npos) << words;
        EXPECT_EQ(call("/profile/order/newUserOrderListView.jsp"), orders) << "nothing booked";

        // Read again, the fill order shows what the order now charges, and the order charges that.
        auto again = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", row.type);
        EXPECT_EQ(again.value("usedTicketAmount", ""), "0.00");
        auto taken = call("/order/checkout/submitOrder.jsp", row.type);
        ASSERT_TRUE(succeeded(taken)) << taken.dump();
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", taken.value("orderId", "") } });
        EXPECT_NE(detail.dump().find(again.value("payAmount", "")), std::string::npos) << detail.dump();
    }
}
