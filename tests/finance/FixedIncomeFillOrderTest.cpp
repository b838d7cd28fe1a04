// The fixed-income fill order against the demo store's finance service: the amount's input rules and checks, the
// coupon offer and picker, the agreement gate, the login, one submit per tap however often it comes, the cashier
// with the created order, and the refusals.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/fixedincome/TLCGSFillOrderRows.h"
#include "src/finance/fixedincome/TLFGSFillOrderVC.h"
#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs the fill-order screen inside a window against the demo store, with the cashier class
// replaced by one that logs what it is given. Tests usually log in, show the screen, enter an
// amount, and then read the requests the store received and the texts in the window.
class FixedIncomeFillOrderTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        // The names listed are the cashier's properties to be logged. One test below compares the
        // whole log, so this list and that expectation have to change together.
        ScreenStandIns::replaceScreen(
            "TLFYBPOrderMainVC", { "strOrderNo", "strOrderAmount", "strOrderType", "strPackageID", "prop27" });
        ScreenStandIns::reset();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        window->setHidden(true);
        // The user objects are shared by the whole process. A login left in them would reach the
        // next test, and the visitor test depends on there being none.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        DemoStoreRunTest::TearDown();
    }
    // Logs in at the store first, then fills the app's shared user by hand. Tests call it before
    // show, so the first load already runs as a member. A failed ASSERT here ends only this
    // helper, not the test that called it.
    void logInAsDemo()
    {
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFUserInfo::shared()->loginName = "tulo_demo";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    // The clock moves on both sides of the network wait: delayed work that sends requests runs
    // first, then the replies arrive, then work they delayed gets its turn.
    static void settle()
    {
        Clock::advance(0.5);
        TestSupport::settleNetwork();
        Clock::advance(0.5);
    }
    // Pushes without animation and returns once the first load has settled, so a test can read the
    // screen's fields straight away.
    Ref<TLFGSFillOrderVC> show(const std::string& packageNo = "GS20260001")
    {
        auto screen = std::make_shared<TLFGSFillOrderVC>();
        screen->strPackageNo = packageNo;
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Types the amount into the field and closes the keyboard.
    void enter(TLFGSFillOrderVC& screen, const std::string& amount)
    {
        // The table builds its rows when it is laid out.
        UIDriver::visibleTexts(window);
        ASSERT_TRUE(screen.cellInputMoney);
        auto field = screen.cellInputMoney->textfJinE;
        ASSERT_TRUE(UIDriver::showKeyboard(field));
        // Typing continues from what the field already holds: a 0 typed after 2000 makes 20000. To
        // start from another amount, set the field's text first.
        ASSERT_TRUE(UIDriver::typeText(field, amount));
        // Closing the keyboard is the step that prices the amount: it asks for coupons and updates
        // the payable text.
        ASSERT_TRUE(UIDriver::hideKeyboard());
        settle();
    }
    // Takes all received lines and keeps those of one request type, so the rest are lost as well.
    // Checks on two types can't share the same traffic. Several tests ignore the result and call
    // it just to clear the log.
    std::vector<std::string> financeCalls(const char* reqType)
    {
        std::vector<std::string> found;
        for (auto& line : store->takeReceivedLines())
            if (line.find(std::string("\"reqType\":\"") + reqType + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }
    static std::string payable(TLFGSFillOrderVC& screen) { return screen.viewSubmit->labZhiFuJinE->text(); }
    // Submit has two buttons, one in the bottom bar and one in the navigation bar. Each use also
    // checks that both are in the same state, then returns it.
    static bool submitEnabled(TLFGSFillOrderVC& screen)
    {
        bool bar = screen.viewSubmit->btnCommitOrder->isEnabled();
        EXPECT_EQ(screen.superNavBarView->btnRight()->isEnabled(), bar);
        return bar;
    }
    // Matches the whole text of something visible, not a part of it, so amounts must be given with
    // their label and unit.
    bool shows(const std::string& text)
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST(TLFGSFillOrderVC, TheAmountTakesDigitsAndAtMostTwoDecimals)
{
    struct Case {
        const char* current;
        size_t location;
        const char* typed;
        bool accepted;
    };
    // A point needs a digit before it and may occur once, and a third decimal is refused: 1.23
    // takes no 4. Without a point the text stops at 12 characters.
    const Case cases[] {
        { "", 0, ".", false },
        { "0", 1, ".", true },
        { "1.23", 4, "4", false },
        { "1.2", 3, ".", false },
        { "12", 1, "", true },
        { "123456789012", 12, "3", false },
        { "123456789012", 12, "", false },
        { "12345678901.", 12, "5", true },
        { "", 0, "a", false },
    };
    auto screen = std::make_shared<TLFGSFillOrderVC>();
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.current) + " + " + row.typed);
        UITextField field;
        field.setText(row.current);
        // The length limit depends on whether the text already has a point: 12 characters without,
        // 13 with. So 12345678901. still takes a 5, while twelve digits take no 3. It is set by
        // hand because each case starts from a new field with no earlier edits.
        screen->intJinELength = std::string(row.current).find('.') == std::string::npos ? 12 : 13;
        // An empty replacement is a deletion and covers one character; an insertion covers none.
        EXPECT_EQ(screen->textField(field, NSRange { row.location, row.typed[0] ? 0u : 1u }, row.typed), row.accepted);
    }
    for (auto* sound : { "0", "100", "100.5", "0.01" })
        EXPECT_TRUE(TLFGSFillOrderVC::isAmount(sound)) << sound;
    // isAmount judges a finished text, unlike the typing rule above. A trailing point is allowed
    // as a step while typing, but 100. is no amount.
    for (auto* unsound : { "", "100.", ".5", "1.234", "1.2.3", "1e3" })
        EXPECT_FALSE(TLFGSFillOrderVC::isAmount(unsound)) << unsound;
    EXPECT_EQ(TLFGSFillOrderVC::payableText("100.5"), "支付金额：100.50元");
    EXPECT_EQ(TLFGSFillOrderVC::payableText("0.1"), "支付金额：0.10元");
}

TEST(TLRGSFillOrderSubmitRequest, TheClientAddressFallsBackToTheInterfaceThenAFixedOne)
{
    // The rule is a static function of two strings, so the order of the fallbacks can be checked
    // without sending a request.
    EXPECT_EQ(TLRGSFillOrderSubmitRequest::clientIp("10.1.1.1", "192.168.0.9"), "10.1.1.1");
    EXPECT_EQ(TLRGSFillOrderSubmitRequest::clientIp("", "192.168.0.9"), "192.168.0.9");
    EXPECT_EQ(TLRGSFillOrderSubmitRequest::clientIp("", ""), "192.168.1.1");
}

TEST_F(FixedIncomeFillOrderTest, AVisitorLoadsWithoutAMemberAndIsAskedToLogInAtSubmit)
{
    auto screen = show();
    auto loads = financeCalls("P500000002");
    // Has to be an ASSERT: with no load received, loads[0] below would read past the end.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NE(loads[0].find(R"("packageType":"040")"), std::string::npos) << loads[0];
    EXPECT_EQ(loads[0].find("userNo"), std::string::npos) << loads[0];
    EXPECT_TRUE(shows("可投金额：82000.00元"));
    EXPECT_EQ(payable(*screen), "支付金额：0.00元");
    EXPECT_FALSE(submitEnabled(*screen));
    // Called directly, because both buttons are disabled at this point. No amount has been
    // entered, so this also shows that the login is asked for before the amount is checked.
    screen->submitOrder();
    settle();
    auto sheet = screen->presentedViewController();
    ASSERT_TRUE(sheet);
    auto sheetNav = std::dynamic_pointer_cast<UINavigationController>(sheet);
    ASSERT_TRUE(sheetNav && sheetNav->topViewController());
    EXPECT_STREQ(sheetNav->topViewController()->className(), "TLFLoginVC");
    // The login takes the place of the order: no submit request goes out.
    EXPECT_TRUE(financeCalls("P300000007").empty());
}

TEST_F(FixedIncomeFillOrderTest, TheKeyboardClosingAsksForCouponsAndShowsThePayable)
{
    logInAsDemo();
    auto screen = show();
    // Clears the traffic of the first load, so that only requests set off by the amount are
    // counted.
    financeCalls("");
    enter(*screen, "100.5");
    EXPECT_EQ(payable(*screen), "支付金额：100.50元");
    auto offers = financeCalls("P600000002");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NE(offers[0].find(R"("packageType":"040")"), std::string::npos) << offers[0];
    EXPECT_TRUE(submitEnabled(*screen));

    // The handler toggles the agreement: the first call clears it, the second sets it again. The
    // amount stays valid throughout, so the buttons follow the agreement alone.
    screen->btnGSUserProtocolCheck(*screen->viewAgreement->btnCheckUserProtocol);
    EXPECT_FALSE(screen->viewAgreement->getBtnSelect());
    EXPECT_FALSE(submitEnabled(*screen));
    screen->btnGSUserProtocolCheck(*screen->viewAgreement->btnCheckUserProtocol);
    EXPECT_TRUE(submitEnabled(*screen));

    // The field holds 100.5 already, so it refuses a second point and the amount stays.
    enter(*screen, ".");
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "100.5");
    screen->cellInputMoney->textfJinE->setText("100.");
    // The keyboard is already down after enter, so its closing is reported to the screen by a
    // direct call. An unfinished amount such as 100. is then cleared, which also resets the
    // payable and disables submit.
    screen->tldReHidekeyboard(0.25);
    settle();
    EXPECT_TRUE(shows("请输入正确的金额"));
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "");
    EXPECT_EQ(payable(*screen), "支付金额：0.00元");
    EXPECT_FALSE(submitEnabled(*screen));
}

