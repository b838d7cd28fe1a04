// The P2P fill order against the demo store's finance service: the amount check and entry limits, the buttons, the
// coupon offer and picker, the order with its parameters, the refusal and the cashier.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/coupons/TLCFXComCell.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/p2p/TLFP2PFillOrderRequest.h"
#include "src/finance/p2p/TLFP2PFillOrderVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/testing/BlankIds.h"

namespace {

// Each test starts signed in, with the fill order of one package pushed and laid out. The helpers
// type into its entry and let the keyboard go, which asks the service for the coupon offer and
// prices the amount; tests then read the bar, the coupon row and the requests the store received.
// Taking those requests also clears them, so a test empties the record before the step it wants to
// count. Submitting hands the order to a recording cashier, and some tests move to the loopback
// service once the screen has loaded from the demo store.
class P2PFillOrderTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        logInAsDemo();
        screen = std::make_shared<TLFP2PFillOrderVC>();
        // Package and page trail are set before show, which pushes the screen and lets its loading
        // finish.
        screen->strPackageNo = "P2P20260002";
        screen->prop27 = "P2P理财:聚金盒2期";
        show(screen);
        window->layoutIfNeeded();
        // The helpers reach the entry through this cell; a fatal failure in SetUp keeps the test
        // body from running without it.
        ASSERT_TRUE(screen->cellFillOrderBuy);
        // Drops what loading the screen sent, so received counts only what the test itself causes.
        store->takeReceivedLines();
    }
    void TearDown() override
    {
        screen.reset();
        P2PTest::TearDown();
    }

    Ref<TLBTextField> entry() const { return screen->cellFillOrderBuy->textfJinE; }
    void typeAmount(const std::string& amount)
    {
        // Cleared first so that the typed characters do not add to an earlier amount. A failed
        // assertion below leaves this helper only, and the calling test goes on.
        entry()->setText("");
        ASSERT_TRUE(UIDriver::typeText(entry(), amount));
    }
    // Types the amount and lets the keyboard go, as "完成" does.
    void enterAmount(const std::string& amount)
    {
        typeAmount(amount);
        screen->cellFillOrderBuy->btnDoneClick(*screen->cellFillOrderBuy->textfJinE);
        settle();
    }
    std::string couponTitle() const
    {
        auto row = std::dynamic_pointer_cast<TLCFXComCell>(
            screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 2)));
        return row ? row->strTitle : "<none>";
    }
    std::string payText() const { return screen->viewFillOrderBottom->labPay->text(); }
    bool buttonsOn() const
    {
        auto right = screen->superNavBarView->btnRight();
        // The submit button in the navigation bar and the one at the bottom must agree, so each
        // call checks that and answers for both.
        EXPECT_EQ(right->isEnabled(), screen->viewFillOrderBottom->btnSubmit->isEnabled());
        return right->isEnabled();
    }
    // The finance calls of one request type the store received since the last look, decoded.
    std::vector<std::string> received(const std::string& reqType)
    {
        std::vector<std::string> found;
        // Lines of other types are taken and dropped here, so a second call for another type finds
        // only what arrived in between.
        for (auto& line : store->takeReceivedLines())
            if (line.find("\"reqType\":\"" + reqType + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }

    Ref<TLFP2PFillOrderVC> screen;
};

}

TEST_F(P2PFillOrderTest, TheFiguresAndRowsOfThePackage)
{
    for (const char* text : { "聚金盒2期", "还款方式: 到期还本付息", "可投金额：69000.00元", "购买金额：",
             "理财券（2张理财券）", "支付金额：0.00元", "我已阅读并同意", "<<产品购买协议>>" })
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(entry()->placeholder(), "100起,单笔限额50000");
    EXPECT_TRUE(entry()->isNoPaste);
    EXPECT_FALSE(buttonsOn());
}

