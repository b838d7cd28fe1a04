// The finance screens that show a result against the demo store's finance service: the pay-success page of a paid
// order or a booking, a product's trade records and a holding's repayment schedule.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRHuanKuanInfoCell.h"
#include "src/finance/centre/TLCJROrderRecorderCell.h"
#include "src/finance/centre/TLCJRPaySuccessOrderInfoCell.h"
#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRHuanKuanInfoModel.h"
#include "src/finance/centre/TLMJROrderRecorderModel.h"
#include "src/finance/centre/TLMJRPaySuccessModel.h"
#include "src/finance/centre/TLRJRHuanKuanInfoRequest.h"
#include "src/finance/centre/TLRJROrderRecorderRequest.h"
#include "src/finance/centre/TLRJRPaySuccessRequest.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceRecordingBus.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Pages are pushed on nav inside a visible window because several checks read the texts on that
// window, toasts included. User info, analytics and the app delegate are shared objects, so SetUp
// and TearDown clear them between tests.
class FinanceResultScreensTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        ScreenStandIns::replaceScreen("TLFJRBookOrderListVC", { "prop27" });
        ScreenStandIns::reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        TLFBaseUserInfo::shared()->isLogined = false;
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        window->setHidden(true);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        DemoStoreRunTest::TearDown();
    }

    // The store's session and the app's own user info are separate, and both are needed: the
    // service compares the session's member with the number a request sends as userNo, and that
    // number is taken from profileID.
    void logInDemo()
    {
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    template <class Screen> Ref<Screen> show(Ref<Screen> screen)
    {
        nav->pushViewController(screen, false);
        Clock::advance(0.5);
        settle();
        return screen;
    }
    // Settles twice with a short step of the clock between, so that work a reply puts off for a
    // moment runs too, and a request sent by that work is answered before the checks.
    static void settle()
    {
        TestSupport::settleNetwork();
        Clock::advance(0.1);
        TestSupport::settleNetwork();
    }
    // The parameters the request's envelope carries.
    static Json sentParameters(TLBaseDataRequest& request)
    {
        // The envelope is built from the request's present fields at the time of the call. Its
        // encReqInfo is decrypted back to plain parameters; without that key the decryption is
        // given a null value.
        auto envelope = request.getDicParam();
        return TLJRPublicUnit::getJRResponseDecryptAES(envelope.value("encReqInfo", Json()));
    }
    long occurrences(const std::string& text) const
    {
        // Counts texts that equal the given one in full; a label that merely contains it does not
        // count.
        auto texts = UIDriver::visibleTexts(window);
        return std::count(texts.begin(), texts.end(), text);
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

// The five lines a repayment card shows, as "title value".
std::vector<std::string> cardLines(TLCJRHuanKuanInfoCell& card)
{
    // Asks the card's inner table for its rows directly. A row of another cell type becomes a
    // question mark, so the comparison in the test fails with readable text instead of a null
    // access. Index 0 is the due date and index 2 the amount.
    std::vector<std::string> lines;
    for (long row = 0; row < 5; ++row) {
        auto line = std::dynamic_pointer_cast<TLCHKMXContentCell>(
            card.tableViewCellForRowAtIndexPath(*card.tableInner, NSIndexPath::indexPathForRow(row, 0)));
        lines.push_back(line ? line->labTitle->text() + " " + line->labValue->text() : "?");
    }
    return lines;
}

}

// MARK: - Repayments

TEST_F(FinanceResultScreensTest, TwelveRepaymentsShowOnTwelveCardsEachWithItsOwn)
{
    logInDemo();
    auto schedule = std::make_shared<TLFJRHuanKuanInfoVC>();
    schedule->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    schedule->strPackageNo = "P2P20260002";
    show(schedule);
    auto& table = *schedule->sbTableView;
    ASSERT_EQ(schedule->numberOfSectionsInTableView(table), 12);
    EXPECT_DOUBLE_EQ(*schedule->tableViewHeightForHeaderInSection(table, 0), 0.0001);
    EXPECT_DOUBLE_EQ(*schedule->tableViewHeightForHeaderInSection(table, 1), 10);

    // Cards are reused as the table scrolls: each still shows its own repayment.
    std::vector<std::string> dates;
    for (long section = 0; section < 12; ++section) {
        // The same card may come back for a later section, so its lines are read at once; reading
        // them after the loop could show whatever the card was given last.
        auto card = std::dynamic_pointer_cast<TLCJRHuanKuanInfoCell>(
            schedule->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, section)));
        ASSERT_TRUE(card);
        dates.push_back(cardLines(*card)[0]);
        if (section == 11) {
            EXPECT_EQ(cardLines(*card),
                (std::vector<std::string> {
                    "到期日 2026-10-18", "还款状态 待还款", "还款金额 1008.33元", "类型 本息", "还款渠道 稳钱袋" }));
        }
    }
    // The app's clock starts on 2026-01-01: three paid in the months before, the rest monthly from February.
    EXPECT_EQ(dates.front(), "到期日 2025-11-18");
    // Sections run a month apart: section 0 is November 2025, section 5 is April 2026 and section
    // 11 is October 2026. The set must keep twelve entries, since a reused card still showing an
    // old repayment would repeat a date.
    EXPECT_EQ(dates[5], "到期日 2026-04-18");
    EXPECT_EQ(std::set<std::string>(dates.begin(), dates.end()).size(), 12u);
}

