/*
 * Checks the native order page that follows a lottery bet: which links open it, how its summary
 * adds up, how a pay app's result becomes a paid bet, and where the follow-up buttons lead. A test
 * sends an order link through the jump logic above a lottery screen, then reports a pay result to
 * the page, which asks the fake store before it shows the bet as paid. The store's reply has to be
 * set before the result is reported, because the page asks as soon as it hears of a success. The
 * reply and the list of orders asked about are shared with the back end's handler, so a mutex
 * guards them.
 */
#include "src/hybrid/lottery/TLCaipiaoOrderSuccessVC.h"

#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"
#include "src/hybrid/lottery/TLWapCaipiaoJumpLogic.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/hybrid/LotteryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>

namespace {

using Lines = std::vector<std::string>;

// Adds the store's pay-state route to the lottery fixture and clears alerts before and after each
// test. A leftover alert would be taken for the store's answer, because the waits below end as
// soon as one is visible.
class TLCaipiaoOrderSuccessVCTest : public LotteryTest {
protected:
    void SetUp() override
    {
        LotteryTest::SetUp();
        AlertPresenter::shared().resetForTesting();
        backEnd.route("POST", TLCaipiaoOrderSuccessVC::payStatePath, [this](const RecordedRequest& request) {
            // With exceptions turned off, a body that is not JSON parses to a discarded value. It
            // is then noted as an empty order id, so the request still leaves an entry and the
            // store still answers.
            auto body = Json::parse(request.field("body").value_or(""), nullptr, false);
            std::lock_guard lock(_answerMutex);
            askedOrders.push_back(body.is_object() ? body.value("orderId", std::string()) : std::string());
            return FakeReply { .body = storeAnswer };
        });
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        LotteryTest::TearDown();
    }
    // Takes effect from the next request the store handles; a reply already built keeps the old
    // text.
    void answer(const std::string& reply)
    {
        std::lock_guard lock(_answerMutex);
        storeAnswer = reply;
    }
    // The pay app tells the page the bet is paid; the page asks the store and shows what it says.
    testing::AssertionResult claimPaid(const Ref<TLCaipiaoOrderSuccessVC>& page)
    {
        // A resultId of "1" is the pay app's success. The wait ends when the page turns paid or an
        // alert appears, and both count as success here, so callers check payFinished themselves.
        // An alert left from an earlier claim would end the wait at once and must be cleared
        // first.
        page->payResult(Json { { "resultId", "1" } });
        if (TestSupport::runUntil([&] { return page->payFinished || AlertPresenter::shared().topAlert(); }, 10))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the store's answer never showed";
    }
    // The order page the lottery screen opens for an order result URL with this query.
    Ref<TLCaipiaoOrderSuccessVC> openOrder(const std::string& query)
    {
        // A lottery screen already open is used again, which lets a test bring it to the betting
        // page first. A test that wants a new one sets the member to null.
        if (!lottery)
            lottery = open(hall());
        auto URL = base() + "/order_success.html?skipType=2&" + query;
        // False means the web view is not to load the link. That is expected for links that open
        // no page as well, so what tells the two apart is the type of the controller on top: the
        // cast gives null when it is still the lottery screen.
        EXPECT_FALSE(TLWapCaipiaoJumpLogic::wapCaipiaoToClientWithUrl(URL, TLBTool::getParameterWithURL(URL), lottery));
        auto page = std::dynamic_pointer_cast<TLCaipiaoOrderSuccessVC>(navigation->topViewController());
        if (page)
            page->view();
        // The page comes to rest before a finger reaches it.
        UIViewController::finishTransitionsInFlight();
        return page;
    }
    // The lottery screen from the hall through a game's picking to its betting page.
    testing::AssertionResult openOnTheBetting()
    {
        // Picking comes before betting because the screen remembers the game from the picking
        // page, and the way back from a paid bet depends on it.
        lottery = open(hall());
        if (!follow(lottery, pick()))
            return testing::AssertionFailure() << "the picking page never loaded";
        return follow(lottery, betting());
    }
    // Leaves out hidden buttons and those without text, such as a back button that is just an
    // image. The order found is kept, so the expected lists are compared in order.
    static std::vector<std::string> buttonsOf(const Ref<UIView>& root)
    {
        std::vector<std::string> titles;
        for (const auto& view : UIDriver::findAllByClass(root, "TLBButton")) {
            auto text = UIDriver::textOf(view);
            if (!text.empty() && UIDriver::isVisible(view))
                titles.push_back(text);
        }
        return titles;
    }

