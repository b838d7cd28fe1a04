// The bill detail screen against the demo store's finance service (or a loopback one for replies the demo never
// gives): its promotions, the verification with a visitor's login, a refusal, its rows and share, and the yield
// calculator.

#include "tests/finance/bill/BillFixture.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/finance/bill/TLFPJXQFooterView.h"
#include "src/finance/bill/TLFPJXQHeadView.h"
#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/bill/TLFPJXiangQingVC.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/ui/UINavigationController.h"

#include <gtest/gtest.h>

namespace {

class BillDetailTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        ScreenStandIns::replaceScreen("TLFPJFillOrderVC", { "strPackageNo", "prop27" });
        ScreenStandIns::reset();
    }
    // Both properties are set before the screen is shown, because the product number is needed for
    // the detail it loads.
    Ref<TLFPJXiangQingVC> detail(const std::string& packageNo)
    {
        auto screen = std::make_shared<TLFPJXiangQingVC>();
        screen->strPackageNo = packageNo;
        screen->prop27 = "理财列表";
        return show(screen);
    }
    // The delegate's answer is an optional and is read without a check, so ask only for rows that
    // the screen gives a height.
    static double height(TLFPJXiangQingVC& screen, long section, long row)
    {
        return *screen.tableViewHeightForRowAtIndexPath(
            *screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }
    static size_t entriesShown(TLFPJXiangQingVC& screen)
    {
        // The cell is asked from the screen again on each call, so the count follows the present
        // fold state and not a cell drawn earlier. Promotions are row 1 of section 0; the notices
        // are row 0.
        auto cell = screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(1, 0));
        return UIDriver::findAllByClass(cell, "TLCJRActiveMessageView").size();
    }
    static Json entries(size_t count)
    {
        Json list = Json::array();
        for (size_t index = 0; index < count; ++index)
            list.push_back(
                { { "atName", "投资满1000元返现10元" }, { "atShortName", "返现" }, { "atColor", "#FF9900" } });
        return list;
    }
    // Opens the calculator and puts the three texts in its fields.
    static void fill(
        TLFPJXiangQingVC& screen, const std::string& amount, const std::string& rate, const std::string& days)
    {
        // An open panel is kept and just gets new texts. A closed one is opened first, since the
        // fields exist only with the panel.
        if (!screen.viewJiSuanQi) {
            UIControl sender;
            screen.btnJiSuanQi(sender);
        }
        // Setting a text in code bypasses the checks made while typing, so values that a user
        // could not type can be put in as well.
        screen.viewJiSuanQi->textfJinE->setText(amount);
        screen.viewJiSuanQi->textfShouYiLv->setText(rate);
        screen.viewJiSuanQi->textfDaysNum->setText(days);
    }
    static void compute(TLFPJXiangQingVC& screen)
    {
        UIControl sender;
        screen.btnClickJiSuan(sender);
    }
    static std::string result(TLFPJXiangQingVC& screen) { return screen.viewJiSuanQi->labYuQiShouRu->text(); }
};

}

// MARK: - Promotions and rows

TEST_F(BillDetailTest, FivePromotionsShowTwoBehindTheirCountAndUnfoldOnATap)
{
    useLoopbackService();
    // The numbers fit together: 82000 left of 100000 is the 18 % sold. The five promotions and the
    // single notice give both rows of the first section something to show.
    answer("P100000003",
        { { "packageNo", "PJ20260001" }, { "packageNm", "票据理财1期" }, { "packageStat", "05" },
            { "packageTypeNm", "银行承兑汇票" }, { "accOrgNm", "途洛银行" }, { "unitAmount", "1000" },
            { "limitPerTxn", "50000" }, { "packagePeriod", "90" }, { "packagePeriodUnit", "天" },
            { "packageRate", "7.8" }, { "packageRateUnit", "%" }, { "packageIssueVal", "100000.00" },
            { "leftAmount", "82000.00" }, { "leftAmountUnit", "元" }, { "soldPro", "18" }, { "soldProUnit", "%" },
            { "buyCount", "18" }, { "buyCountUnit", "人" }, { "startOverTime", "0" }, { "endOverTime", "0" },
            { "serverTime", "20260101120000" }, { "packageAttr", Json::array({ "银行承兑", "短期" }) },
            { "packageActivityExplain", Json::array({ { { "aeShortName", "每周三票据理财日" } } }) },
            { "activityPackageTitle", entries(5) } });
    auto screen = detail("PJ20260001");
    ASSERT_TRUE(screen->sbTableView);
    auto& table = *screen->sbTableView;
    EXPECT_EQ(height(*screen, 0, 0), 44);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 0), 10);
    // Before any tap just two of the five are drawn, and the count on the button tells of the
    // rest.
    EXPECT_EQ(entriesShown(*screen), 2u);
    auto cell = std::dynamic_pointer_cast<TLCJRActiveListCell>(
        screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->btnNum->currentTitle(), "5个");
    EXPECT_FALSE(cell->btnNum->isHidden());
    auto folded = height(*screen, 0, 1);
    // A tap on the row unfolds the list. The row's height must follow to the model's unfolded
    // height, or the added entries would have no room.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(entriesShown(*screen), 5u);
    EXPECT_DOUBLE_EQ(height(*screen, 0, 1), screen->modelPJXQ->activityRowHeight(true));
    EXPECT_GT(height(*screen, 0, 1), folded);
    // The count button has a way of its own to switch the fold. From the unfolded state it goes
    // back to two.
    screen->toSeeActiveListDelegeteWithBtn();
    EXPECT_EQ(entriesShown(*screen), 2u);
    for (auto* text : { "年化收益率", "5个", "已有18人购买", "银行承兑" })
        EXPECT_TRUE(shows(text)) << text;
}