TEST_F(FixedIncomeFillOrderTest, ThePickerChoiceDecidesTheCouponThatIsSent)
{
    logInAsDemo();
    auto screen = show();
    // Row 0 of section 2 opens the coupon picker. Without an amount it only shows a message, and
    // the order screen stays on top.
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 2));
    settle();
    EXPECT_TRUE(shows("请输入购买金额"));
    EXPECT_EQ(nav->topViewController(), screen);

    enter(*screen, "2000");
    // The coupon was chosen by the screen itself once the amount was priced; it takes 20 off the
    // 2000.
    ASSERT_TRUE(screen->modCouponSelected);
    EXPECT_EQ(screen->modCouponSelected->couponId, "FX0002");
    EXPECT_EQ(payable(*screen), "支付金额：1980.00元");
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 2));
    auto picker = std::dynamic_pointer_cast<TLFFXUseCouponVC>(nav->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->strPackageType, "040");
    EXPECT_EQ(picker->strBuyAmount, "2000");
    // Both refer to the same coupon object, which lets the picker start from the current choice.
    EXPECT_EQ(picker->modSelectedYHQ, screen->modCouponSelected);
    // A null choice means no coupon. It must hold after the return to the screen: the offer made
    // for 2000 may not come back, and the payable is the full amount.
    picker->blockSelected(nullptr);
    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_FALSE(screen->modCouponSelected);
    EXPECT_EQ(payable(*screen), "支付金额：2000.00元");
    financeCalls("");
    screen->submitOrder();
    settle();
    auto submits = financeCalls("P300000007");
    ASSERT_EQ(submits.size(), 1u);
    // Without a coupon the key is left out of the request altogether.
    EXPECT_EQ(submits[0].find("couponArray"), std::string::npos) << submits[0];
    EXPECT_NE(submits[0].find(R"("orderAmount":"2000")"), std::string::npos) << submits[0];
    // The received lines show these values masked, so this proves that the fields are sent, not
    // what they contain.
    for (auto* masked : { R"("userNo":"***")", R"("loginId":"***")", R"("clientIp":"***")" })
        EXPECT_NE(submits[0].find(masked), std::string::npos) << submits[0];
}

