#include "tests/checkout/single/SingleFillOrderScreens.h"

#include "src/account/coupons/TLFQuanListModel.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/checkout/single/TLFTQKeYYHQuanVC.h"
#include "src/checkout/single/TLFTQYouHuiQuanVC.h"

#include "platform/ui/UILabel.h"

namespace {

Json singleCoupon(const std::string& id, const std::string& amount, bool selected = false, bool available = true)
{
    return { { "couponId", id }, { "couponAmount", amount }, { "couponDesc", "满100可用" },
        { "expirationDate", "2027-01-01" }, { "selected", selected ? "Y" : "N" },
        { "available", available ? "Y" : "N" } };
}

Json singleCouponReply()
{
    return { { "isSuccess", "Y" }, { "redTicketList", Json::array({ singleCoupon("R1", "5") }) },
        { "blueCouponList", Json::array({ singleCoupon("B1", "10", true) }) },
        { "discountCoupnList", Json::array({ singleCoupon("D1", "3", false, false) }) },
        { "shopList",
            Json::array({ { { "shopName", "云川数码旗舰店" }, { "shippingId", "S1" },
                              { "shopCouponList", Json::array({ singleCoupon("P1", "20") }) } },
                { { "shopName", "空店" }, { "shippingId", "S2" }, { "shopCouponList", Json::array() } } }) } };
}

class SingleCouponsTest : public SingleFillOrderTest {
protected:
    Ref<TLFTQKeYYHQuanVC> openCoupons(unsigned long type, const Json& coupons = singleCouponReply())
    {
        reply("/order/checkoutV2/availableCoupon.jsp", coupons);
        container = std::make_shared<TLFTQYouHuiQuanVC>();
        container->setBusinessType(type);
        sendsOne([&] { navigation->pushViewController(container, false); });
        return container->keYongYouHuiQuanVC_;
    }

    static Ref<TLFUIButton> rowButton(TLFTQKeYYHQuanVC& page, long section, long row)
    {
        auto cell = page.tableViewCellForRowAtIndexPath(*page.sbTableView, NSIndexPath::indexPathForRow(row, section));
        return std::dynamic_pointer_cast<TLFUIButton>(UIDriver::findByClass(cell, "TLFUIButton"));
    }

    static std::string titleOf(TLFTQKeYYHQuanVC& page, long section)
    {
        auto cell = page.tableViewCellForRowAtIndexPath(*page.sbTableView, NSIndexPath::indexPathForRow(0, section));
        auto label = std::dynamic_pointer_cast<UILabel>(UIDriver::findByClass(cell, "UILabel"));
        return label ? label->text() : std::string("?");
    }

    Ref<TLFTQYouHuiQuanVC> container;
};

}

TEST_F(SingleCouponsTest, GroupsComeInKindOrderAndAnEmptyShopKeepsItsGroup)
{
    auto page = openCoupons(3);
    ASSERT_TRUE(page && page->sbTableView);
    EXPECT_EQ(bodiesTo("/order/checkoutV2/availableCoupon.jsp").back(), (Json { { "businessType", "3" } }));
    auto& table = *page->sbTableView;
    ASSERT_EQ(page->numberOfSectionsInTableView(table), 5);
    std::vector<std::string> titles;
    std::vector<long> rows;
    for (long section = 0; section < 5; ++section) {
        titles.push_back(titleOf(*page, section));
        rows.push_back(page->tableViewNumberOfRowsInSection(table, section));
    }
    EXPECT_EQ(titles, (std::vector<std::string> { "蓝券", "星库券", "云川数码旗舰店", "", "红券" }));
    EXPECT_EQ(rows, (std::vector<long> { 2, 2, 2, 1, 2 }));
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 3)), 45);
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)), 81);
    EXPECT_FALSE(rowButton(*page, 1, 1)) << "an unavailable coupon takes no tap";
    auto discount = page->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 1));
    EXPECT_TRUE(UIDriver::findByText(discount, "余额"));

    // The page state, with the flash-sale words.
    std::vector<std::string> states;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackState)
            states.push_back(call.name);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), "购物流程:抢购:填写订单:优惠券");

    // The activation page of the flash-sale flow.
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFActivateTicketVC.typeController=2"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFActivateTicketVC.prop27=购物流程:抢购:填写订单"), log.end());
}

