// The finance cashier: the order check, the cashier's pay order, the pay-mode rows, the wallet payment, quick pay,
// adding a card and the card holder's first payment, against the demo store's finance and cashier services.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPAddBankCardVC.h"
#include "src/finance/cashier/TLFYBPBankCardTypeVC.h"
#include "src/finance/cashier/TLFYBPCHInfoAlertView.h"
#include "src/finance/cashier/TLFYBPCHolderInfoVC.h"
#include "src/finance/cashier/TLFYBPOrderMainVC.h"
#include "src/finance/cashier/TLFYBPOrderRequest.h"
#include "src/finance/cashier/TLFYBPQuickPayVC.h"
#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/cashier/TLRYBPFSendCodeRequest.h"
#include "src/finance/cashier/TLRYBPPayRequest.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWQDSheZhiShouShiMiMaVC.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCSwitch.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceBookingRun.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/finance/WalletCardsFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

TEST(FinanceCashier, BalanceComparesAsDecimalsAndFamiliesHaveTheirWords)
{
    // Amounts are compared by value: "100.5" covers "100.50", which a comparison of texts would
    // get wrong. Text that is no number and an empty amount count as zero, so "abc" covers 0.00
    // but not 0.01, and "5" covers "".
    const struct {
        const char* balance;
        const char* amount;
        bool covers;
    } cases[] { { "100.5", "100.50", true }, { "1000.00", "1000.00", true }, { "999.99", "1000.00", false },
        { "abc", "0.00", true }, { "abc", "0.01", false }, { "5", "", true } };
    for (const auto& c : cases)
        EXPECT_EQ(TLFYBPOrderMainVC::balanceCovers(c.balance, c.amount), c.covers) << c.balance << " " << c.amount;
    EXPECT_EQ(TLFYBPOrderMainVC::familyLabel("31"), "聚金盒理财");
    EXPECT_EQ(TLFYBPOrderMainVC::familyLabel("38"), "千合理财");
    // An unknown order type gives an empty label rather than a default family.
    EXPECT_EQ(TLFYBPOrderMainVC::familyLabel("99"), "");
}

namespace {

// Puts a navigation stack in a visible window, with the demo member logged in, so that a cashier
// screen can be pushed and its requests answered by the demo store.
class CashierTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        // Registered before a cashier screen is opened, since such a screen may push its
        // neighbours as soon as an answer comes.
        FinanceStandIns::registerNeighbours();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // A plain root under the cashier gives the tests something to pop back to.
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        window->setHidden(true);
        // The user objects are shared by the whole program; without clearing them the next test
        // would begin with this member's number and login flag.
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        DemoStoreRunTest::TearDown();
    }
    // Moves the clock first and then waits for the network. A countdown started by the answer has
    // therefore lost no time yet: after asking for a code the wait still reads 60.
    static void settle()
    {
        Clock::advance(0.5);
        TestSupport::settleNetwork();
    }
    Ref<TLFYBPOrderMainVC> openCashier(const std::string& orderNo, const std::string& type)
    {
        auto cashier = std::make_shared<TLFYBPOrderMainVC>();
        cashier->strOrderNo = orderNo;
        // Deliberately not the order's amount, so that a test can see the cashier's own amount
        // replace it.
        cashier->strOrderAmount = "1.00";
        cashier->strOrderType = type;
        nav->pushViewController(cashier, false);
        settle();
        return cashier;
    }
    // The quick payment of the seeded order, reached by its card row of the cashier; null when it did not open.
    Ref<TLFYBPQuickPayVC> openQuickPay()
    {
        auto cashier = openCashier(DemoFinance::seededNumber("JR201612180001"), "31");
        // In section 1 row 0 is the wallet and row 1 the bank cards.
        cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(1, 1));
        settle();
        return std::dynamic_pointer_cast<TLFYBPQuickPayVC>(nav->topViewController());
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST_F(CashierTest, APayableOrderShowsTheCashierAmountTheWalletAndTheCards)
{
    auto cashier = openCashier(DemoFinance::seededNumber("JR201612180001"), "31");
    // The screen creates the request after the order check has passed, and the model comes with
    // the answer, so both must exist before the order is read.
    ASSERT_TRUE(cashier->reqYBPOrder && cashier->reqYBPOrder->modelYBPOrder);
    auto order = cashier->reqYBPOrder->modelYBPOrder;
    EXPECT_EQ(cashier->strOrderAmount, "1000.00") << "the cashier's amount replaces the opener's";
    EXPECT_EQ(cashier->strSiteAccount, "TULOJR0001");
    ASSERT_EQ(order->bindCard.size(), 2u) << "no prototype card among the user's";
    EXPECT_EQ(order->bindCard[1]->cardSerial, "QP0002");
    ASSERT_TRUE(order->wqdInfo);
    EXPECT_EQ(order->wqdInfo->isOpen, "Y");
    auto& table = *cashier->sbTableView;
    // One row for the wallet and one shared by the cards: two bound cards do not make three rows.
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 2);
    EXPECT_EQ(cashier->tableViewTitleForHeaderInSection(table, 1), "请选择支付方式:");
    // The middle part is the family label of order type "31".
    EXPECT_EQ(cashier->strPageName, "购物流程:聚金盒理财:订单成功页");

    // "070" leaves the wallet alone; without a wallet too, no rows and no header.
    order->payMode = "070";
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 1);
    order->wqdInfo = nullptr;
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 0);
    // No title at all, not an empty one, so the table shows no header for the section.
    EXPECT_FALSE(cashier->tableViewTitleForHeaderInSection(table, 1));
}

