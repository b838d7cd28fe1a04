// The finance cashier: the order check, the cashier's pay order, the pay-mode rows and the wallet payment, against
// the demo store's finance and cashier services.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPAddBankCardVC.h"
#include "src/finance/cashier/TLFYBPBankCardTypeVC.h"
#include "src/finance/cashier/TLFYBPOrderMainVC.h"
#include "src/finance/cashier/TLFYBPOrderRequest.h"
#include "src/finance/cashier/TLFYBPQuickPayVC.h"
#include "src/finance/cashier/TLRYBPPayRequest.h"
#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWQDSheZhiShouShiMiMaVC.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/ui/controls/TLCSwitch.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(FinanceCashier, BalanceComparesAsDecimalsAndFamiliesHaveTheirWords)
{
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
    EXPECT_EQ(TLFYBPOrderMainVC::familyLabel("99"), "");
}

namespace {

class CashierTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        window->setHidden(true);
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        DemoStoreRunTest::TearDown();
    }
    static void settle()
    {
        Clock::advance(0.5);
        TestSupport::settleNetwork();
        TestSupport::runUntil([] { return false; }, 0.1);
    }
    Ref<TLFYBPOrderMainVC> openCashier(const std::string& orderNo, const std::string& type)
    {
        auto cashier = std::make_shared<TLFYBPOrderMainVC>();
        cashier->strOrderNo = orderNo;
        cashier->strOrderAmount = "1.00";
        cashier->strOrderType = type;
        nav->pushViewController(cashier, false);
        settle();
        return cashier;
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST_F(CashierTest, APayableOrderShowsTheCashierAmountTheWalletAndTheCards)
{
    auto cashier = openCashier("JR201612180001", "31");
    ASSERT_TRUE(cashier->reqYBPOrder && cashier->reqYBPOrder->modelYBPOrder);
    auto order = cashier->reqYBPOrder->modelYBPOrder;
    EXPECT_EQ(cashier->strOrderAmount, "1000.00") << "the cashier's amount replaces the opener's";
    EXPECT_EQ(cashier->strSiteAccount, "TULOJR0001");
    ASSERT_EQ(order->bindCard.size(), 2u) << "no prototype card among the user's";
    EXPECT_EQ(order->bindCard[1]->cardSerial, "QP0002");
    ASSERT_TRUE(order->wqdInfo);
    EXPECT_EQ(order->wqdInfo->isOpen, "Y");
    auto& table = *cashier->sbTableView;
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 2);
    EXPECT_EQ(cashier->tableViewTitleForHeaderInSection(table, 1), "请选择支付方式:");
    EXPECT_EQ(cashier->strPageName, "购物流程:聚金盒理财:订单成功页");

    // "070" leaves the wallet alone; without a wallet too, no rows and no header.
    order->payMode = "070";
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 1);
    order->wqdInfo = nullptr;
    EXPECT_EQ(cashier->tableViewNumberOfRowsInSection(table, 1), 0);
    EXPECT_FALSE(cashier->tableViewTitleForHeaderInSection(table, 1));
}

TEST_F(CashierTest, AnOrderOutOfTimeSaysSoAndAsksTheCashierNothing)
{
    store->takeReceivedLines();
    auto cashier = openCashier("JR201612180002", "26");
    EXPECT_TRUE(UIDriver::findByText(cashier->view(), "订单支付超时"));
    EXPECT_FALSE(cashier->reqYBPOrder);
}

