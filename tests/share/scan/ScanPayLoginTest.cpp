/*
 * Covers paying for a scanned order and confirming a computer login, from the height of the order
 * summary to the screens shown after the store answers. A chosen row goes to the pay dispatcher;
 * the pay app's answer comes back through payResult(), and a claimed success is put to the store
 * before the success screen opens. The tests call payResult() themselves in place of a pay app.
 * The login screen reports status 0 on opening, then 1 for a confirmation or 2 for a cancel.
 */
#include "src/ShareModule/scan/ScanOrderSummary.h"
#include "src/ShareModule/scan/TLQRScan_LoginVC.h"
#include "src/ShareModule/scan/TLQRScan_OrderSuccessVC.h"
#include "src/ShareModule/scan/TLQRScan_PayVC.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "tests/share/scan/ScanTestSupport.h"

#include "platform/testing/ScreenLint.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIControl.h"

namespace {

constexpr const char* notifyPath = "/pay/payNotify.jsp";
constexpr const char* loginPath = "/profile/twoDimensionCodeLogin.jsp";

// Builds the order info the pay screen takes, with as many order numbers as asked: order(2) lists
// 8800 and 8801. The amount is text, and round comes back as the key of the confirmation request.
Json order(size_t numbers)
{
    Json list = Json::array();
    for (size_t index = 0; index < numbers; ++index)
        list.push_back("880" + std::to_string(index));
    return { { "pentityId", "PE1" }, { "orderList", list }, { "orderAmount", "1288.5" }, { "round", "R1" } };
}

class ScanPayTest : public ScanScreenTest {
protected:
    // dicOrderInfo is set before the push, because the push builds and settles the screen from it.
    void open(const Json& info)
    {
        pay = std::make_shared<TLQRScan_PayVC>();
        pay->dicOrderInfo = info;
        push(pay);
    }
    // The pay channels are the rows of section 1. Row 1 is the channel the tests below see as
    // payId "3".
    void choose(long row)
    {
        pay->tableViewDidSelectRowAtIndexPath(*pay->tView, NSIndexPath::indexPathForRow(row, 1));
        settle();
    }

    // Replaced by each open(), so choose() acts on the newest screen.
    Ref<TLQRScan_PayVC> pay;
};

}

TEST(ScanOrderSummary, TheListPartGrowsToThreeNumbersThenScrolls)
{
    // Removing 22 from the height with an empty list leaves the part that does not depend on the
    // numbers. On top of it three numbers take 56; four and nine both take 73, which is 56 + 17,
    // so growth has ended by the fourth.
    auto base = ScanOrderSummary::height(order(0), TLQRScan_PayVC::notice) - 22;
    EXPECT_EQ(ScanOrderSummary::height(order(3), TLQRScan_PayVC::notice) - base, 56);
    EXPECT_EQ(ScanOrderSummary::height(order(4), TLQRScan_PayVC::notice) - base, 73);
    EXPECT_EQ(ScanOrderSummary::height(order(9), TLQRScan_PayVC::notice) - base, 73);
    // The amount may arrive as text or as a number. Both are written with two decimals: "1288.5"
    // gives 1288.50 and 0.1 gives 0.10.
    EXPECT_EQ(ScanOrderSummary::amountText(order(1)), "￥1288.50");
    EXPECT_EQ(ScanOrderSummary::amountText(Json::object()), "￥--") << "an amount not sent is unknown, never 0.00";
    EXPECT_EQ(ScanOrderSummary::amountText({ { "orderAmount", 0.1 } }), "￥0.10");
}

TEST_F(ScanPayTest, PaysThroughTheDispatcherWithTheChosenChannel)
{
    open(order(2));
    EXPECT_TRUE(shows("应付金额 : ￥1288.50"));
    choose(1);
    // More than one view in the table can carry this text, so the last match is the one tapped.
    auto footerButton = UIDriver::findAllByText(pay->tView, "去支付");
    ASSERT_FALSE(footerButton.empty());
    UIDriver::tap(footerButton.back());
    settle();
    auto& manager = appDelegate->paymentManage;
    // The pay screen has to be the dispatcher's delegate, as that is how the outcome of a payment
    // gets back to it.
    EXPECT_EQ(manager->delegate(), std::static_pointer_cast<TLPayResultDelegate>(pay));
    EXPECT_EQ(manager->orderDict, (Json { { "payId", "3" }, { "payType", "1" }, { "pentityId", "PE1" } }));
}