TEST_F(P2PFillOrderTest, OnlyAPositiveWholeNumberPasses)
{
    struct Case {
        const char* typed;
        bool passes;
        const char* toast;
    };
    // Leading zeros alone are no obstacle: "0100" passes and stays as typed. Zero in any length
    // counts as no amount and shares the toast of the empty entry, while "1.5" has its own.
    const Case cases[] {
        { "0100", true, nullptr },
        { "000", false, "请输入购买金额" },
        { "0", false, "请输入购买金额" },
        { "1.5", false, "请输入正整数" },
        { "", false, "请输入购买金额" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set directly, not typed, so the check is tried apart from the limits on typing.
        entry()->setText(c.typed);
        EXPECT_EQ(screen->yanZhengJinETextf(), c.passes);
        EXPECT_EQ(entry()->text(), c.passes ? c.typed : "") << "a refused amount empties the entry";
        settle();
        if (c.toast) {
            EXPECT_TRUE(shows(c.toast));
        }
        // Gives the toast time to go; the same words left over from one row would satisfy the
        // next.
        Clock::advance(2);
    }
}

TEST_F(P2PFillOrderTest, TheEntryTakesTwelveCharactersOrThirteenWithAPoint)
{
    // Fourteen digits are cut to twelve. With a point the limit is thirteen: ten digits, the point
    // and two places remain of the fifteen characters typed below.
    typeAmount("12345678901234");
    EXPECT_EQ(entry()->text(), "123456789012");
    typeAmount("1234567890.1234");
    EXPECT_EQ(entry()->text(), "1234567890.12");
}

TEST_F(P2PFillOrderTest, TheButtonsNeedAnAmountAndTheTickedBox)
{
    typeAmount("1000");
    EXPECT_TRUE(buttonsOn());
    // The call toggles the box, which starts ticked: the first one turns both buttons off, the
    // second brings them back.
    screen->btnUserProtocolCheck(*screen->viewFillOrderFooter->btnCheck);
    EXPECT_FALSE(buttonsOn());
    EXPECT_FALSE(screen->viewFillOrderFooter->getBtnSelect());
    screen->btnUserProtocolCheck(*screen->viewFillOrderFooter->btnCheck);
    EXPECT_TRUE(buttonsOn());
    typeAmount("1");
    // Deleting the only digit empties the entry by way of the keyboard, and the buttons must
    // follow.
    ASSERT_TRUE(UIDriver::deleteBackward(entry()));
    EXPECT_FALSE(buttonsOn());
}

TEST_F(P2PFillOrderTest, TheKeyboardGoingAsksTheOfferAndAPickedCouponIsChecked)
{
    EXPECT_EQ(couponTitle(), "理财券（2张理财券）");
    enterAmount("1000");
    ASSERT_EQ(received("P600000002").size(), 1u);
    // The row changes from all coupons, two, to those usable for this amount: one at 1000.
    EXPECT_EQ(couponTitle(), "理财券（1张可用理财券）");
    ASSERT_TRUE(screen->modCouponSelected);
    EXPECT_EQ(screen->modCouponSelected->couponId, "FX0001") << "the coupon the service puts forward";
    EXPECT_EQ(payText(), "支付金额：1000.00元");

    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 2)));
    settle();
    auto picker = std::dynamic_pointer_cast<TLFFXUseCouponVC>(nav->topViewController());
    ASSERT_TRUE(picker);
    // The picker gets the amount as typed, without the two places the bar adds, and the coupon
    // already chosen so that it can mark it.
    EXPECT_EQ(picker->strPackageType + " " + picker->strPackageNo + " " + picker->strBuyAmount + " " + picker->prop27,
        "020 P2P20260002 1000 途洛金融:购物流程:P2P理财:填写订单页");
    EXPECT_EQ(picker->modSelectedYHQ, screen->modCouponSelected);

    // A coupon the purchase cannot use is refused by the check and the one before stays.
    auto tooBig = std::make_shared<TLMFXCouponInf>();
    // Only the id is filled in, so the refusal has to come from the service's check and not from
    // figures in the coupon.
    tooBig->couponId = "FX0002";
    picker->blockSelected(tooBig);
    settle();
    EXPECT_EQ(screen->modCouponSelected->couponId, "FX0001");
    EXPECT_EQ(payText(), "支付金额：1000.00元");

    // Null stands for no coupon: it clears the choice and the final price goes back to the plain
    // amount.
    picker->blockSelected(nullptr);
    settle();
    EXPECT_FALSE(screen->modCouponSelected);
    EXPECT_EQ(screen->strFinalPrice, "1000");

    // Emptying the entry drops the coupon and counts from the figures again.
    nav->popToViewController(screen, false);
    enterAmount("2000");
    // The coupon refused at 1000 is put forward at 2000 and takes 20 off: 2000 - 20 = 1980.00.
    EXPECT_EQ(screen->modCouponSelected->couponId, "FX0002");
    EXPECT_EQ(payText(), "支付金额：1980.00元");
    entry()->setText("");
    // setText alone does not let the keyboard go, so that step is called by hand; it is where the
    // empty entry is noticed.
    screen->tldReHidekeyboard(0.25);
    EXPECT_FALSE(screen->modCouponSelected);
    EXPECT_EQ(couponTitle(), "理财券（2张理财券）");
}

