// The bill fill order against the demo store's finance service (or a loopback one for replies the demo never
// gives): whole-yuan amounts, the Done bar's profit and coupon query, the payable in decimal, a visitor's submit
// going on once after the login, the cashier, and the failures.

#include "tests/finance/bill/BillFixture.h"

#include "src/finance/bill/TLFPJFillOrderRequests.h"
#include "src/finance/bill/TLFPJFillOrderRows.h"
#include "src/finance/bill/TLFPJFillOrderVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/UINavigationController.h"

#include <gtest/gtest.h>

namespace {

// fillOrder() shows a real screen, enter() and done() act on it as the user would, and payable(),
// profit() and submitEnabled() read the result back from its views. The readers use viewSubmit
// without a check, so call them only on a screen that fillOrder() has shown.
class BillFillOrderTest : public BillTest {
protected:
    // The package number set here is the one the calculation request and the cashier are later
    // expected to carry.
    Ref<TLFPJFillOrderVC> fillOrder()
    {
        auto screen = std::make_shared<TLFPJFillOrderVC>();
        screen->strPackageNo = "PJ20260001";
        screen->prop27 = "票据理财产品:票据理财1期";
        show(screen);
        // The table builds its rows when it is laid out.
        UIDriver::visibleTexts(window);
        return screen;
    }
    // Types the amount with the keypad, then taps Done.
    void enter(TLFPJFillOrderVC& screen, const std::string& amount)
    {
        // A fatal assertion leaves only enter(), not the test that called it, so the test's own
        // checks still run after a failure here.
        ASSERT_TRUE(screen.cellInputMoney);
        auto field = screen.cellInputMoney->textfJinE;
        ASSERT_TRUE(UIDriver::showKeyboard(field));
        ASSERT_TRUE(UIDriver::typeText(field, amount));
        done(screen);
    }
    // Calls the Done handler directly with a throwaway sender, then settles, so that the requests
    // it starts are answered before a test reads the screen.
    void done(TLFPJFillOrderVC& screen)
    {
        UIControl sender;
        screen.btnJiSuan(sender);
        settle();
    }
    static std::string payable(TLFPJFillOrderVC& screen) { return screen.viewSubmit->labZhiFuJinE->text(); }
    static std::string profit(TLFPJFillOrderVC& screen)
    {
        // The screen holds this cell weakly. A cell that has gone gives an empty string, which
        // fails the comparison instead of crashing.
        auto cell = screen.cellFillOrderCommon.lock();
        return cell ? cell->labCommon->text() : std::string();
    }
    static bool submitEnabled(TLFPJFillOrderVC& screen)
    {
        // The bar's button and the navigation bar's right button must agree, so every read checks
        // both; a difference is reported and the bar's state is still returned.
        bool bar = screen.viewSubmit->btnCommitOrder->isEnabled();
        EXPECT_EQ(screen.superNavBarView->btnRight()->isEnabled(), bar);
        return bar;
    }
};

}

// Needs no fixture: the amount helpers are static, and the text field check is asked of a screen
// that is never shown.
TEST(TLFPJFillOrderVC, AmountsAreWholeYuanJudgedWithoutLeadingZerosAndPaidInDecimal)
{
    struct Case {
        const char* typed;
        const char* checked;
    };
    // "007" loses its zeros and gives "7", while "000" has nothing left and gives "". "0.5" and
    // "12.5" come back unchanged: the point is not refused here but by Done.
    for (auto& row : { Case { "007", "7" }, Case { "000", "" }, Case { "1000", "1000" }, Case { "12.5", "12.5" },
             Case { "0.5", "0.5" }, Case { "", "" } }) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(TLFPJFillOrderVC::checkedAmount(row.typed), row.checked);
    }
    // The coupon service's pay amount and the typed amount, never "99.50.00元" or "007.00元".
    EXPECT_EQ(TLFPJFillOrderVC::payableText("99.50"), "支付金额：99.50元");
    EXPECT_EQ(TLFPJFillOrderVC::payableText("007"), "支付金额：7.00元");

    auto screen = std::make_shared<TLFPJFillOrderVC>();
    UITextField field;
    // Each change replaces one character with nothing, as a deletion does, and is still refused at
    // index 12, so 11 is the last index accepted.
    for (auto [location, accepted] : { std::pair { 11u, true }, std::pair { 12u, false } })
        EXPECT_EQ(screen->textField(field, NSRange { location, 1 }, ""), accepted) << location;
    EXPECT_EQ(screen->textField(field, NSRange { 3, 0 }, "."), true);
}

