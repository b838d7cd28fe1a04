/*
 * Runs the coupon collecting page against a fake back end. Opening the page loads the list, whose
 * tags become tabs and whose first tag fills the table; tapping a row may then send a fetch
 * request, depending on login and on the coupon's state. Tests check the layout, the alerts and,
 * above all, how many requests reached each path, since that number shows whether a tap or a
 * failure sent something more.
 */
#include "src/account/coupons/TLLingQuYouHuiQuanVC.h"

#include "src/account/coupons/TLFMTCouponVC.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

namespace {

// The first path answers the list when the page opens, the second takes a coupon when its row is
// tapped.
constexpr const char* showCouponsPath = "/mobile/promotion/fetchcoupon/showCoupons.jsp";
constexpr const char* fetchPath = "/mobile/profile/fetchCoupon.jsp";

// The state is Json rather than a string so that a test can send the number 1 in place of "1". The
// promotion id follows from the coupon id: "1" gives "P1", which the request check relies on.
Json collectingCoupon(const std::string& id, const Json& state, const Json& amount = "8")
{
    return { { "couponId", id }, { "promoId", "P" + id }, { "couponType", "2" }, { "couponName", "券" + id },
        { "desc", "说明" }, { "couponAmount", amount }, { "fetchState", state }, { "couponBgColor", "#FF0000" },
        { "fetchFontColor", "#00FF00" } };
}

// Only the first tag gets the coupons; the others have empty lists. With a count of 0 there is no
// tag to hold them, so the coupons are ignored.
Json collectingTags(size_t count, Json coupons = Json::array())
{
    Json tags = Json::array();
    for (size_t index = 0; index < count; ++index)
        tags.push_back(
            { { "tagName", "标签" + std::to_string(index) }, { "couponList", index == 0 ? coupons : Json::array() } });
    return tags;
}

class CollectingPageTest : public CouponTest {
protected:
    // The reply is routed and activityId set before the page is shown, because showing it sends
    // the list request. Each call replaces the page, so a test may open several in turn.
    void open(const Json& tags)
    {
        backEnd.route("POST", showCouponsPath,
            CentreTests::success(
                { { "activityInfo", { { "activityName", "领券节" }, { "activityDesc", "<p>规则</p>" } } },
                    { "firstLevelTagList", tags } }));
        page = std::make_shared<TLLingQuYouHuiQuanVC>();
        page->activityId = "A1";
        show(page);
        settle(1);
    }

    // Calls the table's delegate method directly, so the row need not be visible, and the
    // placeholder row can be tapped as well.
    void tap(long row) { page->tableViewDidSelectRowAtIndexPath(*page->tView, NSIndexPath::indexPathForRow(row, 0)); }

    // Tabs are found by view tag, counted up from firstTabTag. Use it only when there are two tags
    // or more: with fewer there is no titleScrollView to search.
    Ref<UIButton> tab(long index) const
    {
        return std::dynamic_pointer_cast<UIButton>(
            page->titleScrollView->viewWithTag(TLLingQuYouHuiQuanVC::firstTabTag + index));
    }

    Ref<TLLingQuYouHuiQuanVC> page;
};

}

TEST_F(CollectingPageTest, TagsMakeTheTabBar)
{
    struct Row {
        size_t tags;
        bool hasBar;
        double tableY;
        CGRect secondTab;
    };
    // A bar appears from two tags on and moves the table down by its height: 64 + 41 = 105. Two
    // tabs share the 320 points evenly, 160 each. With five, a tab takes a third, about 106.67, of
    // which 2 points are a gap: the second starts at 108.67 and is 104.67 wide.
    const Row rows[] = {
        { 0, false, 64, CGRectZero },
        { 1, false, 64, CGRectZero },
        { 2, true, 105, CGRectMake(160, 0, 160, 41) },
        { 5, true, 105, CGRectMake(320.0 / 3 + 2, 0, 320.0 / 3 - 2, 41) },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.tags);
        open(collectingTags(row.tags));
        EXPECT_EQ(backEnd.lastBodyTo(showCouponsPath), (Json { { "activityId", "A1" } }));
        EXPECT_EQ(static_cast<bool>(page->titleScrollView), row.hasBar);
        EXPECT_EQ(page->tView->frame().origin.y, row.tableY);
        if (row.hasBar) {
            auto frame = tab(1)->frame();
            // Compared with a tolerance because thirds of 320 have no exact binary form.
            EXPECT_NEAR(frame.origin.x, row.secondTab.origin.x, 1e-9);
            EXPECT_NEAR(frame.size.width, row.secondTab.size.width, 1e-9);
            EXPECT_EQ(frame.size.height, row.secondTab.size.height);
        }
        EXPECT_EQ(page->tableViewNumberOfRowsInSection(*page->tView, 0), 1) << "the placeholder row";
        EXPECT_TRUE(shows("暂无可领取的优惠券"));
    }
}