TEST_F(P2PFillOrderTest, ACouponRowWithoutAnAmountOpensNothing)
{
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 2)));
    settle();
    // No picker was pushed: the fill order is still on top, and the tap answers with a toast
    // alone.
    EXPECT_EQ(nav->topViewController(), screen);
    TestSupport::settleNetwork();
    EXPECT_TRUE(shows("请输入购买金额"));
}

TEST(TLFP2PFillOrderVC, ThePayTextHasTwoPlaces)
{
    // Only the decimal places are filled up, so "95.5" becomes 95.50 and "0100" keeps its zero;
    // leading zeros are removed before the amount gets here.
    const std::pair<const char*, const char*> cases[] { { "1000", "支付金额：1000.00元" },
        { "0100", "支付金额：0100.00元" }, { "95.5", "支付金额：95.50元" }, { "1980.00", "支付金额：1980.00元" } };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(TLFP2PFillOrderVC::payText(amount), text) << amount;
}

TEST_F(P2PFillOrderTest, TheOrderCarriesItsCouponAndAddressAndGoesToTheCashier)
{
    auto request = std::make_shared<TLFP2PFillOrderSubmitRequest>();
    request->strPackageNo = "P2P20260002";
    request->strOrderAmount = "0100";
    // Opens the sealed parameters for comparison. They are built anew on every call, so fields
    // changed between calls show up.
    auto params = [&request] {
        return TLJRPublicUnit::getJRResponseDecryptAES(request->getDicParam().value("encReqInfo", Json()));
    };
    TLBAppInfo::shared()->baseInfo = TLBaseAppInfo::shared();
    TLBAppInfo::shared()->baseInfo->setStrIP("203.0.113.7");
    // Without coupons the parameters have no couponArray key at all, rather than an empty list.
    // This request is filled by hand and sends "0100" as given.
    EXPECT_EQ(params(),
        (Json { { "reqType", "P200000007" }, { "packageNo", "P2P20260002" }, { "userNo", "" },
            { "orderAmount", "0100" }, { "loginId", "" }, { "clientIp", "203.0.113.7" } }));
    request->aryCouponArray = { "FX0001" };
    EXPECT_EQ(params()["couponArray"], Json::array({ "FX0001" }));
    TLBAppInfo::shared()->baseInfo->setStrIP("");
    // Only checked for being non-empty, since the device's address depends on where the test runs.
    EXPECT_FALSE(TLFP2PFillOrderSubmitRequest::clientIp().empty()) << "the device's address or the fallback";
    // The shared app information is put back before the screen is used, so the made-up address
    // stays out of the order below.
    TLBAppInfo::resetForTesting();
    TLBaseAppInfo::resetForTesting();

    enterAmount("2000");
    store->takeReceivedLines();
    ScreenStandIns::reset();
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    auto orders = received("P200000007");
    ASSERT_EQ(orders.size(), 1u);
    // The order carries the full 2000 and the coupon beside it; the cashier below is given
    // 1980.00, the amount after the coupon. The login id appears masked in the store's line.
    EXPECT_NE(orders[0].find(R"("couponArray":["FX0002"],"loginId":"***","orderAmount":"2000")"), std::string::npos)
        << orders[0];
    auto log = ScreenStandIns::log();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "TLFYBPOrderMainVC init");
    // The store makes up the order number, so only its beginning can be compared.
    EXPECT_TRUE(log[1].starts_with("TLFYBPOrderMainVC.strOrderNo=JR")) << log[1];
    EXPECT_EQ(std::vector<std::string>(log.begin() + 2, log.end()),
        (std::vector<std::string> { "TLFYBPOrderMainVC.strOrderAmount=1980.00", "TLFYBPOrderMainVC.strOrderType=31",
            "TLFYBPOrderMainVC.strPackageID=P2P20260002",
            "TLFYBPOrderMainVC.prop27=途洛金融:购物流程:P2P理财:填写订单页" }));
}