TEST_F(BillFillOrderTest, DoneWorksOutTheProfitOnceAndAsksForCouponsOnce)
{
    logInAsDemo();
    auto screen = fillOrder();
    EXPECT_TRUE(shows("可投金额：82000.00元"));
    EXPECT_TRUE(shows("1000起,单笔限额50000"));
    EXPECT_TRUE(shows("预期收益：到期后收益0.00元"));
    EXPECT_FALSE(submitEnabled(*screen));
    // Called only to empty the store's record; the result is dropped. Without it the requests of
    // the opening screen would be among the lines counted below.
    financeCalls("");
    ASSERT_TRUE(UIDriver::showKeyboard(screen->cellInputMoney->textfJinE));
    auto height = UIScreen::mainScreen()->bounds().size.height;
    // The Done bar's top is 30 points above the keyboard's: with a 667-point screen and a
    // 216-point keyboard it would be at 667 - 216 - 30 = 421.
    EXPECT_EQ(screen->viewHeadKeyBoard->frame().origin.y, height - Keyboard::shared().frame().size.height - 30);
    ASSERT_TRUE(UIDriver::typeText(screen->cellInputMoney->textfJinE, "1000"));
    // The typed amount alone enables submitting, before Done is tapped.
    EXPECT_TRUE(submitEnabled(*screen));
    done(*screen);
    // With its top at the screen's height the bar lies just below the visible area.
    EXPECT_EQ(screen->viewHeadKeyBoard->frame().origin.y, height);
    std::vector<std::string> calculations;
    size_t couponQueries = 0;
    // Both kinds of request are picked out in one pass, because taking the lines empties the
    // record and a second call would find nothing.
    for (auto& line : store->takeReceivedLines()) {
        if (line.find(R"("reqType":"P100000009")") != std::string::npos)
            calculations.push_back(line);
        // The text spans two neighbouring fields, so a coupon query with another packageType is
        // not counted; it relies on the two standing side by side in the line.
        if (line.find(R"("packageType":"010","reqType":"P600000002")") != std::string::npos)
            ++couponQueries;
    }
    ASSERT_EQ(calculations.size(), 1u);
    EXPECT_NE(
        calculations[0].find(R"("orderAmount":"1000","packageNo":"PJ20260001","packageRate":"7.8")"), std::string::npos)
        << calculations[0];
    EXPECT_EQ(couponQueries, 1u);
    EXPECT_EQ(profit(*screen), "预期收益：到期后收益19.23元");
    auto& line = *screen->cellFillOrderCommon.lock()->labCommon;
    // Ten characters, indices 0 to 9, come before the figure, so index 10 is the "1" of 19.23: the
    // amount is red.
    EXPECT_TRUE(sameColor(colorAt(line, 10), 239, 48, 48));
    EXPECT_TRUE(shows("可投金额：82000.00元"));
    EXPECT_EQ(payable(*screen), "支付金额：1000.00元");
}

TEST_F(BillFillOrderTest, OnlyZerosOrAPointEmptyTheAmountAndSayWhy)
{
    logInAsDemo();
    auto screen = fillOrder();
    struct Case {
        const char* typed;
        const char* toast;
    };
    for (auto& row : { Case { "000", "请输入购买金额" }, Case { "12.5", "请输入正整数" } }) {
        SCOPED_TRACE(row.typed);
        financeCalls("");
        // A point comes only from a hardware keyboard.
        screen->cellInputMoney->textfJinE->setText(row.typed);
        done(*screen);
        EXPECT_TRUE(shows(row.toast));
        EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "");
        EXPECT_EQ(payable(*screen), "支付金额：0.00元");
        EXPECT_EQ(profit(*screen), "预期收益：到期后收益0.00元");
        EXPECT_FALSE(submitEnabled(*screen));
        // The record was emptied at the start of this row, so this proves that Done refuses the
        // amount before any calculation is sent.
        EXPECT_TRUE(financeCalls("P100000009").empty());
        // Time passes between the rows so that their toasts do not meet.
        Clock::advance(2);
    }
}

