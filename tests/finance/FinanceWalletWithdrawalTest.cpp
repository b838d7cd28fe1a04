// The wallet's withdrawal: its amount rules on decimals, the kinds and their least amount, and the screen from the
// card list through the code, the confirmation and one withdrawal per confirmation, against the demo store.

#include "src/finance/wallet/TLCWQDMoneyRows.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLFWQDTiXianVC.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/finance/WalletCardsFixture.h"

#include "platform/core/NSBundle.h"

#include <gtest/gtest.h>

#include <string>

// Calls the wallet's free functions with plain strings, so it needs no screen, login or store. The
// amount check, the field's hint and the card's limits text each get their own block.
TEST(WalletWithdrawal, AmountRulesReadDecimalsAndTheFastKindHasItsLeastAmount)
{
    struct Case {
        const char* amount;
        // May carry thousands separators: 50,000.00 is read as a number and quoted in the message
        // as 50000.00.
        const char* available;
        const char* kind;
        // Counts for kind 1 only. With 12345.67 available and a least amount of 1000, 500 is
        // refused for kind 1 and passes for kind 2; with a least amount of 1 it passes for kind 1
        // too.
        const char* least;
        // nullptr marks an amount that passes, for which the function returns no message.
        const char* error;
    };
    const char* fast = "快速取现单次不小于1000元，如您取现金额小于1000元请使用普通取现";
    // The cases sit on both sides of each border: 100.00 of 100.00 passes and 100.01 does not,
    // 999.99 is below the least amount and 1000 meets it. The amounts have to be compared as
    // numbers: as text, 500 sorts after 12345.67 and would be refused.
    const Case cases[] = {
        { "", "100.00", "2", "1000", "取现金额不能为空" },
        { "0.5", "100.00", "2", "1000", "单笔取现金额>=1元" },
        { "100", "100.00", "2", "1000", nullptr },
        { "100.00", "100.00", "2", "1000", nullptr },
        { "100.01", "100.00", "2", "1000", "可取现金额为100.00元" },
        { "50000.01", "50,000.00", "2", "", "可取现金额为50000.00元" },
        { "1.255", "100.00", "2", "", "取现金额数值必须为整数或小数，小数点后不超过2位" },
        { "10x5", "100.00", "2", "", "取现金额数值必须为整数或小数，小数点后不超过2位" },
        { "500", "12345.67", "1", "1000", fast },
        { "999.99", "12345.67", "1", "1000", fast },
        { "1000", "12345.67", "1", "1000", nullptr },
        { "500", "12345.67", "2", "1000", nullptr },
        { "500", "12345.67", "1", "1", nullptr },
        { "5", "", "2", "", "可取现金额为0.00元" },
    };
    for (const auto& c : cases) {
        auto error = walletWithdrawalAmountError(c.amount, c.available, c.kind, c.least);
        // value_or turns "no message" into the word none, so passing and refused amounts go
        // through the same comparison.
        EXPECT_EQ(error.value_or("none"), c.error ? c.error : "none") << c.amount << " of " << c.available;
    }

    // The hint names the least amount only for kind 1 and only when it is above 1, always with two
    // decimals: 1000 becomes 1000.00, while 1 gives the general hint.
    EXPECT_EQ(walletWithdrawalPlaceholder("1", "1000"), "不能小于1000.00元");
    EXPECT_EQ(walletWithdrawalPlaceholder("2", "1000"), "请输入取现金额");
    EXPECT_EQ(walletWithdrawalPlaceholder("1", "1"), "请输入取现金额");
    EXPECT_EQ(walletWithdrawalPlaceholder("1", "1.01"), "不能小于1.01元") << "a decimal above 1, not an integer";

    struct Limits {
        const char* times;
        const char* day;
        const char* text;
    };
    // The figures appear only when both limits are above zero. A -1 for the single limit or a 0
    // for the day leaves just the reference to the bank, and 0.5 must survive as a fraction.
    for (auto c : { Limits { "5", "20", "单笔限额5万元,单日限额20万元(具体限额以银行为准)" },
             Limits { "0.5", "20", "单笔限额0.5万元,单日限额20万元(具体限额以银行为准)" },
             Limits { "-1", "20", "具体限额以银行为准" }, Limits { "5", "0", "具体限额以银行为准" },
             Limits { "", "20", "具体限额以银行为准" } })
        EXPECT_EQ(walletWithdrawalLimitsText(c.times, c.day), c.text) << c.times << " " << c.day;
}