    Ref<TLCaipiaoVC> lottery;
    std::mutex _answerMutex;
    std::string storeAnswer = R"({"isSuccess":"Y","payState":"paid"})"; // Guarded by _answerMutex.
    std::vector<std::string> askedOrders; // Guarded by _answerMutex.
};

// Runs each link through the jump logic and compares title, buttons and back arrow. An absent
// title in a row means that no page may open; an orderId of "0" counts as naming no order, like an
// empty one.
TEST_F(TLCaipiaoOrderSuccessVCTest, GopayAndPfromPickThePage)
{
    struct Row {
        const char* query;
        std::optional<std::string> title;
        Lines buttons;
        bool hasBack;
    };
    const Row rows[] = {
        { "gopay=1&pfrom=1&orderId=L1", "确认付款", { "取消", "去支付" }, false },
        { "gopay=1&pfrom=2&orderId=L1", "继续支付", { "去支付" }, true },
        { "gopay=2&orderId=L1", "订单支付成功", { "继续投注", "查看订单", "再逛逛" }, false },
        { "gopay=1&pfrom=3&orderId=L1", std::nullopt, {}, false },
        { "gopay=3&pfrom=1&orderId=L1", std::nullopt, {}, false },
        // A link that names no order opens no page that could only ask to pay order "".
        { "gopay=1&pfrom=1", std::nullopt, {}, false },
        { "gopay=1&pfrom=2&orderId=", std::nullopt, {}, false },
        { "gopay=1&pfrom=1&orderId=0", std::nullopt, {}, false },
        { "gopay=2", std::nullopt, {}, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.query);
        // Removes the page of the row before, so a link that opens nothing cannot be mistaken for
        // one that did. In the first row there is no lottery screen yet, and popping to the
        // controller already on top changes nothing.
        navigation->popToViewController(
            lottery ? Ref<UIViewController>(lottery) : navigation->topViewController(), false);
        auto page = openOrder(row.query);
        if (!row.title) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->superNavBarView->labelTitle->text(), *row.title);
        EXPECT_EQ(buttonsOf(page->view()), row.buttons);
        auto back = page->superNavBarView->btnLeft();
        // A missing button and a hidden one both count as no way back.
        EXPECT_EQ(back && !back->isHidden(), row.hasBack);
    }
}

// One level of encoding is taken off, so %3A%2F%2F becomes "://" and %26 becomes "&", while the
// Chinese characters are left as, or turned back into, percent escapes, since a raw character
// would make the URL unusable.
TEST_F(TLCaipiaoOrderSuccessVCTest, AnEncodedReturnURLBecomesAUsableURL)
{
    auto page = openOrder(
        "gopay=1&pfrom=1&orderId=L1&ReturnURL=http%3A%2F%2Fm.t%2Forders.html%3Fa%3D1%26t%3D%E5%BD%A9%E7%A5%A8");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->dataDict["ReturnURL"], "http://m.t/orders.html?a=1&t=%E5%BD%A9%E7%A5%A8");
}

TEST_F(TLCaipiaoOrderSuccessVCTest, TheSummaryAddsMoneyExactly)
{
    struct Row {
        const char* query;
        Lines unpaid;
        std::string paid;
    };
    const std::string head
        = "orderId=L1&lotteryType=%E5%8F%8C%E8%89%B2%E7%90%83&num=4&times=1&payType=%E4%BD%99%E9%A2%9D";
    const Lines common { "订单编号 : L1", "彩种 : 双色球", "注数 : 4", "倍数 : 1", "支付方式 : 余额" };
    // Works on a copy of the common lines, so each row gets its own full list.
    auto with = [&common](Lines tail) {
        auto lines = common;
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    const Row rows[] = {
        { "&pay=8&paied=0", with({ "应付金额 : ¥8.00" }), "已付金额 : ¥8.00" },
        { "&pay=7.5&paied=2.5", with({ "余额已付 : ¥2.50", "应付金额 : ¥7.50" }), "已付金额 : ¥10.00" },
        { "&pay=1000000.05&paied=0.01", with({ "余额已付 : ¥0.01", "应付金额 : ¥1000000.05" }),
            "已付金额 : ¥1000000.06" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.query);
        // Popping to the root takes the lottery screen off the stack as well. The member is
        // cleared with it, or the next order would be opened over a screen that is no longer
        // shown.
        navigation->popToRootViewControllerAnimated(false);
        lottery = nullptr;
        auto page = openOrder("gopay=1&pfrom=1&" + head + row.query);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->summaryLines(), row.unpaid);
        // The table makes its cells during layout, so without this the text search would look at
        // old or missing rows.
        page->tView->layoutIfNeeded();
        EXPECT_TRUE(UIDriver::findByText(page->tView, row.unpaid.back()));
        ASSERT_TRUE(claimPaid(page));
        EXPECT_EQ(page->summaryLines().back(), row.paid);
        page->tView->layoutIfNeeded();
        EXPECT_TRUE(UIDriver::findByText(page->tView, "订单支付成功"));
    }
}

