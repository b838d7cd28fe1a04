// The finance centre's featured and wealth tabs and a family's product list, against the demo store's finance
// service and content pages.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLCJRBookInfCell.h"
#include "src/finance/bookings/TLCScrollLabel.h"
#include "src/finance/bookings/TLMJRBookedInf.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLFJRJingXuanVC.h"
#include "src/finance/centre/TLFJRLiCaiVC.h"
#include "src/finance/centre/TLRJRJingXuanInf.h"
#include "src/finance/centre/TLRJRLiCaiList.h"
#include "src/finance/centre/TLFJRVipListVC.h"
#include "src/finance/centre/TLMJRJingXuanInf.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Screens are pushed on nav, the clock is moved on and the network is settled before anything is
// checked. The window and the navigation controller are new for each test, but the login flag and
// the replaced screens are shared, so SetUp and TearDown both put them in a known state.
class FinanceProductPagesTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        for (const char* name : { "TLFP2PGaiShuVC", "TLFP2PFillOrderVC" })
            ScreenStandIns::replaceScreen(name, { "strPackageNo", "prop27" });
        ScreenStandIns::reset();
        TLFBaseUserInfo::shared()->isLogined = false;
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        window->setHidden(true);
        TLFBaseUserInfo::shared()->isLogined = false;
        ScreenStandIns::restoreReplaced();
        DemoStoreRunTest::TearDown();
    }

    // Pushes without animation, moves the clock half a second for work that waits on a timer, and
    // then lets the replies arrive. A check made any earlier could see a page that is still
    // loading.
    template <class Screen> void show(const Ref<Screen>& screen)
    {
        nav->pushViewController(screen, false);
        Clock::advance(0.5);
        settle();
    }
    static void settle()
    {
        TestSupport::settleNetwork();
    }
    // The products of a list screen's rows, by number.
    static std::vector<std::string> numbers(const std::vector<Ref<TLMJRPackageInf>>& rows)
    {
        std::vector<std::string> found;
        for (auto& row : rows)
            found.push_back(row ? row->packageNo : "-");
        return found;
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST_F(FinanceProductPagesTest, TheFeaturedTabShowsTheListAndTheContentTogether)
{
    auto featured = std::make_shared<TLFJRJingXuanVC>();
    show(featured);
    auto& table = *featured->sbTableView;
    EXPECT_EQ(featured->strNavTitle(), "途洛金融");
    EXPECT_FALSE(featured->superHUD);
    ASSERT_TRUE(featured->viewAd);
    EXPECT_EQ(featured->viewAd->aryEntrance.size(), 8u);
    struct Row {
        long section;
        long rows;
        double header;
    };
    // The seven sections hold 12 rows in all. A missing header height reads as -1, which matches
    // no entry, so it fails the check instead of throwing.
    for (auto row : std::vector<Row> {
             { 0, 1, 10 }, { 1, 2, 50 }, { 2, 1, 50 }, { 3, 4, 50 }, { 4, 2, 50 }, { 5, 1, 50 }, { 6, 1, 50 } }) {
        SCOPED_TRACE(row.section);
        EXPECT_EQ(featured->tableViewNumberOfRowsInSection(table, row.section), row.rows);
        EXPECT_DOUBLE_EQ(featured->tableViewHeightForHeaderInSection(table, row.section).value_or(-1), row.header);
    }
    // The booking row is the booking cell, its amount rolling in with thousands commas.
    EXPECT_DOUBLE_EQ(
        featured->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 2)).value(), 125);
    auto booking = std::dynamic_pointer_cast<TLCJRBookInfCell>(
        featured->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 2)));
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->slabNum->strNum,
        TLCJRBookInfCell::strSeperateNum(featured->modelJRList->orderFinaceInfo->orderAmount));
    EXPECT_EQ(booking->btnBook->titleForState(UIControlState::Normal), "预约");
    // Only the draw counting down to its reveal has a countdown.
    EXPECT_EQ(featured->timer->mdicBeginTime().size(), 1u);
    EXPECT_TRUE(featured->timer->mdicBeginTime().contains("DB009"));
    // A draw's countdown end replaces the goods at its index; an index outside the list changes nothing.
    auto revealed = std::make_shared<TLMOneWGoodInf>();
    revealed->packageNo = "DB009";
    revealed->apiPackageStat = "060";
    featured->updateModOneWinningGoodInf(revealed, 1);
    featured->updateModOneWinningGoodInf(revealed, 7);
    // The draw list has three goods, so index 1 is replaced and index 7 is ignored. The comparison
    // is by reference: the list must hold this very object.
    EXPECT_EQ(featured->modelJRList->yYGoList[1], revealed);
    EXPECT_EQ(featured->modelJRList->yYGoList.size(), 3u);

    // The "more" of the featured products selects nothing outside a centre; the newcomer row opens the newcomer list.
    featured->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 1));
    auto newcomers = std::dynamic_pointer_cast<TLFJRVipListVC>(nav->topViewController());
    ASSERT_TRUE(newcomers);
    EXPECT_EQ(newcomers->strPackageType + " " + newcomers->strVipType + " [" + newcomers->prop27 + "]", "040 020 []");
}