// Drives the chooser view alone, on models made here. A tap moves the selected button, swaps the
// rules text and reports through blockType, while strChooseType keeps the value that was
// preselected.
TEST(WalletWithdrawal, TheChooserLaysOutItsKindsAndReportsTheTappedOne)
{
    auto kind = [](const char* label, const char* value, const char* selected) {
        auto made = std::make_shared<TLMWQDTiXianChooseInfoModel>();
        made->redeemTypeLabe = label;
        made->redeemTypeValue = value;
        made->selected = selected;
        // The rules text is built from the label, so the text on show tells which kind is current.
        made->desc = std::string(label) + "规则";
        return made;
    };
    auto page = std::make_shared<TLMWQDTiXianInfoModel>();
    page->redeemTypeList = { kind("快速取现", "1", "Y"), kind("普通取现", "2", "N") };
    auto chooser = std::make_shared<TLCWQDTiXianChooseView>();
    chooser->initWithFrame(CGRect { 0, 85, 320, 73.5 }, page);
    ASSERT_EQ(chooser->buttons.size(), 2u);
    EXPECT_EQ(chooser->buttons[0]->frame(), (CGRect { 10, 0, 120, 44 }));
    EXPECT_EQ(chooser->buttons[1]->frame(), (CGRect { 160, 0, 120, 44 }));
    EXPECT_EQ(chooser->strChooseType, "1");
    EXPECT_EQ(chooser->labRules->text(), "快速取现规则");
    EXPECT_TRUE(chooser->buttons[0]->isSelected());
    // Each radio shows inside its button, before its words.
    for (auto& button : chooser->buttons) {
        // The image and title get their frames during layout, so it has to run before they are
        // read.
        button->layoutIfNeeded();
        auto radio = button->imageView()->frame();
        EXPECT_TRUE(CGRectContainsRect(button->bounds(), radio)) << button->currentTitle();
        EXPECT_LE(CGRectGetMaxX(radio), button->titleLabel()->frame().origin.x) << button->currentTitle();
    }

    std::vector<std::string> reported;
    // Collecting the reports in a list checks their number as well as the value: a tap that
    // reported twice would fail too.
    chooser->blockType = [&](const std::string& value) { reported.push_back(value); };
    chooser->clickTypeButtonAction(*chooser->buttons[1]);
    EXPECT_EQ(reported, std::vector<std::string> { "2" });
    EXPECT_EQ(chooser->labRules->text(), "普通取现规则");
    EXPECT_FALSE(chooser->buttons[0]->isSelected());
    EXPECT_TRUE(chooser->buttons[1]->isSelected());
    EXPECT_EQ(chooser->strChooseType, "1") << "the preselection stays";

    // The first kind is still marked Y, so two kinds now compete for the preselection. A new view
    // is built because the buttons and the preselection are set up in initWithFrame.
    page->redeemTypeList.push_back(kind("预约取现", "3", "Y"));
    auto three = std::make_shared<TLCWQDTiXianChooseView>();
    three->initWithFrame(CGRect { 0, 85, 320, 73.5 }, page);
    // The third button runs from 210 to 310 and leaves 10 of the 320 free, the same margin the
    // first button has on the left.
    EXPECT_EQ(three->buttons[2]->frame(), (CGRect { 210, 0, 100, 44 })) << "three kinds share the width";
    EXPECT_EQ(three->strChooseType, "3") << "the last kind marked Y wins";
}

