/*
 * Runs the available-coupon page and the red coupon chooser against scripted replies, checking
 * both the rows shown and the requests sent. On the first, a reply becomes ordered groups, a row's
 * button applies or drops its coupon, and a successful change makes the page fetch the list again.
 * On the second, ticks are only kept locally and go out in one request when the user goes back.
 * Replies have to be registered before the action that triggers their request.
 */
#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/account/coupons/TLFQuanListModel.h"
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"
#include "src/checkout/fillorder/TLXuanZeHongJuanVC.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/ui/UILabel.h"

namespace {

// Flags travel as "Y" and "N" texts here, unlike the red tickets further down, which use a JSON
// boolean.
Json couponRecord(const std::string& id, const std::string& amount, bool selected = false, bool available = true)
{
    return { { "couponId", id }, { "couponAmount", amount }, { "couponDesc", "满100可用" },
        { "expirationDate", "2027-01-01" }, { "selected", selected ? "Y" : "N" },
        { "available", available ? "Y" : "N" } };
}

// Red tickets come first in the reply though the page shows them last, so the order on screen
// cannot come from the reply. It also holds one selected coupon (B1), one unavailable (D1) and one
// shop with no coupons (S2).
Json couponReply()
{
    return { { "isSuccess", "Y" }, { "isSupportSuperCode", "N" }, { "redTicketList", Json::array({ couponRecord("R1", "5") }) },
        { "blueCouponList", Json::array({ couponRecord("B1", "10", true) }) },
        { "discountCoupnList", Json::array({ couponRecord("D1", "3", false, false) }) },
        { "shopList",
            Json::array({ { { "shopName", "云川数码旗舰店" }, { "shippingId", "S1" },
                              { "shopCouponList", Json::array({ couponRecord("P1", "20") }) } },
                { { "shopName", "空店" }, { "shippingId", "S2" }, { "shopCouponList", Json::array() } },
                { { "shopName", "海外直邮馆" }, { "shippingId", "S3" },
                    { "shopCouponList", Json::array({ couponRecord("P2", "8"), couponRecord("P3", "9") }) } } }) } };
}

class CouponScreensTest : public FillOrderScreenTest {
protected:
    // The reply and both settings are in place before the push, because pushing sends the list
    // request at once; sendsOne wraps that step. The page returned belongs to the container, so
    // callers check it before use.
    Ref<TLFPTYHQKeYongYHQuanVC> openCoupons(long fromType, bool isHeYueJi = false)
    {
        reply("/order/checkoutV2/availableCoupon.jsp", couponReply());
        container = std::make_shared<TLFPTYouHuiQuanVC>();
        container->setFromTypeVC(fromType);
        container->setIsHeYueJi(isHeYueJi);
        sendsOne([&] { navigation->pushViewController(container, false); });
        return container->page;
    }

    Ref<TLFPTYouHuiQuanVC> container;

    // Asks the page for the cell directly, so the row need not be visible. Coupons start at row 1
    // of a section, and the result is null when the cell has no button.
    static Ref<TLFUIButton> rowButton(TLFPTYHQKeYongYHQuanVC& page, long section, long row)
    {
        auto cell = page.tableViewCellForRowAtIndexPath(*page.sbTableView, NSIndexPath::indexPathForRow(row, section));
        return std::dynamic_pointer_cast<TLFUIButton>(UIDriver::findByClass(cell, "TLFUIButton"));
    }
};

}

TEST_F(CouponScreensTest, GroupsFollowTheKindOrderWithShopsInReplyOrder)
{
    auto page = openCoupons(0);
    ASSERT_TRUE(page && page->sbTableView);
    std::vector<std::string> titles;
    for (auto& group : page->maryList)
        titles.push_back(group.front()->name + ":" + std::to_string(group.size()));
    // Blue coupons lead, then 星库券, then the shops in reply order, then the red ones. 空店 has no
    // coupons and gets no group.
    EXPECT_EQ(
        titles, (std::vector<std::string> { "蓝券:1", "星库券:1", "云川数码旗舰店:1", "海外直邮馆:2", "红券:1" }));
    // Five groups plus one further section, which the overseas opener below does not have.
    EXPECT_EQ(page->numberOfSectionsInTableView(*page->sbTableView), 6);
    EXPECT_EQ(lastBody(), (Json { { "businessType", "1" } }));
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("isSupportSuperCode") == "N");

    // An unavailable coupon has no button; a shop coupon's button carries its shop.
    EXPECT_FALSE(rowButton(*page, 1, 1));
    // Section 3 is 海外直邮馆 and row 2 its second coupon, P3, so the button must carry S3.
    auto shopButton = rowButton(*page, 3, 2);
    ASSERT_TRUE(shopButton);
    EXPECT_EQ(shopButton->shippingId, "S3");
}