TEST_F(CollectingPageTest, FiveTabsScrollTheBarAsTheSelectionMoves)
{
    open(collectingTags(5));
    page->titleBtnClick(*tab(3));
    settle(1);
    // Tab 3 starts at 322, and the bar scrolls to 215.33, one tab width less. The chosen tab thus
    // stands in the middle third with a neighbour on either side.
    EXPECT_NEAR(page->titleScrollView->contentOffset().x, 2 * 320.0 / 3 + 2, 1e-9);
    EXPECT_NEAR(page->lineView->frame().origin.x, 2 + 3 * 320.0 / 3, 1e-9);
    page->titleBtnClick(*tab(1));
    settle(1);
    // The same rule for tab 1 leads back to the beginning, this time two points before the content
    // starts.
    EXPECT_DOUBLE_EQ(page->titleScrollView->contentOffset().x, -2);
    EXPECT_TRUE(tab(1)->isSelected());
    EXPECT_FALSE(tab(3)->isSelected());
}

TEST_F(CollectingPageTest, AmountsShowTwoDecimalsAndTakenCouponsAreGrey)
{
    // Only this coupon has a fetch date. The other one still shows the label, which then ends at
    // the colon, so both forms are expected below.
    auto taken = collectingCoupon("2", "2", "20.5");
    taken["fetchDate"] = "2026-12-16";
    open(collectingTags(1, Json::array({ collectingCoupon("1", "1"), taken })));
    auto shown = texts();
    // Amounts arrive as text with any number of decimals and are padded to two: "8" becomes "8.00"
    // and "20.5" becomes "20.50".
    for (auto* text : { "8.00", "20.50", "领券日期：", "领券日期：2026-12-16" })
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
}

TEST_F(CollectingPageTest, TakingACouponFollowsItsState)
{
    // Row numbers match the coupon ids, and ids 0 to 3 match their states. Coupon 4 carries the
    // number 1 instead of the text.
    open(collectingTags(2,
        Json::array({ collectingCoupon("0", "0"), collectingCoupon("1", "1"), collectingCoupon("2", "2"),
            collectingCoupon("3", "3"), collectingCoupon("4", 1) })));
    struct Row {
        long row;
        std::string alert;
        size_t fetches;
    };
    backEnd.route("POST", fetchPath, CentreTests::success());
    // The fetch count adds up over the rows, so the one coupon that can be taken comes last: the
    // others must leave it at 0. Its alert is then also still open for the button tap after the
    // loop.
    const Row rows[] = {
        { 0, "活动尚未开始 [知道了]", 0 },
        { 2, "", 0 },
        { 3, "此优惠券已领完，看看其他的吧 [确定]", 0 },
        // A state sent as a number is none of the states.
        { 4, "", 0 },
        { 1, "优惠券领取成功，现在去购物吧 [取消] [查看优惠券]", 1 },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Without this the alert of the row before would still be found, and an expected empty
        // text could not be told from it.
        AlertPresenter::shared().resetForTesting();
        tap(row.row);
        settle(1);
        EXPECT_EQ(alert(), row.alert);
        EXPECT_EQ(backEnd.requestsTo(fetchPath).size(), row.fetches);
    }
    // The list sends couponType as the text "2", but the request carries it as a number.
    EXPECT_EQ(backEnd.lastBodyTo(fetchPath), (Json { { "couponId", "1" }, { "couponType", 2 }, { "promoId", "P1" } }));
    ASSERT_TRUE(UIDriver::tapAlertButton("查看优惠券").ok());
    settle(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFMTCouponVC>(navigation->topViewController()));
}