namespace {

class WalletWithdrawalTest : public WalletCardsTest {
protected:
    // Reaches the screen as a user does, by tapping a card in the list. It returns a value, so it
    // can't use ASSERT; it may return null, and callers must check before they use the screen.
    Ref<TLFWQDTiXianVC> openWithdrawal()
    {
        auto list = openList(2);
        tap(list, 1);
        auto screen = std::dynamic_pointer_cast<TLFWQDTiXianVC>(nav->topViewController());
        EXPECT_TRUE(screen);
        if (screen)
            buildRows(*screen);
        return screen;
    }
    // Asks the screen for its cells and footer directly, which makes rows such as cellMoney exist
    // without waiting for a layout pass. It has to run again after the page is reloaded.
    static void buildRows(TLFWQDTiXianVC& screen)
    {
        for (long section : { 0, 1, 3 })
            screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(0, section));
        screen.tableViewViewForFooterInSection(*screen.sbTableView, 2);
    }
    // Counts the requests to one route since the lines were last taken. Taking empties the log for
    // all routes, so a following call sees only newer traffic: that is why withDrawal.jsp counts 1
    // twice below and not 1, then 2.
    size_t sent(const char* route)
    {
        return TestSupport::entriesStartingWith(
            store->takeReceivedLines(), std::string("POST mobile.tulo.example/mobile/profile/richTreasure/") + route)
            .size();
    }
    static std::string code() { return NSBundle::mainBundle()->setting("DemoStore.walletBindCode").get<std::string>(); }
};

}

TEST_F(WalletWithdrawalTest, TheKindsSetTheHintAndARebuildKeepsWhatWasTyped)
{
    auto screen = openWithdrawal();
    ASSERT_TRUE(screen && screen->modTiXianYeMian && screen->cellMoney);
    EXPECT_EQ(screen->strTiXianType, "1");
    auto field = screen->cellMoney->viewTXFillMoney->textfFillMoney;
    EXPECT_EQ(field->placeholder(), "不能小于1000.00元");
    ASSERT_EQ(screen->viewChoose->buttons.size(), 2u);
    // The field was fetched before this tap, so the check below shows that the existing field gets
    // its new hint without a rebuilt row.
    screen->viewChoose->clickTypeButtonAction(*screen->viewChoose->buttons[1]);
    EXPECT_EQ(screen->strTiXianType, "2");
    EXPECT_EQ(field->placeholder(), "请输入取现金额");

    // The field's third decimal shows the withdrawal's message.
    field->setText("1.25");
    // The range is an insertion after the four characters of 1.25, which would give 1.253.
    // Returning false makes the field keep its text.
    EXPECT_EQ(screen->cellMoney->viewTXFillMoney->textField(*field, NSRange { 4, 0 }, "3"), false);
    settle();
    EXPECT_TRUE(toastShows("提现金额数值必须为整数或小数，小数点后不能超过2位"));

    // Coming back (from the help page, say) loads the page again: the kind returns to the preselection, the typed
    // amount and password come back in the new rows.
    screen->strTiXMoney = "1500";
    screen->strPassword = "135790";
    // Drops the request made when the screen opened, so the count below covers the reload alone.
    store->takeReceivedLines();
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(sent("queryWithdrawalBaseInfo.jsp"), 1u);
    buildRows(*screen);
    EXPECT_EQ(screen->strTiXianType, "1");
    // Read through the screen again, since the field held above belongs to the earlier row.
    EXPECT_EQ(screen->cellMoney->viewTXFillMoney->textfFillMoney->text(), "1500");
    EXPECT_EQ(screen->cellMiMa->viewFillMima->textfFillPass->text(), "135790");
}