TEST_F(CouponScreensTest, ATapAppliesOrDropsTheCouponAndE001AsksBeforeGivingUpOtherPromotions)
{
    // With isHeYueJi set the business type is 11 instead of 1, in the list request and in each
    // apply request below.
    auto page = openCoupons(0, true);
    EXPECT_EQ(lastBody(), (Json { { "businessType", "11" } }));
    reply("/order/checkoutV2/applyCouponV2.jsp", Json { { "isSuccess", "Y" } });
    struct Case {
        long section;
        Json sent;
    };
    // Sections 0, 2 and 4 are the blue group, the first shop and the red group. B1 is already
    // selected, so a tap drops it with operationType 2, while P1 and R1 are applied with 1. Only
    // the shop coupon sends a shippingId.
    const Case cases[] = {
        { 0,
            { { "couponType", "1" }, { "operationType", "2" }, { "couponIds", Json::array({ "B1" }) },
                { "giveUpOtherProm", "N" }, { "businessType", "11" } } },
        { 2,
            { { "couponType", "4" }, { "operationType", "1" }, { "couponIds", Json::array({ "P1" }) },
                { "giveUpOtherProm", "N" }, { "shippingId", "S1" }, { "businessType", "11" } } },
        { 4,
            { { "couponType", "5" }, { "operationType", "1" }, { "couponIds", Json::array({ "R1" }) },
                { "giveUpOtherProm", "N" }, { "businessType", "11" } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.section);
        auto before = backEnd.requestCount();
        // Taken anew on each turn, as the page has reloaded its list since the last tap. The
        // reload returns the same reply, so B1 stays the only selected coupon.
        auto button = rowButton(*page, entry.section, 1);
        ASSERT_TRUE(button);
        page->typeBtn(*button);
        // Two requests follow a tap: the apply at index before, then the list fetched again at
        // before + 1.
        waitForRequests(before + 2);
        EXPECT_EQ(bodies()[before], entry.sent);
        EXPECT_EQ(paths()[before + 1], "/mobile/order/checkoutV2/availableCoupon.jsp");
    }

    reply("/order/checkoutV2/applyCouponV2.jsp",
        Json { { "isSuccess", "N" }, { "failCode", "E001" }, { "failReason", "与其他促销不能同时使用" } });
    // A refusal sends just the apply request; the list is not fetched again while the question is
    // open.
    sendsOne([&] { page->typeBtn(*rowButton(*page, 4, 1)); });
    EXPECT_TRUE(shows("与其他促销不能同时使用"));
    ASSERT_TRUE(page->alertE001);
    // The success reply must be registered before the confirmation is tapped, or the repeated
    // request would be refused again.
    reply("/order/checkoutV2/applyCouponV2.jsp", Json { { "isSuccess", "Y" } });
    auto before = backEnd.requestCount();
    UIDriver::tapText(window, "确定");
    waitForRequests(before + 2);
    // The confirmed request repeats the same coupon, R1, with only the consent changed to "Y".
    EXPECT_EQ(bodies()[before]["giveUpOtherProm"], "Y");
    EXPECT_EQ(bodies()[before]["couponIds"], Json::array({ "R1" }));
}

TEST_F(CouponScreensTest, TheOverseasOpenerHasItsTitleNoActivationAndTracking)
{
    auto page = openCoupons(2);
    EXPECT_EQ(lastBody(), (Json { { "businessType", "7" } }));
    // One section fewer than the ordinary opener shows for the same reply: the five groups alone.
    EXPECT_EQ(page->numberOfSectionsInTableView(*page->sbTableView), 5);
    EXPECT_EQ(container->categaryScrollBar->maryTitle, std::vector<std::string> { "可用优惠券" });
    bool tracked = false;
    // Looks through all recorded calls, since the position of this page name among them is not
    // fixed.
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        tracked = tracked || call.name == "购物流程:海外购:填写订单:优惠券";
    EXPECT_TRUE(tracked);

    // Without coupons: only the empty view.
    reply("/order/checkoutV2/availableCoupon.jsp", Json { { "isSuccess", "Y" } });
    sendsOne([&] { page->req_availableCoupon(); });
    // The empty view is a row of its own, so the table still reports one section, with a row 270
    // points high.
    EXPECT_EQ(page->numberOfSectionsInTableView(*page->sbTableView), 1);
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 270);
}

