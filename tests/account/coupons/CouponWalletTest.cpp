/*
 * Tests the coupon wallet against a routed list and count: loading, paging, empty and failed tabs,
 * the return from the coupon centre, and what a tapped coupon opens. Tests set the list route
 * first and then call open(), which shows the wallet and lets its first load finish. Pulls are
 * made by calling didBeginLoadData with the table's own pull view, followed by settle so that the
 * reply arrives. Requests are read back with bodies(), while opened screens leave a line in the
 * ScreenStandIns log.
 */
#include "src/account/coupons/TLFMTCouponVC.h"

#include "src/account/coupons/TLFMTCouponCell.h"
#include "src/account/coupons/TLFMTCouponModel.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/NSIndexPath.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* walletListPath = "/mobile/profile/memberCouponlist.jsp";
constexpr const char* walletCountPath = "/mobile/profile/memberCouponCount.jsp";

// The start date has a time and the end date has none, so a row is given both forms. Tests add
// keys such as id or applySite to the returned object where they need them.
Json walletCoupon(const std::string& type, const std::string& amount)
{
    return { { "ticketType", type }, { "ticketAmount", amount }, { "ticketName", "券" + type },
        { "startDate", "2026-12-01 00:00:00" }, { "endDate", "2027-01-31" }, { "ticketDesc", "说明" } };
}

// couponNum is the number of coupons on this page, whereas totalPage is chosen freely, so one
// coupon can stand on page 1 of 5.
Json walletPage(std::vector<Json> coupons, int totalPage)
{
    return { { "couponTicketList", coupons }, { "couponNum", coupons.size() }, { "totalPage", totalPage } };
}

class CouponWalletTest : public CouponTest {
protected:
    void SetUp() override
    {
        CouponTest::SetUp();
        for (auto* name : { "TLDPHomeVC", "TLFZSZXMainVC" })
            ScreenStandIns::registerScreen(name, {}, { "initWithMerchantId:" });
        // The cinema module is in this program: a recorder takes its plug-in's place for the test.
        ScreenStandIns::replaceManager("TLMMovieManager", { "pushMovieTabBarVCFromNav:pro27:" });
        ScreenStandIns::registerManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:" });
        // The counts arrive as a number, as a string of three digits and as a string with a
        // leading zero, which the first test compares with the tab titles.
        backEnd.route("GET", walletCountPath,
            CentreTests::success(
                { { "couponNotUsedNum", 99 }, { "couponAlreadyUsedNum", "100" }, { "couponExpireNum", "07" } }));
    }
    void TearDown() override
    {
        // The real TLMMovieManager has to come back, or later tests in the same process would meet
        // the recorder.
        ScreenStandIns::restoreReplaced();
        CouponTest::TearDown();
    }

    void open()
    {
        wallet = std::make_shared<TLFMTCouponVC>();
        show(wallet);
        // The extra second lets the first list page and the counts arrive, so tests start from a
        // loaded wallet.
        settle(1);
    }

    // Bodies come in the order the requests were made, so back() is the latest and the whole
    // vector shows the paging sequence.
    std::vector<Json> bodies() const
    {
        std::vector<Json> sent;
        for (auto& request : backEnd.requestsTo(walletListPath))
            sent.push_back(CentreTests::bodyOf(request));
        return sent;
    }

    Ref<TLFMTCouponVC> wallet;
};

}