TEST_F(BillDetailTest, NoticesAloneHaveNoHeaderAndTwoPromotionsHaveNoCount)
{
    useLoopbackService();
    answer("P100000003",
        { { "packageStat", "05" },
            { "packageActivityExplain", Json::array({ { { "aeShortName", "每周三票据理财日" } } }) } });
    auto notices = detail("PJ20260001");
    auto& table = *notices->sbTableView;
    EXPECT_EQ(height(*notices, 0, 0), 44);
    // A part without content shrinks to 0.001 and its row is kept, so promotions are row 1 even
    // when the other row is the empty one.
    EXPECT_EQ(height(*notices, 0, 1), 0.001);
    // The header of 10 points goes with the promotions. With notices alone there is neither a
    // height nor a view for it.
    EXPECT_EQ(notices->tableViewHeightForHeaderInSection(table, 0), financeNoHeight);
    EXPECT_FALSE(notices->tableViewViewForHeaderInSection(table, 0));

    answer("P100000003", { { "packageStat", "05" }, { "activityPackageTitle", entries(2) } });
    auto two = detail("PJ20260001");
    auto& twoTable = *two->sbTableView;
    EXPECT_EQ(height(*two, 0, 0), 0.001);
    auto cell = std::dynamic_pointer_cast<TLCJRActiveListCell>(
        two->tableViewCellForRowAtIndexPath(twoTable, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->btnNum->isHidden());
    // Two entries are already shown in full, so the tap must not change the fold flag.
    two->tableViewDidSelectRowAtIndexPath(twoTable, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_FALSE(two->isActiveSelect);
    EXPECT_EQ(entriesShown(*two), 2u);
}

TEST_F(BillDetailTest, RowsOpenTheTradeRecordsAndTheAgreementAndTheShareKeepsItsFirstBody)
{
    auto screen = detail("PJ20260001");
    auto& table = *screen->sbTableView;
    // Row 1 of section 5 is the agreement. It is opened by a message on the bus, and the recorded
    // message is compared whole, with its address and title.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 5));
    EXPECT_EQ(bus->messages,
        (std::vector<std::string> {
            "TLFJRPodManager pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn: "
            "<TLFPJXiangQingVC> https://m.tulo.example/bill_user_agreement.html 用户协议 nil true" }));
    // Row 0 of section 1 pushes the trade records on the navigation stack. The product number has
    // to go along, or the records would have no product to ask for.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    auto records = std::dynamic_pointer_cast<TLFJROrderRecorderVC>(nav->topViewController());
    ASSERT_TRUE(records);
    EXPECT_EQ(records->enum_Recorder, 0);
    EXPECT_EQ(records->strPackageNo, "PJ20260001");
    // Back to the detail, so that the share below starts from the screen on top.
    nav->popViewControllerAnimated(false);
    settle();

    UIControl sender;
    screen->btnRightShare(sender);
    ASSERT_TRUE(screen->shareDB);
    auto body = screen->shareDB->bodyDict();
    EXPECT_EQ(body,
        (Json { { "title", "票据理财1期" },
            { "placeHolder",
                "我在 @途洛在线 发现这个东东不错~，快来看看吧！【票据理财1期】https://m.tulo.example/finance/pj/"
                "PJ20260001.html\r\n下载途洛在线iPhone客户端:https://m.tulo.example/m" },
            { "shareUrl", "https://m.tulo.example/finance/pj/PJ20260001.html" }, { "goodName", "票据理财1期" },
            { "productId", "PJ20260001" } }));
    // A second tap must reuse the helper made by the first, which keeps the body it was built
    // with.
    auto first = screen->shareDB;
    screen->btnRightShare(sender);
    EXPECT_EQ(screen->shareDB, first);
}

// MARK: - Investing

// A login reported twice by the sheet verifies once and opens one fill order.
TEST_F(BillDetailTest, AVisitorVerifiesOnceAfterTheLoginAndOpensTheFillOrder)
{
    auto screen = detail("PJ20260001");
    // Takes away the calls made while the page was loading, so that the count below holds the
    // verification alone.
    financeCalls("");
    UIControl sender;
    // For a visitor the tap doesn't verify anything yet. It presents the login inside a navigation
    // controller of its own.
    screen->btnZhuanQian(sender);
    settle();
    auto sheet = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(sheet && sheet->topViewController());
    EXPECT_STREQ(sheet->topViewController()->className(), "TLFLoginVC");
    screen->dismissViewControllerAnimated(false);
    settle();
    logInAsDemo();
    // Emptied after the login, so that the log compared below starts with what the verification
    // opens.
    ScreenStandIns::reset();
    // The screen is told of the login twice. One verification and one fill order may follow, or
    // the user would get the same screen twice.
    screen->tldOp_loginSuccessAndWillDismiss();
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_EQ(financeCalls("P100000008").size(), 1u);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPJFillOrderVC init", "TLFPJFillOrderVC.strPackageNo=PJ20260001",
            "TLFPJFillOrderVC.prop27=票据理财产品:票据理财1期" }));
}