TEST_F(FixedIncomeFillOrderTest, ASubmitTappedTwiceSendsOneOrderAndOpensTheCashier)
{
    logInAsDemo();
    auto screen = show();
    enter(*screen, "2000");
    ASSERT_TRUE(screen->modCouponSelected);
    financeCalls("");
    ScreenStandIns::reset();
    UIControl sender;
    screen->btnGSSubmitClick(sender);
    // A different handler from the line above, called before anything settles. The guard against a
    // second order therefore has to be shared by both ways of submitting.
    screen->btnGSSubmitOrderClickBack(sender);
    settle();
    auto submits = financeCalls("P300000007");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_NE(submits[0].find(R"("couponArray":["FX0002"])"), std::string::npos) << submits[0];
    // The cashier gets the amount after the coupon, 2000 less 20, together with the number of the
    // created order. Comparing the whole log also shows that it opened once.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFYBPOrderMainVC init", "TLFYBPOrderMainVC.strOrderNo=GSO202601010001",
            "TLFYBPOrderMainVC.strOrderAmount=1980.00", "TLFYBPOrderMainVC.strOrderType=37",
            "TLFYBPOrderMainVC.strPackageID=GS20260001",
            "TLFYBPOrderMainVC.prop27=途洛金融:购物流程:固收理财:填写订单" }));
}