TEST_F(FinanceResultScreensTest, ARepaymentCardShowsDashesForWhatIsMissing)
{
    auto card = std::make_shared<TLCJRHuanKuanInfoCell>();
    card->initWithStyle(UITableViewCellStyle::Default, TLCJRHuanKuanInfoCell::reuseIdentifier);
    auto repayment = std::make_shared<TLMJRHuanKuanInfoModel>();
    // The unit is set without an amount: the amount line must then be two dashes alone, not dashes
    // followed by the unit. Once the same card is given 1000.00, amount and unit are joined.
    repayment->payAmountUnit = "元";
    card->setModHKInf(repayment);
    EXPECT_EQ(cardLines(*card),
        (std::vector<std::string> { "到期日 --", "还款状态 --", "还款金额 --", "类型 --", "还款渠道 --" }));
    repayment->payAmount = "1000.00";
    card->setModHKInf(repayment);
    EXPECT_EQ(cardLines(*card)[2], "还款金额 1000.00元");
}

TEST_F(FinanceResultScreensTest, AHoldingWithoutRepaymentsSaysSoAndUnsetNumbersStayOut)
{
    auto request = std::make_shared<TLRJRHuanKuanInfoRequest>();
    request->strOrderNo = DemoFinance::seededNumber("JR201612180002");
    // Before a login the request has no userNo key at all, not even an empty one. After the login
    // below, the page's own request adds it.
    EXPECT_EQ(sentParameters(*request),
        (Json { { "reqType", "P400000002" }, { "orderNo", DemoFinance::seededNumber("JR201612180002") } }));

    logInDemo();
    auto schedule = std::make_shared<TLFJRHuanKuanInfoVC>();
    schedule->strOrderNo = DemoFinance::seededNumber("JR201612180002");
    show(schedule);
    EXPECT_EQ(sentParameters(*schedule->reqHKMX),
        (Json { { "reqType", "P400000002" }, { "orderNo", DemoFinance::seededNumber("JR201612180002") },
            { "userNo", "D100000001" } }));
    EXPECT_EQ(schedule->numberOfSectionsInTableView(*schedule->sbTableView), 0);
    EXPECT_TRUE(UIDriver::findByText(schedule->view(), "暂无还款明细"));
}

TEST_F(FinanceResultScreensTest, AFailedScheduleToastsTheServicesWordsAndNeverAnEmptyOne)
{
    logInDemo();
    // The service refuses a member number that is not the caller's.
    TLFUserInfo::shared()->profileID = "D999";
    auto refused = std::make_shared<TLFJRHuanKuanInfoVC>();
    refused->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    show(refused);
    EXPECT_GE(occurrences("请重新登录"), 1);
    // The first page is popped and three seconds pass so that its toast can go before the second
    // part counts texts on the same window.
    nav->popToRootViewControllerAnimated(false);
    Clock::advance(3);

    // No reply at all: the pipeline's own words stand alone.
    store.reset();
    auto unreachable = std::make_shared<TLFJRHuanKuanInfoVC>();
    unreachable->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    show(unreachable);
    Clock::advance(0.1);
    EXPECT_EQ(occurrences("网络请求失败,请检查你的网络"), 1);
    EXPECT_EQ(occurrences(""), 0);
}

// MARK: - Trade records