TEST_F(CashierTest, TheWalletAsksAgainNeedsACodeAndPaysOnce)
{
    auto cashier = openCashier("JR201612180001", "31");
    cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    settle();
    auto popUp = cashier->viewWQDPassWord;
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(UIDriver::findByText(popUp, "应付金额1000.00元"));

    UIControl sender;
    cashier->btnWQDPaySureClick(sender);
    settle();
    EXPECT_FALSE(cashier->reqWQDPay) << "an empty code sends nothing";

    cashier->btnSendWQDPayCodeClick(sender);
    settle();
    ASSERT_TRUE(cashier->reqWQDSendCode->modWQDCheckCode);
    EXPECT_EQ(popUp->strTSMessage, "验证码已发送到银行预留手机:13800138000");

    popUp->texfCheckCode->setText(NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>());
    popUp->texfPassWord->setText("000000");
    cashier->btnWQDPaySureClick(sender);
    cashier->btnWQDPaySureClick(sender);
    EXPECT_TRUE(cashier->isPaying) << "the second tap is ignored";
    settle();
    EXPECT_FALSE(cashier->reqWQDPay->isSuccess);
    EXPECT_EQ(nav->topViewController(), cashier) << "a refused payment opens no success screen";

    popUp->texfPassWord->setText("135790");
    cashier->btnWQDPaySureClick(sender);
    settle();
    EXPECT_TRUE(cashier->reqWQDPay->isSuccess);
    EXPECT_NE(nav->topViewController(), cashier);
}

TEST(FinanceQuickPay, TheBankTextFollowsTheCardType)
{
    auto card = std::make_shared<TLMBankCardModel>();
    card->bankName = "途洛银行";
    for (const auto& [type, text] : std::vector<std::pair<std::string, std::string>> {
             { "010", "途洛银行储蓄卡" }, { "020", "途洛银行信用卡" }, { "030", "" } }) {
        card->cardType = type;
        EXPECT_EQ(TLFYBPQuickPayVC::bankText(card), text) << type;
    }
}