// Three load cycles overlap here, as neither call waits for the one before it. What counts is the
// state after the replies: one list of four products, no failure counted and no indicator left on
// the page.
TEST_F(FinanceProductPagesTest, ANewCycleSupersedesOneStillWaitingAndEachEndsTheIndicator)
{
    auto featured = std::make_shared<TLFJRJingXuanVC>();
    nav->pushViewController(featured, false);
    // The first cycle started with the page; two more start before any answer.
    featured->reqListAndCMS(true);
    // This last cycle runs without progress, so the check below also covers an indicator raised by
    // an earlier cycle.
    featured->reqListAndCMS(false);
    Clock::advance(0.5);
    settle();
    EXPECT_FALSE(featured->superHUD) << "the indicator ends";
    EXPECT_EQ(featured->intCountInf, 0);
    ASSERT_TRUE(featured->modelJRList);
    EXPECT_EQ(featured->modelJRList->choicenessList.size(), 4u);
    EXPECT_EQ(featured->strNavTitle(), "途洛金融");
}

// The first reply leaves 11 rows with the newcomer product in front. After the third there are 24,
// so the two later pages add 13 rows to those already shown.
TEST_F(FinanceProductPagesTest, AListPagesUntilItsLastPageAndKeepsTheNewcomerFirst)
{
    auto list = std::make_shared<TLFJRVipListVC>();
    list->strPackageType = "020";
    list->strVipType = "010";
    show(list);
    EXPECT_EQ(list->maryVipList.size(), 11u);
    EXPECT_EQ(list->maryVipList.front()->packageNo, "P2P20268001");
    EXPECT_EQ(list->aryImgs.size(), 2u) << "the family's banner";
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    EXPECT_DOUBLE_EQ(list->tableViewHeightForHeaderInSection(*list->sbTableView, 1).value(), 50);
    // Stands for pulling up twice: the page number is set by hand and the request sent directly.
    // Settling inside the loop lets one reply land before the next page number is set.
    for (int page = 2; page <= 3; ++page) {
        list->intPage = page;
        list->req_URL_JRVipList(false);
        settle();
    }
    EXPECT_EQ(list->maryVipList.size(), 24u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    // The product of page 2 that starts in ten minutes counts from page 2's time.
    auto later = list->sectionOfPackage("P2P20260012");
    ASSERT_TRUE(later);
    EXPECT_EQ(list->maryVipList[static_cast<size_t>(*later)]->intAllowPage, 2);

    // A newcomer list has no banner and no headers.
    auto newcomers = std::make_shared<TLFJRVipListVC>();
    newcomers->strPackageType = "020";
    newcomers->strVipType = "020";
    show(newcomers);
    EXPECT_TRUE(newcomers->aryImgs.empty());
    EXPECT_DOUBLE_EQ(newcomers->tableViewHeightForHeaderInSection(*newcomers->sbTableView, 0).value(), financeNoHeight);
    EXPECT_DOUBLE_EQ(newcomers->tableViewHeightForFooterInSection(*newcomers->sbTableView, 0).value(), 10);
}

// The page remembers a product by its number, not by its section, because the rows can move while
// the login is open. The test taps while logged out, changes the stock and the rows, logs in, and
// expects the resumed purchase to find its product where it now is.
TEST_F(FinanceProductPagesTest, APurchaseResumedAfterLoginAndItsRefusalFindTheProductAfterAReload)
{
    auto list = std::make_shared<TLFJRVipListVC>();
    list->strPackageType = "020";
    list->strVipType = "010";
    show(list);
    auto section = list->sectionOfPackage("P2P20260001");
    ASSERT_TRUE(section);
    // SetUp left the user logged out, so the tap buys nothing yet and keeps the number in
    // numSelected for the login callback to pick up.
    list->btnJRPackageBuy(NSIndexPath::indexPathForRow(0, *section));
    EXPECT_EQ(list->numSelected, "P2P20260001");
    // Meanwhile others bought all that was left of it, and the rows moved: a product came in front.
    store->changeState([](DemoState& state) { state.section("financeP2P")["taken"]["P2P20260001"] = "82000"; });
    // With the new row in front, a product in section 1 would now be in section 2. A remembered
    // section would point at its neighbour, and the refusal would mark the wrong row.
    auto arrived = std::make_shared<TLMJRPackageInf>();
    arrived->packageNo = "P2P20269999";
    list->maryVipList.insert(list->maryVipList.begin(), arrived);
    list->sbTableView->reloadData();

    // Three things make up a login here: the store's session, the member number and the flag. They
    // are set before the callback, because the callback resumes the purchase.
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    TLFBaseUserInfo::shared()->isLogined = true;
    list->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto now = list->sectionOfPackage("P2P20260001");
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, *section + 1);
    EXPECT_EQ(list->maryVipList[static_cast<size_t>(*now)]->packageStat, "06") << "the refusal stamps its own row";
    EXPECT_EQ(list->maryVipList.front()->packageNo, "P2P20269999");
    EXPECT_FALSE(list->numSelected);
}

