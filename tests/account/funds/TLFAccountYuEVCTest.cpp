/*
 * Checks the balance screen: its header with the free and the locked balance, the withdrawal
 * button, and the two lists of balance records and withdrawals below. Both lists load as the
 * screen opens, and the header takes its figures from the withdrawals reply, so a failure there
 * leaves the balances unknown while a failure of the other list does not touch them. The tests
 * therefore route both paths before opening, and change a route before triggering the next load.
 * The first entry of the pager's controllers is the balance list, the second the withdrawals list.
 */
#include "src/account/funds/TLFAccountYuEVC.h"
#include "src/account/funds/TLFAccountTiXianRecordVC.h"
#include "src/account/funds/TLFAccountTiXianVC.h"
#include "src/account/funds/TLFAccountYuERecordCell.h"
#include "src/account/funds/TLFAccountYuERecordVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/funds/FundsTestSupport.h"

#include "platform/testing/ScreenLint.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* recordsPath = "/mobile/profile/virtualAccountDetail.jsp";
constexpr const char* withdrawalsPath = "/mobile/profile/account/withdrawalsList.jsp";

class TLFAccountYuEVCTest : public FundsTest {
protected:
    // A null balance or locked amount leaves its key out of the reply, which is how a test gets a
    // balance that did not come. Other values keep their JSON type, so text and numbers can both
    // be tried.
    void answerWithdrawals(Json balance, Json locked, Json records = Json::array())
    {
        Json reply = { { "withdrawCash", records } };
        if (!balance.is_null())
            reply["balance"] = balance;
        if (!locked.is_null())
            reply["balanceAuthorized"] = locked;
        backEnd.route("POST", withdrawalsPath, CentreTests::success(reply));
    }

    Ref<TLFAccountYuEVC> openBalance()
    {
        auto screen = std::make_shared<TLFAccountYuEVC>();
        open(screen);
        return screen;
    }
};

}

TEST_F(TLFAccountYuEVCTest, TheHeaderShowsTheBalancesAndOffersAWithdrawalOnlyAboveZero)
{
    backEnd.route("POST", recordsPath, CentreTests::success({ { "virtualAccount", Json::array() } }));
    // A locked 12 is shown as 12, while 0 and 0.0 become 0.00. The two parsed integers lie one
    // above and one below the range of a signed 64-bit number: the first still shows exactly, the
    // second shows rounded, ending in 6000. The large powers must be written out in full, 1e99 as
    // a one and 99 zeros.
    struct Row {
        Json balance;
        Json locked;
        std::string shownBalance;
        const char* shownLocked;
        bool canWithdraw;
    };
    // The balance is read, shown and compared as one decimal: "1e3" shows as 1000.00, a number no integer holds keeps
    // its value, and anything not above 0 (negative, zero, NaN, unreadable) offers no withdrawal. A balance the reply
    // lacks or gives as no number is unknown: -- and never 0.00.
    for (auto row : { Row { "0", "0.0", "0.00", "0.00", false }, Row { "0.00", "12", "0.00", "12", false },
             Row { nullptr, nullptr, "--", "--", false }, Row { "12.50", "100.00", "12.50", "100.00", true },
             Row { "-5.00", "0", "-5.00", "0.00", false }, Row { "1e3", "0", "1000.00", "0.00", true },
             Row { "NaN", "NaN", "--", "--", false }, Row { "abc", "0", "--", "0.00", false },
             Row { 1e99, 0, "1" + std::string(99, '0'), "0.00", true },
             Row { -1e99, 0, "-1" + std::string(99, '0'), "0.00", false }, Row { 3e9, 0, "3000000000", "0.00", true },
             Row { Json::parse("9223372036854775808"), 0, "9223372036854775808", "0.00", true },
             Row { Json::parse("-9223372036854775809"), 0, "-9223372036854776000", "0.00", false } }) {
        SCOPED_TRACE(row.balance.dump());
        // The reply must be in place before the screen opens, because opening it starts the load.
        answerWithdrawals(row.balance, row.locked);
        auto screen = openBalance();
        EXPECT_EQ(screen->labYuE->text(), row.shownBalance);
        EXPECT_EQ(screen->labSuoDingYuE->text(), row.shownLocked);
        EXPECT_EQ(screen->btnTiXian->isEnabled(), row.canWithdraw);
        EXPECT_DOUBLE_EQ(screen->btnTiXian->alpha(), row.canWithdraw ? 1 : 0.3);
        if (!row.canWithdraw) {
            // The handler is called directly, past the disabled button, to show that it checks the
            // balance itself and does not depend on the button's state.
            screen->clickTiXian(*screen->btnTiXian);
            settle();
            EXPECT_EQ(navigation->topViewController(), screen) << "the withdrawal form opens for no such balance";
        }
    }
}