TEST_F(CashierTest, QuickPayNeedsTheCodeOfTheChosenCardAndSendsItWithoutSpaces)
{
    auto cashier = openCashier("JR201612180001", "31");
    cashier->tableViewDidSelectRowAtIndexPath(*cashier->sbTableView, NSIndexPath::indexPathForRow(1, 1));
    settle();
    auto quick = std::dynamic_pointer_cast<TLFYBPQuickPayVC>(nav->topViewController());
    ASSERT_TRUE(quick);
    ASSERT_EQ(quick->aryCards.size(), 2u);
    EXPECT_EQ(quick->strMoney, "1000.00");
    EXPECT_EQ(quick->strPageName, "支付流程:聚金盒理财:快捷支付");
    EXPECT_FALSE(quick->btnSure->isEnabled());

    UIControl sender;
    quick->btnSurePayClick(sender);
    EXPECT_FALSE(quick->reqPay) << "no code asked for yet";

    quick->tldReClickSend();
    settle();
    auto code = std::dynamic_pointer_cast<TLCYBPPhoneCodeCell>(
        quick->tableViewCellForRowAtIndexPath(*quick->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->strRestTime, "60");
    // The same card keeps the code; the other one needs a new code.
    quick->tableViewDidSelectRowAtIndexPath(*quick->tabvActionSheet, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(quick->reqSecondSend->modelSecondSend->transNo.empty());
    quick->tableViewDidSelectRowAtIndexPath(*quick->tabvActionSheet, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(quick->modelSelectedBank->cardSerial, "QP0002");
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
    code->textfCode->setText(payCode.substr(0, 2) + " " + payCode.substr(2));
    quick->btnSurePayClick(sender);
    quick->btnSurePayClick(sender);
    settle();
    ASSERT_TRUE(quick->reqPay);
    EXPECT_EQ(quick->reqPay->strValidateCode, payCode);
    EXPECT_EQ(quick->reqPay->strUserNo, "D100000001");
    EXPECT_NE(nav->topViewController(), quick) << "the pay-success screen";
}

TEST(FinanceAddCard, TheNumberRegroupsInBlocksOfFourDigitsOnly)
{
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
        auto after = TLFYBPAddBankCardCell::regroupedText(c.before, c.range, c.typed);
        EXPECT_EQ(after, c.after) << c.before << " + " << c.typed;
    }
}

TEST_F(CashierTest, TheCheckedCardGoesToTheHolderScreenAsDigits)
{
    ScreenStandIns::registerScreen("TLFYBPCHolderInfoVC",
        { "modelCheckCard", "strCardNo", "strCashierNo", "strOrderType", "strOrderNo", "strCardPayModel", "prop27",
            "strSiteAccount", "strMoney" });
    ScreenStandIns::reset();
    auto add = std::make_shared<TLFYBPAddBankCardVC>();
    add->strCashierNo = "JR201612180001";
    add->strOrderNo = "JR201612180001";
    add->strOrderType = "31";
    add->strSiteAccount = "TULOJR0001";
    nav->pushViewController(add, false);
    settle();
    EXPECT_FALSE(add->viewABCardFooter->btnNextStep->isEnabled());
    auto& field = *add->cellCardNo->textfBankCardNm;
    UIControl sender;
    for (const auto& [number, toast] : std::vector<std::pair<std::string, std::string>> {
             { "6011000011112222", "暂不支持该银行卡" }, { "6222000011112222333", "" } }) {
        field.setText("");
        add->cellCardNo->textField(field, NSRange { 0, 0 }, number);
        EXPECT_TRUE(add->viewABCardFooter->btnNextStep->isEnabled());
        add->tldReAddBankCardNextDelegate(sender);
        settle();
    }
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFYBPCHolderInfoVC.strCardNo=6222000011112222333"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "TLFYBPCHolderInfoVC init"), 1);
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
    EXPECT_EQ(row(3)->imgvBankIcon->imgPlaceholder, UIImage::imageNamed("YB_Pay_Icon"));

    store.reset();
    list->req_URL_SupportBanks();
    settle();
    EXPECT_FALSE(UIDriver::findAllByImageName(list->view(), "icon_wuwangluo").empty()) << "the no-network view";
}

TEST_F(CashierTest, TheLockSettingsFollowTheSwitchAndTurnOffOnlyWithThePayPassword)
{
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    TLWenQianDaiSecret::clear();
    TLWenQianDaiSecret::setShouShiSwitch(false);
    auto settings = std::make_shared<TLWQDSheZhiShouShiMiMaVC>();
    nav->pushViewController(settings, false);
    settle();
    auto& table = *settings->tabSheZhi;
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 1);

    // On: the lock opens and the switch stays off until a gesture is saved.
    settings->swit->setIsOn(true);
    settings->switchValueChanged(*settings->swit);
    EXPECT_FALSE(settings->swit->isOn());
    auto lock = std::dynamic_pointer_cast<TLWQDGesturePasswordController>(settings->presentedViewController());
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->isResetSecret);
    settings->dismissViewControllerAnimated(false, nullptr);
    TLWenQianDaiSecret::changePassword(std::string("0124"));
    settings->succeedSetSecret();
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 2);

    // Off: cancelled, wrong, then right.
    settings->swit->setIsOn(false);
    settings->switchValueChanged(*settings->swit);
    ASSERT_TRUE(settings->alertSwitch);
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 0);
    EXPECT_TRUE(settings->swit->isOn()) << "cancelled";
    settings->swit->setIsOn(false);
    settings->switchValueChanged(*settings->swit);
    settings->alertSwitch->textField->setText("000000");
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 1);
    settle();
    EXPECT_TRUE(settings->swit->isOn()) << "a wrong password";
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());
    settings->alertSwitch->textField->setText("135790");
    settings->customAlertViewClickedButtonAtIndex(*settings->alertSwitch, 1);
    settle();
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    EXPECT_EQ(settings->tableViewNumberOfRowsInSection(table, 0), 1);

    // Without a wallet, no alert.
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    settings->alertSwitch = nullptr;
    settings->tiShiShuRuZhiFuMiMa(TLWQDSheZhiShouShiMiMaVC::tagChange);
    EXPECT_FALSE(settings->alertSwitch);
    TLFUserInfo::shared()->virtualAccountStatus.clear();
}