TEST_F(CashierTest, AnOrderOutOfTimeSaysSoAndAsksTheCashierNothing)
{
    store->takeReceivedLines();
    auto cashier = openCashier(DemoFinance::seededNumber("JR201612180090"), "26");
    EXPECT_TRUE(UIDriver::findByText(cashier->view(), "订单支付超时"));
    // The order check comes first and the cashier request is made only if the check lets the order
    // through, so null shows that the second call never began.
    EXPECT_FALSE(cashier->reqYBPOrder);
}

// A fixed-income order of the run, due in a minute, the cashier open on it: once its time ran out, the cashier says so
// however the person comes back to it (from another screen, or by a payment the store refused), and offers no way to
// pay and no time left.
TEST_F(CashierTest, AnOrderWhoseTimeRunsOutWhileTheCashierIsOpenIsNoLongerOffered)
{
    int number = 0;
    auto place = [&] {
        // A new number each time: GSO91, then GSO92. Reusing the first order would open the second
        // cashier on a deadline that had already passed.
        auto orderNo = "GSO9" + std::to_string(++number);
        // Writes the order straight into the store's state, with a deadline counted from the test
        // clock. That clock also drives the app, so one advance ages both sides.
        store->changeState([&](DemoState& state) {
            state.section("financeFixedIncome")["orders"][orderNo] = { { "orderMoney", "100.00" },
                { "payMoney", "100.00" }, { "orderType", "37" }, { "packageNo", "GS0001" },
                { "deadline", Clock::now() + 60 }, { "payLimitNote", "请在1分钟内完成支付" }, { "user", "tulo_demo" } };
        });
        auto cashier = openCashier(orderNo, "37");
        // The order must still be payable on opening; otherwise the test would prove the plain
        // out-of-time case and not a lapse while the screen is open.
        EXPECT_TRUE(cashier->reqYBPOrder && cashier->reqYBPOrder->modelYBPOrder);
        EXPECT_FALSE(UIDriver::findByText(cashier->view(), "订单支付超时"));
        // 120 seconds against a deadline of 60 puts the order well past its time, while the
        // cashier still shows the earlier answer.
        Clock::advance(120);
        return cashier;
    };
    // The earlier answer has to be dropped as well: a reqYBPOrder that stayed would go on feeding
    // the pay rows.
    auto offersNothing = [](const Ref<TLFYBPOrderMainVC>& cashier) {
        EXPECT_TRUE(UIDriver::findByText(cashier->view(), "订单支付超时"));
        EXPECT_FALSE(UIDriver::findByText(cashier->view(), "请选择支付方式:"));
        EXPECT_FALSE(cashier->viewWQDPassWord);
        EXPECT_FALSE(cashier->reqYBPOrder);
    };

    auto cashier = place();
    // Covering the cashier and popping back makes it appear again, and that is when it must ask
    // about the order anew.
    nav->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    nav->popViewControllerAnimated(false);
    settle();
    offersNothing(cashier);

    nav->popToRootViewControllerAnimated(false);
    settle();
    cashier = place();
    // The second way back: the wallet row is tapped while the cashier still offers it, and the
    // store's refusal must lead to the same end state.
    cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    settle();
    // A second round, because the refusal of the payment step can set off another check of the
    // order.
    settle();
    offersNothing(cashier);
}

TEST_F(CashierTest, TheWalletAsksAgainNeedsACodeAndPaysOnce)
{
    auto cashier = openCashier(DemoFinance::seededNumber("JR201612180001"), "31");
    cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    settle();
    auto popUp = cashier->viewWQDPassWord;
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(UIDriver::findByText(popUp, "应付金额1000.00元"));

    UIControl sender;
    cashier->btnWQDPaySureClick(sender);
    settle();
    // An empty code is caught before a payment request is created, so the member is still null.
    EXPECT_FALSE(cashier->reqWQDPay) << "an empty code sends nothing";

    cashier->btnSendWQDPayCodeClick(sender);
    settle();
    ASSERT_TRUE(cashier->reqWQDSendCode->modWQDCheckCode);
    // The masked phone keeps the first three and the last four digits.
    EXPECT_EQ(popUp->strTSMessage, "验证码已发送到银行预留手机:138****8000");

    // The code is read from the setting the store checks against, so the two cannot drift apart.
    popUp->texfCheckCode->setText(NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>());
    popUp->texfPassWord->setText("000000");
    // Right code, wrong password, tapped twice before an answer can arrive.
    cashier->btnWQDPaySureClick(sender);
    cashier->btnWQDPaySureClick(sender);
    // Has to be read before settle(), since the flag holds just while a payment is under way.
    EXPECT_TRUE(cashier->isPaying) << "the second tap is ignored";
    settle();
    EXPECT_FALSE(cashier->reqWQDPay->isSuccess);
    EXPECT_EQ(nav->topViewController(), cashier) << "a refused payment opens no success screen";

    // The same pop-up is used again and the code is not typed anew. That this payment goes through
    // also shows that the refused one gave isPaying back.
    popUp->texfPassWord->setText("135790");
    cashier->btnWQDPaySureClick(sender);
    settle();
    EXPECT_TRUE(cashier->reqWQDPay->isSuccess);
    EXPECT_NE(nav->topViewController(), cashier);
}

