// The wallet's statements: the income and trade pages with their filters and paging, the rows, a trade's detail and
// its list layout, against the demo store.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/finance/wallet/TLCWQDMingXiCell.h"
#include "src/finance/wallet/TLFWQDAccountMingXiVC.h"
#include "src/finance/wallet/TLFWQDMingXiDetailVC.h"
#include "src/finance/wallet/TLFWQDMingXiReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "tests/finance/WalletCardsFixture.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

#include <string>

TEST(WalletStatementRows, TradeRowsShowTheDayAndColourTheirSignIncomeRowsStayGreen)
{
    struct Case {
        const char* date;
        const char* day;
    };
    // With or without seconds, a dashed date followed by a time gives the same day. The slashed
    // date and the empty one both give an empty string, not the raw input.
    for (auto c : { Case { "2026-12-19 15:20", "2026-12-19" }, Case { "2026-12-19 15:20:33", "2026-12-19" },
             Case { "2026/12/19", "" }, Case { "", "" } })
        EXPECT_EQ(walletStatementDay(c.date), c.day) << c.date;

    auto red = ControlStyle::rgbColor(199, 0, 0);
    auto green = ControlStyle::rgbColor(0, 153, 0);
    struct Sign {
        const char* value;
        bool negative;
    };
    // The sign character alone does not decide: "-" by itself is not negative, while "-0.01" and
    // "-1,000.00" are, so small amounts and thousands separators must both be read correctly. Zero
    // and empty values count as not negative and so take the green colour.
    for (auto c : { Sign { "-0.01", true }, Sign { "-1,000.00", true }, Sign { "0", false }, Sign { "+100.50", false },
             Sign { "-", false }, Sign { "", false } }) {
        EXPECT_EQ(walletValueIsNegative(c.value), c.negative) << c.value;
        auto record = std::make_shared<TLMWQDMingXiInfMod>();
        record->value = c.value;
        record->date = "2026-12-19 15:20";
        auto cell = std::make_shared<TLCWQDMingXiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        cell->setContent(record, false);
        EXPECT_TRUE(cell->labRightTop->textColor()->isEqual(*(c.negative ? red : green))) << c.value;
        // The same cell is filled a second time, as a reused table cell would be. For "-0.01" the
        // red of the trade pass has to turn back to green, so the colour must be set on every
        // fill.
        cell->setContent(record, true);
        EXPECT_TRUE(cell->labRightTop->textColor()->isEqual(*green)) << "income " << c.value;
        EXPECT_EQ(cell->labLeftFoot->text(), "2026-12-19 15:20") << "the income date as sent";
    }
}

TEST(WalletStatementDetail, TheListAlignsItsTitlesCutsLongValuesAndIsNeverNegativelyHigh)
{
    auto list = std::make_shared<TLCWQDMXDetailFootV>();
    // The height starts at 0 because the layout sets it. Labels are placed in the list's own
    // coordinates, so their right edge is expected at 280, the width, and not at 300.
    list->initWithFrame(CGRect { 20, 159, 280, 0 });
    list->fontTitle = UIFont::systemFontOfSize(14);
    list->fontContent = UIFont::systemFontOfSize(14);
    list->fltJG = 10;
    list->fltLineHeight = 15;
    list->numberOfLines = 2;
    // This minimum is the expected title column: 60 plus the gap of 10 puts the values at x 70,
    // which leaves them 210 of the 280 width.
    list->leftMInWidth = 60;
    list->aryTitle = { "类型", "交易单号", "说明", "备注" };
    // Titles and contents pair up by index, so both lists need the same length. The third value is
    // far too long for two lines of 210, which forces the cut.
    list->aryContent = { "存入", "T1001", std::string(200, 'x') + " end", " " };
    list->setLabelList();
    // This has to stop the test on failure, because the loop and the checks below index three
    // labels.
    ASSERT_EQ(list->maryLeftLab.size(), 3u) << "the single-space value leaves its row out";
    // The line height expected from the 14 point font is ceil(16.8) = 17, so the cut value is 34
    // high. The fltLineHeight of 15 would give 30 instead.
    double line = std::ceil(1.2 * 14);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->maryLeftLab[i]->frame().size.width, 60) << "one common column edge";
        EXPECT_EQ(list->maryRightLab[i]->frame().origin.x, 70);
        EXPECT_EQ(CGRectGetMaxX(list->maryRightLab[i]->frame()), 280);
    }
    EXPECT_EQ(list->maryRightLab[2]->frame().size.height, 2 * line) << "a long value is cut to two lines";
    // The list ends exactly at the bottom of its last value, with no row gap after it.
    EXPECT_EQ(list->frame().size.height, CGRectGetMaxY(list->maryRightLab[2]->frame()));

    // A new layout replaces the labels; no rows make the list 0 high, not minus the row gap.
    list->aryTitle = { "备注" };
    list->aryContent = { " " };
    list->setLabelList();
    EXPECT_TRUE(list->maryLeftLab.empty());
    // The old labels must leave the view as well as the arrays, otherwise they would stay on
    // screen under the new layout.
    EXPECT_TRUE(list->subviews().empty());
    EXPECT_EQ(list->frame().size.height, 0);
    EXPECT_EQ(list->frame().origin.y, 159);
    // Empty arrays are a separate case from a row that was left out: here there is nothing to go
    // through at all.
    list->aryTitle.clear();
    list->aryContent.clear();
    list->setLabelList();
    EXPECT_EQ(list->frame().size.height, 0);
}