TEST_F(TLFAccountYuEVCTest, BothListsLoadOnOpeningWithTheBalanceRecordsShown)
{
    // The four amounts have an ASCII plus, a full-width plus, a minus and no sign, and the dates
    // come with slashes, with dashes and empty. The colour and date checks below follow these rows
    // in order.
    backEnd.route("POST", recordsPath,
        CentreTests::success({ { "virtualAccount",
            Json::array({ { { "type", "订单退款" }, { "amount", "+20.00" }, { "date", "2015/08/03" } },
                { { "type", "活动返现" }, { "amount", "＋20.00" }, { "date", "2015-08-03" } },
                { { "type", "余额支付" }, { "amount", "-20.00" }, { "date", "2015/08/04" } },
                { { "type", "调整" }, { "amount", "20.00" }, { "date", "" } } }) } }));
    // The second withdrawal has no card number, amount or date, so building its cell also covers
    // absent fields.
    answerWithdrawals("1280.50", "100.00",
        Json::array({ { { "type", "提现至公司账户" }, { "cardNum", "1100" }, { "accountName", "途洛公司" },
                          { "amount", "500.00" }, { "status", "审核中" }, { "date", "2026/12/10" } },
            { { "type", "提现至银行卡" }, { "accountName", "途洛小演" }, { "status", "已到账" } } }));
    auto screen = openBalance();
    EXPECT_EQ(sent(recordsPath), 1u);
    EXPECT_EQ(sent(withdrawalsPath), 1u);
    // Page and size go out as text here, and the size is so large that one request is meant to
    // bring the whole list.
    EXPECT_EQ(lastBody(recordsPath), (Json { { "currentPage", "0" }, { "pageSize", "1000000" } }));
    EXPECT_EQ(screen->scrb->scrv()->contentOffset().x, 0);
    EXPECT_EQ(screen->labYuE->text(), "1280.50");

    auto records = std::dynamic_pointer_cast<TLFAccountYuERecordVC>(screen->scrb->maryVC[0]);
    ASSERT_TRUE(records);
    // Stops the test if the number of rows is wrong, since the loop below asks for four cells by
    // index.
    ASSERT_EQ(records->modelYuERecords.size(), 4u);
    auto green = UIColor::colorWithRed(58 / 255.0, 161 / 255.0, 26 / 255.0, 1);
    // Only a date with slashes is shown, rewritten with dashes: 2015/08/03 becomes 2015-08-03. One
    // that already has dashes comes out empty, as does an empty one.
    const char* dates[] = { "2015-08-03", "", "2015-08-04", "" };
    for (long row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        auto cell = std::dynamic_pointer_cast<TLFAccountYuERecordCell>(
            records->tableViewCellForRowAtIndexPath(*records->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        ASSERT_TRUE(cell);
        // Either form of plus makes the amount green; the minus and the unsigned amount do not.
        EXPECT_EQ(cell->labMoney->textColor()->isEqual(*green), row < 2);
        EXPECT_EQ(cell->labDate->text(), dates[row]);
    }
    auto withdrawals = std::dynamic_pointer_cast<TLFAccountTiXianRecordVC>(screen->scrb->maryVC[1]);
    ASSERT_TRUE(withdrawals);
    std::vector<std::string> kinds;
    for (long row = 0; row < 2; ++row) {
        auto cell = std::dynamic_pointer_cast<TLFAccountTiXianRecordCell>(withdrawals->tableViewCellForRowAtIndexPath(
            *withdrawals->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        kinds.push_back(cell->labBankKindName->text());
    }
    // The caption follows the type of the withdrawal: a company account is labelled as a company,
    // a bank card as a person's name.
    EXPECT_EQ(kinds, (std::vector<std::string> { "开户公司:", "开户姓名:" }));
}

TEST_F(TLFAccountYuEVCTest, AFailedLoadOffersARetryOnlyWithoutRowsAndAnEmptyListSaysSo)
{
    // Only the list of balance records fails; the withdrawals answer properly with an empty list,
    // so the two kinds of notice can be compared on one screen.
    backEnd.route("POST", recordsPath, FakeReply { .status = 500 });
    answerWithdrawals("8.00", "0");
    auto screen = openBalance();
    auto records = std::dynamic_pointer_cast<TLFAccountYuERecordVC>(screen->scrb->maryVC[0]);
    auto withdrawals = std::dynamic_pointer_cast<TLFAccountTiXianRecordVC>(screen->scrb->maryVC[1]);
    ASSERT_TRUE(records->superViewWarning);
    EXPECT_EQ(withdrawals->superViewWarning->strSubHeading().value_or(""), "您还没有相关记录");
    // The header is filled in spite of the failed list, because its figures come with the
    // withdrawals.
    EXPECT_EQ(screen->labYuE->text(), "8.00");

    backEnd.route("POST", recordsPath,
        CentreTests::success(
            { { "virtualAccount", Json::array({ { { "type", "订单退款" }, { "amount", "+1.00" } } }) } }));
    // Runs the retry of the warning as its button would, after the route has been changed to a
    // good reply. The request must be the same as the first one.
    records->superViewWarning->blockWarningBtnEvent(0);
    settle();
    EXPECT_EQ(lastBody(recordsPath), (Json { { "currentPage", "0" }, { "pageSize", "1000000" } }));
    EXPECT_EQ(records->modelYuERecords.size(), 1u);

    backEnd.route("POST", recordsPath, FakeReply { .status = 500 });
    records->req_URL_accountYuERecord();
    settle();
    // With a row already on display a failed load puts no warning over the list, and the row
    // stays.
    EXPECT_FALSE(records->superViewWarning);
    EXPECT_EQ(records->modelYuERecords.size(), 1u);
}

TEST_F(TLFAccountYuEVCTest, BalancesThatDidNotComeAreUnknownToldAndThoseShownStay)
{
    backEnd.route("POST", recordsPath, CentreTests::success({ { "virtualAccount", Json::array() } }));
    // The withdrawals carry the balances, so this failure is what leaves both figures unknown and
    // the button disabled.
    backEnd.route("POST", withdrawalsPath, FakeReply { .status = 500 });
    clearToasts();
    auto screen = openBalance();
    EXPECT_EQ(screen->labYuE->text(), "--");
    EXPECT_EQ(screen->labSuoDingYuE->text(), "--");
    EXPECT_FALSE(screen->btnTiXian->isEnabled());
    // The list that failed is the one out of view, yet the toast must appear, as the missing
    // balances are in view in the header.
    EXPECT_TRUE(toasted("服务器开小差儿了，请稍后再试")) << "the balance tab in view says nothing of its own";

    answerWithdrawals("1280.50", "100.00");
    auto withdrawals = std::dynamic_pointer_cast<TLFAccountTiXianRecordVC>(screen->scrb->maryVC[1]);
    // A later load of the list alone is enough to fill the header, without opening the screen
    // again.
    withdrawals->req_URL_accountTiXianRecord();
    settle();
    EXPECT_EQ(screen->labYuE->text(), "1280.50");

    backEnd.route("POST", withdrawalsPath, FakeReply { .status = 500 });
    clearToasts();
    withdrawals->req_URL_accountTiXianRecord();
    settle();
    // Once known, the balances outlast a failed reload: the figures and the enabled button stay,
    // and only the toast tells of the failure.
    EXPECT_EQ(screen->labYuE->text(), "1280.50");
    EXPECT_EQ(screen->labSuoDingYuE->text(), "100.00");
    EXPECT_TRUE(screen->btnTiXian->isEnabled());
    EXPECT_TRUE(toasted("服务器开小差儿了，请稍后再试"));
}

TEST_F(TLFAccountYuEVCTest, ASubmittedWithdrawalBringsTheFreshRecordsTab)
{
    backEnd.route("POST", recordsPath, CentreTests::success({ { "virtualAccount", Json::array() } }));
    answerWithdrawals("100", "0");
    auto screen = openBalance();
    tap("提现");
    settle();
    auto withdrawal = std::dynamic_pointer_cast<TLFAccountTiXianVC>(navigation->topViewController());
    ASSERT_TRUE(withdrawal);
    // The form receives the balance as the reply wrote it, 100 and not 100.00, and shows it in
    // that form.
    EXPECT_EQ(withdrawal->strMoney, "100");
    EXPECT_EQ(withdrawal->labKeTiXianYuE->text(), "￥100");

    // Changed while the form is open, so that the load caused by returning gets the new figures
    // and the new record.
    answerWithdrawals("69.50", "30.50", Json::array({ { { "type", "提现至银行卡" }, { "status", "审核中" } } }));
    // Sets the stage of a completed application directly instead of walking the steps; popping the
    // form at this stage is what makes the balance screen load again.
    withdrawal->intBuZhou = 4;
    navigation->popViewControllerAnimated(false);
    settle();
    // One request from opening and one from the return, so coming back must not load the list
    // twice.
    EXPECT_EQ(sent(withdrawalsPath), 2u);
    // An offset of exactly one page width means the second tab, the withdrawals, is in view.
    EXPECT_EQ(screen->scrb->scrv()->contentOffset().x, screen->scrb->scrv()->frame().size.width);
    EXPECT_EQ(screen->labYuE->text(), "69.50");
    EXPECT_EQ(screen->labSuoDingYuE->text(), "30.50");
}

TEST_F(TLFAccountYuEVCTest, TheLockedBalanceNoteReadsOnTheRedHeaderInsideTheScreen)
{
    backEnd.route("POST", recordsPath, CentreTests::success({ { "virtualAccount", Json::array() } }));
    answerWithdrawals("12.50", "100.00");
    auto screen = openBalance();
    // It reads as the captions beside it do: an aside at 2.5:1 or better, not a fade into the red.
    std::vector<std::string> findings;
    // The whole screen is examined at 320 by 568, but only findings whose path holds the text of
    // the note are considered.
    for (auto& finding : ScreenLint::findingsOf(screen->view(), CGSizeMake(320, 568))) {
        if (finding.path.find("锁定余额为支付") == std::string::npos)
            continue;
        // Stays 0 unless a number is read from the detail, so an unreadable one is not excused. A
        // contrast of 2.7 is passed over, one of 2.1 is kept, and a finding of any other rule
        // about the note is kept as well.
        double ratio = 0;
        if (finding.rule == "low-contrast" && std::sscanf(finding.detail.c_str(), "contrast %lf", &ratio) == 1
            && ratio >= 2.5)
            continue;
        findings.push_back(finding.rule + " " + finding.detail);
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // findings themselves.
    EXPECT_EQ(findings, std::vector<std::string> {});
}
