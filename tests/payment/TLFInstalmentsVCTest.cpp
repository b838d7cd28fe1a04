/*
 * Drives the instalment payment screen against a fake back end and a controlled clock, checking
 * the request bodies it sends, the text it shows and the results it reports. The JSON builders
 * make a bank list reply, which a test may alter before the fixture routes it and pushes the
 * screen. From there the tests call the screen's handlers directly, let pending work settle, then
 * read the recorded bodies, alerts and results. Routes and recorded bodies last for the whole
 * test, so a route has to be set before the action that triggers its request, and body counts
 * include those of screens opened earlier in the same test.
 */
#include "src/payment/TLFInstalmentsVC.h"

#include "src/payment/TLMInstallmentModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPTQiShuPickerView.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* queryPath = "/mobile/pay/queryInstallmentInfo.jsp";
constexpr const char* updatePath = "/mobile/pay/updateInstallmentInfo.jsp";
constexpr const char* codePath = "/mobile/pay/sendCode.jsp";
constexpr const char* payPath = "/mobile/pay/doublePay.jsp";

// Marks are written as "Y" or "N" strings, as in the replies. An empty period list still gives a
// stagingCountList, as an empty array rather than a missing key.
Json bank(
    const char* name, const char* code, std::vector<std::pair<const char*, bool>> periods, bool isSelected = false)
{
    Json counts = Json::array();
    for (auto [count, marked] : periods)
        counts.push_back({ { "count", count }, { "isSelected", marked ? "Y" : "N" } });
    return { { "bankName", name }, { "bankCode", code }, { "isSelected", isSelected ? "Y" : "N" },
        { "stagingCountList", counts } };
}

// The first bank and its first period are marked, so a screen opened on this reply starts at 工商银行
// with 3 periods. "03" carries a leading zero on purpose, and the offer lines mix a number in with
// the strings. Without cards the bindCardList key is absent altogether, which puts the screen in
// its new card mode.
Json installments(bool withCards = true)
{
    Json reply { { "isSuccess", "Y" },
        { "bankList",
            Json::array({ bank("工商银行", "ICBC", { { "03", true }, { "6", false }, { "12", false } }, true),
                bank("无期银行", "NONE", {}), bank("建设银行", "CCB", { { "3", false }, { "6", false } }) }) },
        { "bankPartInfo", Json::array({ "分3期，每期手续费0.6%", 7, "以银行审批为准" }) } };
    if (withCards) {
        reply["bindCardList"] = Json::array({ { { "payTal", "card-1" }, { "bankName", "工商银行" },
                                                  { "bankCode", "ICBC" }, { "cardNoShort", "8888" } },
            { { "payTal", "card-2" }, { "bankName", "建设银行" }, { "bankCode", "CCB" }, { "cardNoShort", "6666" } } });
    }
    return reply;
}

