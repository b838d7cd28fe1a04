/*
 * Checks the second step of the withdrawal form: how card numbers and amounts are typed, which
 * entries are refused with which message, and how the card and company methods keep their entries
 * apart. The fixture opens a form with a balance of 100, passes step one and chooses a bank, so
 * the tests begin on a page that needs only its text entries. Most checks go through next(), which
 * fills the fields, presses on and reports the toast, stepping back after a success so that it can
 * be called again. Tests that need another balance or no bank open the form or the step anew.
 */
#include "tests/account/funds/WithdrawalTestSupport.h"

namespace {

class TLFAccountStreamTwoStepViewTest : public WithdrawalTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the helpers below work on what it prepares. The
        // 100 given here is the limit that the amount rows are measured against.
        WithdrawalTest::SetUp();
        openWithdrawal("100");
        passStepOne();
        second().ChooseStatuesViewDidChooseIndex(1);
    }

    TLFAccountStreamTwoStepView& second() { return *withdrawal->viewSecond; }

    // "下一步" with the entries: the message toasted, or "" when the page went on to step three.
    std::string next(const std::string& card, const std::string& name, const std::string& amount)
    {
        fillStepTwo(card, name, amount);
        // Old toasts are cleared after filling and before the tap, so that the last one found
        // belongs to this attempt.
        clearToasts();
        second().nextStepClick(anyControl());
        settle();
        // Success is read from the stage, not from the lack of a toast. Stepping back returns to
        // the same step-two page, ready for the next row.
        if (withdrawal->intBuZhou == 3) {
            withdrawal->stepBack(anyControl());
            settle();
            return "";
        }
        auto shown = AccountScreens::toasts(window);
        // A page that neither moved on nor said anything gives its own marker, so it cannot pass
        // for the empty string that means success.
        return shown.empty() ? std::string("(no toast)") : shown.back();
    }

    // The card number field after typing the digits one at a time.
    std::string typedCard(const std::string& digits)
    {
        second().textfCardNumber->setText("");
        // The field needs the focus before typing, and it is emptied first because the text is
        // added to what it holds.
        second().textfCardNumber->becomeFirstResponder();
        EXPECT_TRUE(UIDriver::typeText(second().textfCardNumber, digits));
        return second().textfCardNumber->text();
    }
};

}

TEST_F(TLFAccountStreamTwoStepViewTest, TypedCardNumbersGroupInFoursAndTheirLengthIsChecked)
{
    // Every group of four is preceded by a space, the first one too: twelve digits give three
    // groups and fifteen characters.
    EXPECT_EQ(typedCard("123456789012"), " 1234 5678 9012");
    // The rows stand on both sides of the limits: 12 and 20 digits are accepted, 11 and 21
    // refused. The spaces put in while typing do not count towards the length.
    struct Row {
        size_t digits;
        const char* message;
    };
    for (auto row :
        { Row { 12, "" }, Row { 11, "请输入正确的银行卡号" }, Row { 20, "" }, Row { 21, "请输入正确的银行卡号" } }) {
        SCOPED_TRACE(row.digits);
        auto card = typedCard(std::string(row.digits, '7'));
        EXPECT_EQ(next(card, "途洛小演", "10"), row.message);
    }
    // Letters typed are refused; pasted among digits they fail the check.
    EXPECT_EQ(typedCard("12ab34"), " 1234");
    // Twelve digits and four letters make sixteen characters, a length that would be accepted, so
    // it is the letters that cause the refusal.
    EXPECT_EQ(next(" 1234 5678 9012 abcd", "途洛小演", "10"), "请输入正确的银行卡号");
}

TEST_F(TLFAccountStreamTwoStepViewTest, AmountsAreDigitsWithOnePointAndAtMostTheBalance)
{
    struct Row {
        const char* amount;
        const char* message;
    };
    // With a balance of 100, 100 itself passes and 100.1 does not. An amount may end in a point or
    // have spaces around it, but .5 is refused for lacking a digit before the point. Two points,
    // as in 1.2.3, give the message about decimals, not the one about a wrong amount.
    for (auto row : { Row { "0", "请输入正确金额" }, Row { ".5", "请输入正确金额" }, Row { "", "请输入正确金额" },
             Row { "12abc", "请输入正确金额" }, Row { "12.55", "" }, Row { "12.555", "提现金额小数点后只能有两位！" },
             Row { "1.2.3", "提现金额小数点后只能有两位！" }, Row { "100.1", "提现金额不能大于余额!" },
             Row { "12.", "" }, Row { "100", "" }, Row { " 12 ", "" }, Row { " 12.50 ", "" } }) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(next(" 6222 0200 1234 5678", "途洛小演", row.amount), row.message);
    }
    // Card and amount are valid here, which leaves the empty name as the only reason to refuse.
    EXPECT_EQ(next(" 6222 0200 1234 5678", "", "10"), "请输入开户姓名");
    // A second point cannot be typed.
    second().textfMoney->setText("");
    second().textfMoney->becomeFirstResponder();
    EXPECT_TRUE(UIDriver::typeText(second().textfMoney, "1.2.5a"));
    // Refused characters are dropped one by one and typing goes on: the second point and the
    // letter vanish, the 5 between them stays.
    EXPECT_EQ(second().textfMoney->text(), "1.25");
}