TEST_F(BillDetailTest, ARefusalTakesTheFootersLookAndSaysWhyForThreeSeconds)
{
    // With a member logged in, the tap goes straight to the verification and no login sheet comes
    // between.
    logInAsDemo();
    auto screen = detail("PJ20260001");
    // The product sold out after the page was loaded.
    screen->strPackageNo = "PJ20260008";
    UIControl sender;
    screen->btnZhuanQian(sender);
    TestSupport::settleNetwork();
    EXPECT_TRUE(ScreenStandIns::log().empty());
    // The refusal's state goes to the footer and its sold share to the head, while the loaded
    // model keeps the state "05" it came with.
    EXPECT_EQ(screen->viewPJXQFooter->btnZhuanQian()->currentTitle(), "抢光了");
    EXPECT_EQ(screen->viewPJXQHead->labYiShou->frame().origin.x, 15);
    EXPECT_EQ(screen->modelPJXQ->packageStat, "05");
    // 2.5 seconds are just short of the three the message stays, and the further 1.5 bring the
    // clock to 4, past its end.
    Clock::advance(2.5);
    EXPECT_TRUE(shows("该产品已抢光"));
    Clock::advance(1.5);
    EXPECT_FALSE(shows("该产品已抢光"));
}

TEST_F(BillDetailTest, AProductAboutToStartCountsDownFromItsLink)
{
    auto screen = std::make_shared<TLFPJXiangQingVC>();
    // The link's data is handed over before the screen is shown, so its product is the one that
    // gets loaded.
    screen->schemeData(Json { { "strPackageNo", "PJ20260012" } }, "tulo://bill_detail");
    show(screen);
    EXPECT_EQ(screen->viewPJXQFooter->btnZhuanQian()->currentTitle(), "即将开始 01:02:05");
    // A link without data leaves the product number as it was. A null value for the number is
    // different: it empties it.
    screen->schemeData(Json(), "tulo://bill_detail");
    EXPECT_EQ(screen->strPackageNo, "PJ20260012");
    screen->schemeData(Json { { "strPackageNo", nullptr } }, "tulo://bill_detail");
    EXPECT_EQ(screen->strPackageNo, "");
}

// MARK: - Calculator