// A refusal with a body tells what is left; "007" is what the service is sent.
TEST_F(BillFillOrderTest, TheTypedAmountIsSentWithoutItsLeadingZerosAndARefusalShowsWhatIsLeft)
{
    logInAsDemo();
    auto screen = fillOrder();
    enter(*screen, "007");
    // Done does not apply the minimum: 7 yuan gets a payable, and the 1000 yuan limit shows only
    // after the submit.
    EXPECT_EQ(payable(*screen), "支付金额：7.00元");
    financeCalls("");
    screen->submitOrder();
    settle();
    auto submits = financeCalls("P100000005");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_NE(submits[0].find(R"("orderAmount":"7")"), std::string::npos) << submits[0];
    // The recorded line has the login value masked, so the test can check that the field is sent
    // but not what it holds.
    EXPECT_NE(submits[0].find(R"("loginIn":"***")"), std::string::npos) << submits[0];
    EXPECT_TRUE(shows("购买金额不能低于1000元"));
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "");
    EXPECT_EQ(payable(*screen), "支付金额：0.00元");
    EXPECT_EQ(profit(*screen), "预期收益：到期后收益0.00元");
    EXPECT_TRUE(shows("可投金额：82000.00元"));
}

// One tap, one login however often it is reported, one order; the cashier gets the bill's type and the screen's
// own product number.
TEST_F(BillFillOrderTest, AVisitorsSubmitGoesOnOnceAfterTheLoginAndOpensTheCashier)
{
    auto screen = fillOrder();
    auto loads = financeCalls("P500000002");
    ASSERT_EQ(loads.size(), 1u);
    // For a visitor the load leaves the userNo field out altogether.
    EXPECT_EQ(loads[0].find("userNo"), std::string::npos) << loads[0];
    screen->cellInputMoney->textfJinE->setText("2000");
    screen->submitOrder();
    settle();
    auto sheet = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    // The cast gives null when nothing, or something other than a navigation controller, is
    // presented; stopping here keeps the next line from using it.
    ASSERT_TRUE(sheet && sheet->topViewController());
    EXPECT_STREQ(sheet->topViewController()->className(), "TLFLoginVC");
    // The submit is held back while the login is open.
    EXPECT_TRUE(financeCalls("P100000005").empty());
    screen->dismissViewControllerAnimated(false);
    settle();
    logInAsDemo();
    ScreenStandIns::reset();
    // The first report sends the submit that was held back. The second tap and the second report
    // come before settle() lets the reply in, so they meet an order still under way and must add
    // nothing.
    screen->tldOp_loginSuccessAndWillDismiss();
    screen->submitOrder();
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto submits = financeCalls("P100000005");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_NE(submits[0].find(R"("orderAmount":"2000")"), std::string::npos) << submits[0];
    // The whole log is compared, so an extra or reordered property fails too. The typed 2000
    // arrives as 2000.00, and prop27 is the screen's own trail, not the one fillOrder() set.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFYBPOrderMainVC init", "TLFYBPOrderMainVC.strOrderNo=PJO202601010001",
            "TLFYBPOrderMainVC.strOrderAmount=2000.00", "TLFYBPOrderMainVC.strOrderType=26",
            "TLFYBPOrderMainVC.strPackageID=PJ20260001", "TLFYBPOrderMainVC.prop27=购物流程:票据理财:填写订单" }));
}

TEST_F(BillFillOrderTest, AFailedCalculationResetsThePayableAndAFailureWithoutABodyKeepsWhatIsLeft)
{
    useLoopbackService();
    logInAsDemo();
    // The answers must be in place before fillOrder(), whose load asks for P500000002.
    answer("P500000002",
        { { "packageNm", "票据理财1期" }, { "packageLeftAmount", "5000.00" }, { "packageLeftAmountUnit", "元" },
            { "packageRate", "7.8" }, { "investPeriod", "90" } });
    // There is no body here, only head fields: isSuccess "N" marks the failure and resDesc is the
    // text of the toast.
    answer("P100000009", Json(), { { "isSuccess", "N" }, { "resDesc", "收益计算失败" } });
    auto screen = fillOrder();
    enter(*screen, "1000");
    EXPECT_TRUE(shows("收益计算失败"));
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "");
    EXPECT_EQ(payable(*screen), "支付金额：0.00元");
    EXPECT_EQ(profit(*screen), "预期收益：到期后收益0.00元");
    Clock::advance(2);

    // Without a resDesc the screen has no reason to show and falls back on its general message.
    answer("P100000005", Json(), { { "isSuccess", "N" } });
    screen->cellInputMoney->textfJinE->setText("1000");
    screen->submitOrder();
    // The screen lets go of reqFillOrderSubmit once the submit has ended, so the wait ends on that
    // and not on a fixed time.
    TestSupport::runUntil([&] { return !screen->reqFillOrderSubmit; }, 5);
    settle();
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    // 5000.00 came with the load; a failure without a body brings no newer figure to replace it.
    EXPECT_TRUE(shows("可投金额：5000.00元"));
    EXPECT_EQ(sentOf("P100000005").size(), 1u);
}