TEST_F(FinanceProductPagesTest, TheWealthTabShowsItsBlockAndProducts)
{
    auto wealth = std::make_shared<TLFJRLiCaiVC>();
    show(wealth);
    EXPECT_FALSE(wealth->isWarning);
    EXPECT_EQ(wealth->maryLC.size(), 6u);
    ASSERT_TRUE(wealth->viewAd);
    EXPECT_EQ(wealth->viewAd->aryEntrance.size(), 4u);
    EXPECT_EQ(wealth->strNavTitle(), "理财") << "a content page without a name keeps the title";
    EXPECT_DOUBLE_EQ(
        wealth->tableViewHeightForRowAtIndexPath(*wealth->sbTableView, NSIndexPath::indexPathForRow(0, 0)).value(),
        TLFJRLiCaiVC::productRowHeight);

    // A logged-out ring tap asks for a login and resumes nothing after it.
    wealth->btnJRPackageBuy(NSIndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(wealth->respondsToSelector("tldOp_loginSuccessAndWillDismiss"));

    // Without products the one row is the warning.
    wealth->maryLC.clear();
    // The store answers with six products, so the empty state is set by hand on the loaded page.
    // It still counts one section, whose row takes the warning's own height.
    wealth->isWarning = true;
    EXPECT_EQ(wealth->numberOfSectionsInTableView(*wealth->sbTableView), 1);
    EXPECT_DOUBLE_EQ(
        wealth->tableViewHeightForRowAtIndexPath(*wealth->sbTableView, NSIndexPath::indexPathForRow(0, 0)).value(),
        TLFJRLiCaiVC::warningRowHeight);
}

// Content and list load separately, and the page shows whichever came back. The content gives the
// title, the list gives the products, and the warning needs both to fail with progress asked for.
// If the content alone fails the title is empty; if both fail it is 金融理财.
TEST_F(FinanceProductPagesTest, EachCycleOutcomeShowsWhatAnswered)
{
    struct Row {
        bool contentFails;
        bool listFails;
        bool showProgress;
        long failures;
        const char* title;
        bool listShown;
        bool warning;
    };
    for (auto row : std::vector<Row> { { false, false, true, 0, "途洛金融", true, false },
             { true, false, true, 1, "", true, false }, { false, true, true, 1, "途洛金融", false, false },
             { true, true, true, 2, "金融理财", false, true }, { true, true, false, 2, "金融理财", false, false } }) {
        SCOPED_TRACE(
            std::to_string(row.contentFails) + std::to_string(row.listFails) + std::to_string(row.showProgress));
        // A host path the store does not serve fails that load.
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production",
            row.contentFails ? "https://cms.tulo.example/gone" : "https://cms.tulo.example");
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production",
            row.listFails ? "https://finance.tulo.example/gone" : "https://finance.tulo.example");
        auto featured = std::make_shared<TLFJRJingXuanVC>();
        // Building the view starts a first cycle. It is settled and its warning taken away, or the
        // last row, which expects no warning, could see one left by that cycle.
        featured->view();
        settle();
        featured->hiddenWarningView();
        featured->reqListAndCMS(row.showProgress);
        settle();
        // The count starts afresh with each cycle: when both loads fail, the two cycles have met
        // four failures by now, yet 2 is expected.
        EXPECT_EQ(featured->intCountInf, row.failures);
        EXPECT_EQ(featured->strNavTitle(), row.title);
        EXPECT_EQ(static_cast<bool>(featured->modelJRList), row.listShown);
        EXPECT_EQ(static_cast<bool>(featured->superViewWarning), row.warning);
        EXPECT_FALSE(featured->superHUD);
    }
}