TEST_F(FinanceResultScreensTest, ThirtyOneRecordsLoadInTwoPagesThenNoMore)
{
    auto records = std::make_shared<TLFJROrderRecorderVC>();
    records->strPackageNo = "P2P20260002";
    records->enum_Recorder = 1;
    show(records);
    // The start index is a page number, not a record offset: the second request sends 2, not 21.
    // With 20 records a page, the 31 records come as 20 and 11.
    std::vector<std::string> pages { records->reqJiaoYiRecord->strStartIndex };
    EXPECT_EQ(sentParameters(*records->reqJiaoYiRecord),
        (Json { { "reqType", "P200000016" }, { "businessType", "020" }, { "packageNo", "P2P20260002" },
            { "userNo", "" }, { "pageFlag", "Y" }, { "startIndex", "1" }, { "pageSize", "20" } }));
    auto& table = *records->sbTableView;
    EXPECT_EQ(records->numberOfSectionsInTableView(table), 20);
    ASSERT_TRUE(table.pullUpView);
    // Stands for the pull at the end of the list. The page number is read before settling, so what
    // is noted is what this second request asked for.
    records->didBeginLoadData(*table.pullUpView);
    pages.push_back(records->reqJiaoYiRecord->strStartIndex);
    settle();
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2" }));
    // As many as the product's detail counts buyers (已有31人购买).
    EXPECT_EQ(records->numberOfSectionsInTableView(table), 31);
    EXPECT_FALSE(table.pullUpView->hasMore());
    EXPECT_EQ(records->maryJYRData[3]->isYuyueOrder, "020");
}

TEST_F(FinanceResultScreensTest, TheLastPageEndsLoadingAndAnEmptyFirstPageSaysSo)
{
    auto records = std::make_shared<TLFJROrderRecorderVC>();
    // A number no list holds: no one has bought it.
    records->strPackageNo = "P2P20269999";
    records->enum_Recorder = 1;
    show(records);
    EXPECT_TRUE(UIDriver::findByText(records->view(), "暂无交易记录"));
    EXPECT_FALSE(records->sbTableView->pullUpView->hasMore());

    for (const char* total : { "0", "1", "2" }) {
        SCOPED_TRACE(total);
        // Each pass starts again from page 1 with more to load, since the pass before may have
        // changed both. The reply is handed over directly, without the network.
        records->intJYRPage = 1;
        records->sbTableView->pullUpView->setHasMore(true);
        auto request = std::make_shared<TLRJROrderRecorderRequest>();
        request->modJiaoYiRecord = std::make_shared<TLMJROrderRecorderModel>();
        request->modJiaoYiRecord->tradeList.assign(1, std::make_shared<TLMJROrderRecodInfoModel>());
        request->modJiaoYiRecord->totalPageCount = total;
        records->replyArrived(*request);
        // The page just loaded is compared with the total. With a total of 0 or 1, page 1 was the
        // last and the number stays 1; with 2, the page moves on to 2 and more can be loaded.
        EXPECT_EQ(records->sbTableView->pullUpView->hasMore(), std::string(total) == "2");
        EXPECT_EQ(records->intJYRPage, std::string(total) == "2" ? 2 : 1);
    }
}

TEST_F(FinanceResultScreensTest, ALaterPageThatFailsKeepsTheRecordsShown)
{
    auto records = std::make_shared<TLFJROrderRecorderVC>();
    records->strPackageNo = "P2P20260002";
    records->enum_Recorder = 1;
    show(records);
    // The store goes away after the first page, so the second load gets no answer. The page number
    // moved to 2 when page 1 arrived and stays there, so another pull can ask for the same page
    // again.
    store.reset();
    records->didBeginLoadData(*records->sbTableView->pullUpView);
    settle();
    Clock::advance(0.5);
    EXPECT_EQ(records->numberOfSectionsInTableView(*records->sbTableView), 20);
    EXPECT_EQ(records->intJYRPage, 2);
    EXPECT_FALSE(records->superViewWarning);
}

