/*
 * Drives the payment screen of a voucher order from its summary, through the choice of a channel
 * and the hand-over to the payment dispatcher, to the screen that follows the result. The fixture
 * pushes the screen and waits for its promotions request, so a test starts from a table already
 * asked for. Channel answers reach the screen through payResult, and the store's answer to the
 * order query that follows is queued with reply beforehand, because that answer decides what
 * opens. Recorded requests add up within a test, so the expected counts grow from one opening to
 * the next.
 */
#include "tests/checkout/vouchers/VoucherScreens.h"

#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPayOrderSuccessVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// A dispatcher whose channel answers before the call returns, as a payment app already open may.
class ImmediateDispatcher : public TLPaymentManage {
    TULO_OBJECT(ImmediateDispatcher, TLPaymentManage)
public:
    // The default is one of the results after which the screen sends no order query; a test that
    // wants a success overwrites it before paying.
    Json answer = Json { { "resultId", "2" } };
};

}

// The handler records the order and then calls the listener inside the same call. A screen that
// set itself as delegate only after this call returned would miss the answer.
TULO_REGISTER_CLASS(ImmediateDispatcher,
    TULO_METHOD("gotoPayWithOrderDict:frome:", [](ImmediateDispatcher& self, const Values& arguments) {
        self.orderDict = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        // Without a listener the answer is dropped silently, so a late registration shows up as an
        // order query that never arrives.
        if (auto listener = self.delegate())
            listener->payResult(self.answer);
        return Value();
    }))

namespace {

constexpr const char* payPromosPath = "/pay/payPromos.jsp";
constexpr const char* payOrderPath = "/order/details/mainOrder.jsp";

// Each call builds a new object, so a test can change one key without touching the next case. The
// text in paymentMethodDesc is what makes the screen offer channels.
Json onlineOrder()
{
    return Json { { "orderId", "ZK9001" }, { "payAmount", "12.5" }, { "paymentMethodDesc", "在线支付" } };
}

class ZKQOrderSuccessTest : public VoucherScreensTest {
protected:
    // Counts the promotions requests already recorded and waits for one more, so it can be called
    // again within a test: after two openings it waits for the third request. The properties are
    // set before the push, so the screen has its summary from the moment it loads.
    Ref<TLZKQOrderSuccessVC> open(const Json& summary, bool popToRoot = false)
    {
        auto before = bodiesTo(payPromosPath).size();
        page = std::make_shared<TLZKQOrderSuccessVC>();
        page->title = "在线支付";
        page->dataDict = summary;
        page->shouldPopToRoot = popToRoot;
        push(page);
        waitForPath(payPromosPath, before + 1);
        return page;
    }

    // The titles keep the order in which the views are found, so comparing with a vector checks
    // the order of the buttons as well as their texts.
    std::vector<std::string> footerButtons() const
    {
        std::vector<std::string> titles;
        for (const auto& view : UIDriver::findAllByClass(page->tView->tableFooterView(), "TLBButton"))
            titles.push_back(UIDriver::textOf(view));
        return titles;
    }

    // A button that was never made and one that is hidden both count as not offered.
    bool navigationOffersPay() const
    {
        auto right = page->superNavBarView->btnRight();
        return right && !right->isHidden();
    }

    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void pay()
    {
        ASSERT_TRUE(page->superNavBarView->btnRight());
        page->superNavBarView->btnRight()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
    }

    // A table hands out cells only for rows it has laid out, so the layout is forced first. The
    // channels are section 1, and a row out of view gives null.
    Ref<UITableViewCell> channelRow(long row)
    {
        page->tView->layoutIfNeeded();
        return page->tView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 1));
    }

    // Set by open and read by the helpers, so a test must open the screen before using them;
    // opening again replaces it.
    Ref<TLZKQOrderSuccessVC> page;
};

