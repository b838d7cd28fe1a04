/*
 * Checks the withdrawal screen as a whole: moving between its stages, cancelling, the success page
 * and the strip that marks progress. The stage number, the horizontal pager and the strip have to
 * move together, so the tests read them side by side after each step. Leaving is judged by the
 * size of the navigation stack, where two controllers mean the form is open and one means it is
 * gone. The strip is also tested alone, without a form around it.
 */
#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLFAccountTpoIndicator.h"
#include "tests/account/funds/WithdrawalTestSupport.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScrollView.h"

namespace {

// Counts the calls and ignores the screen passed in, so a test can tell both whether and when the
// balance screen is told.
class RecordingShenQingDelegate : public NSObject, public TLMTTiXianShenQingDelegate {
    TULO_OBJECT(RecordingShenQingDelegate, NSObject)
public:
    void refreshTheTiXianDataWithShenQing(TLFAccountTiXianVC&) override { ++calls; }
    int calls { 0 };
};

class TLFAccountTiXianVCTest : public WithdrawalTest {
protected:
    double pagerPage() const
    {
        // The offset in page widths, counted from 0, so stage 2 is page 1. A pager stopped between
        // two pages would give a fraction and fail the comparison.
        return withdrawal->scrvMainBac->contentOffset().x / withdrawal->scrvMainBac->frame().size.width;
    }
    void stepBack()
    {
        withdrawal->stepBack(anyControl());
        settle();
    }
};

}

TEST_F(TLFAccountTiXianVCTest, BackGoesOneStageBackAndLeavesFromTheFirst)
{
    openWithdrawal();
    EXPECT_EQ(withdrawal->labKeTiXianYuE->text(), "￥100");
    passStepOne();
    // The body is compared whole, so the phone number, the code and the operation type must be the
    // only fields sent.
    EXPECT_EQ(lastBody(WithdrawalPaths::checkCode),
        (Json { { "mobile", "13800001234" }, { "verifyCode", "246810" }, { "operateType", "10" } }));
    EXPECT_EQ(withdrawal->intBuZhou, 2);
    EXPECT_EQ(withdrawal->viewStep->intStep(), 2);
    EXPECT_EQ(pagerPage(), 1);
    passStepTwo();
    EXPECT_EQ(withdrawal->intBuZhou, 3);
    EXPECT_EQ(pagerPage(), 2);

    // Back from stage 3 keeps step two as it was.
    auto second = withdrawal->viewSecond;
    stepBack();
    EXPECT_EQ(withdrawal->intBuZhou, 2);
    // The same page object must still be there, not a new one filled with equal values; the checks
    // below then cover its entries.
    EXPECT_EQ(withdrawal->viewSecond, second);
    EXPECT_EQ(second->textfMoney->text(), "30.5");
    EXPECT_EQ(second->btnChooseBank->titleForState(UIControlState::Normal), "中国工商银行");
    // Back from stage 2 and forward again starts step two anew.
    stepBack();
    EXPECT_EQ(withdrawal->intBuZhou, 1);
    EXPECT_EQ(pagerPage(), 0);
    passStepOne();
    EXPECT_NE(withdrawal->viewSecond, second);
    EXPECT_EQ(withdrawal->viewSecond->textfMoney->text(), "");
    EXPECT_EQ(withdrawal->viewSecond->btnChooseBank->titleForState(UIControlState::Normal), "请选择银行");

    // The first step goes from stage 2 to 1, the second leaves the form. From stage 1 the back
    // button asks nothing, unlike the cancel button.
    stepBack();
    stepBack();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(AlertPresenter::shared().topAlert() == nullptr);
}

TEST_F(TLFAccountTiXianVCTest, CancelAsksInEveryFormStageAndSendsNothing)
{
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        // A pass ends with the form closed, so each stage starts from a new form and is walked to
        // again.
        openWithdrawal();
        if (stage > 1)
            passStepOne();
        if (stage > 2)
            passStepTwo();
        // Remembered because the count runs over the whole test; it must not have grown after the
        // cancelling.
        auto submits = sent(WithdrawalPaths::submit);
        tap("取消申请");
        settle();
        ASSERT_TRUE(shows("您确认要取消提现申请吗？"));
        // Declining the question leaves both controllers on the stack, and the cancel button must
        // work a second time.
        tap("暂不取消");
        settle();
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
        tap("取消申请");
        settle();
        tap("确定");
        settle();
        EXPECT_TRUE(toasted("提现申请已取消!"));
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_EQ(sent(WithdrawalPaths::submit), submits);
    }
}

TEST_F(TLFAccountTiXianVCTest, TheSuccessPageShowsWhatIsLeftAndLeavingTellsTheBalanceScreen)
{
    auto delegate = std::make_shared<RecordingShenQingDelegate>();
    openWithdrawal("100");
    // The local pointer keeps the delegate alive to the end of the test, whatever kind of
    // reference the screen holds.
    withdrawal->txDelegate = std::static_pointer_cast<TLMTTiXianShenQingDelegate>(delegate);
    passStepOne();
    passStepTwo("30.5");
    withdrawal->viewThird->textfPassWord->setText("135790");
    withdrawal->viewThird->btnCommitClick(anyControl());
    settle();
    EXPECT_EQ(withdrawal->intBuZhou, 4);
    // 100 less the 30.5 applied for leaves 69.50, shown with two decimals although the amount was
    // typed with one.
    EXPECT_EQ(withdrawal->labKeTiXianYuE->text(), "￥69.50");
    EXPECT_TRUE(shows("您已成功提交提现申请"));
    EXPECT_FALSE(shows("取消申请"));
    // Reaching the success page tells the delegate nothing yet; the single call comes with leaving
    // it.
    EXPECT_EQ(delegate->calls, 0);
    // The form records never reach the user defaults.
    for (auto* key : { "labBankNumText", "textfCardNameText", "textfMoneyText", "labBankCode", "fltSecondHeight" })
        EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->objectForKey(key).is_null()) << key;

    tap("查看提现申请");
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(delegate->calls, 1);
}

TEST_F(TLFAccountTiXianVCTest, TheStripMarksTheStagesReached)
{
    auto strip = std::make_shared<TLFAccountTpoIndicator>();
    strip->initWithFrame(CGRectMake(0, 40, 10, 10), { "验证身份", "选择提现方式", "申请提现", "申请提现成功" });
    // The origin given is kept but the size of 10 by 10 is not: the strip sets its own 320 by 68.
    EXPECT_EQ(strip->frame(), CGRectMake(0, 40, 320, 68));
    std::vector<double> circles;
    for (auto& circle : strip->circles)
        circles.push_back(circle->frame().origin.x);
    // Four stages share the width of 320, which gives 80 to each; that is the distance from one
    // circle to the next.
    EXPECT_EQ(circles, (std::vector<double> { 30.5, 110.5, 190.5, 270.5 }));
    // Stage 2 colours the titles of stages 1 and 2, so the current stage counts as reached.
    strip->setIntStep(2);
    auto green = FundsSupport::rgb(58, 161, 26);
    std::vector<bool> greens;
    for (auto& title : strip->titleLabels)
        greens.push_back(title->textColor()->isEqual(*green));
    EXPECT_EQ(greens, (std::vector<bool> { true, true, false, false }));
}