TEST_F(P2PFillOrderTest, AnAmountWithLeadingZerosIsShownAndOrderedWithoutThem)
{
    enterAmount("01000");
    EXPECT_EQ(payText(), "支付金额：1000.00元");
    store->takeReceivedLines();
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    auto orders = received("P200000007");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_NE(orders[0].find(R"("orderAmount":"1000")"), std::string::npos) << orders[0];
}

TEST_F(P2PFillOrderTest, ARefusalShowsTheOpenAmountOfTheMomentAndEmptiesTheEntry)
{
    enterAmount("1000");
    // Without a coupon the whole 1000 is ordered, which brings the open amount from 69000 down to
    // 68000.
    screen->modCouponSelected = nullptr;
    screen->req_URL_P2PFillOrderSubmit();
    settle();
    // The first order opened the cashier, so the test goes back to the fill order before typing
    // again.
    nav->popToViewController(screen, false);

    // 60000 is within the 68000 still open but above the 50000 limit for one purchase, so only
    // that limit can refuse it.
    enterAmount("60000");
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    EXPECT_TRUE(shows("单笔购买金额不能超过50000元"));
    EXPECT_EQ(screen->cellAmountAvailable->labContent->text(), "可投金额：68000.00元");
    EXPECT_EQ(entry()->text(), "");
    EXPECT_EQ(payText(), "支付金额：0.00元");
    EXPECT_FALSE(buttonsOn());
    EXPECT_FALSE(screen->isSubmitting);
}

TEST_F(P2PFillOrderTest, ASecondTapWhileTheOrderIsWithTheServiceMakesNoSecondOrder)
{
    useLoopbackService();
    // The reply is held back for 300 milliseconds, which leaves room for the second tap while the
    // first order is under way.
    answer("P200000007", { { "orderNo", "JR1" }, { "orderAmount", "1000.00" } }, Json::object(), 300);
    typeAmount("1000");
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    // Waits until the order has reached the service; a second tap before that would not test the
    // same moment.
    ASSERT_TRUE(TestSupport::runUntil([this] { return sentOf("P200000007").size() == 1; }, 5));
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    ASSERT_TRUE(TestSupport::runUntil([] { return ScreenStandIns::log().size() >= 2; }, 5));
    settle();
    EXPECT_EQ(sentOf("P200000007").size(), 1u);
    EXPECT_EQ(ScreenStandIns::log()[1], "TLFYBPOrderMainVC.strOrderNo=JR1");
    EXPECT_EQ(std::count(ScreenStandIns::log().begin(), ScreenStandIns::log().end(), "TLFYBPOrderMainVC init"), 1);
}