TEST_F(ZKQOrderSuccessTest, OnlyAnOnlineOrderChoosesAChannel)
{
    struct Case {
        const char* method;
        long rows;
        std::vector<std::string> buttons;
    };
    // Rows, header title, navigation button and footer have to change together: either five
    // channels with a single 去支付, or no channel, no title and the two ways out.
    const Case cases[] = {
        { "在线支付", 5, { "去支付" } },
        { "货到付款", 0, { "再逛逛", "我的订单" } },
        { "门店付款", 0, { "再逛逛", "我的订单" } },
        { "余额支付", 0, { "再逛逛", "我的订单" } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.method);
        auto summary = onlineOrder();
        summary["paymentMethodDesc"] = row.method;
        open(summary);
        EXPECT_EQ(page->tView->numberOfRowsInSection(1), row.rows);
        EXPECT_EQ(page->isOnlinePay, row.rows > 0);
        EXPECT_EQ(navigationOffersPay(), row.rows > 0);
        EXPECT_EQ(footerButtons(), row.buttons);
        EXPECT_EQ(page->tableViewTitleForHeaderInSection(*page->tView, 1),
            row.rows > 0 ? std::optional<std::string>("选择支付方式") : std::nullopt);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ZKQOrderSuccessTest, TheSummaryShowsTheAmountInTwoPlacesAndTheBalance)
{
    struct Case {
        const char* method;
        bool hasBalance;
        const char* amount;
        const char* methodLine;
        const char* amountLine;
    };
    // The amount is padded or rounded to two places: 9.9 becomes 9.90 and 0.005 becomes 0.01. A
    // balance adds 余额支付 to the method line, except in the third case, where the method already is
    // the balance and is named once.
    const Case cases[] = {
        { "在线支付", true, "12.5", "支付方式 : 在线支付、余额支付", "应付金额 : ￥12.50" },
        { "在线支付", false, "9.9", "支付方式 : 在线支付", "应付金额 : ￥9.90" },
        { "余额支付", true, "0.005", "支付方式 : 余额支付", "应付金额 : ￥0.01" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.methodLine);
        auto summary = onlineOrder();
        summary["paymentMethodDesc"] = row.method;
        summary["payAmount"] = row.amount;
        // Without a balance the key is missing altogether, not zero.
        if (row.hasBalance)
            summary["virtualAccount"] = "3.00";
        open(summary);
        page->tView->layoutIfNeeded();
        EXPECT_TRUE(UIDriver::findByText(page->tView, "您的订单号 : ZK9001"));
        EXPECT_TRUE(UIDriver::findByText(page->tView, row.amountLine));
        EXPECT_TRUE(UIDriver::findByText(page->tView, row.methodLine));
        // The expected text is read from the screen itself; what is checked is that it is really
        // shown in the table.
        EXPECT_TRUE(UIDriver::findByText(page->tView, page->message()));
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ZKQOrderSuccessTest, TheChannelRowsShowTheLatestPromotionOfTheirPayId)
{
    // Queued before the screen opens, because opening sends the request. The payId 5 comes once as
    // a number and once as text, and both mean 微信支付, so the later 满9减2 wins. The entry for 6 must
    // stay out of sight, although paying from the fifth row hands over that payId.
    reply(payPromosPath, R"({"isSuccess": "Y", "activityList": [{"payId": "1", "description": "满50减5"},
        {"payId": 5, "description": "满10减1"}, {"payId": "5", "description": "满9减2"},
        {"payId": "6", "description": "不显示"}]})");
    open(onlineOrder());
    const std::vector<std::pair<std::string, std::string>> expected { { "支付宝", "满50减5" }, { "银联手机支付", "" },
        { "微信支付", "满9减2" }, { "百度钱包", "" }, { "壹钱包", "" } };
    for (long row = 0; row < 5; ++row) {
        auto cell = channelRow(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->text(), expected[static_cast<size_t>(row)].first);
        EXPECT_EQ(cell->detailTextLabel()->text(), expected[static_cast<size_t>(row)].second);
    }
    // One request serves all five rows; drawing a cell must not ask again.
    EXPECT_EQ(bodiesTo(payPromosPath).size(), 1u);
}

TEST_F(ZKQOrderSuccessTest, PayingHandsTheChosenChannelToTheDispatcherListeningFirst)
{
    open(onlineOrder());
    auto manager = voucherDelegate->paymentManage;
    struct Case {
        std::optional<long> row;
        const char* payId;
    };
    // The payId doesn't follow from the row number: row 2 stands for 5, row 3 for 4 and row 4 for
    // 6. The case without a row pays with no selection made and expects the first channel, 1.
    for (auto [row, payId] : { Case { std::nullopt, "1" }, Case { 4, "6" }, Case { 3, "4" }, Case { 2, "5" } }) {
        SCOPED_TRACE(payId);
        // The last channel's own call may still answer, with an alert of its own that a person would dismiss first.
        TestSupport::settleNetwork();
        AlertPresenter::shared().resetForTesting();
        if (row) {
            ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(*row, 1)).ok());
        }
        settle();
        // Nothing is awaited between this call and the checks, so the order, the presenting screen
        // and the listener must all be handed over before it returns.
        page->toPayBtnClick(*page->superNavBarView->btnRight());
        EXPECT_EQ(page->payOrder(), (Json { { "payId", payId }, { "payType", "1" }, { "orderId", "ZK9001" } }));
        EXPECT_EQ(manager->orderDict["payId"], payId);
        EXPECT_EQ(manager->fromeViewController(), page);
        EXPECT_EQ(std::dynamic_pointer_cast<TLZKQOrderSuccessVC>(manager->delegate()), page);
    }
    // The loop ended on row 2, so its mark is red, and row 0, the initial choice, is white again.
    EXPECT_EQ(channelRow(2)->imageView()->image()->name(), "red_round");
    EXPECT_EQ(channelRow(0)->imageView()->image()->name(), "white_round");

    // A channel that answers at once finds the screen listening: its success is checked with the store.
    auto immediate = std::make_shared<ImmediateDispatcher>();
    immediate->answer = Json { { "resultId", "1" } };
    voucherDelegate->paymentManage = immediate;
    // Has to be queued before pay, since the claim of success, and with it the order query, can
    // come while the tap is still being handled.
    reply(payOrderPath, R"({"isSuccess": "Y", "orderProcess": "3"})");
    pay();
    waitForPath(payOrderPath, 1);
    // The screen was opened with another dispatcher, so it has to look up the current one for each
    // payment. The channel chosen last, row 2 with payId 5, is still in force.
    EXPECT_EQ(immediate->orderDict["payId"], "5");
    EXPECT_NE(std::dynamic_pointer_cast<TLPayOrderSuccessVC>(navigation->topViewController()), nullptr);
}