// Each page keeps its list request and the request's blocks its load cycle: ten answered visits of either tab leave
// no page and no request behind.
TEST_F(FinanceProductPagesTest, TenAnsweredVisitsOfEitherTabLeaveNothingBehind)
{
    // Weak references watch the pages and requests without keeping them alive. Two pages and two
    // requests a visit give 40 entries after ten visits.
    std::vector<WeakRef<NSObject>> visited;
    for (int visit = 0; visit < 10; ++visit) {
        auto featured = std::make_shared<TLFJRJingXuanVC>();
        show(featured);
        // A request that was never made would give a weak reference that is expired from the
        // start, and the check at the end would pass without proving anything.
        ASSERT_TRUE(featured->reqJX);
        visited.push_back(featured);
        visited.push_back(featured->reqJX);
        // The test's own reference is dropped before the pop; otherwise this local would keep the
        // page alive after it left the stack.
        featured = nullptr;
        nav->popViewControllerAnimated(false);
        auto wealth = std::make_shared<TLFJRLiCaiVC>();
        show(wealth);
        ASSERT_TRUE(wealth->reqLC);
        visited.push_back(wealth);
        visited.push_back(wealth->reqLC);
        wealth = nullptr;
        nav->popViewControllerAnimated(false);
        settle();
    }
    // Work still queued for a visit (a reply's last hop, a delayed block) may hold it a moment longer, never for good.
    auto allGone = [&] { return std::all_of(visited.begin(), visited.end(), [](auto& weak) { return weak.expired(); }); };
    TestSupport::runUntil(allGone, 5);
    for (auto& weak : visited)
        EXPECT_TRUE(weak.expired());
}