TEST_F(CashierTest, AFailedWalletRefreshKeepsThePayRowsAndSaysWhy)
{
    // Messages are shown in the window of the application's delegate, so the test lends it this
    // window and puts the previous delegate back at the end.
    auto appDelegate = std::make_shared<FinanceBookingAppDelegate>();
    appDelegate->appWindow = window;
    auto previous = UIApplication::sharedApplication()->delegate();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
    auto cashier = openCashier(DemoFinance::seededNumber("JR201612180001"), "31");
    auto& table = *cashier->sbTableView;
    // The rows are there before the failures begin, so what the loop finds later was kept and not
    // loaded again.
    ASSERT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 2);
    struct Row {
        const char* name;
        DemoReply reply;
        const char* said;
    };
    // Two kinds of failure: a readable refusal is shown in the service's own words, while a body
    // that is no JSON gives the general server message.
    const Row rows[] = {
        { "a refusal past the pay time",
            DemoReply::json({ { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", "订单已超过支付时间" } }),
            "订单已超过支付时间" },
        { "an answer that cannot be read", DemoReply { .status = 500, .body = "busy" },
            "服务器开小差儿了，请稍后再试" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes over the pay request's address after the cashier opened, so the first answer was
        // the store's own and the refreshes fail. The handler holds its own copy of the reply.
        store->route("GET", "/requestapi/payrequest.dhtml", DemoStore::Access::Anyone,
            [reply = row.reply](const DemoCall&, DemoState&) { return reply; });
        cashier->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
        settle();
        // A failed refresh must not lead on to the password pop-up, which would ask for payment on
        // old figures.
        EXPECT_FALSE(cashier->viewWQDPassWord);
        EXPECT_TRUE(UIDriver::findByText(window, row.said));
        // The rows of the order shown stay, and still answer a tap.
        ASSERT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 2);
        // The order shown is still the one from the first answer, cards included; a failed refresh
        // may not replace it with an empty model.
        ASSERT_TRUE(cashier->reqYBPOrder && cashier->reqYBPOrder->modelYBPOrder);
        EXPECT_EQ(cashier->reqYBPOrder->modelYBPOrder->bindCard.size(), 2u);
        Clock::advance(2);
    }
    UIApplication::sharedApplication()->setDelegate(previous);
}

TEST(FinanceQuickPay, TheBankTextFollowsTheCardType)
{
    auto card = std::make_shared<TLMBankCardModel>();
    card->bankName = "途洛银行";
    // A card type without a word of its own gives an empty text, not the bank's name alone.
    for (const auto& [type, text] : std::vector<std::pair<std::string, std::string>> {
             { "010", "途洛银行储蓄卡" }, { "020", "途洛银行信用卡" }, { "030", "" } }) {
        card->cardType = type;
        EXPECT_EQ(TLFYBPQuickPayVC::bankText(card), text) << type;
    }
}

TEST_F(CashierTest, QuickPayCodeWaitOfAnyReplyNumberShowsWholeSeconds)
{
    auto quick = openQuickPay();
    ASSERT_TRUE(quick);
    quick->tldReClickSend();
    settle();
    // Row 0 of section 1 holds the code field and the wait, and the cell is checked directly
    // rather than through drawn text.
    auto code = std::dynamic_pointer_cast<TLCYBPPhoneCodeCell>(
        quick->tableViewCellForRowAtIndexPath(*quick->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(code);
    // The wait the reply gave, less a second gone: one no 64-bit integer holds stays at the largest.
    const struct {
        double wait;
        const char* shown;
    } cases[] = { { 1e99, "9223372036854775807" }, { -1e99, "0" }, { 3e9, "2999999999" }, { std::nan(""), "0" },
        { 9223372036854775808.0, "9223372036854775807" }, { 60, "59" } };
    // Each row sets a wait and lets one second pass: 60 gives 59 and 3e9 gives 2999999999, more
    // than 32 bits hold. Below zero and not-a-number end at 0. The value 9223372036854775808.0 is
    // the first past the 64-bit range, and taking one from it changes nothing in a double, so it
    // must be capped before it is converted.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.wait);
        quick->countDown = row.wait;
        // Called in place of the timer, so that exactly one second is taken off and no real time
        // is involved.
        quick->tldOpDelayTime({ 1 });
        EXPECT_EQ(code->strRestTime, row.shown);
    }
}

TEST_F(CashierTest, QuickPayNeedsTheCodeOfTheChosenCardAndSendsItWithoutSpaces)
{
    auto quick = openQuickPay();
    ASSERT_TRUE(quick);
    ASSERT_EQ(quick->aryCards.size(), 2u);
    EXPECT_EQ(quick->strMoney, "1000.00");
    EXPECT_EQ(quick->strPageName, "支付流程:聚金盒理财:快捷支付");
    // The pay button starts disabled. The handler is still called directly below, because it must
    // refuse on its own when no code was requested.
    EXPECT_FALSE(quick->btnSure->isEnabled());

    UIControl sender;
    quick->btnSurePayClick(sender);
    EXPECT_FALSE(quick->reqPay) << "no code asked for yet";

    quick->tldReClickSend();
    settle();
    auto code = std::dynamic_pointer_cast<TLCYBPPhoneCodeCell>(
        quick->tableViewCellForRowAtIndexPath(*quick->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(code);
    // The full wait, as the clock has not moved since the reply came.
    EXPECT_EQ(code->strRestTime, "60");
    // The same card keeps the code; the other one needs a new code.
    quick->tableViewDidSelectRowAtIndexPath(*quick->tabvActionSheet, NSIndexPath::indexPathForRow(0, 0));
    // The transaction number belongs to the card the code was sent for; choosing that card again
    // must not throw it away.
    EXPECT_FALSE(quick->reqSecondSend->modelSecondSend->transNo.empty());
    quick->tableViewDidSelectRowAtIndexPath(*quick->tabvActionSheet, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(quick->modelSelectedBank->cardSerial, "QP0002");
    // A code is typed in, so an empty field cannot be the reason for the refusal that follows; it
    // is the missing code request for the newly chosen card.
    code->textfCode->setText("12");
    quick->btnSurePayClick(sender);
    EXPECT_FALSE(quick->reqPay);

    // The wait runs out on the device clock, and a new code goes with the payment.
    Clock::advance(60);
    TestSupport::runUntil([&] { return code->strRestTime == "0"; }, 2);
    EXPECT_EQ(code->strRestTime, "0");
    quick->tldReClickSend();
    settle();
    auto payCode = NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>();
    // Puts a space after the second character, as a user might type it. The request must carry the
    // code without it, or the store would refuse the payment.
    code->textfCode->setText(payCode.substr(0, 2) + " " + payCode.substr(2));
    quick->btnSurePayClick(sender);
    quick->btnSurePayClick(sender);
    settle();
    ASSERT_TRUE(quick->reqPay);
    EXPECT_EQ(quick->reqPay->strValidateCode, payCode);
    EXPECT_EQ(quick->reqPay->strUserNo, "D100000001");
    EXPECT_NE(nav->topViewController(), quick) << "the pay-success screen";
}

// An order whose pay time ran out while the quick payment was open: the store refuses the code in its words, and
// 确认支付 repeats them instead of asking for a code the store will not send.
TEST_F(CashierTest, QuickPayOfALapsedOrderRepeatsTheStoresWords)
{
    // Due in 60 seconds, so that the quick payment can be opened in time and then outlive the
    // order.
    store->changeState([&](DemoState& state) {
        state.section("financeFixedIncome")["orders"]["GSO81"] = { { "orderMoney", "100.00" },
            { "payMoney", "100.00" }, { "orderType", "37" }, { "packageNo", "GS0001" },
            { "deadline", Clock::now() + 60 }, { "payLimitNote", "请在1分钟内完成支付" }, { "user", "tulo_demo" } };
    });
    auto cashier = openCashier("GSO81", "37");
    cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(1, 1));
    settle();
    auto quick = std::dynamic_pointer_cast<TLFYBPQuickPayVC>(nav->topViewController());
    ASSERT_TRUE(quick);
    // Toasts go to the app's window.
    auto delegate = std::make_shared<WalletMoneyAppDelegate>();
    delegate->appWindow = window;
    UIApplication::sharedApplication()->setDelegate(delegate);
    // The screen stays open while the deadline passes; it learns of it from the refusal of the
    // next code request.
    Clock::advance(120);
    quick->tldReClickSend();
    settle();
    // Long enough for the first message to go away, so that the same words seen later must have
    // come from the pay button.
    Clock::advance(5);
    settle();
    ASSERT_FALSE(UIDriver::findByText(window, "订单已超过支付时限")) << "the first toast has gone";
    UIControl sender;
    quick->btnSurePayClick(sender);
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "订单已超过支付时限"));
    // The usual hint would send the user round in circles, because this order can get no code any
    // more.
    EXPECT_FALSE(UIDriver::findByText(window, "请先获取验证码"));
    EXPECT_FALSE(quick->reqPay);
    UIApplication::sharedApplication()->setDelegate(nullptr);
}

TEST(FinanceAddCard, TheNumberRegroupsInBlocksOfFourDigitsOnly)
{
    // The range counts characters of the spaced text, as position and length, and an empty result
    // means the edit is refused. Spaces are worked out afresh from the digits: after "6222 0000
    // 1111" a typed 2 is the thirteenth digit and gets a space before it. Deleting just a space
    // changes no digit, so it comes back, and deleting the 0 of "6222 0" takes the space along.
    const struct {
        const char* before;
        NSRange range;
        const char* typed;
        std::optional<std::string> after;
    } cases[] {
        { "6222 0000 1111", { 14, 0 }, "2", "6222 0000 1111 2" }, // 13 digits, 16 characters
        { "6222 0000 1111 2", { 16, 0 }, "3", "6222 0000 1111 23" }, // 14 digits: long enough
        { "6222 0000 1111 222", { 18, 0 }, "2", "6222 0000 1111 2222" }, // 16: no space at the end
        { "6222 0000 1111 2222", { 19, 0 }, "3", "6222 0000 1111 2222 3" },
        { "6222 0000 1111 2222 33", { 22, 0 }, "3", "6222 0000 1111 2222 333" }, // 19 digits, 23 characters
        { "6222 0000 1111 2222 333", { 23, 0 }, "4", std::nullopt }, // a twentieth digit
        { "", { 0, 0 }, "6222 0000", "6222 0000" }, // pasted blocks
        { "6222", { 4, 0 }, "00a1", std::nullopt }, // a pasted letter
        { "6222 0000", { 4, 1 }, "", "6222 0000" }, // the space deleted
        { "6222 0", { 5, 1 }, "", "6222" },
    };
    for (const auto& c : cases) {
        // Returns the whole new text, not just the inserted part, so the field is set from it in
        // one go.
        auto after = TLFYBPAddBankCardCell::regroupedText(c.before, c.range, c.typed);
        EXPECT_EQ(after, c.after) << c.before << " + " << c.typed;
    }
}

TEST_F(CashierTest, TheCheckedCardGoesToTheHolderScreenAsDigits)
{
    auto add = std::make_shared<TLFYBPAddBankCardVC>();
    add->strCashierNo = DemoFinance::seededNumber("JR201612180001");
    // The demo order uses one number both as its cashier number and as its order number.
    add->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    add->strOrderType = "31";
    add->strSiteAccount = "TULOJR0001";
    add->strMoney = "1000.00";
    nav->pushViewController(add, false);
    settle();
    EXPECT_FALSE(add->viewABCardFooter->btnNextStep->isEnabled());
    auto& field = *add->cellCardNo->textfBankCardNm;
    UIControl sender;

    // The clear button takes the next step away with the number: nothing is checked for an empty one.
    add->cellCardNo->textField(field, NSRange { 0, 0 }, "6222000011112222333");
    ASSERT_TRUE(add->viewABCardFooter->btnNextStep->isEnabled());
    // The row is placed in the window by layout, and a field outside a window cannot take the
    // focus that the clear button's path needs here.
    add->view()->layoutIfNeeded();
    ASSERT_TRUE(field.window()) << "the number's row is on screen";
    ASSERT_TRUE(field.becomeFirstResponder());
    field.clearButtonTapped();
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(add->viewABCardFooter->btnNextStep->isEnabled());
    // The handler is called although its button is disabled, so the screen itself has to refuse
    // the empty number.
    add->tldReAddBankCardNextDelegate(sender);
    settle();
    EXPECT_FALSE(add->reqCheckBankNo) << "an emptied number is sent nowhere";

    // The order matters: the refused card must leave the add-card screen on top, so that the
    // second number can be entered on the same screen.
    for (const auto& number : { "6011000011112222", "6222000011112222333" }) {
        // Emptied first, because the paste goes in at position 0 and would otherwise be joined to
        // the previous number.
        field.setText("");
        add->cellCardNo->textField(field, NSRange { 0, 0 }, number);
        EXPECT_TRUE(add->viewABCardFooter->btnNextStep->isEnabled());
        add->tldReAddBankCardNextDelegate(sender);
        settle();
        // Turned into a string for the comparison, since the loop variable is a plain character
        // pointer.
        if (std::string(number) == "6011000011112222") {
            EXPECT_EQ(nav->topViewController(), add) << "an unsupported card goes no further";
        }
    }
    auto holder = std::dynamic_pointer_cast<TLFYBPCHolderInfoVC>(nav->topViewController());
    ASSERT_TRUE(holder);
    // The field shows the number in blocks of four, but the next screen gets the 19 digits without
    // spaces.
    EXPECT_EQ(holder->strCardNo, "6222000011112222333");
    EXPECT_EQ(holder->strMoney, "1000.00");
    EXPECT_EQ(holder->modelCheckCard->bankName, "途洛银行");
    EXPECT_EQ(holder->prop27, "支付流程:添加银行卡");
}

TEST_F(CashierTest, APaidOrderOpensItsFamilysSuccessScreenAndAnUnknownTypeNothing)
{
    // Each order type maps to the success screen's type number: 31 to 1, 26 to 0, 37 to 2 and 38
    // to 3. The -1 belongs to this table and marks a type that opens nothing.
    const struct {
        const char* orderType;
        long long vcType;
    } cases[] { { "31", 1 }, { "26", 0 }, { "37", 2 }, { "38", 3 }, { "99", -1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        auto before = nav->topViewController();
        TLFYBPOrderMainVC::pushPaySuccess(
            nav, c.orderType, DemoFinance::seededNumber("JR201612180001"), "", "1000.00", "支付流程:持卡人信息");
        auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(nav->topViewController());
        if (c.vcType < 0) {
            // Compared with the screen from before the call, because the success screen of the
            // previous case is still on top and a check for the class alone would take it for a
            // new one.
            EXPECT_EQ(nav->topViewController(), before);
            continue;
        }
        ASSERT_TRUE(success);
        EXPECT_EQ(success->enumVCType, c.vcType);
        EXPECT_EQ(success->strOrderNo, DemoFinance::seededNumber("JR201612180001"));
        EXPECT_EQ(success->prop27, "支付流程:持卡人信息");
    }
}

namespace {

// A known holder comes with a masked name and ID number; for a new card both stay empty, and that
// is what makes the form ask for them.
Ref<TLMCheckCardModel> checkedCard(bool holderKnown)
{
    auto card = std::make_shared<TLMCheckCardModel>();
    card->bankName = "途洛银行";
    card->bankCode = "TLB";
    card->cardType = "010";
    // The last four digits of the card number that makeHolder sets for the same case.
    card->cardNoShort = holderKnown ? "2333" : "4444";
    card->supplierNo = "S01";
    if (holderKnown) {
        card->owner = "途*";
        card->idCard = "3201**********1234";
    }
    return card;
}

// Makes the form with what the add-card screen would hand over, but does not show it. Its rows and
// requests do not exist until it is pushed or a test calls into it.
Ref<TLFYBPCHolderInfoVC> makeHolder(bool holderKnown, const std::string& orderType)
{
    auto holder = std::make_shared<TLFYBPCHolderInfoVC>();
    holder->modelCheckCard = checkedCard(holderKnown);
    holder->strCardNo = holderKnown ? "6222000011112222333" : "6222000011114444";
    holder->strCashierNo = DemoFinance::seededNumber("JR201612180001");
    holder->strOrderNo = DemoFinance::seededNumber("JR201612180001");
    holder->strOrderType = orderType;
    holder->strSiteAccount = "TULOJR0001";
    holder->strMoney = "1000.00";
    return holder;
}

// Section 1 holds the holder's rows: 0 the name, 1 the ID number, 2 the phone.
Ref<TLFYBPCHolderInfoCell> holderRow(TLFYBPCHolderInfoVC& holder, long row)
{
    return std::dynamic_pointer_cast<TLFYBPCHolderInfoCell>(
        holder.tableViewCellForRowAtIndexPath(*holder.sbTableView, NSIndexPath::indexPathForRow(row, 1)));
}

// Enters the text piece by piece through the field's editing path, so that the row's limits and
// grouping act on each step. A single setText would pass them by.
void typeInto(TLFYBPCHolderInfoCell& row, const std::string& text)
{
    row.textfInfo->setText("");
    for (auto c : text)
        row.textfInfo->insertText(std::string(1, c));
}

std::string payCode() { return NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>(); }

}

TEST(FinanceCardHolder, ThePhoneGroupsThreeFourFourAndTheIDNumberEndsWithItsLastCharacter)
{
    // Builds a lone row of the given kind, with no known holder behind it, so that its rules can
    // be tested without the screen.
    auto row = [](unsigned long type) {
        auto cell = std::make_shared<TLFYBPCHolderInfoCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        cell->setEnumInfoType(type);
        cell->setCellContent(std::nullopt);
        return cell;
    };
    auto phone = row(2);
    typeInto(*phone, "139001390001");
    EXPECT_EQ(phone->textfInfo->text(), "139 0013 9000") << "the twelfth digit is refused";
    // The spaces are for display; what goes to the service is the eleven digits.
    EXPECT_EQ(phone->strInfo(), "13900139000");
    EXPECT_TRUE(phone->isReasonable());

    // Fifteen or eighteen characters pass, with x allowed at the end, and sixteen do not. Of the
    // nineteen typed in the last case the final one is refused, which leaves a valid eighteen.
    const struct {
        const char* typed;
        bool reasonable;
    } ids[] { { "320102199001011", true }, { "32010219900101123x", true }, { "3201021990010112", false },
        { "3201021990010112345", true } };
    for (const auto& c : ids) {
        SCOPED_TRACE(c.typed);
        auto id = row(1);
        typeInto(*id, c.typed);
        EXPECT_EQ(id->isReasonable(), c.reasonable);
    }
    // From 17 characters on only the end grows, whatever the cursor says.
    auto id = row(1);
    id->textfInfo->setText("32010219900101123");
    // The cursor stands at position 2, yet the X lands at the end as the eighteenth character.
    id->textField(*id->textfInfo, NSRange { 2, 0 }, "X");
    EXPECT_EQ(id->textfInfo->text(), "32010219900101123X");
    // With eighteen characters in place the number is full and the edit is refused.
    EXPECT_EQ(id->textField(*id->textfInfo, NSRange { 18, 0 }, "1"), false);

    auto name = row(0);
    // An empty name is not acceptable while the user has to type it.
    EXPECT_FALSE(name->isReasonable());
    name->setCellContent(std::string("途*"));
    EXPECT_FALSE(name->textfInfo->isEnabled()) << "a known holder is shown fixed";
}

TEST(FinanceCardHolder, TheResendWaitCountsFromTheCodesArrivalAndEnds)
{
    // One time cannot be read and the other lies years back. Neither may shorten the wait, which
    // runs its 60 seconds from the moment the panel gets the model.
    for (const auto* rtnTime : { "not a time", "20000101000000" }) {
        SCOPED_TRACE(rtnTime);
        auto panel = std::make_shared<TLFYBPCHInfoAlertView>();
        panel->initWithFrame(CGRect { 0, 0, 270, 150 });
        auto model = std::make_shared<TLMYBPFSendCodeModel>();
        model->countDown = "60";
        model->rtnTime = rtnTime;
        panel->setContentWithModel(model, "13900139000");
        // No amount was given to the panel, so the sentence has nothing between its words and the
        // unit.
        EXPECT_EQ(panel->labAmountPay->text(), "应付金额元");
        EXPECT_EQ(panel->labTelInfo->text(), "验证码已发送到银行预留手机:139****9000");
        EXPECT_FALSE(panel->btnGetVerCode->isEnabled());
        // 39.6 seconds are left, shown as 40: a started second still counts as a whole one.
        Clock::advance(20.4);
        TestSupport::runUntil([&] { return panel->labResend->text() == "40秒后重发"; }, 2);
        EXPECT_EQ(panel->labResend->text(), "40秒后重发");
        EXPECT_FALSE(panel->isFinished);
        // In all 60.4 seconds have passed, just beyond the wait, so the timer's next run has to
        // end it, hide the count and allow a new code.
        Clock::advance(40);
        TestSupport::runUntil([&] { return panel->isFinished; }, 2);
        EXPECT_TRUE(panel->isFinished);
        EXPECT_TRUE(panel->labResend->isHidden());
        EXPECT_TRUE(panel->btnGetVerCode->isEnabled());
    }
}

TEST_F(CashierTest, TheHolderFormChecksItsRowsEvenBeforeTheyExist)
{
    auto holder = makeHolder(false, "31");
    // Prepares the form without showing it, so the check has to cope with rows the table has not
    // made yet and treat them as empty.
    holder->initVariable();
    EXPECT_FALSE(holder->checkEnterUserInfo()) << "the rows are not made yet";
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "持卡人姓名不能为空"));
    auto known = makeHolder(true, "31");
    known->initVariable();
    EXPECT_FALSE(known->checkEnterUserInfo());
    // Name and ID number come from the checked card, so the first complaint is about the phone,
    // the one detail still to be typed.
    EXPECT_TRUE(UIDriver::findByText(known->view(), "请输入正确的手机号")) << "a known holder's rows pass";
}

TEST_F(CashierTest, TheFirstCodeIsReusedUntilADetailChangesOrItsWaitEndsAndPaysOnce)
{
    auto holder = makeHolder(false, "31");
    nav->pushViewController(holder, false);
    settle();
    auto name = holderRow(*holder, 0);
    auto id = holderRow(*holder, 1);
    auto phone = holderRow(*holder, 2);
    ASSERT_TRUE(name && id && phone);
    // The form keeps the very cells the table shows. Its checks read what the user typed from this
    // array, so a second cell for the same row would lose the input.
    EXPECT_EQ(holder->maryCell[2], phone);
    EXPECT_FALSE(holder->viewYBAgree->btnAgree->isEnabled());
    typeInto(*name, "途洛 新客");
    typeInto(*id, "3201021990010112");
    typeInto(*phone, "13900139000");
    // The button asks just that every row is filled. The ID number has sixteen characters and is
    // still wrong, which is found on pressing.
    EXPECT_TRUE(holder->viewYBAgree->btnAgree->isEnabled()) << "every row filled";

    holder->tldReButtonClick(1);
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "请输入正确的身份号"));
    // A detail that fails the check stops the press before a request is made.
    EXPECT_FALSE(holder->reqFirstSendCode);

    typeInto(*id, "32010219900101123X");
    holder->tldReButtonClick(1);
    settle();
    auto first = holder->reqFirstSendCode;
    ASSERT_TRUE(first && first->modelFSendCode);
    // The space typed inside the name is taken out before sending.
    EXPECT_EQ(first->strOwner, "途洛新客");
    EXPECT_EQ(first->strPhone, "13900139000");
    EXPECT_EQ(first->strUserNo, "D100000001");
    ASSERT_TRUE(holder->viewCusomAlert && holder->viewCusomAlert->isVisible());
    EXPECT_EQ(holder->viewInfoAlert->labAmountPay->text(), "应付金额1000.00元");

    // Closed while the wait runs, unchanged: the same code; a changed phone: a new one.
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 0);
    EXPECT_FALSE(holder->viewCusomAlert->isVisible());
    holder->tldReButtonClick(1);
    settle();
    // The same request object, so no second code was asked for and the alert simply came back with
    // the running wait.
    EXPECT_EQ(holder->reqFirstSendCode, first);
    EXPECT_TRUE(holder->viewCusomAlert->isVisible());
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 1);
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "请输入验证码"));
    // Confirming with no code typed gives a hint and creates no payment.
    EXPECT_FALSE(holder->reqPay);
    typeInto(*phone, "13900139001");
    holder->tldReButtonClick(1);
    settle();
    // A code is tied to the details it was sent for, so a changed phone needs a new request even
    // though the earlier wait is still running.
    ASSERT_NE(holder->reqFirstSendCode, first);
    first = holder->reqFirstSendCode;

    // Closed after the wait ended: a new code.
    Clock::advance(61);
    TestSupport::runUntil([&] { return holder->viewInfoAlert->isFinished; }, 2);
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 0);
    holder->tldReButtonClick(1);
    settle();
    ASSERT_NE(holder->reqFirstSendCode, first);

    // A wrong code fails and the next press asks for a new code; the right one pays once.
    holder->viewInfoAlert->setStrValidateCode("000000");
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 1);
    settle();
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "验证码错误"));
    EXPECT_EQ(nav->topViewController(), holder);
    // Kept for comparison: after a failed payment the next press has to make a new request
    // although no detail was changed.
    first = holder->reqFirstSendCode;
    holder->tldReButtonClick(1);
    settle();
    ASSERT_NE(holder->reqFirstSendCode, first);
    holder->viewInfoAlert->setStrValidateCode(payCode());
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 1);
    // Remembers the payment under way. Neither a new press of the form's button nor another
    // confirm may replace it before the answer comes, or the order could be paid twice.
    auto pay = holder->reqPay;
    holder->tldReButtonClick(1);
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 1);
    EXPECT_EQ(holder->reqPay, pay) << "one payment per tap";
    settle();
    auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(nav->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->enumVCType, 1);
    // The bank's name with the word for card type "010".
    EXPECT_EQ(success->strBankName, "途洛银行储蓄卡");
    EXPECT_EQ(success->prop27, "支付流程:持卡人信息");

    // The first payment bound the card: the cashier now offers three cards.
    auto cashier = openCashier(DemoFinance::seededNumber("JR201612180001"), "31");
    ASSERT_TRUE(cashier->reqYBPOrder && cashier->reqYBPOrder->modelYBPOrder);
    // The demo member's two cards plus the one just used.
    EXPECT_EQ(cashier->reqYBPOrder->modelYBPOrder->bindCard.size(), 3u);
}