TEST_F(ZKQOrderSuccessTest, OnlyAnOrderTheStoreHasPaidLeadsToSuccess)
{
    open(onlineOrder());
    // A result without a resultId is told to the person as an error and, like the failures below,
    // sends no order query.
    page->payResult(Json());
    settle();
    auto alert = topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "提示");
    EXPECT_EQ(alert->message, "支付出现异常！");
    answerAlert(0);
    for (const char* failed : { "2", "3" })
        page->payResult(Json { { "resultId", failed } });
    settle();
    EXPECT_TRUE(bodiesTo(payOrderPath).empty());

    // The channel claims success, but the store still awaits the payment: the screen stays for another attempt.
    reply(payOrderPath, R"({"isSuccess": "Y", "orderProcess": "1"})");
    page->payResult(Json { { "resultId", "1" } });
    waitForPath(payOrderPath, 1);
    // The query spells its key orderID, while the summary it is taken from spells it orderId.
    EXPECT_EQ(bodiesTo(payOrderPath).at(0), (Json { { "orderID", "ZK9001" }, { "isHistory", "N" } }));
    EXPECT_EQ(navigation->topViewController(), page);

    // The word that the payment is not confirmed yet is answered before another channel is chosen.
    answerAlert(0);
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(2, 1)).ok());
    reply(payOrderPath, R"({"isSuccess": "Y", "orderProcess": "3"})");
    // The resultId is a number here and text above; both must count as a claim of success. The
    // result carries no payId, so the name on the success screen comes from the chosen row, 微信支付.
    page->payResult(Json { { "resultId", 1 } });
    waitForPath(payOrderPath, 2);
    auto success = std::dynamic_pointer_cast<TLPayOrderSuccessVC>(navigation->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->title, "支付成功");
    // The summary is passed on unchanged, with no key added from the result.
    EXPECT_EQ(success->dataDict, onlineOrder());
    EXPECT_TRUE(success->isOnlinePay);
    EXPECT_EQ(success->payType, "微信支付");
}

// A payment begun by one channel may answer after another row was chosen: the result names the one that paid.
TEST_F(ZKQOrderSuccessTest, TheResultNamesThePayAppThatPaidNotTheRowChosenLast)
{
    open(onlineOrder());
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(2, 1)).ok());
    reply(payOrderPath, R"({"isSuccess": "Y", "orderProcess": "3"})");
    // The payId 1 in the result means 支付宝, while the chosen row 2 stands for 5, 微信支付. The payId
    // has to win over the row.
    page->payResult(Json { { "resultId", 1 }, { "payId", "1" }, { "payType", "1" } });
    waitForPath(payOrderPath, 1);
    auto success = std::dynamic_pointer_cast<TLPayOrderSuccessVC>(navigation->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->payType, "支付宝");
}