TEST(TLFPJXiangQingVC, TheCalculatorChecksItsTextsInOrder)
{
    // Three texts as typed and the message they must give. An empty refusal means that the texts
    // are accepted.
    struct Case {
        const char* amount;
        const char* rate;
        const char* days;
        const char* refusal;
    };
    // Empty fields are looked for first, and then the form of each text, both times in the order
    // amount, rate, days. "1a0", "x" and "0" are all wrong, yet only the amount is named. A term
    // may not begin with zero, while an amount of "0" passes.
    const Case cases[] {
        { "", "", "", "投资金额不能为空" },
        { "100", "", "", "年化收益率不能为空" },
        { "100", "8", "", "理财期限不能为空" },
        { "1a0", "x", "0", "投资金额只能是包含两位小数的正数" },
        { "1.2.3", "8", "90", "投资金额只能是包含两位小数的正数" },
        { "1.234", "8", "90", "投资金额只能是包含两位小数的正数" },
        { "100", "8.", "0", "年化收益率只能是包含两位小数的正数" },
        { "100", "8.5", "0", "理财期限只能是不大于5位正整数" },
        { "100", "8.5", "012", "理财期限只能是不大于5位正整数" },
        { "0", "8.50", "90", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.amount) + "|" + row.rate + "|" + row.days);
        EXPECT_EQ(TLFPJXiangQingVC::calculatorRefusal(row.amount, row.rate, row.days).value_or(""), row.refusal);
    }
}

TEST_F(BillDetailTest, TheCalculatorOpensPrefilledAndSendsItsTextsAsTyped)
{
    auto screen = detail("PJ20260001");
    UIControl sender;
    screen->btnJiSuanQi(sender);
    auto panel = screen->viewJiSuanQi;
    // The panel comes with a background view of its own, and its three fields already hold an
    // amount, a rate and a term.
    ASSERT_TRUE(panel && screen->viewBg);
    EXPECT_EQ(panel->getJinEValue(), "50000");
    EXPECT_EQ(panel->getShouYiLvValue(), "7.8");
    EXPECT_EQ(panel->getDaysNumValue(), "90");
    EXPECT_EQ(result(*screen), "");
    EXPECT_TRUE(shows("收益计算器"));

    ASSERT_TRUE(UIDriver::showKeyboard(panel->textfJinE));
    // The keyboard is 216 points high and the panel rests 5 points above it. On a screen of 568
    // points its lower edge would be at 347.
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(panel->frame()), UIScreen::mainScreen()->bounds().size.height - 216 - 5);

    // Clears the calls up to here, so that exactly one calculation can be counted after the tap.
    financeCalls("");
    fill(*screen, "10000", "8.5", "90");
    compute(*screen);
    settle();
    auto sent = financeCalls("P100000009");
    ASSERT_EQ(sent.size(), 1u);
    // The three texts go out as the strings in the fields, not as numbers. The product number is
    // left out, although the screen knows it.
    EXPECT_NE(sent[0].find(R"("encReqInfo":{"investPeriod":"90","orderAmount":"10000","packageRate":"8.5","reqType")"),
        std::string::npos)
        << sent[0];
    EXPECT_EQ(sent[0].find("packageNo"), std::string::npos) << sent[0];
    // 10000 at 8.5 % is 850 a year, and 90 of 365 days give 209.59.
    EXPECT_EQ(result(*screen), "预期收益：209.59元");
    // The label with its colon takes the indexes 0 to 4, the amount 5 to 10 and the unit 11. Both
    // edges of the red part are checked.
    auto& line = *panel->labYuQiShouRu;
    EXPECT_TRUE(sameColor(colorAt(line, 4), 51, 51, 51));
    EXPECT_TRUE(sameColor(colorAt(line, 5), 239, 48, 48));
    EXPECT_TRUE(sameColor(colorAt(line, 10), 239, 48, 48));
    EXPECT_TRUE(sameColor(colorAt(line, 11), 51, 51, 51));

    // "012" begins with a zero and is refused. The check comes before the request, so no call may
    // reach the service.
    fill(*screen, "0", "8.5", "012");
    compute(*screen);
    settle();
    EXPECT_TRUE(financeCalls("P100000009").empty());
    EXPECT_TRUE(shows("理财期限只能是不大于5位正整数"));
}