TEST_F(FinanceResultScreensTest, TheBookingBadgeSitsLeftOfTheAmountOrAtOneEighty)
{
    auto cell = std::make_shared<TLCJROrderRecorderCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLCJROrderRecorderCell::reuseIdentifier);
    auto record = std::make_shared<TLMJROrderRecodInfoModel>();
    record->orderAmount = "1,000.00";
    record->orderAmountUnit = "元";
    cell->setCellContent(record);
    EXPECT_TRUE(cell->labCellYuYue->isHidden());
    // The amount ends at x 305 with or without a badge: 205 + 100 here, 200 + 105 for the longest
    // amount below.
    EXPECT_EQ(cell->labCellJinE->frame(), (CGRect { 205, 0, 100, 44 }));

    record->isYuyueOrder = "020";
    cell->setCellContent(record);
    ASSERT_FALSE(cell->labCellYuYue->isHidden());
    auto amount = cell->labCellJinE->frame();
    EXPECT_DOUBLE_EQ(amount.origin.x + amount.size.width, 305);
    // The badge starts 20 to the left of the amount, which itself moves with the width of its
    // text. As the badge is 15 wide, this leaves a gap of 5.
    EXPECT_DOUBLE_EQ(cell->labCellYuYue->frame().origin.x, amount.origin.x - 20);

    // This amount is too long to be given its full width, so the badge stops at 180 and the amount
    // gets the space from 200 to 305.
    record->orderAmount = "1,234,567,890,123.00";
    cell->setCellContent(record);
    EXPECT_EQ(cell->labCellYuYue->frame(), (CGRect { 180, 14, 15, 15 }));
    EXPECT_EQ(cell->labCellJinE->frame(), (CGRect { 200, 0, 105, 44 }));
}

// MARK: - Pay success

TEST_F(FinanceResultScreensTest, APaidOrderShowsItsSummaryAndTheServicesNotice)
{
    logInDemo();
    auto success = std::make_shared<TLFJRPaySuccessVC>();
    success->enumVCType = 1;
    success->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    success->strMoney = "1000.00";
    success->prop27 = "聚金盒:支付";
    show(success);
    auto& table = *success->sbTableView;
    ASSERT_EQ(success->numberOfSectionsInTableView(table), 2);
    EXPECT_DOUBLE_EQ(*success->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 140);
    // This is the summary row with both its lines; the cell's own test below gives the parts, 28
    // for the order number and 25 for the name.
    EXPECT_DOUBLE_EQ(*success->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 53);
    EXPECT_DOUBLE_EQ(*success->tableViewHeightForFooterInSection(table, 1), 30);
    EXPECT_EQ(success->viewBtn->labPrompt->text(), "温馨提示：聚金盒到期后本金和收益将自动转入您的稳钱袋");
    EXPECT_EQ(occurrences(std::string("订单编号：") + DemoFinance::seededNumber("JR201612180001")), 1);
    EXPECT_EQ(occurrences("聚金盒30天第2期"), 1);
    EXPECT_EQ(success->viewBtn->btnMyJR->titleForState(UIControlState::Normal), "我的金融");
    EXPECT_EQ(success->viewBtn->btnMore->titleForState(UIControlState::Normal), "更多理财产品");
    auto views = RecordingAnalyticsKit::shared().calls();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().name, "途洛金融:购物流程:聚金盒理财:订单成功页");
    EXPECT_EQ(views.back().data.at("eVar11"), DemoFinance::seededNumber("JR201612180001"));
}

TEST_F(FinanceResultScreensTest, AFailedSummaryStillBuildsThePageWithTheDefaultNotice)
{
    logInDemo();
    // A P2P order asked for as a bill order: the service refuses it.
    auto success = std::make_shared<TLFJRPaySuccessVC>();
    // Type 0 makes the request send query type 001, which does not fit this order. The refusal
    // must not stop the page: the table is built with one section, against two for an order whose
    // summary arrived.
    success->enumVCType = 0;
    success->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    show(success);
    EXPECT_EQ(sentParameters(*success->reqJRSuccess),
        (Json { { "reqType", "P200000008" }, { "userNo", "D100000001" },
            { "orderNo", DemoFinance::seededNumber("JR201612180001") }, { "queryType", "001" } }));
    ASSERT_TRUE(success->sbTableView);
    EXPECT_EQ(success->numberOfSectionsInTableView(*success->sbTableView), 1);
    EXPECT_EQ(success->viewBtn->labPrompt->text(), TLCJRPaySuccessJumpBtnView::defaultNotice);
    EXPECT_EQ(occurrences("订单不存在"), 0) << "the summary's failure shows no toast";
}