TEST_F(ScanPayTest, TheSuccessScreenWaitsForTheStoresConfirmation)
{
    open(order(2));
    choose(1);
    // The pay app claims success with resultId 1, but the store answers N, so the screen must stay
    // and show the store's reason.
    reply(notifyPath, { { "isSuccess", "N" }, { "failReason", "订单尚未支付成功" } });
    pay->payResult({ { "resultId", 1 } });
    settle(0.1);
    EXPECT_EQ(topClass(), "TLQRScan_PayVC");
    EXPECT_TRUE(shows("订单尚未支付成功"));

    // The same screen accepts another result after a refusal. resultId is text here and was a
    // number above; both forms count as success.
    reply(notifyPath, { { "isSuccess", "Y" } });
    pay->payResult({ { "resultId", "1" } });
    settle();
    // payType and status go to the store as the number 0, while the dispatcher is given payType as
    // the text "1". The key is the order's round, and D1 is the member set by logIn().
    EXPECT_EQ(calls(notifyPath).back(),
        (Json { { "key", "R1" }, { "payId", "3" }, { "payType", 0 }, { "pentityId", "PE1" }, { "profileID", "D1" },
            { "status", 0 } }));
    ASSERT_EQ(topClass(), "TLQRScan_OrderSuccessVC");
    EXPECT_TRUE(shows("支付方式 : 在线支付(银联手机支付)"));

    auto success = navigation->topViewController();
    std::vector<std::string> cut;
    // Checked at a screen of 320 by 568 points, where long lines are the first to be cut. Other
    // kinds of finding are ignored, and path and detail are kept so that a failure names the view.
    for (auto& finding : ScreenLint::findingsOf(success->view(), CGSizeMake(320, 568))) {
        if (finding.rule == "cut-text")
            cut.push_back(finding.path + " " + finding.detail);
    }
    EXPECT_EQ(cut, std::vector<std::string> {}) << "the service line shows its whole number";
    std::static_pointer_cast<TLQRScan_OrderSuccessVC>(success)->btnClickBack(*std::make_shared<UIControl>());
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "back leaves the whole scan flow";
}

// The person may pick another row after starting a payment: the store is told of, and the result names, the channel
// whose payment answered.
TEST_F(ScanPayTest, TheResultNamesThePayAppThatPaidNotTheRowChosenLast)
{
    open(order(1));
    reply(notifyPath, { { "isSuccess", "Y" } });
    // Row 1 stands for payId "3", but the result below carries payId "1". The result's own value
    // must win, both in the request and in the text of the success screen.
    choose(1);
    pay->payResult({ { "resultId", 1 }, { "payId", "1" }, { "payType", "1" }, { "pentityId", "PE1" } });
    settle();
    ASSERT_FALSE(calls(notifyPath).empty());
    EXPECT_EQ(calls(notifyPath).back().value("payId", ""), "1");
    ASSERT_EQ(topClass(), "TLQRScan_OrderSuccessVC");
    EXPECT_TRUE(shows("支付方式 : 在线支付(支付宝)"));
}

TEST_F(ScanPayTest, OtherResultsStayOnThePayScreen)
{
    open(order(1));
    // An empty result raises an alert and resultId 2 is not a success. Neither may ask the store
    // to confirm anything.
    pay->payResult(Json());
    settle();
    EXPECT_EQ(alert(), "支付出现异常！ [确定]");
    pay->payResult({ { "resultId", 2 } });
    settle();
    EXPECT_TRUE(calls(notifyPath).empty());
    EXPECT_EQ(topClass(), "TLQRScan_PayVC");
}

TEST_F(ScanPayTest, ACodeTheStoreRefusedSaysItsWordsAndOffersNoWayToPay)
{
    // The order is opened in full before it is refused, so the checks prove that the notice, the
    // channels and the pay button are taken off a screen that already had them.
    open(order(2));
    pay->payRefused("订单已取消");
    settle();
    EXPECT_TRUE(shows("订单已取消"));
    EXPECT_FALSE(shows(TLQRScan_PayVC::notice));
    EXPECT_FALSE(shows("去支付"));
    EXPECT_FALSE(shows("支付宝"));
    EXPECT_FALSE(shows("选择支付方式"));
    // Nothing is due on a closed order; its numbers stay.
    EXPECT_FALSE(shows("应付金额 : ￥1288.50"));
    EXPECT_TRUE(shows("支付方式 : 在线支付"));
}