TEST_F(WalletWithdrawalTest, AWithdrawalNeedsItsCodeConfirmsAndSendsOneOrderPerConfirmation)
{
    auto screen = openWithdrawal();
    ASSERT_TRUE(screen && screen->cellMoney);
    auto amountField = screen->cellMoney->viewTXFillMoney->textfFillMoney;
    screen->strTiXMoney = "1500";
    screen->strPassword = "135790";
    // The right code is filled in already, so the refusal below can only come from no code having
    // been requested.
    screen->strYanZM = code();
    store->takeReceivedLines();
    screen->SubmittedProcessingLogic();
    settle();
    EXPECT_TRUE(toastShows("请先获取验证码"));
    EXPECT_EQ(sent("queryWithdrawalInfo.jsp"), 0u);

    screen->strTiXMoney = "500";
    screen->sendCodeStartTheCountdown();
    settle();
    EXPECT_EQ(sent("sendVerifyCode.jsp"), 0u) << "the fast kind refuses 500 before any code";
    EXPECT_TRUE(toastShows("快速取现单次不小于1000.00元，如您取现金额小于1000.00元请使用普通取现"));

    screen->strTiXMoney = "1500";
    screen->sendCodeStartTheCountdown();
    settle();
    EXPECT_EQ(sent("sendVerifyCode.jsp"), 1u);
    ASSERT_TRUE(screen->reqTiXianYanZM);
    EXPECT_EQ(screen->reqTiXianYanZM->strType, "010");
    EXPECT_EQ(screen->reqTiXianYanZM->strGetType.value_or("?"), "1");
    // The card id is held encrypted, so it is decrypted before it is compared.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(screen->reqTiXianYanZM->strCardId, TLBCommonCrypto::keyOfWQD()), "C0001");
    // From here the amount stays what it was when the code was requested, until an order fails.
    EXPECT_FALSE(amountField->isEnabled());

    // A wrong code: the order fails and frees the amount.
    screen->strYanZM = "000000";
    screen->SubmittedProcessingLogic();
    settle();
    ASSERT_TRUE(screen->alertConfirm);
    auto panel = std::dynamic_pointer_cast<TLCWQDTiXianConfirmView>(screen->alertConfirm->customContentView);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->labCard->text(), "途洛银行(2222)");
    EXPECT_EQ(panel->labMoney->text(), "1500.00元");
    EXPECT_EQ(panel->labTime->text(), "2小时内");
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfirm, 0);
    settle();
    EXPECT_EQ(sent("withDrawal.jsp"), 0u) << "取消 sends nothing";
    // The handler is called directly, so the same alert can take first the cancel at index 0 and
    // then the confirmation at index 1.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfirm, 1);
    settle();
    EXPECT_EQ(sent("withDrawal.jsp"), 1u);
    EXPECT_TRUE(toastShows("验证码错误或已失效"));
    EXPECT_TRUE(amountField->isEnabled());

    // No new code is requested: after the failed order the screen still accepts a submit on the
    // earlier request.
    screen->strYanZM = code();
    screen->SubmittedProcessingLogic();
    settle();
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfirm, 1);
    // Comes before settle, so the first order is still unanswered when the second confirmation
    // arrives.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfirm, 1);
    settle();
    EXPECT_EQ(sent("withDrawal.jsp"), 1u) << "one withdrawal however often it is confirmed";
    auto result = std::dynamic_pointer_cast<TLFWQDResultVC>(nav->topViewController());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->enumSuccessType, 2);
    EXPECT_EQ(result->strShowDesc, "预计2小时内到账");
    std::string balance;
    store->changeState([&](DemoState& state) {
        balance = state.section("financeWallet")["wallets"]["tulo_demo"].value("balance", "");
    });
    // 12345.67 less one withdrawal of 1500. A second one would have left 9345.67, so this checks
    // the effect and not just the number of requests.
    EXPECT_EQ(balance, "10845.67");
}

// 提交 tapped twice while the confirmation's figures are on their way asks for them once: one 请确认取现 sheet.
TEST_F(WalletWithdrawalTest, ASecondSubmitWhileTheConfirmationIsAskedShowsOneSheet)
{
    auto screen = openWithdrawal();
    ASSERT_TRUE(screen);
    screen->strTiXMoney = "1500";
    screen->strPassword = "135790";
    screen->sendCodeStartTheCountdown();
    settle();
    screen->strYanZM = code();
    screen->SubmittedProcessingLogic();
    // No settle in between, so the reply for the first submit can't arrive before the second.
    screen->SubmittedProcessingLogic();
    settle();
    // Counts the sheets in the view tree, because alertConfirm refers to a single alert and would
    // not reveal a second one.
    auto sheets = [&] { return UIDriver::findAllByClass(screen->view(), "TLCWQDTiXianConfirmView").size(); };
    EXPECT_EQ(sheets(), 1u);
    screen->SubmittedProcessingLogic();
    settle();
    EXPECT_EQ(sheets(), 1u) << "nor once the sheet shows";
}