// Builds requests on their own, without store, window or login. Types 0 to 3 map to 001, 002, 004
// and 005, with no 003 among them. For an unknown type such as 7 the query type reads back as
// null, as a missing key would. An order number that was not set is still sent, as an empty
// string.
TEST(TLRJRPaySuccessRequest, AsksEachFamilyByItsQueryType)
{
    struct Case {
        long long type;
        Json queryType;
    };
    for (const auto& c : std::vector<Case> { { 0, "001" }, { 1, "002" }, { 2, "004" }, { 3, "005" }, { 7, Json() } }) {
        SCOPED_TRACE(c.type);
        auto request = std::make_shared<TLRJRPaySuccessRequest>();
        request->enmuType = c.type;
        auto sent = TLJRPublicUnit::getJRResponseDecryptAES(request->getDicParam().value("encReqInfo", Json()));
        EXPECT_EQ(sent.value("queryType", Json()), c.queryType);
        EXPECT_EQ(sent.value("orderNo", Json()), "");
    }
}

// The order number takes 28 and the name 25, so both together make 53. The name sits at 38 below a
// number and at 10 without one. Its position depends on the number alone, which is why it is 38
// even when the name is empty and hidden.
TEST(TLCJRPaySuccessOrderInfoCell, ShowsOnlyTheLinesItHas)
{
    struct Case {
        const char* orderNo;
        const char* name;
        double height;
        double nameTop;
    };
    for (const auto& c :
        std::vector<Case> { { "JR1", "聚金盒", 53, 38 }, { "JR1", "", 28, 38 }, { "", "聚金盒", 25, 10 } }) {
        SCOPED_TRACE(std::string(c.orderNo) + "/" + c.name);
        auto summary = std::make_shared<TLMJRPaySuccessModel>();
        summary->orderNo = c.orderNo;
        summary->packageNm = c.name;
        auto cell = std::make_shared<TLCJRPaySuccessOrderInfoCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCJRPaySuccessOrderInfoCell::reuseIdentifier);
        cell->updatePaySuccessOrderInfoContentViewWithModel(summary);
        EXPECT_DOUBLE_EQ(TLCJRPaySuccessOrderInfoCell::heightFor(*summary), c.height);
        EXPECT_EQ(cell->labOrderNum->isHidden(), std::string(c.orderNo).empty());
        EXPECT_EQ(cell->labGoodsName->isHidden(), std::string(c.name).empty());
        EXPECT_DOUBLE_EQ(cell->labGoodsName->frame().origin.y, c.nameTop);
    }
}

// The result page is pushed on top of a booking form, since one of its buttons goes back to a form
// already on the stack. The lines shown come straight from the submit model, so no request is
// made.
TEST_F(FinanceResultScreensTest, ABookingShowsItsLinesAsksNothingAndLeadsBackToTheForm)
{
    auto submit = std::make_shared<TLMJRBookSubmit>();
    submit->yuyueId = "YY20161218";
    submit->packageType = "020";
    submit->promptDesc = "预约成功，我们将在产品上线时为您投资";
    submit->orderInfo = Json::array({ "预约金额：5000.00元", "预约期限：30天" });
    auto form = ScreenStandIns::madeScreens().size();
    auto fillOrder = financeScreen("TLFJRBookFillOrderVC", {});
    ASSERT_TRUE(fillOrder);
    nav->pushViewController(fillOrder, false);
    ASSERT_EQ(ScreenStandIns::madeScreens().size(), form + 1);
    // Clears the form's creation from the log, so that later entries come from the buttons alone.
    ScreenStandIns::reset();

    auto success = std::make_shared<TLFJRPaySuccessVC>();
    success->enumVCType = TLFJRPaySuccessVC::bookingType;
    success->modelBookSubmit = submit;
    show(success);
    EXPECT_FALSE(success->reqJRSuccess);
    auto& table = *success->sbTableView;
    ASSERT_EQ(success->numberOfSectionsInTableView(table), 3);
    EXPECT_EQ(success->tableViewNumberOfRowsInSection(table, 2), 2);
    EXPECT_EQ(occurrences("预约期限：30天"), 1);
    EXPECT_FALSE(success->viewBtn->labPrompt->superview());
    EXPECT_EQ(success->viewBtn->btnMyJR->titleForState(UIControlState::Normal), "继续预约");
    EXPECT_EQ(success->viewBtn->btnMore->titleForState(UIControlState::Normal), "我的预约单");
    EXPECT_EQ(RecordingAnalyticsKit::shared().calls().back().name, "途洛金融:购物流程:预约聚金盒理财:订单成功页");

    success->viewBtn->btnMore->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLFJRBookOrderListVC init", "TLFJRBookOrderListVC.prop27=支付流程:预约P2P:支付成功页" }));
    // Goes back to the result page so that the other button is pressed from the same stack, with
    // an empty log.
    nav->popToViewController(success, false);
    Clock::advance(0.5);
    ScreenStandIns::reset();

    success->viewBtn->btnMyJR->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    Clock::advance(0.5);
    // The same form object must come back, not a new one: the log has no init line, just the three
    // values set on it. The booking's yuyueId arrives as strBookId.
    EXPECT_EQ(nav->topViewController(), fillOrder);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJRBookFillOrderVC.isRefresh=true",
            "TLFJRBookFillOrderVC.prop27=支付流程:预约P2P:支付成功页", "TLFJRBookFillOrderVC.strBookId=YY20161218" }));
}