// Choosing the second row of section 1 and tapping pay must reach the dispatcher as payId "5" and
// payType "4". The whole dictionary is compared, so an extra key fails too. The page is both the
// presenting controller and the delegate, which is how the result finds its way back to it.
TEST_F(TLCaipiaoOrderSuccessVCTest, PayingHandsTheChosenChannelToTheDispatcher)
{
    auto page = openOrder("gopay=1&pfrom=1&orderId=L7&pay=8");
    ASSERT_TRUE(page);
    page->tView->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath(1, 1)).ok());
    EXPECT_EQ(page->payTypeIndex, 1);
    ASSERT_TRUE(UIDriver::tapText(page->view(), "去支付").ok());
    auto manager = LotteryStandIns::paymentManager();
    EXPECT_EQ(manager->orderDict, (Json { { "payId", "5" }, { "payType", "4" }, { "orderId", "L7" } }));
    EXPECT_EQ(manager->fromeViewController(), page);
    EXPECT_EQ(std::dynamic_pointer_cast<TLCaipiaoOrderSuccessVC>(manager->delegate()), page);
}

TEST_F(TLCaipiaoOrderSuccessVCTest, OnlyASuccessfulResultPaysTheOrderAndIsRecordedOnce)
{
    auto page = openOrder("gopay=1&pfrom=1&orderId=L2&lotteryType=%E5%8F%8C%E8%89%B2%E7%90%83&pay=2");
    ASSERT_TRUE(page);
    // The lottery screen under the page records its own pages as they load; the page's records are counted.
    auto records = [] {
        // Counts by prefix, because the lottery screen's own records go to the same recorder under
        // other names.
        size_t count = 0;
        for (const auto& call : RecordingAnalyticsKit::shared().calls())
            count += call.name.starts_with("彩票支付流程:") ? 1 : 0;
        return count;
    };
    auto before = records();
    page->payResult(Json());
    // Moves no time but lets work that is already due run, which is when the alert appears.
    Clock::advance(0);
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "支付出现异常！");
    // Both codes are results other than success; they leave the order unpaid and add no pay
    // record.
    for (const char* failed : { "2", "3" }) {
        page->payResult(Json { { "resultId", failed } });
        EXPECT_FALSE(page->payFinished);
    }
    EXPECT_EQ(records(), before);
    // This success travels through the dispatcher to its delegate, while the others are handed to
    // the page directly, so the link between the two is covered as well.
    LotteryStandIns::paymentManager()->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(page));
    LotteryStandIns::paymentManager()->pay(nullptr, Json { { "resultId", "1" } });
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->payFinished; }, 10));
    // A second success for an order already paid. The clock is then moved on a second so that a
    // late duplicate record would show up in the count.
    page->payResult(Json { { "resultId", "1" } });
    Clock::advance(1);
    EXPECT_EQ(records(), before + 1);
    auto names = recordNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "彩票支付流程:支付成功:双色球"), 1);
}