TEST_F(CashierTest, AKnownHolderSendsDefaultAndAPaidQianHeOrderOpensItsSuccessScreen)
{
    auto holder = makeHolder(true, "38");
    nav->pushViewController(holder, false);
    settle();
    EXPECT_EQ(holderRow(*holder, 0)->textfInfo->text(), "途*");
    EXPECT_FALSE(holderRow(*holder, 1)->textfInfo->isEnabled());
    // The phone is the sole detail left to enter for a known holder.
    typeInto(*holderRow(*holder, 2), "13900139000");
    holder->tldReClickYBPHolderInfoCellBtn(NSIndexPath::indexPathForRow(2, 1));
    ASSERT_TRUE(holder->viewTipInfo);
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "银行预留手机号"));
    EXPECT_TRUE(UIDriver::findByText(holder->view(), "没有预留，手机号忘记或变更，请联系该银行客服更新处理。"));
    holder->viewTipInfo->btnClose->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(holder->viewTipInfo->superview()) << "the close button removes the tip";
    holder->tldReButtonClick(1);
    settle();
    ASSERT_TRUE(holder->reqFirstSendCode && holder->reqFirstSendCode->modelFSendCode);
    // The form has just the masked name and ID number of a known holder. It sends this fixed word
    // for both, since the masked text is not the real detail.
    EXPECT_EQ(holder->reqFirstSendCode->strOwner, "DEFAULT");
    EXPECT_EQ(holder->reqFirstSendCode->strIdCard, "DEFAULT");
    // The number from the code reply is kept on the form, as the payment has to name the code
    // request it belongs to.
    EXPECT_FALSE(holder->strTransNo.empty());
    holder->viewInfoAlert->setStrValidateCode(payCode());
    holder->customAlertViewClickedButtonAtIndex(*holder->viewCusomAlert, 1);
    settle();
    auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(nav->topViewController());
    ASSERT_TRUE(success) << "the paid order does not leave the user on the form";
    EXPECT_EQ(success->enumVCType, 3);
}