TEST_F(BillDetailTest, TheRateIsCappedAndRaisedLimitsHoldForTheNextOpening)
{
    auto screen = detail("PJ20260001");
    fill(*screen, "", "", "1234");
    auto panel = screen->viewJiSuanQi;
    ASSERT_TRUE(UIDriver::showKeyboard(panel->textfShouYiLv));
    // 150 is above the highest rate, and the field falls back to 100 while the user types.
    ASSERT_TRUE(UIDriver::typeText(panel->textfShouYiLv, "150"));
    EXPECT_EQ(panel->getShouYiLvValue(), "100");
    auto accepts = [&](UITextField& field, size_t location) {
        // Asks whether one more digit may be put in at this place. No answer from the screen
        // counts as yes, as with a UIKit delegate that doesn't implement the method.
        return screen->textField(field, NSRange { location, 0 }, "1").value_or(true);
    };
    // Places count from 0, so place 4 is the fifth digit and still allowed, while place 5 would be
    // a sixth.
    EXPECT_TRUE(accepts(*panel->textfDaysNum, 4));
    EXPECT_FALSE(accepts(*panel->textfDaysNum, 5));
    EXPECT_FALSE(accepts(*panel->textfJinE, 12));
    EXPECT_FALSE(accepts(*panel->textfShouYiLv, 4));

    // A decimal point raises the limit of a field by one character. The change handler is called
    // by hand, because setting the text doesn't call it.
    panel->textfJinE->setText("1.5");
    screen->textfJinEChangeValue(*panel->textfJinE);
    panel->textfShouYiLv->setText("8.5");
    screen->textfShouYiLvChangeValue(*panel->textfShouYiLv);
    UIControl sender;
    // Closing drops the panel with its texts, but the raised limits belong to the screen and
    // outlive it.
    screen->btnCloseBg(sender);
    EXPECT_FALSE(screen->viewJiSuanQi);
    EXPECT_FALSE(shows("收益计算器"));
    screen->btnJiSuanQi(sender);
    auto again = screen->viewJiSuanQi;
    // The new panel starts from the product's amount again, not from the 1.5 typed before. Place
    // 12, refused earlier, is now accepted, and 13 is the first one refused.
    EXPECT_EQ(again->getJinEValue(), "50000");
    EXPECT_TRUE(accepts(*again->textfJinE, 12));
    EXPECT_FALSE(accepts(*again->textfJinE, 13));
    EXPECT_TRUE(accepts(*again->textfShouYiLv, 4));
}

TEST_F(BillDetailTest, OnlyTheLastCalculationCountsAndAClosedPanelHearsNoSuccess)
{
    useLoopbackService();
    answer("P100000003", { { "packageStat", "05" }, { "limitPerTxn", "50000" } });
    auto screen = detail("PJ20260001");
    // The first reply is held back, so that a second calculation can start while this one is still
    // under way.
    answer("P100000009", { { "userProfit", "111.11" } }, Json::object(), 300);
    fill(*screen, "1000", "8", "90");
    compute(*screen);
    // Waits until the service has received the first request. Otherwise the answer set next could
    // be given to it, and the test would prove nothing.
    TestSupport::runUntil([&] { return sentOf("P100000009").size() == 1; }, 5);
    answer("P100000009", { { "userProfit", "222.22" } });
    compute(*screen);
    TestSupport::settleNetwork();
    settle();
    // The late 111.11 must not replace the result of the later calculation, whichever reply comes
    // first.
    EXPECT_EQ(result(*screen), "预期收益：222.22元");

    // A reply without a profit says so.
    answer("P100000009", { { "note", "" } });
    compute(*screen);
    settle();
    EXPECT_EQ(result(*screen), "预期收益：--元");

    // The panel is closed while the calculation is still on its way, and the success then finds no
    // label to write to.
    answer("P100000009", { { "userProfit", "333.33" } }, Json::object(), 200);
    compute(*screen);
    UIControl sender;
    screen->btnCloseBg(sender);
    // The screen lets go of its request when the reply has been dealt with, which is the sign to
    // wait for here.
    TestSupport::runUntil([&] { return !screen->reqPJXQJiSuanQi; }, 5);
    EXPECT_FALSE(screen->viewJiSuanQi);

    answer("P100000009", Json(), { { "isSuccess", "N" }, { "resDesc", "计算服务繁忙" } }, 200);
    // The panel was closed above, so this opens a new one before it is filled.
    fill(*screen, "1000", "8", "90");
    compute(*screen);
    screen->btnCloseBg(sender);
    TestSupport::runUntil([&] { return !screen->reqPJXQJiSuanQi; }, 5);
    // A failure is still told to the user after the panel has closed, unlike a success, which
    // passes silently.
    EXPECT_TRUE(shows("计算服务繁忙"));
}