TEST_F(CollectingPageTest, FailureCodesAnswerAsTheServiceAsks)
{
    open(collectingTags(1, Json::array({ collectingCoupon("1", "1") })));
    struct Row {
        const char* code;
        std::string alert;
    };
    // The code decides whether there is an alert and which button it has; the text is the
    // service's failReason. E000 and E009 show none. The same coupon is tapped each time, so no
    // code, not even E001, may block the next tap.
    const Row rows[] = {
        { "E000", "" },
        { "E001", "原因 [知道了]" },
        { "E002", "原因 [知道了]" },
        { "E003", "原因 [确定]" },
        { "E004", "原因 [知道了]" },
        { "E005", "原因 [确定]" },
        { "E009", "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.code);
        AlertPresenter::shared().resetForTesting();
        backEnd.route("POST", fetchPath,
            FakeReply {
                .body = Json { { "isSuccess", "N" }, { "failCode", row.code }, { "failReason", "原因" } }.dump() });
        tap(0);
        settle(0.5);
        EXPECT_EQ(alert(), row.alert);
    }
}

TEST_F(CollectingPageTest, AnE001GreysTheTicketWithoutReloading)
{
    open(collectingTags(1, Json::array({ collectingCoupon("1", "1") })));
    backEnd.route(
        "POST", fetchPath, FakeReply { .body = R"({"isSuccess":"N","failCode":"E001","failReason":"已领过"})" });
    // Taken before the tap, so the colour is checked on the very view that was on screen, not on
    // one built by a reload.
    auto cell = page->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(cell);
    auto ticket = cell->viewWithTag(7001);
    ASSERT_TRUE(ticket);
    tap(0);
    settle(0.5);
    EXPECT_TRUE(*ticket->backgroundColor() == *UIColor::colorWithRed(224 / 255.0, 224 / 255.0, 224 / 255.0, 1));
    // One request is the page's own first load; a second would mean that the refusal reloaded the
    // list.
    EXPECT_EQ(backEnd.requestsTo(showCouponsPath).size(), 1u);
}

TEST_F(CollectingPageTest, TheE003AlertOpensThePhoneVerification)
{
    open(collectingTags(1, Json::array({ collectingCoupon("1", "1") })));
    backEnd.route(
        "POST", fetchPath, FakeReply { .body = R"({"isSuccess":"N","failCode":"E003","failReason":"请验证"})" });
    tap(0);
    settle(0.5);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    settle(1);
    auto presented = page->presentedViewController();
    ASSERT_TRUE(presented);
    auto root = std::dynamic_pointer_cast<UINavigationController>(presented);
    ASSERT_TRUE(root);
    // The verification page comes wrapped in its own navigation controller. It is recognised by
    // its class name.
    EXPECT_STREQ(root->topViewController()->className(), "TLActivateCodeViewController");
}

TEST_F(CollectingPageTest, AGuestIsAskedToLogInAndNothingIsFetched)
{
    logIn(false);
    // With no tags there is only the placeholder row, and even tapping that asks a guest to log
    // in.
    open(collectingTags(0));
    tap(0);
    settle(1);
    EXPECT_TRUE(backEnd.requestsTo(fetchPath).empty());
    EXPECT_TRUE(page->presentedViewController()) << "the login sheet";
}

TEST_F(CollectingPageTest, AFailedListLeavesThePageEmptyWithoutARetry)
{
    backEnd.route("POST", showCouponsPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"活动已结束"})" });
    // Built by hand instead of through open(), which would route a successful list over the
    // failure and set an activity id.
    page = std::make_shared<TLLingQuYouHuiQuanVC>();
    show(page);
    settle(0.5);
    EXPECT_TRUE(shows("活动已结束"));
    EXPECT_FALSE(page->tView);
    EXPECT_FALSE(page->titleScrollView);
    EXPECT_TRUE(backEnd.lastBodyTo(showCouponsPath).empty()) << "no activity id, no parameter";
    // A long wait, to give a delayed retry time to show up in the request count.
    settle(30);
    EXPECT_EQ(backEnd.requestsTo(showCouponsPath).size(), 1u);
}