// The pay app's success is a claim: the page says the payment is being confirmed and offers no payment while the
// store is asked, turns paid only on the store's "paid", and otherwise stays to pay and lets the person ask again.
TEST_F(TLCaipiaoOrderSuccessVCTest, OnlyTheStoresPaidMakesTheBetPaid)
{
    struct Row {
        const char* name;
        const char* reply;
        bool isPaid;
    };
    const Row rows[] = {
        { "paid", R"({"isSuccess":"Y","payState":"paid"})", true },
        { "unpaid", R"({"isSuccess":"Y","payState":"unpaid"})", false },
        { "cancelled", R"({"isSuccess":"Y","payState":"cancelled"})", false },
        { "no state", R"({"isSuccess":"Y"})", false },
        { "refused", R"({"isSuccess":"N","errorMsg":"订单不存在"})", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the root with a new lottery screen, no alert and its own reply. The
        // alert of the row before would otherwise end this row's wait before the store had
        // answered.
        navigation->popToRootViewControllerAnimated(false);
        lottery = nullptr;
        AlertPresenter::shared().resetForTesting();
        answer(row.reply);
        auto page = openOrder("gopay=1&pfrom=1&orderId=CP7&pay=6&paied=2");
        ASSERT_TRUE(page);
        page->payResult(Json { { "resultId", "1" } });
        page->tView->layoutIfNeeded();
        // Looked at before the wait below, while the question to the store is still open. Just the
        // cancel button may be offered then, or a person could pay the same bet twice.
        EXPECT_FALSE(page->payFinished);
        EXPECT_TRUE(UIDriver::findByText(page->tView, "支付结果确认中"));
        EXPECT_EQ(buttonsOf(page->view()), Lines { "取消" });
        ASSERT_TRUE(
            TestSupport::runUntil([&] { return page->payFinished || AlertPresenter::shared().topAlert(); }, 10));
        page->tView->layoutIfNeeded();
        EXPECT_EQ(page->payFinished, row.isPaid);
        if (row.isPaid) {
            EXPECT_EQ(buttonsOf(page->view()), (Lines { "继续投注", "查看订单", "再逛逛" }));
            // The order has 6 due and 2 already taken from the balance, so paid shows 8.00, while
            // an unpaid one still asks for 6.00.
            EXPECT_EQ(page->summaryLines().back(), "已付金额 : ¥8.00");
            continue;
        }
        EXPECT_EQ(buttonsOf(page->view()), (Lines { "取消", "去支付" }));
        EXPECT_EQ(page->summaryLines().back(), "应付金额 : ¥6.00");
        EXPECT_FALSE(UIDriver::findByText(page->tView, "支付结果确认中"));
        ASSERT_TRUE(AlertPresenter::shared().topAlert());
        EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "支付结果确认中");
        // Asked again once the store has the payment, the page shows it paid.
        answer(R"({"isSuccess":"Y","payState":"paid"})");
        ASSERT_TRUE(AlertPresenter::shared().tapButton("再次查询").ok());
        // Waits on payFinished alone: an alert would not be enough here, as the reply has changed
        // to "paid".
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->payFinished; }, 10));
    }
    // The handler appends to the list under the same mutex. The first entry shows that the page
    // asked about the order in its link.
    std::lock_guard lock(_answerMutex);
    EXPECT_EQ(askedOrders.front(), "CP7");
}

// Once the store says the bet is paid, the lottery screen under the page leaves the betting page that confirmed it
// for the number picking: the way back offers no confirmation of the paid bet.
// A person may choose another row after a pay app was opened, then pay in the app left: the paid page names the row
// whose payment answered.
TEST_F(TLCaipiaoOrderSuccessVCTest, ThePaidPageNamesThePayRowThatPaid)
{
    auto page = openOrder("gopay=1&pfrom=1&orderId=CP7&pay=8&paied=0&payType=%E5%9C%A8%E7%BA%BF%E6%94%AF%E4%BB%98");
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(1, 1)));
    EXPECT_EQ(page->payTypeIndex, 1);
    page->payResult(Json { { "resultId", "1" }, { "payId", "1" }, { "payType", "4" }, { "orderId", "CP7" } });
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->payFinished; }, 10));
    auto lines = page->summaryLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "支付方式 : 在线支付(支付宝钱包支付)"), lines.end())
        << testing::PrintToString(lines);
}

// Covers both answers on one page. While the store says unpaid, the screen underneath stays on the
// betting page; once it says paid, that screen loads the picking page, with the order page still
// on top.
TEST_F(TLCaipiaoOrderSuccessVCTest, APaidBetLeavesTheBettingPageUnderIt)
{
    ASSERT_TRUE(openOnTheBetting());
    auto page = openOrder("gopay=1&pfrom=1&orderId=CP8&pay=6");
    ASSERT_TRUE(page);
    answer(R"({"isSuccess":"Y","payState":"unpaid"})");
    ASSERT_TRUE(claimPaid(page));
    ASSERT_TRUE(settle(lottery));
    EXPECT_EQ(lottery->webView->request().URL, betting());
    // The unpaid answer left an alert. Unless it is cleared, the next claimPaid would return
    // before the new reply had come.
    AlertPresenter::shared().resetForTesting();
    answer(R"({"isSuccess":"Y","payState":"paid"})");
    ASSERT_TRUE(claimPaid(page));
    ASSERT_TRUE(settle(lottery));
    EXPECT_EQ(lottery->webView->request().URL, pick());
    EXPECT_EQ(navigation->topViewController(), page);
}