TEST_F(FinanceResultScreensTest, TheFamilyWordsOfTrackingAndPageNames)
{
    struct Case {
        long long type;
        const char* packageType;
        const char* tracking;
        const char* page;
    };
    // Types 0 to 3 use the same word for tracking and page name. Type 4 goes by the package type,
    // and its two words can differ: 020 gives 预约聚金盒理财 for tracking and 预约P2P for the page. An
    // unknown package type such as 090 has no tracking word but still a page word. An unknown type
    // such as 9 has neither, which leaves 支付流程::支付成功页.
    for (const auto& c : std::vector<Case> { { 0, "", "票据理财", "票据理财" }, { 1, "", "聚金盒理财", "聚金盒理财" },
             { 2, "", "固收理财", "固收理财" }, { 3, "", "千合理财", "千合理财" },
             { 4, "010", "预约票据理财", "预约票据" }, { 4, "020", "预约聚金盒理财", "预约P2P" },
             { 4, "030", "预约众筹", "预约众筹" }, { 4, "040", "预约固收理财", "预约固收" },
             { 4, "000", "预约不限产品", "不限产品" }, { 4, "090", "", "预约理财" }, { 9, "", "", "" } }) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.packageType);
        auto success = std::make_shared<TLFJRPaySuccessVC>();
        success->enumVCType = c.type;
        success->modelBookSubmit = std::make_shared<TLMJRBookSubmit>();
        success->modelBookSubmit->packageType = c.packageType;
        EXPECT_EQ(success->trackingFamilyWord(), c.tracking);
        EXPECT_EQ(success->pageName(), std::string("支付流程:") + c.page + ":支付成功页");
    }
}

TEST_F(FinanceResultScreensTest, MoreProductsPopsToTheFinanceHomeOrLeavesByTheHomeTab)
{
    auto bus = std::make_shared<FinanceRecordingBus>();
    UIApplication::sharedApplication()->setDelegate(bus);
    auto success = std::make_shared<TLFJRPaySuccessVC>();
    success->enumVCType = 1;
    success->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    show(success);
    // Argument 1 is the button for more products and 0 the one for the user's own finance page. No
    // finance home is on the stack yet, so both leave through the bus.
    success->paySuccessBtnClickActionWith(1);
    success->paySuccessBtnClickActionWith(0);
    EXPECT_EQ(bus->messages,
        (std::vector<std::string> { "TLFJRPodManager pushMyTuloHomeToZhongChouVCWithEnum: 1",
            "TLFJRPodManager pushToMyTulosJingRong:prop27: nil 支付流程:聚金盒理财:支付成功页" }));

    auto home = ClassRegistry::shared().create("TLFJRJingXuanVC");
    auto homeScreen = std::dynamic_pointer_cast<UIViewController>(home);
    ASSERT_TRUE(homeScreen);
    auto stack = nav->viewControllers();
    // Inserting at end() - 1 puts the home screen just under the result page, which stays on top.
    // Button 1 can then pop to it and sends no message.
    stack.insert(stack.end() - 1, homeScreen);
    nav->setViewControllers(stack);
    bus->messages.clear();
    success->paySuccessBtnClickActionWith(1);
    Clock::advance(0.5);
    EXPECT_EQ(nav->topViewController(), homeScreen);
    EXPECT_TRUE(bus->messages.empty());
    // The home page starts its loads once it is shown; they are settled here so that they do not
    // run on into TearDown.
    settle();
}