class TLFInstalmentsVCTest : public PayChannelTest {
protected:
    void SetUp() override
    {
        PayChannelTest::SetUp();
        // This token differs from the order's "77" and from the cards' "card-1" and "card-2", so a
        // later payment body shows which source its payTal came from.
        backEnd.route("POST", codePath, FakeReply { .body = R"({"isSuccess":"Y","payTal":"code-tal"})" });
        backEnd.route("POST", payPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    }

    // The query route is set before the push because opening the screen is what sends the query.
    // With withModel false the screen gets a null model, and the reply is never asked for.
    Ref<TLFInstalmentsVC> open(const Json& reply, bool withModel = true)
    {
        backEnd.route("POST", queryPath, FakeReply { .body = reply.dump() });
        auto model = withModel ? payModel("UNIONPAY", "030") : nullptr;
        auto screen = TLFInstalmentsVC::cashierInstalments(
            model, cashier, [this](const Ref<NSObject>&, const Ref<TLMCashierResultModel>& result) {
                // Results are kept as the enum's number in text, so takeHeard compares against
                // strings such as "0" and "1".
                heard.push_back(std::to_string(result->enumPayResult));
            });
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    // Gives a null Json when nothing was sent to the path, so a comparison with an expected body
    // fails instead of reading past an empty list.
    Json lastBody(const char* path)
    {
        auto bodies = bodiesTo(path);
        return bodies.empty() ? Json() : bodies.back();
    }

    // The code request starts a moment after the tap, so the clock has to move before settling. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    void tapCode(TLFInstalmentsVC& screen)
    {
        ASSERT_TRUE(screen.btnYanZhengMa);
        screen.btnYanZhengMaClick(*screen.btnYanZhengMa);
        Clock::advance(0.1);
        settle();
    }

    void typeCode(TLFInstalmentsVC& screen, const std::string& code)
    {
        ASSERT_TRUE(screen.textfYanZhengMa);
        screen.textfYanZhengMa->setText(code);
    }

    void confirm(TLFInstalmentsVC& screen)
    {
        screen.btnConfirmClick(*std::make_shared<UIControl>());
        settle();
    }

    // Searches the whole window, not just one screen, so messages shown over the form are found
    // too.
    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }
    std::string codeTitle(TLFInstalmentsVC& screen) { return screen.labYanZhengMa ? screen.labYanZhengMa->text() : ""; }
};

TEST_F(TLFInstalmentsVCTest, WithoutAPayModelItSaysPaymentFailedAndLeaves)
{
    auto screen = open(Json::object(), false);
    EXPECT_TRUE(shows("支付失败"));
    EXPECT_NE(navigation->topViewController(), screen);
    EXPECT_TRUE(bodiesTo(queryPath).empty());
}

TEST_F(TLFInstalmentsVCTest, DerivesBanksPeriodsAndCardsFromTheReply)
{
    auto screen = open(installments());
    // The query takes the order's own payTal, "77"; card tokens are not known until the reply
    // arrives.
    EXPECT_EQ(lastBody(queryPath),
        (Json { { "orderId", "O100" }, { "payTal", "77" }, { "orderSource", "1" }, { "cashierVersion", "v.0.1" } }));
    EXPECT_TRUE(shows("分期付款"));
    EXPECT_EQ(screen->maryBankName, (std::vector<std::string> { "工商银行", "无期银行", "建设银行" }));
    // The bank without periods keeps an empty entry, so the period lists stay aligned by index
    // with maryBankName.
    EXPECT_EQ(screen->maryPeriods, (std::vector<std::vector<std::string>> { { "3", "6", "12" }, {}, { "3", "6" } }));
    EXPECT_TRUE(shows("工商银行/3期")) << "the leading zero goes";
    EXPECT_TRUE(shows("工商银行 (8888)"));
    EXPECT_EQ(screen->maryUserBindCardNames, (std::vector<std::string> { "工商银行(8888)", "建设银行(6666)" }));
    EXPECT_EQ(*screen->tableViewHeightForRowAtIndexPath(*screen->myTableView, NSIndexPath::indexPathForRow(1, 1)), 107);
    EXPECT_TRUE(shows("以银行审批为准"));

    // The last mark wins; a reply without offer lines gives an empty information row.
    auto reply = installments();
    // 工商银行 stays marked as well, so two banks carry a mark. Index 1 of 建设银行's periods is "6",
    // which gives "建设银行/6".
    reply["bankList"][2]["isSelected"] = "Y";
    reply["bankList"][2]["stagingCountList"][1]["isSelected"] = "Y";
    reply.erase("bankPartInfo");
    navigation->popToRootViewControllerAnimated(false);
    screen = open(reply);
    EXPECT_EQ(screen->strBankName + "/" + screen->strPeriods + " " + screen->strCurrentBankCode, "建设银行/6 CCB");
    EXPECT_EQ(*screen->tableViewHeightForRowAtIndexPath(*screen->myTableView, NSIndexPath::indexPathForRow(1, 1)), 0);

    // A failed query shows its reason and the no-network view, whose refresh asks again.
    navigation->popToRootViewControllerAnimated(false);
    screen = open({ { "isSuccess", "N" }, { "failReason", "订单已支付" } });
    EXPECT_TRUE(shows("订单已支付"));
    ASSERT_TRUE(screen->superViewWarning);
    // The route must change before the tap, or the refresh would get the failure again.
    backEnd.route("POST", queryPath, FakeReply { .body = installments().dump() });
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_TRUE(shows("工商银行/3期"));
}

TEST_F(TLFInstalmentsVCTest, ThePickerUpdatesOnlyOnAChange)
{
    auto screen = open(installments());
    screen->btnYinHangQiShuClick(*screen->btnYinHangQiShu);
    auto picker = screen->qiShuPicker;
    ASSERT_TRUE(picker);
    Clock::advance(0.3);
    EXPECT_EQ(picker->pickerView->selectedRowInComponent(0), 0);
    EXPECT_EQ(picker->pickerView->selectedRowInComponent(1), 0);
    // A bank without periods: an empty second column.
    ASSERT_TRUE(picker->pickerView->selectRowAsUser(1, 0));
    EXPECT_EQ(picker->pickerViewNumberOfRowsInComponent(*picker->pickerView, 1), 0);

    // The reply marked "03", yet "3" counts as unchanged, because the comparison is with the
    // period after its leading zero is gone.
    screen->pickerFinished(*picker, "工商银行", "3");
    settle();
    EXPECT_TRUE(bodiesTo(updatePath).empty()) << "the same bank and period send nothing";

    // The mark moves from 工商银行 to 建设银行 with period "6", matching the choice below, so the label
    // reads the same before and after the reply.
    auto updated = installments(false);
    updated["bankList"][0]["isSelected"] = "N";
    updated["bankList"][2]["isSelected"] = "Y";
    updated["bankList"][2]["stagingCountList"][1]["isSelected"] = "Y";
    backEnd.route("POST", updatePath, FakeReply { .body = updated.dump() });
    screen->pickerFinished(*picker, "建设银行", "6");
    EXPECT_EQ(screen->labBankNamePeriods->text(), "建设银行/6期") << "at once, before the reply";
    settle();
    EXPECT_EQ(lastBody(updatePath),
        (Json { { "payTal", "77" }, { "cashierVersion", "v.0.1" }, { "stagingCount", "6" }, { "bankCode", "CCB" } }));
    EXPECT_TRUE(shows("建设银行/6期"));
    EXPECT_TRUE(shows("请输入您的信用卡卡号")) << "the update listed no cards";
}

TEST_F(TLFInstalmentsVCTest, CodeRequestsFollowTheCardMode)
{
    auto screen = open(installments());
    tapCode(*screen);
    // With a bound card for the selected bank, that card's token alone identifies it; neither
    // bankCode nor cardNo is sent.
    EXPECT_EQ(lastBody(codePath), (Json { { "cashierVersion", "v.0.1" }, { "payMode", "1" }, { "payTal", "card-1" } }));
    EXPECT_EQ(codeTitle(*screen), "59秒");

    // A new card: the number is needed, and goes with the bank's code.
    navigation->popToRootViewControllerAnimated(false);
    screen = open(installments(false));
    tapCode(*screen);
    EXPECT_TRUE(shows("请输入您的信用卡卡号"));
    // The one body is from the first screen's request; the tap without a card number added none.
    EXPECT_EQ(bodiesTo(codePath).size(), 1u);
    // The space and tab around the number must be trimmed, as the expected cardNo shows.
    screen->textfXinYongKa->setText(" 6222000000000003\t");
    backEnd.route("POST", codePath, FakeReply { .body = R"({"isSuccess":"N","failCode":"E003"})" });
    tapCode(*screen);
    EXPECT_EQ(lastBody(codePath),
        (Json { { "cashierVersion", "v.0.1" }, { "payMode", "1" }, { "payTal", "77" }, { "bankCode", "ICBC" },
            { "cardNo", "6222000000000003" } }));
    EXPECT_TRUE(shows("该卡需要在网站开通后才能在手机"));
    EXPECT_TRUE(shows("更换信用卡"));
    // A refused request leaves no countdown running, so the button is free for another tap.
    EXPECT_FALSE(screen->btnYanZhengMa->isSelected());
    ASSERT_TRUE(UIDriver::tapText(window, "更换信用卡"));
    settle();
    EXPECT_FALSE(shows("该卡需要在网站开通后才能在手机"));
}

// Two taps on 获取验证码 before the first one's request starts ask for one code.
TEST_F(TLFInstalmentsVCTest, ASecondTapBeforeTheCodeIsAskedForSendsNothing)
{
    auto screen = open(installments());
    // The clock does not move between the two calls, so the second arrives while the first request
    // is still waiting to start.
    screen->btnYanZhengMaClick(*screen->btnYanZhengMa);
    screen->btnYanZhengMaClick(*screen->btnYanZhengMa);
    Clock::advance(0.1);
    settle();
    EXPECT_EQ(bodiesTo(codePath).size(), 1u);
    EXPECT_EQ(codeTitle(*screen), "59秒");
}

TEST_F(TLFInstalmentsVCTest, TheCountdownRunsOnTheClockAndCatchesUpAfterTheBackground)
{
    auto screen = open(installments());
    tapCode(*screen);
    Clock::advance(3);
    EXPECT_EQ(codeTitle(*screen), "56秒");
    tapCode(*screen);
    EXPECT_EQ(bodiesTo(codePath).size(), 1u) << "a tap while counting does nothing";
    // The title read 59 just after the first tap. Three seconds brought it to 56, and another 56
    // use up the rest.
    Clock::advance(56);
    EXPECT_EQ(codeTitle(*screen), "重新获取验证码");
    EXPECT_FALSE(screen->btnYanZhengMa->isSelected());

    // Posts the two application notifications around a clock jump, so the screen must work out the
    // lost time on its return rather than from ticks.
    auto stayAway = [](double seconds) {
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidEnterBackground");
        Clock::jumpInBackground(seconds);
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    };
    stayAway(10);
    EXPECT_EQ(codeTitle(*screen), "重新获取验证码") << "no countdown, nothing changes";
    tapCode(*screen);
    EXPECT_EQ(codeTitle(*screen), "59秒");
    // Ten seconds away from 59 would leave 49; the expected title is one lower, 48. The next
    // absence of 70 exceeds what is left and ends the countdown instead of going below zero.
    stayAway(10);
    EXPECT_EQ(codeTitle(*screen), "48秒");
    stayAway(70);
    EXPECT_EQ(codeTitle(*screen), "重新获取验证码");
}

TEST_F(TLFInstalmentsVCTest, ConfirmChecksTheCodeAndReportsEveryAttempt)
{
    auto screen = open(installments());
    confirm(*screen);
    EXPECT_TRUE(shows("请输入验证码"));
    // Five characters are refused, while the six of "123456" below go through. Both refusals
    // happen before a request is sent.
    typeCode(*screen, "12345");
    confirm(*screen);
    EXPECT_TRUE(shows("请输入正确的验证码"));
    EXPECT_TRUE(bodiesTo(payPath).empty());

    // Without a code reply's token the chosen card's goes.
    typeCode(*screen, "123456");
    confirm(*screen);
    EXPECT_EQ(lastBody(payPath),
        (Json { { "payTal", "card-1" }, { "cashierVersion", "v.0.1" }, { "installmentsNo", "3" },
            { "validateCode", "123456" } }));
    // The code reply's payTal now replaces card-1 in the next payment. The typed code stays in its
    // field, so it is not entered again.
    tapCode(*screen);
    // This failure carries no failReason, so the alert falls back to 支付失败; the next one shows the
    // reason it was given.
    backEnd.route("POST", payPath, FakeReply { .status = 500, .body = R"({"isSuccess":"N"})" });
    confirm(*screen);
    EXPECT_EQ(lastBody(payPath).value("payTal", ""), "code-tal");
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "银联支付结果|支付失败" });
    backEnd.route("POST", payPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"验证码错误"})" });
    confirm(*screen);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "银联支付结果|验证码错误" });
    // Five confirms give three results: the two stopped by the code check report nothing, the
    // accepted payment gives "0" and the two failures "1".
    EXPECT_EQ(takeHeard(), (std::vector<std::string> { "0", "1", "1" }));
    EXPECT_EQ(navigation->topViewController(), screen) << "the form stays for another attempt";
}

TEST_F(TLFInstalmentsVCTest, APaymentWhoseAnswerWasLostIsNotToldAsFailed)
{
    auto screen = open(installments());
    typeCode(*screen, "123456");
    // The bank may have taken it: the page says the payment is not confirmed, never 支付失败.
    backEnd.route("POST", payPath, FakeReply { .body = R"({"isSuccess":"Y"})", .dropsConnection = true });
    confirm(*screen);
    EXPECT_EQ(takeAlerts(),
        std::vector<std::string> { std::string(TLPayNotConfirmedAlert::title) + "|" + TLPayNotConfirmedAlert::message });
    // The caller hears the same "1" as for a refused payment; the difference lies in the alert.
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "1" });
    EXPECT_EQ(navigation->topViewController(), screen);
}

}
