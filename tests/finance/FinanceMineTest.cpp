// The my-finance tab against the demo store's finance service: the totals header and its mask, which is kept across
// restarts, the requests each appearance makes, and where the rows lead.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLFJRMineHeaderView.h"
#include "src/finance/centre/TLFJRMineJiaoYiDanVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/centre/TLFJRMineModel.h"
#include "src/finance/centre/TLFJRMineRequest.h"
#include "src/finance/centre/TLFJRMineVC.h"
#include "src/finance/coupons/TLFFXMyCouponVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// A family trade list that holds its states and keeps the entries it is asked to reload with.
class RecordedTradeList : public UIViewController {
    TULO_OBJECT(RecordedTradeList, UIViewController)
public:
    // The trade page takes the filter's entries from this property of the list on show.
    Json maryOrderState;
    std::vector<Json> reloads;
};

// The trade page works with its lists through registered names, so this class can take the place
// of a real family list.
TULO_REGISTER_CLASS(RecordedTradeList, TULO_PROPERTY(maryOrderState),
    TULO_METHOD("reqGuShouJiaoYiDan:", [](RecordedTradeList& list, const Values& arguments) {
        // A call without an argument is still recorded, as null, so an unexpected reload cannot
        // pass unseen.
        list.reloads.push_back(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

namespace {

// Pages run here in a real window against the demo store, each test starting logged out and with
// no saved mask. Login, user, saved mask and replaced screens are global, so TearDown puts them
// back for the next test.
class FinanceMineTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the demo store is there for as
        // long as this fixture's own parts are.
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        ScreenStandIns::replaceScreen("TLMyZhongChongVC", { "prop27" });
        ScreenStandIns::replaceScreen("TLFJRBookOrderListVC", { "prop27" });
        ScreenStandIns::reset();
        // Storing null clears the saved choice; otherwise a mask left by an earlier run would hide
        // the amounts that the tests read.
        TLBTool::setNSUserDefaultsValue(Json(), TLFJRMineVC::maskedKey);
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
        TLFUserInfo::resetForTesting();
        TLBTool::setNSUserDefaultsValue(Json(), TLFJRMineVC::maskedKey);
        ScreenStandIns::restoreReplaced();
        DemoStoreRunTest::TearDown();
    }

    // Call it before show() when the totals are wanted, since a page that appears logged out sends
    // no request. A failed ASSERT in here leaves only this helper, and the calling test goes on.
    void logInDemo()
    {
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    // Makes a new page each time, so nothing is carried over in memory from an earlier one. The
    // clock is moved on for the push to finish, then the requests made by the appearance are
    // waited for.
    Ref<TLFJRMineVC> show()
    {
        auto mine = std::make_shared<TLFJRMineVC>();
        nav->pushViewController(mine, false);
        Clock::advance(0.5);
        settle();
        return mine;
    }
    static void settle()
    {
        TestSupport::settleNetwork();
    }
    // The label's text, with the point size of its first and last characters.
    static std::string rendered(const TLBLabel& label)
    {
        // The missing amount of a page without a model can be plain text, which is returned
        // without sizes.
        auto text = label.attributedText();
        if (!text)
            return label.text();
        auto size = [&](size_t at) {
            auto font = text->attributeAtIndex(NSFontAttributeName, at).objectAs<UIFont>();
            return font ? std::to_string(static_cast<int>(font->pointSize())) : std::string("?");
        };
        // Positions in an attributed string count UTF-16 units, not bytes: "元" takes three bytes
        // in UTF-8 but one unit. The text must not be empty, or length - 1 would wrap around.
        auto length = Text::utf16Length(text->string());
        return text->string() + " (" + size(0) + "/" + size(length - 1) + ")";
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

// An amount has three forms: shown, with a large number and a small unit; masked, with stars in
// the small size; or missing, as "--".
TEST_F(FinanceMineTest, TheHeaderRendersEachTotalShownMaskedOrMissing)
{
    auto header = std::make_shared<TLFJRMineHeaderView>();
    header->initWithFrame(CGRect { 0, 0, 320, 166 });
    struct Case {
        const char* value;
        const char* unit;
        bool shown;
        const char* expected;
    };
    // A missing amount stays "--" whether masked or not, and blanks alone count as missing. In the
    // last case the unit is empty but the space before it remains, and rendered() adds its own,
    // which makes two spaces before the bracket.
    for (auto c : std::vector<Case> {
             { "12,345.67", "元", true, "12,345.67 元 (35/16)" },
             { "12,345.67", "元", false, "* * * * * 元 (16/16)" },
             { "", "元", true, "-- (16/16)" },
             { "", "元", false, "-- (16/16)" },
             { "   ", "元", true, "-- (16/16)" },
             { "8", "", true, "8  (35/16)" },
         }) {
        SCOPED_TRACE(c.expected);
        auto model = std::make_shared<TLFJRMineModel>();
        model->totalAmount = c.value;
        model->totalAmountUnit = c.unit;
        header->setHeadViewContent(model, c.shown);
        EXPECT_EQ(rendered(*header->labCaifuJiner), c.expected);
    }
    // With no model at all the two lesser totals also show "--", in their own size of 12.
    header->setHeadViewContent(nullptr, false);
    EXPECT_EQ(rendered(*header->labShouyiJiner), "-- (12/12)");
    EXPECT_EQ(rendered(*header->labYuQiSYMoney), "-- (12/12)");
    // The earnings caption is placed from the bottom edge of the total's label, 10 points below
    // it, so it follows that label when its height changes.
    EXPECT_DOUBLE_EQ(header->labShouyi->frame().origin.y, CGRectGetMaxY(header->labCaifuJiner->frame()) + 10);
}

// The saved value records that the amounts are masked, the opposite of isShowMoney; with nothing
// saved, the amounts are shown.
TEST_F(FinanceMineTest, TheTotalsArriveAndTheMaskSurvivesARestart)
{
    logInDemo();
    auto mine = show();
    EXPECT_TRUE(mine->isShowMoney) << "no kept choice shows the amounts";
    ASSERT_TRUE(mine->modelJRMine);
    EXPECT_EQ(mine->viewHeader->labCaifuJiner->attributedText()->string(), "42505.67 元");
    // Every repaid trade's earnings: five P2P (105.49), five fixed income (222.89) and one bill (48.08).
    EXPECT_EQ(mine->viewHeader->labShouyiJiner->attributedText()->string(), "376.46 元");

    UIControl sender;
    // One tap replaces the digits at once but keeps the unit, and it saves the choice.
    mine->btnShowMyMoney(sender);
    EXPECT_EQ(mine->viewHeader->labCaifuJiner->attributedText()->string(), "* * * * * 元");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFJRMineVC::maskedKey), Json(true));

    // Popping the page and building another stands in for a restart: the new page can know the
    // choice only from the saved defaults.
    nav->popViewControllerAnimated(false);
    auto again = show();
    EXPECT_FALSE(again->isShowMoney);
    EXPECT_EQ(again->viewHeader->labYuQiSYMoney->attributedText()->string(), "* * * * * 元");
    // A second tap brings the amount back without waiting for the network, from the totals already
    // loaded.
    again->btnShowMyMoney(sender);
    EXPECT_EQ(again->viewHeader->labYuQiSYMoney->attributedText()->string(), "542.67 元");
}

// Logged out, the page makes its request object but sends nothing, which shows in the user number
// never being set. Later, a second ask replaces one still on its way.
TEST_F(FinanceMineTest, LoggedOutAsksNothingAndAnAppearanceReplacesTheAskInFlight)
{
    auto mine = show();
    EXPECT_FALSE(mine->modelJRMine);
    EXPECT_EQ(mine->viewHeader->labCaifuJiner->text(), "--");
    ASSERT_TRUE(mine->reqJRMine);
    EXPECT_FALSE(mine->reqJRMine->strUserNo) << "nothing was sent";

    logInDemo();
    // Both asks are made before settle() runs, so the first has had no chance to deliver its reply
    // when the second takes its place.
    mine->req_JRMine_URL();
    auto first = mine->reqJRMine;
    mine->req_JRMine_URL();
    EXPECT_NE(mine->reqJRMine, first);
    settle();
    ASSERT_TRUE(mine->modelJRMine);
    // Compares objects, not contents: the page must hold the model of the latest request. Equal
    // totals alone would not tell which of the two replies arrived.
    EXPECT_EQ(mine->modelJRMine, mine->reqJRMine->modelJRMine);
    EXPECT_NE(mine->modelJRMine, first->modelJRMine) << "the cancelled ask reaches the screen no more";
    EXPECT_EQ(mine->modelJRMine->totalAmount, "42505.67");
}

// The first two destinations are recorders, checked through the log; the coupon and trade pages
// are the real classes, checked by type. Each must receive the same page name in prop27.
TEST_F(FinanceMineTest, EachRowOpensItsPage)
{
    logInDemo();
    auto mine = show();
    auto& table = *mine->sbTableView;
    EXPECT_EQ(mine->numberOfSectionsInTableView(table), 4);
    struct Row {
        long section;
        long row;
        const char* screen;
    };
    // The entries give section before row, but indexPathForRow takes the row first: { 0, 2 } is
    // the third row of the first section.
    for (auto row : std::vector<Row> { { 0, 2, "TLMyZhongChongVC" }, { 2, 0, "TLFJRBookOrderListVC" } }) {
        SCOPED_TRACE(row.screen);
        mine->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(row.row, row.section));
        EXPECT_EQ(ScreenStandIns::log(),
            (std::vector<std::string> {
                std::string(row.screen) + " init", std::string(row.screen) + ".prop27=我的途洛:我的金融" }));
        // The log shows that a screen was made; this shows that the same object is also the one on
        // top.
        EXPECT_EQ(nav->topViewController(), ScreenStandIns::madeScreens().back());
        ScreenStandIns::reset();
        // Returns to the page and lets the transition finish, so that the next row is chosen from
        // the same starting point.
        nav->popToViewController(mine, false);
        Clock::advance(0.5);
    }

    mine->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    auto coupons = std::dynamic_pointer_cast<TLFFXMyCouponVC>(nav->topViewController());
    ASSERT_TRUE(coupons);
    EXPECT_EQ(coupons->prop27, "我的途洛:我的金融");
    nav->popToViewController(mine, false);
    Clock::advance(0.5);

    mine->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(4, 0));
    auto trades = std::dynamic_pointer_cast<TLFJRMineJiaoYiDanVC>(nav->topViewController());
    ASSERT_TRUE(trades);
    EXPECT_EQ(trades->prop27, "我的途洛:我的金融");
}

// The trade page holds four family lists side by side. Its filter acts on the list on show only,
// while Back stops the countdown of each one.
TEST_F(FinanceMineTest, TheTradeListsFilterTheFamilyOnShowAndBackStopsEveryCountdown)
{
    // The families do the same work under different selector names, so each row names the list's
    // class, its reload and its countdown stop.
    struct Family {
        const char* screen;
        const char* reload;
        const char* timer;
    };
    const std::vector<Family> families { { "TLFPJJiaoYiDanVC", "reqPJJiaoYiDan:", "closePJTimer" },
        { "TLFP2PJiaoYiDanVC", "reqP2PJiaoYiDan:", "closeP2PTimer" },
        { "TLFGuShouJiaoYiDanVC", "reqGuShouJiaoYiDan:", "closeGuShouTimer" },
        { "TLFQHJiaoYiDanListVC", "reqQianHeJiaoYiDan:", "closeQianHeTimer" } };
    // The recorders accept both spellings of the delegate setter; the log check below finds the
    // fourth list being called with "setDelegete:".
    for (auto& family : families)
        ScreenStandIns::replaceScreen(family.screen, { "maryOrderState" },
            { "setDelegate:", "setDelegete:", "setFltControllerH:", family.reload, family.timer });
    ScreenStandIns::reset();
    auto trades = std::make_shared<TLFJRMineJiaoYiDanVC>();
    nav->pushViewController(trades, false);
    Clock::advance(0.5);
    // The four lists are made as soon as the page is shown, not when their tab is first chosen.
    ASSERT_EQ(ScreenStandIns::madeScreens().size(), 4u);
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFQHJiaoYiDanListVC setDelegete: <TLFJRMineJiaoYiDanVC>"), log.end());
    ScreenStandIns::reset();

    // No states yet: the filter shows nothing.
    UIControl sender;
    trades->btnRightClick(sender);
    EXPECT_FALSE(trades->viewActionSheet);

    // Twenty states for one list against a single state for the other, so the number of rows tells
    // which list the filter is reading.
    Json many = Json::array();
    for (int index = 0; index < 20; ++index)
        many.push_back({ { "stat", std::to_string(index) }, { "statNm", "状态" + std::to_string(index) } });
    auto p2p = std::make_shared<RecordedTradeList>();
    p2p->maryOrderState = many;
    auto fixedIncome = std::make_shared<RecordedTradeList>();
    fixedIncome->maryOrderState = Json::array({ { { "stat", "02" }, { "statNm", "待付款" } } });
    // The original recorders are kept aside, because Back must later find them in place to record
    // their countdown stops; RecordedTradeList registers no such method.
    auto p2pShown = std::exchange(trades->vcP2P, p2p);
    auto fixedIncomeShown = std::exchange(trades->vcGuShou, fixedIncome);
    // Index 1 brings the P2P list on show and index 2 the fixed-income one. The filter is opened
    // on the first and the page is then switched, so the sheet must follow the list now on show.
    trades->tldOpCategaryScrollBarCurrentIndex(1);
    trades->btnRightClick(sender);
    ASSERT_TRUE(trades->viewActionSheet);

    // The fixed-income page on show: its one state, and a choice reloads that list only.
    trades->tldOpCategaryScrollBarCurrentIndex(2);
    EXPECT_EQ(trades->tableViewNumberOfRowsInSection(*trades->tabvActionSheet, 0), 1);
    trades->tableViewDidSelectRowAtIndexPath(*trades->tabvActionSheet, NSIndexPath::indexPathForRow(0, 0));
    // The reload receives the whole chosen entry, code and name together, not just the code.
    EXPECT_EQ(fixedIncome->reloads, (std::vector<Json> { { { "stat", "02" }, { "statNm", "待付款" } } }));
    EXPECT_TRUE(p2p->reloads.empty());
    trades->vcP2P = p2pShown;
    trades->vcGuShou = fixedIncomeShown;

    ScreenStandIns::reset();
    // The fixed-income list is still the one on show, yet the lists are stopped in page order, one
    // call each. A call without arguments is logged with a trailing space.
    trades->btnClickBack(sender);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPJJiaoYiDanVC closePJTimer ", "TLFP2PJiaoYiDanVC closeP2PTimer ",
            "TLFGuShouJiaoYiDanVC closeGuShouTimer ", "TLFQHJiaoYiDanListVC closeQianHeTimer " }));
}