TEST_F(CashierTest, TheSupportedBanksKeepTheirOrderAndAFailureOffersAReload)
{
    auto list = std::make_shared<TLFYBPBankCardTypeVC>();
    list->strSiteAccount = "TULOJR0001";
    nav->pushViewController(list, false);
    settle();
    auto& table = *list->sbTableView;
    ASSERT_EQ(list->tableViewNumberOfRowsInSection(table, 0), 5);
    auto row = [&](long index) {
        return std::dynamic_pointer_cast<TLFYBPBankCardTypeCell>(
            list->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(index, 0)));
    };
    EXPECT_EQ(row(0)->labBankName->text(), "途洛银行");
    EXPECT_EQ(row(3)->labBankName->text(), "山城银行");
    // The placeholder stands in the row for a bank's icon until, or unless, its own picture is
    // there.
    EXPECT_EQ(row(3)->imgvBankIcon->imgPlaceholder, UIImage::imageNamed("YB_Pay_Icon"));

    // Takes the store away once the list has loaded, so that the reload meets a dead connection
    // and not an error reply.
    store.reset();
    list->req_URL_SupportBanks();
    settle();
    EXPECT_FALSE(UIDriver::findAllByImageName(list->view(), "icon_wuwangluo").empty()) << "the no-network view";
}