TEST_F(ScanPayTest, ComputerLoginReportsEachStatus)
{
    std::vector<int> heard;
    // A handler is used instead of reply() because the order of the statuses matters. A body
    // without the field is recorded as -1, so a missing status shows up in the list.
    backEnd.route("POST", std::string("/mobile") + loginPath, [&heard](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        heard.push_back(body.value("dimensionalStatu", -1));
        return FakeReply { .body = R"({"isSuccess":"Y"})" };
    });
    // The screen in between tells the two ways out apart: a successful login returns to the root,
    // a cancel goes back by one.
    auto middle = std::make_shared<SBViewController>();
    push(middle);
    auto login = std::make_shared<TLQRScan_LoginVC>();
    login->strKey = "K1";
    push(login);
    EXPECT_TRUE(shows("您即将使用 : tulo_demo (用户ID)"));
    EXPECT_EQ(login->intDimensionalStatus, 1) << "the scan report's answer moves on to confirming";
    UIDriver::tapText(window, "登录电脑版途洛");
    settle();
    EXPECT_TRUE(shows("恭喜您登录成功！"));
    // The success text is seen first, and the return follows within the next 1.1 seconds.
    settle(1.1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the tab's root, not the scanner";
    EXPECT_EQ(heard, (std::vector<int> { 0, 1 }));

    // The successful login removed middle from the stack, so it can be pushed again. Clearing the
    // list leaves just the second login's reports to compare.
    heard.clear();
    push(middle);
    login = std::make_shared<TLQRScan_LoginVC>();
    login->strKey = "K2";
    push(login);
    UIDriver::tapText(window, "取消");
    settle();
    EXPECT_EQ(navigation->topViewController(), middle);
    EXPECT_EQ(heard, (std::vector<int> { 0, 2 }));
}

TEST_F(ScanPayTest, ARefusedComputerLoginGoesBack)
{
    // Each login request gets this refusal, so both the opening report and the tap fail. The text
    // checked after the tap is the screen's own, not the failReason sent here.
    reply(loginPath, { { "isSuccess", "N" }, { "failReason", "二维码已失效" } });
    auto middle = std::make_shared<SBViewController>();
    push(middle);
    auto login = std::make_shared<TLQRScan_LoginVC>();
    push(login);
    EXPECT_EQ(login->intDimensionalStatus, 0) << "a failed report keeps the status";
    UIDriver::tapText(window, "登录电脑版途洛");
    settle();
    EXPECT_TRUE(shows("登陆失败，请重试"));
    settle(1.1);
    EXPECT_EQ(navigation->topViewController(), middle);
}

// When the store cannot confirm a payment the pay app claimed, the screen says it is being confirmed and offers to
// check again, not to pay a second time.
TEST_F(ScanPayTest, AnUnconfirmedClaimOffersToCheckAgain)
{
    // One refusal carries a reason and the other just a code. Both must lead to the same alert.
    for (const auto& refusal : { Json { { "isSuccess", "N" }, { "failReason", "订单尚未支付成功" } },
             Json { { "isSuccess", "N" }, { "failCode", "E9" } } }) {
        SCOPED_TRACE(refusal.dump());
        // Drops an alert left from the round before, which topAlert() could otherwise return.
        AlertPresenter::shared().resetForTesting();
        open(order(1));
        reply(notifyPath, refusal);
        pay->payResult({ { "resultId", 1 } });
        settle();
        EXPECT_EQ(topClass(), "TLQRScan_PayVC");
        auto shown = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->alertTitle(), TLPayNotConfirmedAlert::title);
        // The back end keeps the requests of earlier rounds, so the check is for one more than
        // before and not for a fixed number.
        auto before = calls(notifyPath).size();
        // The route has to change before the tap, so that the repeated question gets a Y.
        reply(notifyPath, { { "isSuccess", "Y" } });
        ASSERT_TRUE(AlertPresenter::shared().tapButton(TLPayNotConfirmedAlert::checkAgainTitle));
        settle();
        EXPECT_EQ(calls(notifyPath).size(), before + 1);
        EXPECT_EQ(topClass(), "TLQRScan_OrderSuccessVC");
        // Goes back to the root so that the next refusal starts from the same stack.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}