// The holdings page passes refresh and filter to the family list on show. It also shares scrolling
// with the lists: either the outer table moves or they do.
TEST_F(FinanceMineTest, TheHoldingsHandTheFilterRefreshAndScrollingToTheFamilyOnShow)
{
    for (auto [name, family] : std::vector<std::pair<const char*, const char*>> {
             { "TLFPJMineVC", "bill" }, { "TLFP2PMineVC", "p2p" }, { "TLFGuShouMineVC", "fixed" } })
        ScreenStandIns::replaceScreen(name, {}, { "showActionSheet", "pullDownRefreshRequest" });
    auto holdings = std::make_shared<TLFJRMineLiCaiVC>();
    nav->pushViewController(holdings, false);
    Clock::advance(0.5);
    ScreenStandIns::reset();
    ASSERT_TRUE(holdings->superNavBarView->btnRight());
    EXPECT_TRUE(holdings->superNavBarView->btnRight()->isHidden()) << "hidden until a family shows it";

    // Before any family reports, the bill list is the one on show.
    auto pull = std::make_shared<PullRefreshView>();
    pull->initWithPullType(PullRefreshView::pullDown, 320);
    // No family has reported yet, so the refresh goes to the bill list. After the report of 2
    // below, the filter button goes to the fixed-income list instead, and the log holds one call
    // for each.
    holdings->didBeginLoadData(*pull);
    // The report is sent by selector name, so the method must stay registered under exactly this
    // name.
    holdings->performSelector("setEnumSubVC:", { Value(2) });
    UIControl sender;
    holdings->btnRightClick(sender);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPJMineVC pullDownRefreshRequest ", "TLFGuShouMineVC showActionSheet " }));

    // The total arrives as finished text with its unit and is kept unchanged, without being
    // parsed.
    holdings->performSelector("setStrMyLiCaiMoney:", { Value("1000.00 元") });
    EXPECT_EQ(holdings->strMyLiCaiMoney, "1000.00 元");

    // Up by 10 collapses the whole header and hands scrolling to the lists; a list pulled down hands it back.
    auto& table = *holdings->sbTableView;
    table.setContentOffset(CGPoint { 0, 10 });
    holdings->scrollViewDidScroll(table);
    // The collapse is animated, so the clock is moved on before the offset is read: a scroll of 10
    // ends at the full header height.
    Clock::advance(0.5);
    EXPECT_DOUBLE_EQ(table.contentOffset().y, TLFJRMineLiCaiVC::headerHeight);
    EXPECT_FALSE(table.scrollEnabled);
    // The false concerns the lists, not the outer table, which gets its scrolling back and returns
    // to offset 0.
    holdings->performSelector("resetCategaryAllVCScrollEnable:", { Value(false) });
    Clock::advance(0.5);
    EXPECT_DOUBLE_EQ(table.contentOffset().y, 0);
    EXPECT_TRUE(table.scrollEnabled);
}