TEST(WalletStatementDetail, TheRequestEncryptsTheTradeNumberWithTheFieldKey)
{
    TLFJYMXDetailReq request;
    auto pairs = request.getDicParam();
    // The default "?" tells a missing entry from an empty one: without a trade number the field is
    // still sent, as an empty string and not as encrypted text.
    EXPECT_EQ(pairs.value("tradeNo", "?"), "");
    request.strTradeNo = "T1001";
    pairs = request.getDicParam();
    // The value is decrypted with the same field key and compared with the plain number, so the
    // test does not depend on a fixed ciphertext.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(pairs.value("tradeNo", ""), TLFWQDPublicUnit::fieldKey()), "T1001");
    // The signature is recomputed over the finished pairs, the key entry included, and must equal
    // the one the request stored.
    EXPECT_EQ(pairs.value("key", ""), TLFWQDPublicUnit::getWQDSign(pairs));
    EXPECT_NE(request.getStrRequestURL().find("https://"), std::string::npos);
    EXPECT_NE(request.getStrRequestURL().find("/mobile/profile/richTreasure/queryTradeDetailsByTradeNo.jsp"),
        std::string::npos);
}

namespace {

// Sets up trade records, opens the statements screen and reads back what was sent. Records have to
// be given before the screen is opened, because the first page is loaded while it opens.
class WalletStatementsTest : public WalletCardsTest {
protected:
    // Trade records of the demo user, newest last; the types alternate deposit and withdrawal.
    void giveTrades(int count)
    {
        store->changeState([&](DemoState& state) {
            // The seeded bookings' freezes are written first, so that the list holds these records alone.
            DemoFinance::settleBookings(state, "tulo_demo");
            auto& list = state.section("financeWallet")["statements"]["tulo_demo"];
            list = Json::array();
            for (int i = 0; i < count; ++i) {
                // Even indexes are deposits, so 45 records hold 23 deposits (0, 2, ... 44) and 22
                // withdrawals. The paging checks on type 2 rest on this split.
                bool deposit = i % 2 == 0;
                list.push_back({ { "tradeNo", "T" + std::to_string(1000 + i) }, { "date", "2026-12-19 10:00" },
                    { "at", Clock::now() }, { "tradeTypeCode", deposit ? "2" : "3" },
                    { "tradeType", deposit ? "存入" : "取现" }, { "status", "成功" }, { "belongNoDesc", "稳钱袋" },
                    { "value", deposit ? "+10.00" : "-5.00" } });
            }
        });
    }
    // Returns null after a recorded failure, since the fatal ASSERT macros cannot be used in a
    // function that returns a value. Callers therefore assert the result before using it.
    Ref<TLFWQDAccountMingXiVC> openStatements(bool trades)
    {
        auto screen = std::dynamic_pointer_cast<TLFWQDAccountMingXiVC>(financeScreen("TLFWQDAccountMingXiVC", {}));
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        // The page is chosen before the push, so that it is already set when the screen loads.
        if (trades)
            screen->performSelector("setIsShowJY:", { Value(true) });
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The parameter lines of the calls to the route.
    std::vector<std::string> calls(const char* route)
    {
        // Reading takes the lines out of the store's log, those of other routes included. A second
        // call therefore sees only what arrived since the first.
        return TestSupport::entriesStartingWith(
            store->takeReceivedLines(), std::string("POST mobile.tulo.example/mobile/profile/richTreasure/") + route);
    }
    // Picks a row of the sheet that is currently open; the button clicked before decides whether
    // the row means a trade type or a date range. It waits for the answer, so it does not suit a
    // test that must act while a request is pending.
    static void choose(TLFWQDAccountMingXiVC& screen, long row)
    {
        screen.tableViewDidSelectRowAtIndexPath(*screen.tabvActionSheet, NSIndexPath::indexPathForRow(row, 0));
        settle();
    }
};

// A plain substring search: the pair must be written exactly as in the logged line, with its
// quotes and no space after the colon.
bool has(const std::string& line, const std::string& pair) { return line.find(pair) != std::string::npos; }

}

TEST_F(WalletStatementsTest, TheHomeOpensTheIncomePageAndTheResultTheTradePage)
{
    auto income = openStatements(false);
    ASSERT_TRUE(income);
    EXPECT_EQ(income->strNavTitle, "收益明细");
    EXPECT_TRUE(income->isSYMX);
    EXPECT_EQ(income->vcSYMX->marySYMX.size(), 1u);
    UIControl sender;
    income->btnJYTypeClick(sender);
    EXPECT_FALSE(income->viewActionSheet) << "no trade types on the income page";
    nav->popToRootViewControllerAnimated(false);
    settle();
    // The reference held here keeps the screen object alive after the pop, so its view can still
    // be inspected.
    EXPECT_TRUE(income->view()->subviews().empty()) << "off the stack, the screen lets its views go";

    auto result = std::make_shared<TLFWQDResultVC>();
    result->setEnumSuccessType(1);
    nav->pushViewController(result, false);
    settle();
    result->btnToWQDJYMX(sender);
    settle();
    auto trades = std::dynamic_pointer_cast<TLFWQDAccountMingXiVC>(nav->topViewController());
    ASSERT_TRUE(trades);
    EXPECT_EQ(trades->strNavTitle, "交易明细");
    EXPECT_FALSE(trades->isSYMX);
    EXPECT_TRUE(trades->vcJYMX->isViewLoaded());
}

TEST_F(WalletStatementsTest, EachPageKeepsItsRangeAndAFilterReloadsFromPageOne)
{
    giveTrades(45);
    auto screen = openStatements(true);
    ASSERT_TRUE(screen);
    auto& trades = *screen->vcJYMX;
    EXPECT_EQ(trades.maryMoneyMX.size(), 20u);
    EXPECT_TRUE(trades.sbTableView->pullUpView->hasMore()) << "20 records offer more";
    trades.didBeginLoadData(*trades.sbTableView->pullUpView);
    settle();
    EXPECT_EQ(trades.maryMoneyMX.size(), 40u);
    EXPECT_EQ(trades.intPage, 2);

    // The type "存入明细": the second tab is renamed, page 1 of type 2 is asked for and the red mark moves.
    UIControl sender;
    screen->btnJYTypeClick(sender);
    ASSERT_TRUE(screen->viewActionSheet);
    auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // The sheet is as high as its eight rows of 45, which is 360, but at most a third of the
    // screen. On a screen 568 high the limit of about 189.3 applies, hence the tolerance.
    EXPECT_NEAR(screen->tabvActionSheet->frame().size.height, std::min(8 * 45.0, screenHeight / 3), 1e-6);
    // Drops the lines of the earlier loads, so that the count below covers the choice alone.
    store->takeReceivedLines();
    choose(*screen, 1);
    auto sent = calls("tradeDetails.jsp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(
        has(sent[0], "\"tradeType\":2") && has(sent[0], "\"currentPage\":1") && has(sent[0], "\"dateRangeType\":0"))
        << sent[0];
    EXPECT_EQ(screen->categaryBarVC->maryTitle[1], "存入明细");
    EXPECT_EQ(trades.maryMoneyMX.size(), 20u);
    EXPECT_TRUE(trades.sbTableView->pullUpView->hasMore());
    trades.didBeginLoadData(*trades.sbTableView->pullUpView);
    settle();
    // The 23 deposits come as a full page of 20 and a rest of 3; a short page is what ends the
    // paging.
    EXPECT_EQ(trades.maryMoneyMX.size(), 23u);
    EXPECT_FALSE(trades.sbTableView->pullUpView->hasMore()) << "3 records end the list";
    auto marked = screen->tableViewCellForRowAtIndexPath(*screen->tabvActionSheet, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_TRUE(marked->textLabel()->textColor()->isEqual(*UIColor::redColor()));

    // A date range on the trade page keeps the type; the income page keeps its own range.
    screen->btnRightShaiXuanClick(sender);
    EXPECT_NEAR(screen->tabvActionSheet->frame().size.height, std::min(5 * 45.0, screenHeight / 3), 1e-6);
    store->takeReceivedLines();
    choose(*screen, 2);
    sent = calls("tradeDetails.jsp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(has(sent[0], "\"tradeType\":2") && has(sent[0], "\"dateRangeType\":2")) << sent[0];
    EXPECT_EQ(screen->vcSYMX->intDateRangeCode, 0);
    EXPECT_EQ(screen->intJYSelectedTimeLimit, 2);
    EXPECT_EQ(screen->intSYSelectedTimeLimit, 0);

    // A type without records shows the empty view.
    screen->btnJYTypeClick(sender);
    // The last of the eight types. The records have only the codes 2 and 3, so nothing matches.
    choose(*screen, 7);
    EXPECT_TRUE(trades.maryMoneyMX.empty());
    EXPECT_TRUE(UIDriver::findByText(window, "暂无交易记录"));
}

TEST_F(WalletStatementsTest, APullUpWhileAFirstPageIsOnItsWayAsksForNothing)
{
    giveTrades(45);
    auto screen = openStatements(true);
    ASSERT_TRUE(screen);
    auto& trades = *screen->vcJYMX;
    // The range "全部" asks for page 1 again; the pull-up comes before it is answered.
    UIControl sender;
    screen->btnRightShaiXuanClick(sender);
    store->takeReceivedLines();
    // The row is selected directly and not through choose(), which would wait for the answer and
    // so close the gap this test needs.
    screen->tableViewDidSelectRowAtIndexPath(*screen->tabvActionSheet, NSIndexPath::indexPathForRow(0, 0));
    trades.didBeginLoadData(*trades.sbTableView->pullUpView);
    settle();
    // Once page 1 has arrived, the same pull-up works again and asks for page 2.
    trades.didBeginLoadData(*trades.sbTableView->pullUpView);
    settle();
    auto sent = calls("tradeDetails.jsp");
    // Three actions give two requests, so the early pull-up was dropped and not queued. The 40
    // records are pages 1 and 2, with neither loaded twice.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(has(sent[0], "\"currentPage\":1")) << sent[0];
    EXPECT_TRUE(has(sent[1], "\"currentPage\":2")) << sent[1];
    EXPECT_EQ(trades.maryMoneyMX.size(), 40u);
}

TEST_F(WalletStatementsTest, ATradeOpensItsDetailOverTheStatementsWhichKeepTheirViews)
{
    giveTrades(3);
    auto screen = openStatements(true);
    ASSERT_TRUE(screen);
    auto& trades = *screen->vcJYMX;
    ASSERT_EQ(trades.maryMoneyMX.size(), 3u);
    EXPECT_EQ(trades.maryMoneyMX[0]->tradeNo, "T1002") << "newest first";
    store->takeReceivedLines();
    // With the newest first, the rows are T1002, T1001, T1000. Row 1 is T1001, an odd index and so
    // a withdrawal, which explains the type 3, the -5.00 and the red below.
    trades.tableViewDidSelectRowAtIndexPath(*trades.sbTableView, NSIndexPath::indexPathForRow(1, 0));
    settle();
    auto asked = calls("queryTradeDetailsByTradeNo.jsp");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(has(asked[0], "\"tradeNo\":\"***\"")) << "the trade number is never shown: " << asked[0];
    auto detail = std::dynamic_pointer_cast<TLFWQDMingXiDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strNavTitle, "取现详情");
    EXPECT_EQ(detail->intJYType, 3);
    EXPECT_EQ(detail->labTitle->text(), "交易金额");
    EXPECT_EQ(detail->labPrice->text(), "-5.00");
    EXPECT_TRUE(detail->labPrice->textColor()->isEqual(*ControlStyle::rgbColor(199, 0, 0)));
    ASSERT_FALSE(detail->viewDetail->maryLeftLab.empty());
    EXPECT_EQ(detail->viewDetail->maryLeftLab[0]->text(), "交易类型");
    EXPECT_EQ(detail->viewDetail->maryRightLab.back()->text(), "T1001");
    EXPECT_GT(detail->viewDetail->frame().size.height, 0);
    EXPECT_EQ(screen->categaryBarVC->superview(), screen->view()) << "a pushed detail leaves the statements whole";

    // Only the amount: no list, no caption, the toast.
    detail->showTradeDetail(Json::array({ Json::array({ "交易金额", "+1.00" }) }));
    settle();
    // The amount goes to the price label and not to a row, so without other pairs the list is
    // empty and its height falls back to 0.
    EXPECT_EQ(detail->viewDetail->frame().size.height, 0);
    EXPECT_TRUE(detail->viewDetail->maryLeftLab.empty());
    EXPECT_TRUE(UIDriver::findByText(window, "数据异常，请重试"));
    // The colour follows the new amount: the label was red for -5.00 and must turn green for
    // +1.00.
    EXPECT_TRUE(detail->labPrice->textColor()->isEqual(*ControlStyle::rgbColor(0, 153, 0)));

    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(screen->categaryBarVC->superview(), screen->view());
    EXPECT_EQ(trades.sbTableView->superview(), trades.view());
}