TEST_F(CouponScreensTest, TheActivationRowOpensActivationByName)
{
    auto page = openCoupons(0);
    page->activateClick(*TLBButton::getWithFrame(CGRectZero));
    // The filtered log is compared in order: the screen is created first, and its properties are
    // set after that.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFActivateTicketVC"),
        (std::vector<std::string> { "TLFActivateTicketVC init", "TLFActivateTicketVC.typeController=0",
            "TLFActivateTicketVC.prop27=购物流程:普通:填写订单" }));
}

namespace {

Json redTicket(const std::string& id, const std::string& amount, bool checked = false)
{
    return { { "redTicketID", id }, { "redTicketAmount", amount }, { "redTicketDesc", "" },
        { "redTicketExpirationDate", "2027-01-01" }, { "isChecked", checked } };
}

}

TEST_F(CouponScreensTest, RedCouponsStayBelowTheAmountAndApplyOnTheWayBack)
{
    // Both rounds run the same steps; presale only changes the endpoint prefix and the tracked
    // page name.
    for (bool presale : { false, true }) {
        SCOPED_TRACE(presale);
        std::string base = presale ? "/presell/checkout/" : "/order/checkout/";
        reply(base + "listCartCoupon.jsp",
            Json { { "isSuccess", "Y" },
                { "redTicketList",
                    Json::array({ redTicket("1", "50", true), redTicket("2", "50"), redTicket("3", "49.99") }) } });
        reply(base + "applyCoupon.jsp", Json { { "isSuccess", "Y" } });
        auto chooser = std::make_shared<TLXuanZeHongJuanVC>();
        // The total of 100 is chosen against the tickets: 50 + 50 reaches it exactly, while 50 +
        // 49.99 stays one hundredth below.
        chooser->setTotalPayAmount(Decimal::fromString("100"));
        chooser->setIsFromYuShouTianXieDingDan(presale);
        sendsOne([&] { navigation->pushViewController(chooser, false); });
        EXPECT_EQ(paths().back(), "/mobile" + base + "listCartCoupon.jsp");
        EXPECT_EQ(chooser->rowHeight(redTicket("x", "1"), true), 73);
        EXPECT_EQ(chooser->rowHeight(redTicket("x", "1"), false), 89);

        // Ticket 0 arrives ticked, so ticking the second 50 would make 100. Equal to the total is
        // already too much: the message appears and the ticks stay as they were.
        chooser->tickCoupon(1);
        settle();
        EXPECT_TRUE(shows("您的优惠券使用金额已大于订单支付金额"));
        EXPECT_EQ(chooser->ticks, (std::vector<bool> { true, false, false }));
        // 99.99 is below 100, so this tick is accepted even after the refusal before it.
        chooser->tickCoupon(2);
        EXPECT_EQ(chooser->ticks, (std::vector<bool> { true, false, true }));

        // Going back is what sends the ticks, in one request with the ids of tickets 1 and 3. The
        // screen is left once that has succeeded, hence the settle before the top screen is
        // checked.
        sendsOne([&] { chooser->btnClickBack(*TLBButton::getWithFrame(CGRectZero)); });
        EXPECT_EQ(paths().back(), "/mobile" + base + "applyCoupon.jsp");
        EXPECT_EQ(lastBody(), (Json { { "isApplyRedCoupon", "Y" }, { "redCouponIds", Json::array({ "1", "3" }) } }));
        settle();
        EXPECT_EQ(navigation->topViewController(), opener);

        auto names = std::vector<std::string>();
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            names.push_back(call.name);
        // The test makes two rounds, so the last recorded name is the one that belongs to the
        // current chooser.
        EXPECT_EQ(names.back(), presale ? "购物流程:预售:填写订单:选择红券" : "购物流程:普通:填写订单:选择红券");
    }

    // Unticking everything sends no ids.
    reply("/order/checkout/listCartCoupon.jsp",
        Json { { "isSuccess", "Y" }, { "redTicketList", Json::array({ redTicket("1", "5", true) }) } });
    auto chooser = std::make_shared<TLXuanZeHongJuanVC>();
    chooser->setTotalPayAmount(Decimal::fromString("100"));
    sendsOne([&] { navigation->pushViewController(chooser, false); });
    // The ticket arrives ticked, so the same call that ticks a coupon now unticks it.
    chooser->tickCoupon(0);
    sendsOne([&] { chooser->btnClickBack(*TLBButton::getWithFrame(CGRectZero)); });
    // The request still goes out with isApplyRedCoupon "Y", and the redCouponIds key is absent,
    // not an empty array.
    EXPECT_EQ(lastBody(), (Json { { "isApplyRedCoupon", "Y" } }));
}