TEST_F(FixedIncomeFillOrderTest, ARefusalWithABodyShowsWhatIsLeftAndATransportFailureDoesNot)
{
    logInAsDemo();
    auto screen = show();
    // 60000 is within the 82000 still open but over the 50000 allowed for a single order, so this
    // is a refusal by the limit per order.
    enter(*screen, "60000");
    screen->submitOrder();
    settle();
    EXPECT_TRUE(shows("超过单笔限额50000元"));
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "");
    EXPECT_EQ(payable(*screen), "支付金额：0.00元");
    EXPECT_TRUE(shows("可投金额：82000.00元"));

    // From here finance requests go to a port where no service is expected to answer, so the
    // failure carries no reply body.
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", "http://127.0.0.1:9");
    screen->cellInputMoney->textfJinE->setText("500");
    screen->submitOrder();
    settle();
    // Waits up to five seconds for the screen to let go of its submit request, since a failing
    // connection may outlast settle.
    TestSupport::runUntil([&] { return !screen->reqGSSubmit; }, 5);
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
    EXPECT_TRUE(shows("可投金额：82000.00元"));
    // Nothing came back, so the amount typed stays for another try.
    EXPECT_EQ(screen->cellInputMoney->getJinEValue(), "500");
}

// The bar shows what is ordered and what the cashier then asks: the amount less the coupon that goes with the
// order. An amount typed with the keyboard still up is priced with its coupon first, and that tap orders nothing.
TEST_F(FixedIncomeFillOrderTest, TheBarTheOrderAndTheCashierAgreeOnTheCoupon)
{
    logInAsDemo();
    auto screen = show();
    enter(*screen, "2000");
    ASSERT_TRUE(screen->modCouponSelected);
    EXPECT_EQ(screen->modCouponSelected->couponId, "FX0002");
    EXPECT_EQ(payable(*screen), "支付金额：1980.00元");
    // Takes the amount logged last. If the cashier never opened it gives an empty text, so the
    // comparison fails cleanly where back() on an empty list would be undefined.
    auto cashierAmount = [] {
        auto entries = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFYBPOrderMainVC.strOrderAmount=");
        return entries.empty() ? std::string() : entries.back().substr(entries.back().find('=') + 1);
    };

    financeCalls("");
    ScreenStandIns::reset();
    screen->submitOrder();
    settle();
    auto submits = financeCalls("P300000007");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_NE(submits[0].find(R"("couponArray":["FX0002"])"), std::string::npos) << submits[0];
    EXPECT_EQ(payable(*screen), "支付金额：1980.00元");
    EXPECT_EQ(cashierAmount(), "1980.00");
    // The cashier opened above this screen, so it is popped before the second order is made.
    nav->popToViewController(screen, false);
    settle();

    // 20000 typed with the keyboard up: the first tap prices it, the second orders what the bar then shows. The red
    // packet went to the first order and the rate coupon is the P2P family's: this one has no coupon to take.
    auto field = screen->cellInputMoney->textfJinE;
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    // The field still holds 2000, so one more 0 makes 20000. The keyboard stays up, which leaves
    // the new amount unpriced when submit is tapped.
    ASSERT_TRUE(UIDriver::typeText(field, "0"));
    ScreenStandIns::reset();
    screen->submitOrder();
    settle();
    EXPECT_TRUE(financeCalls("P300000007").empty());
    // Kept before the second tap, so that what the user saw can be compared with what the cashier
    // is then asked to collect.
    auto bar = payable(*screen);
    EXPECT_FALSE(screen->modCouponSelected);
    // The priced amount now equals the typed one, and the next submit goes through.
    EXPECT_EQ(screen->strPricedAmount, "20000");
    screen->submitOrder();
    settle();
    submits = financeCalls("P300000007");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_NE(submits[0].find(R"("orderAmount":"20000")"), std::string::npos) << submits[0];
    EXPECT_EQ(submits[0].find("couponArray"), std::string::npos) << submits[0];
    EXPECT_EQ(bar, "支付金额：" + cashierAmount() + "元");
    EXPECT_EQ(cashierAmount(), "20000.00");
    // Placing the order must leave the bar as it was.
    EXPECT_EQ(payable(*screen), bar);
}