TEST_F(SingleCouponsTest, NoCouponsShowTheEmptyRow)
{
    auto page = openCoupons(2, Json { { "isSuccess", "Y" } });
    auto& table = *page->sbTableView;
    EXPECT_EQ(page->numberOfSectionsInTableView(table), 1);
    EXPECT_EQ(page->tableViewNumberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 270);
    EXPECT_TRUE(shows("此订单暂无可用优惠券"));
}

TEST_F(SingleCouponsTest, ATapAppliesOrReleasesAndReadsAgain)
{
    auto page = openCoupons(2);
    reply("/order/checkoutV2/applyCouponV2.jsp", Json { { "isSuccess", "Y" } });
    struct Case {
        long section;
        Json sent;
    };
    const Case cases[] = {
        { 0,
            { { "couponType", "1" }, { "operationType", "2" }, { "couponIds", Json::array({ "B1" }) },
                { "giveUpOtherProm", "N" }, { "businessType", "2" } } },
        { 2,
            { { "couponType", "4" }, { "operationType", "1" }, { "couponIds", Json::array({ "P1" }) },
                { "giveUpOtherProm", "N" }, { "shippingId", "S1" }, { "businessType", "2" } } },
        { 4,
            { { "couponType", "5" }, { "operationType", "1" }, { "couponIds", Json::array({ "R1" }) },
                { "giveUpOtherProm", "N" }, { "businessType", "2" } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.section);
        auto button = rowButton(*page, entry.section, 1);
        ASSERT_TRUE(button);
        auto before = backEnd.requestCount();
        page->typeBtn(*button);
        waitForRequests(before + 2);
        EXPECT_EQ(bodiesTo("/order/checkoutV2/applyCouponV2.jsp").back(), entry.sent);
        EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/availableCoupon.jsp");
    }
}

TEST_F(SingleCouponsTest, ACollisionAsksBeforeGivingUpOtherPromotions)
{
    auto page = openCoupons(2);
    reply("/order/checkoutV2/applyCouponV2.jsp",
        Json { { "isSuccess", "N" }, { "failCode", "E001" }, { "failReason", "将放弃店铺满减，是否继续？" } });
    sendsOne([&] { page->typeBtn(*rowButton(*page, 4, 1)); });
    ASSERT_TRUE(page->alertView_);
    EXPECT_TRUE(shows("将放弃店铺满减，是否继续？"));
    auto before = backEnd.requestCount();
    page->customAlertViewClickedButtonAtIndex(*page->alertView_, 0);
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before) << "取消 sends nothing";

    reply("/order/checkoutV2/applyCouponV2.jsp", Json { { "isSuccess", "Y" } });
    page->customAlertViewClickedButtonAtIndex(*page->alertView_, 1);
    waitForRequests(before + 2);
    auto sent = bodiesTo("/order/checkoutV2/applyCouponV2.jsp");
    EXPECT_EQ(sent.back().value("giveUpOtherProm", Json()), "Y");
    EXPECT_EQ(sent.back().value("couponIds", Json()), Json::array({ "R1" }));

    reply("/order/checkoutV2/applyCouponV2.jsp", Json { { "isSuccess", "N" }, { "failReason", "券已过期" } });
    sendsOne([&] { page->typeBtn(*rowButton(*page, 4, 1)); });
    EXPECT_TRUE(shows("券已过期"));
}

TEST_F(SingleCouponsTest, TheFillOrderOpensItWithItsTypeAndPageName)
{
    reply("/order/checkoutV2/availableCoupon.jsp", singleCouponReply());
    openSingle(singleDetail(), 3);
    auto before = backEnd.requestCount();
    single->tableViewDidSelectRowAtIndexPath(*single->sbTableView, NSIndexPath::indexPathForRow(0, 3));
    settle();
    waitForRequests(before + 1);
    auto coupons = std::dynamic_pointer_cast<TLFTQYouHuiQuanVC>(navigation->topViewController());
    ASSERT_TRUE(coupons);
    EXPECT_EQ(coupons->businessType, 3u);
    EXPECT_EQ(coupons->prop27, "购物流程:抢购:填写订单");

    // The other funds rows, the goods, the remark and the panel open nothing.
    navigation->popViewControllerAnimated(false);
    settle();
    TestSupport::settleNetwork();
    settle();
    for (auto [section, row] : { std::pair { 1L, 0L }, { 3L, 1L }, { 3L, 3L }, { 4L, 0L }, { 5L, 0L } }) {
        auto top = navigation->topViewController();
        single->tableViewDidSelectRowAtIndexPath(*single->sbTableView, NSIndexPath::indexPathForRow(row, section));
        settle();
        EXPECT_EQ(navigation->topViewController(), top);
    }
}