// Follows the three buttons of a paid order one after another on the same navigation stack, so
// each part starts from what the one before left behind.
TEST_F(TLCaipiaoOrderSuccessVCTest, TheFollowUpButtons)
{
    // Continue betting: the lottery screen below loads its remembered picking page, named by the pay record.
    ASSERT_TRUE(openOnTheBetting());
    auto page = openOrder("gopay=1&pfrom=1&orderId=L1&lotteryType=%E5%8F%8C%E8%89%B2%E7%90%83");
    ASSERT_TRUE(page);
    ASSERT_TRUE(claimPaid(page));
    ASSERT_TRUE(settle(lottery));
    // Cleared once the reload caused by the payment has settled, so the first entry afterwards
    // comes from the button.
    LotteryStandIns::log().clear();
    ASSERT_TRUE(UIDriver::tapText(page->view(), "继续投注").ok());
    EXPECT_EQ(navigation->topViewController(), lottery);
    EXPECT_EQ(lottery->prop27, "彩票支付流程:支付成功:双色球");
    ASSERT_FALSE(LotteryStandIns::log().empty());
    // Compares the first entry alone, because the cookies are written again when the load's
    // navigation is decided.
    EXPECT_EQ(LotteryStandIns::log().front(), "cookies " + pick());

    // View the order: only with a ReturnURL, which is kept for the account page's lottery orders.
    page = openOrder("gopay=2&orderId=L1");
    LotteryStandIns::log().clear();
    ASSERT_TRUE(UIDriver::tapText(page->view(), "查看订单").ok());
    // Without a ReturnURL the tap does nothing: no jump is logged and the page stays on top.
    EXPECT_EQ(LotteryStandIns::log(), Lines {});
    EXPECT_EQ(navigation->topViewController(), page);
    page = openOrder("gopay=2&orderId=L1&ReturnURL=http%3A%2F%2Fm.t%2Fmy.html");
    ASSERT_TRUE(UIDriver::tapText(page->view(), "查看订单").ok());
    // The entry has no " on nav", so the jump was given no navigation controller.
    EXPECT_EQ(LotteryStandIns::log(), Lines { "account page 504" });
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("CaiPiaoReturnURL"), "http://m.t/my.html");
    // One controller left means that the lottery screen was popped together with the order page.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    // Go shopping: the home tab, and back to the root.
    lottery = nullptr;
    // The jump before removed the lottery screen from the stack, so openOrder has to open another
    // one, which it does when the member is null.
    page = openOrder("gopay=2&orderId=L1");
    LotteryStandIns::log().clear();
    ASSERT_TRUE(UIDriver::tapText(page->view(), "再逛逛").ok());
    EXPECT_EQ(LotteryStandIns::log(), Lines { "home tab" });
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}

// A refusal replaces the heading with the store's words and empties section 1, the list of pay
// channels, along with its header.
TEST_F(TLCaipiaoOrderSuccessVCTest, ABetTheStoreRefusedSaysItsWordsAndOffersNoWayToPay)
{
    auto page = openOrder("gopay=1&pfrom=1&orderId=L7&pay=8");
    ASSERT_TRUE(page);
    page->payRefused("订单已取消");
    page->tView->layoutIfNeeded();
    EXPECT_EQ(page->summaryHeading(), "订单已取消");
    EXPECT_TRUE(UIDriver::findByText(page->view(), "订单已取消"));
    EXPECT_EQ(page->tableViewNumberOfRowsInSection(*page->tView, 1), 0);
    EXPECT_FALSE(page->tableViewTitleForHeaderInSection(*page->tView, 1));
    EXPECT_EQ(buttonsOf(page->view()), Lines { "取消" }) << "the navigation bar's way back to the betting";
    // Calls the handler directly, as the button is no longer there to tap. The order dictionary is
    // still null because the dispatcher is new in each test and nothing reached it.
    page->toPayBtnClick(nullptr);
    EXPECT_TRUE(LotteryStandIns::paymentManager()->orderDict.is_null());
}