TEST_F(CouponWalletTest, LoadsTheAvailablePageAndTheCountsAsSignedGets)
{
    backEnd.route("GET", walletListPath, CentreTests::success(walletPage({ walletCoupon("0", "10") }, 1)));
    open();
    auto requests = backEnd.requestsTo(walletListPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The first page is 1, not 0, and status 0 is the tab that opens first.
    EXPECT_EQ(CentreTests::bodyOf(requests[0]), (Json { { "currentPage", 1 }, { "pageSize", 10 }, { "status", 0 } }));
    EXPECT_TRUE(requests[0].queryField("sn").has_value());
    ASSERT_EQ(backEnd.requestsTo(walletCountPath).size(), 1u);
    EXPECT_EQ(backEnd.requestsTo(walletCountPath)[0].method, "GET");
    // Below 100 the count stays as the reply wrote it; from 100 on it is "99+".
    EXPECT_TRUE(shows("未使用(99)"));
    EXPECT_TRUE(shows("已使用(99+)"));
    EXPECT_TRUE(shows("已过期(07)"));
}

TEST_F(CouponWalletTest, TheFooterAndMorePagesFollowTheTotalPage)
{
    std::atomic<int> totalPage = 1;
    // The handler reads totalPage again at each request, so the test can change the answer without
    // setting a new route. It holds a reference, so the variable must outlive the requests.
    backEnd.route("GET", walletListPath, [&totalPage](const RecordedRequest&) {
        return CentreTests::success(walletPage({ walletCoupon("0", "10"), walletCoupon("1", "5") }, totalPage.load()));
    });
    open();
    auto table = wallet->tableOf(0);
    ASSERT_TRUE(table->tableHeaderView()) << "the activation header";
    EXPECT_TRUE(table->tableFooterView()) << "one page: the coupon centre footer";
    // Page 1 of 1 leaves nothing to pull up for, and then the footer takes its place at the end of
    // the list.
    EXPECT_FALSE(table->pullUpView->hasMore());

    totalPage = 3;
    // A pull-down asks for page 1 again. With a total of 3 now, the footer set by the first load
    // must be taken away, not just left unset.
    wallet->didBeginLoadData(*table->pullDownView);
    settle(1);
    EXPECT_FALSE(table->tableFooterView()) << "more pages: no footer";
    EXPECT_TRUE(table->pullUpView->hasMore());
}

TEST_F(CouponWalletTest, EmptyListsShowTheirEmptyViews)
{
    backEnd.route("GET", walletListPath, CentreTests::success(walletPage({}, 0)));
    open();
    // The first tab has its own empty view with buttons to activate a coupon or go to the coupon
    // centre, and the table's header and footer go. The expired tab below gets a plain
    // TLCWarningView inside its table instead.
    ASSERT_TRUE(wallet->viewNoData);
    EXPECT_FALSE(wallet->tableOf(0)->tableHeaderView());
    EXPECT_FALSE(wallet->tableOf(0)->tableFooterView());
    for (auto* text : { "暂无可用优惠券", "激活优惠券", "去领券中心" })
        EXPECT_TRUE(shows(text)) << text;

    // Index 2 serves as both the tab's position and the status sent in its request.
    wallet->categaryScrollBarDelegateScrollVCWithIndex(*wallet->categaryBar, 2);
    settle(1);
    EXPECT_EQ(bodies().back().value("status", -1), 2);
    bool hasWarning = false;
    for (auto& subview : wallet->tableOf(2)->subviews()) {
        // If the table held several warning views, the last one would decide the result.
        if (auto warning = std::dynamic_pointer_cast<TLCWarningView>(subview))
            hasWarning = warning->strSubHeading().value_or("") == "暂无已过期优惠券";
    }
    EXPECT_TRUE(hasWarning);
}

TEST_F(CouponWalletTest, AFirstPageFailureEmptiesTheTabAndALaterOneStepsThePageBack)
{
    std::atomic<bool> fails = false;
    // Flipping the flag turns later replies into failures, so one route serves the good first load
    // and both failed pulls.
    backEnd.route("GET", walletListPath, [&fails](const RecordedRequest&) {
        if (fails)
            return FakeReply { .body = R"({"isSuccess":"N","failReason":"系统繁忙"})" };
        return CentreTests::success(walletPage({ walletCoupon("0", "10") }, 5));
    });
    open();
    auto table = wallet->tableOf(0);
    fails = true;
    wallet->didBeginLoadData(*table->pullUpView);
    settle(1);
    EXPECT_EQ(bodies().back().value("currentPage", 0), 2);
    // The pull-up raised the page from 1 to 2 before its request failed. Had it stayed at 2, the
    // next pull-up would ask for page 3 and the coupons of page 2 would be skipped. The coupon
    // already loaded is kept.
    EXPECT_EQ(wallet->intCPNot, 1) << "the next pull-up asks for page 2 again";
    EXPECT_EQ(wallet->maryCouponNotUsed.size(), 1u);

    // A failed first page is treated differently: the old coupons are dropped, the tab counts as
    // not loaded, and its header goes.
    wallet->didBeginLoadData(*table->pullDownView);
    settle(1);
    EXPECT_TRUE(wallet->maryCouponNotUsed.empty());
    EXPECT_FALSE(wallet->isLoadNotUsed);
    EXPECT_FALSE(table->tableHeaderView());
}

TEST_F(CouponWalletTest, APullUpWhileAFirstPageIsOnItsWayAsksForNothing)
{
    // The amount is ten times the page number, so coupons from different pages differ: page 1
    // brings "10" and page 2 brings "20".
    backEnd.route("GET", walletListPath, [](const RecordedRequest& request) {
        auto page = CentreTests::bodyOf(request).value("currentPage", 1);
        return CentreTests::success(walletPage({ walletCoupon("0", std::to_string(page * 10)) }, 3));
    });
    open();
    auto table = wallet->tableOf(0);
    wallet->didBeginLoadData(*table->pullDownView);
    // There is no settle between the two pulls, so the reply for page 1 is still to come. A
    // pull-up let through here would add its page to a list that is about to be replaced.
    wallet->didBeginLoadData(*table->pullUpView);
    settle(1);
    wallet->didBeginLoadData(*table->pullUpView);
    settle(1);
    std::vector<int> pages;
    for (auto& body : bodies())
        pages.push_back(body.value("currentPage", 0));
    // The first 1 is from opening, the second from the pull-down, and the 2 from the pull-up made
    // after the reply. The pull-up made too early left no entry.
    EXPECT_EQ(pages, (std::vector<int> { 1, 1, 2 }));
    EXPECT_EQ(wallet->intCPNot, 2);
    EXPECT_EQ(wallet->maryCouponNotUsed.size(), 2u);
}

TEST_F(CouponWalletTest, ComingBackFromTheCouponCentreLoadsTheFirstPageAgain)
{
    backEnd.route("GET", walletListPath, CentreTests::success(walletPage({ walletCoupon("0", "10") }, 3)));
    open();
    // Going to page 2 first makes the reset visible: the page number and the list both have to
    // shrink on the way back.
    wallet->didBeginLoadData(*wallet->tableOf(0)->pullUpView);
    settle(1);
    EXPECT_EQ(wallet->intCPNot, 2);
    // The coupon centre is a web page; any screen in front will do here.
    wallet->isCenter = true;
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    settle();
    // The pop makes the wallet appear again. With isCenter set, that loads page 1 and the counts
    // anew, then clears the flag so that a later return does not reload by itself.
    navigation->popViewControllerAnimated(false);
    settle(1);
    EXPECT_EQ(bodies().back().value("currentPage", 0), 1);
    EXPECT_EQ(backEnd.requestsTo(walletCountPath).size(), 2u);
    EXPECT_FALSE(wallet->isCenter);
    // One coupon, not three: the reloaded page replaces the two that were there.
    EXPECT_EQ(wallet->maryCouponNotUsed.size(), 1u);
}

// Each coupon fills a section of its own, so the section number is its place in the reply and the
// row is 0. Both the ticket type and extra fields count: type 0 opens the cinema with applySite 64
// and the home screen without it, and type 2 opens its shop when isOn is Y but nothing when it is
// N.
TEST_F(CouponWalletTest, ATapOpensWhereTheCouponIsSpent)
{
    auto cinema = walletCoupon("0", "30");
    cinema["applySite"] = "64";
    auto blue = walletCoupon("1", "5");
    blue["refPromotionId"] = "P9";
    auto shop = walletCoupon("2", "20");
    shop["id"] = "M1";
    shop["isOn"] = "Y";
    auto closedShop = walletCoupon("2", "20");
    closedShop["id"] = "M2";
    closedShop["isOn"] = "N";
    backEnd.route("GET", walletListPath,
        CentreTests::success(walletPage({ cinema, walletCoupon("0", "10"), blue, shop, closedShop,
                                            walletCoupon("9", "8"), walletCoupon("10", "5"), walletCoupon("7", "1") },
            1)));
    open();
    struct Row {
        long section;
        std::string opened;
    };
    // Section 2, the blue coupon, is not in the table because it opens a real TLGoodListVC, which
    // leaves no log line to compare and is checked after the loop.
    const Row rows[] = {
        { 0, "TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> nil" },
        { 1, "TLFZSZXMainVC init" },
        { 3, "TLDPHomeVC initWithMerchantId: M1" },
        { 4, "" },
        { 5, "" },
        { 6, "TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> nil" },
        { 7, "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.section);
        // Clearing the log first ensures that its last line comes from this tap; an empty log
        // means that nothing was opened.
        ScreenStandIns::reset();
        wallet->tableViewDidSelectRowAtIndexPath(*wallet->tableOf(0), NSIndexPath::indexPathForRow(0, row.section));
        auto log = ScreenStandIns::log();
        EXPECT_EQ(log.empty() ? "" : log.back(), row.opened);
        // Back to the wallet, so the next tap starts from the same navigation stack.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
    wallet->tableViewDidSelectRowAtIndexPath(*wallet->tableOf(0), NSIndexPath::indexPathForRow(0, 2));
    auto list = std::dynamic_pointer_cast<TLGoodListVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isFirstCoupon);
    EXPECT_EQ(list->strDes, "说明");
    EXPECT_EQ(TLGLParameterModel::shared()->blueActivityId.value_or(""), "P9");
    // The parameter model is shared, so P9 would stay in it for whatever test runs next.
    TLGLParameterModel::destory();

    // Used and expired coupons open nothing.
    ScreenStandIns::reset();
    wallet->tableViewDidSelectRowAtIndexPath(*wallet->tableOf(1), NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

// The result is the first ten characters' day with dots for dashes, with or without a time behind
// it. Text too short to hold a day gives no value, and the "-" fallback makes such a miss show up
// in the comparisons.
TEST(TLFMTCouponCell, ShortDatesKeepTheDayWithDots)
{
    EXPECT_EQ(TLFMTCouponCell::shortDate("2026-12-01 08:00:00").value_or("-"), "2026.12.01");
    EXPECT_EQ(TLFMTCouponCell::shortDate("2026-12-01").value_or("-"), "2026.12.01");
    EXPECT_FALSE(TLFMTCouponCell::shortDate("2026-12"));
    EXPECT_FALSE(TLFMTCouponCell::shortDate(""));
}