TEST_F(CashierTest, TheLockSettingsFollowTheSwitchAndTurnOffOnlyWithThePayPassword)
{
    // "1" stands for a member with a wallet, which the password alert needs; the end of the test
    // sets "0" to see the alert withheld.
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    // The gesture and its switch are kept outside the screen, so both are brought to a known start
    // before it reads them.
    TLWenQianDaiSecret::clear();
    TLWenQianDaiSecret::setShouShiSwitch(false);
    auto settings = std::make_shared<TLWQDSheZhiShouShiMiMaVC>();
    nav->pushViewController(settings, false);
    settle();
    auto& table = *settings->tabSheZhi;
    // One row while the lock is off. The second row comes with the gesture and goes with it.
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 1);

    // On: the lock opens and the switch stays off until a gesture is saved.
    settings->swit->setIsOn(true);
    // The test sets the switch and then calls its handler, as a user's tap would do in one step.
    settings->switchValueChanged(*settings->swit);
    // Turned back at once: leaving the lock screen without a gesture must not leave the switch on
    // with nothing to check against.
    EXPECT_FALSE(settings->swit->isOn());
    auto lock = std::dynamic_pointer_cast<TLWQDGesturePasswordController>(settings->presentedViewController());
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->isResetSecret);
    settings->dismissViewControllerAnimated(false, nullptr);
    // Takes the place of drawing the gesture: the secret is stored first, and then the screen is
    // told of the success.
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    settings->succeedSetSecret();
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 2);

    // Off: cancelled, wrong, then right.
    settings->swit->setIsOn(false);
    settings->switchValueChanged(*settings->swit);
    ASSERT_TRUE(settings->alertSwitch);
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 0);
    // The user had already moved the switch to off, so cancelling has to put it back to match the
    // lock that is still active.
    EXPECT_TRUE(settings->swit->isOn()) << "cancelled";
    settings->swit->setIsOn(false);
    settings->switchValueChanged(*settings->swit);
    settings->alertSwitch->textField->setText("000000");
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 1);
    settle();
    EXPECT_TRUE(settings->swit->isOn()) << "a wrong password";
    // The stored switch is checked as well as the visible one, since a refused password must
    // change neither.
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());
    // The alert of the failed try is used again, so its field and its confirm button must go on
    // working after a refusal.
    settings->alertSwitch->textField->setText("135790");
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 1);
    settle();
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    // Turning the lock off also deletes the gesture, so turning it on later starts with a new one.
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 1);

    // Without a wallet, no alert.
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    // Drops the alert left from the steps above, which would otherwise be taken for a new one.
    settings->alertSwitch = nullptr;
    settings->tiShiShuRuZhiFuMiMa(TLWQDSheZhiShouShiMiMaVC::tagChange);
    EXPECT_FALSE(settings->alertSwitch);
    // The shared user keeps this value after the test, and the fixture's TearDown does not clear
    // it.
    TLFUserInfo::shared()->virtualAccountStatus.clear();
}