TEST_F(ZKQOrderSuccessTest, TheWaysOut)
{
    auto back = [this] {
        page->superNavBarView->btnLeft()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
    };
    auto middle = std::make_shared<SBViewController>();
    push(middle);
    // The stack is root, middle and page. With shouldPopToRoot the back button leaves one
    // controller; without it, as below, it uncovers middle.
    open(onlineOrder(), true);
    back();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The pop to the root took middle off the stack, so the same controller can be pushed again.
    push(middle);
    open(onlineOrder(), false);
    back();
    EXPECT_EQ(navigation->topViewController(), middle);

    auto summary = onlineOrder();
    summary["paymentMethodDesc"] = "货到付款";
    open(summary);
    ASSERT_TRUE(UIDriver::tapText(page->view(), "再逛逛").ok());
    settle();
    EXPECT_EQ(voucherDelegate->homeTabCalls, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    push(middle);
    open(summary);
    // Cleared after the opening, so that the log holds only what the tap causes. The order of the
    // entries matters too: the parameter is created, then filled, then handed over.
    ScreenStandIns::log().clear();
    ASSERT_TRUE(UIDriver::tapText(page->view(), "我的订单").ok());
    settle();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205",
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" }));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}

// What the store says of the order after a channel's claim, and what the person then sees: only a step past the
// payment opens the pay success; every other answer says the payment is not confirmed.
TEST_F(ZKQOrderSuccessTest, AfterAClaimOnlyAnOrderPastItsPaymentCountsAsPaid)
{
    // The border lies between 1 and 2. A missing step, a step that is not a number and a refusal
    // by the store are all treated like an order still waiting for its payment.
    const std::pair<const char*, bool> rows[] = { { R"({"isSuccess": "Y", "orderProcess": "1"})", false },
        { R"({"isSuccess": "Y"})", false }, { R"({"isSuccess": "Y", "orderProcess": "x"})", false },
        { R"({"isSuccess": "N", "failReason": "忙"})", false }, { R"({"isSuccess": "Y", "orderProcess": "2"})", true },
        { R"({"isSuccess": "Y", "orderProcess": "3"})", true } };
    size_t checks = 0;
    for (const auto& [reply_, isPaid] : rows) {
        SCOPED_TRACE(reply_);
        // An alert left by the previous case would otherwise be taken for this one's at the end of
        // the loop.
        AlertPresenter::shared().resetForTesting();
        open(onlineOrder());
        reply(payOrderPath, reply_);
        page->payResult(Json { { "resultId", 1 } });
        waitForPath(payOrderPath, ++checks);
        settle();
        bool opened = std::dynamic_pointer_cast<TLPayOrderSuccessVC>(navigation->topViewController()) != nullptr;
        EXPECT_EQ(opened, isPaid);
        auto alert = topAlert();
        // No alert is read as an empty title, so one comparison covers both outcomes: a paid order
        // shows no alert, and an unpaid one shows exactly this alert.
        EXPECT_EQ(alert ? alert->title : std::string(), isPaid ? std::string() : TLPayNotConfirmedAlert::title);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

// The pay app stayed open past the order's time and the store cancelled it: the page says so in the store's words
// and offers neither a channel nor 去支付, nor a retry of a payment that cannot be.
TEST_F(ZKQOrderSuccessTest, AnOrderCancelledWhileThePayAppWasOpenIsNoLongerOffered)
{
    open(onlineOrder());
    reply(payOrderPath, R"({"isSuccess": "Y", "orderProcess": "-1", "orderStatusDes": "已取消"})");
    page->payResult(Json { { "resultId", 1 } });
    waitForPath(payOrderPath, 1);
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(topAlert(), nullptr);
    // The message is put together from 订单 and the store's orderStatusDes: 已取消 gives 订单已取消.
    EXPECT_EQ(page->message(), "订单已取消");
    EXPECT_EQ(page->tView->numberOfRowsInSection(1), 0);
    EXPECT_FALSE(navigationOffersPay());
    EXPECT_EQ(footerButtons(), (std::vector<std::string> { "再逛逛", "我的订单" }));
    // Searches the whole view, so a 去支付 left outside the footer would be found as well.
    EXPECT_FALSE(UIDriver::tapText(page->view(), "去支付").ok());
}

TEST_F(ZKQOrderSuccessTest, AnOrderTheStoreRefusedToTakeAPaymentForSaysItsWordsAndIsNoLongerOffered)
{
    open(onlineOrder());
    page->payRefused("订单已超时取消");
    settle();
    // Unlike the status of a cancelled order, the refusal is shown word for word, with nothing put
    // in front.
    EXPECT_EQ(page->message(), "订单已超时取消");
    // Its number stays; nothing is said to be due.
    EXPECT_EQ(page->summaryLines().size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(page->summaryLines().front().rfind("您的订单号 : ", 0), 0u);
    for (const auto& line : page->summaryLines())
        EXPECT_EQ(line.find("应付金额"), std::string::npos) << line;
    EXPECT_EQ(page->tView->numberOfRowsInSection(1), 0);
    EXPECT_FALSE(navigationOffersPay());
    EXPECT_EQ(footerButtons(), (std::vector<std::string> { "再逛逛", "我的订单" }));
}