TEST_F(P2PFillOrderTest, AnAmountTypedWithTheKeyboardUpIsPricedBeforeItIsOrdered)
{
    enterAmount("2000");
    ASSERT_TRUE(screen->modCouponSelected);
    EXPECT_EQ(payText(), "支付金额：1980.00元");
    // Another amount typed, the keyboard still up, then straight to submit: the tap prices it and orders nothing.
    typeAmount("20000");
    store->takeReceivedLines();
    ScreenStandIns::reset();
    // Names the offer and order requests in the order received, adding " 20000" when the line
    // holds that amount, so one comparison covers both kind and figure.
    auto asked = [this] {
        std::vector<std::string> found;
        for (auto& line : store->takeReceivedLines())
            for (const char* type : { "P600000002", "P200000007" })
                if (line.find(std::string("\"reqType\":\"") + type + "\"") != std::string::npos)
                    found.push_back(type + std::string(line.find("\"20000\"") != std::string::npos ? " 20000" : ""));
        return found;
    };
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string> { "P600000002 20000" }));
    EXPECT_TRUE(ScreenStandIns::log().empty());
    // Kept from before the order, to be compared with the amount the cashier is given afterwards.
    auto bar = payText();
    EXPECT_NE(bar, "支付金额：1980.00元");

    // The next tap orders what the bar now shows (the fill order, leaving for the cashier, then ends the field's
    // editing, which prices the same amount once more).
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    auto ordered = asked();
    ASSERT_FALSE(ordered.empty());
    // Only the first request is compared, because the pricing that follows when the field stops
    // editing may be in the list as well.
    EXPECT_EQ(ordered.front(), "P200000007 20000");
    auto cashier = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFYBPOrderMainVC.strOrderAmount=");
    ASSERT_EQ(cashier.size(), 1u);
    auto amount = cashier[0].substr(std::string("TLFYBPOrderMainVC.strOrderAmount=").size());
    EXPECT_EQ(bar, "支付金额：" + amount + "元") << "the bar showed what the cashier asks";
}

TEST_F(P2PFillOrderTest, ARefusalWithoutAReasonSaysTheAnswerCouldNotBeUsed)
{
    useLoopbackService();
    // The reply has neither data nor a resDesc, so the screen has to find words of its own, and
    // not those for a failed network.
    answer("P200000007", Json(), { { "isSuccess", "N" } });
    typeAmount("1000");
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    settle();
    ASSERT_EQ(sentOf("P200000007").size(), 1u);
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    EXPECT_FALSE(shows("网络请求失败,请检查你的网络"));
}

// A success without the order it promises opens no cashier, and a submission that met an expired session leaves
// the next tap free to submit.
TEST_F(P2PFillOrderTest, ASuccessWithoutAnOrderOrAnExpiredSessionOpensNoCashierAndFreesTheNextTap)
{
    useLoopbackService();
    std::vector<std::pair<std::string, Json>> replies {
        { "nothing to pay", Json { { "orderNo", "JR1" }, { "orderAmount", "0.00" } } },
    };
    for (const auto& row : BlankIds::rows()) {
        // Rows that do hold an id are left out, as they would rightly open the cashier. Each of
        // the others gives a reply whose amount is good and whose order number alone is blank.
        if (!row.id)
            replies.push_back(
                { "order number " + row.name, BlankIds::with({ { "orderAmount", "1000.00" } }, "orderNo", row) });
    }
    typeAmount("1000");
    for (const auto& [name, data] : replies) {
        SCOPED_TRACE(name);
        ScreenStandIns::reset();
        answer("P200000007", data);
        auto before = sentOf("P200000007").size();
        screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
        // The flag must clear after each useless reply, or the next round's tap would send nothing
        // and the count below would fall short.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->isSubmitting; }, 5));
        settle();
        EXPECT_EQ(sentOf("P200000007").size(), before + 1);
        EXPECT_TRUE(ScreenStandIns::log().empty());
    }

    ScreenStandIns::reset();
    // The expired session comes as a refusal without data, a different way out of the submission
    // that has to clear the flag too.
    answer("P200000007", Json(), Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
    auto before = sentOf("P200000007").size();
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    ASSERT_TRUE(TestSupport::runUntil([&] { return sentOf("P200000007").size() == before + 1; }, 5));
    EXPECT_TRUE(TestSupport::runUntil([&] { return !screen->isSubmitting; }, 5));
    // Replaces the answer for the same request type; the amount typed at the start still stands,
    // so a single tap now reaches the cashier.
    answer("P200000007", { { "orderNo", "JR2" }, { "orderAmount", "1000.00" } });
    screen->btnSubmitClick(*screen->viewFillOrderBottom->btnSubmit);
    ASSERT_TRUE(TestSupport::runUntil([] { return ScreenStandIns::log().size() >= 2; }, 5));
    EXPECT_EQ(ScreenStandIns::log()[1], "TLFYBPOrderMainVC.strOrderNo=JR2");
}