TEST_F(TLFAccountStreamTwoStepViewTest, AnyAmountWithinTheBalanceIsTakenToTheFen)
{
    // 1280.5 equals a balance of 1280.50 and passes, while 1280.51 is one fen too much. A balance
    // that cannot be read as a number allows nothing, not even 1.
    struct Row {
        const char* balance;
        const char* amount;
        const char* message;
    };
    // The balance and the amount are compared as decimals; any amount within it may carry two decimals.
    for (auto row : { Row { "1280.50", "1280.50", "" }, Row { "1280.50", "1280.5", "" },
             Row { "1280.50", "1280.51", "提现金额不能大于余额!" }, Row { "1280.50", "1280.49", "" },
             Row { "1280.50", "1280.40", "" }, Row { "1280.50", "1000.00", "" }, Row { "1280.55", "1280.55", "" },
             Row { "1000.00", "999.9", "" }, Row { "abc", "1", "提现金额不能大于余额!" } }) {
        SCOPED_TRACE(std::string(row.balance) + " " + row.amount);
        // Each row needs a fresh form because the balance is handed over on opening; the bank
        // chosen in SetUp belonged to the earlier form and has to be chosen again.
        openWithdrawal(row.balance);
        passStepOne();
        second().ChooseStatuesViewDidChooseIndex(1);
        EXPECT_TRUE(shows(std::string("最高提现") + row.balance + "元"));
        EXPECT_EQ(next(" 6222 0200 1234 5678", "途洛小演", row.amount), row.message);
    }
}

TEST_F(TLFAccountStreamTwoStepViewTest, EachMethodKeepsItsOwnEntries)
{
    auto& page = second();
    fillStepTwo(" 6222 0200 1234 5678", "途洛小演", "30.5");
    // Kept before the switch, because the company method needs a taller section and its height
    // replaces this one in the form's record.
    auto cardHeight = withdrawal->form->fltSecondHeight;
    page.lblTiXianCompanySelected();
    EXPECT_TRUE(withdrawal->form->isTiXianZiGongSi);
    EXPECT_GT(withdrawal->form->fltSecondHeight, cardHeight);
    // The first switch finds the company method without entries, so the card number must not be
    // carried over.
    EXPECT_EQ(page.textfCardNumber->text(), "");
    EXPECT_TRUE(shows("开户公司:"));
    page.textvBankName->setText("中国银行北京分行");
    fillStepTwo(" 1100 2233 4455 6677", "途洛公司", "50");

    // Back on the card method, the bank title and all three texts must return exactly as they were
    // left, including 30.5 without a second decimal.
    page.lblTiXianSelected();
    EXPECT_FALSE(withdrawal->form->isTiXianZiGongSi);
    EXPECT_EQ(page.btnChooseBank->titleForState(UIControlState::Normal), "中国工商银行");
    EXPECT_EQ(page.textfCardNumber->text(), " 6222 0200 1234 5678");
    EXPECT_EQ(page.textfCardName->text(), "途洛小演");
    EXPECT_EQ(page.textfMoney->text(), "30.5");

    page.lblTiXianCompanySelected();
    EXPECT_EQ(page.textvBankName->text(), "中国银行北京分行");
    EXPECT_EQ(page.textfMoney->text(), "50");
    page.nextStepClick(anyControl());
    settle();
    // Going on copies the entries of the method in view into the form's records, which here means
    // the company's bank and number and not those of the card.
    EXPECT_EQ(withdrawal->form->labBankChooseBankText, "中国银行北京分行");
    EXPECT_EQ(withdrawal->form->labBankNumText, " 1100 2233 4455 6677");
}

TEST_F(TLFAccountStreamTwoStepViewTest, WithoutAChosenBankTheCardMethodGoesNowhere)
{
    // Going back to stage 1 and forward again builds step two anew, which drops the bank that
    // SetUp had chosen.
    withdrawal->stepBack(anyControl());
    passStepOne();
    EXPECT_EQ(next(" 6222 0200 1234 5678", "途洛小演", "10"), "请选择银行");
    // The list of banks is requested once for each step-two page: the one from SetUp and the one
    // built here.
    EXPECT_EQ(sent(WithdrawalPaths::banks), 2u);
}
