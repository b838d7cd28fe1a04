#include "src/payment/TLPayOrderSuccessVC.h"

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLToast.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {

// Toasts go to the app delegate's window.
class PaySuccessAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class TLPayOrderSuccessVCTest : public PaymentBackEndTest {
protected:
    void SetUp() override
    {
        PaymentBackEndTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        // The first list names properties and the second, where given, selectors. Both turn into
        // log entries, for example TLMJumpToMyTuloParam.jumpToMyTuloVCType=205, so a name missing
        // here could not be compared later.
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "strFormVCType" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        ScreenStandIns::registerScreen("TLWebViewController", {}, { "initWithURL:title:", "setDicWebBCL:" });
        ScreenStandIns::registerScreen("TLPickingUpHelpViewController", {}, {});
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<PaySuccessAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        page = nullptr;
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        PaymentBackEndTest::TearDown();
    }

    // The fields are set before the push so that the page finds them when it loads. The defaults
    // describe an order of kind 0 with no activity, and a null activity is what keeps a further
    // page from opening.
    void open(bool isOnline, bool isPickUp, const Json& order, const std::string& channel = "支付宝",
        long long kind = 0, const Json& activity = Json())
    {
        page = std::make_shared<TLPayOrderSuccessVC>();
        page->title = "支付成功";
        page->dataDict = order;
        page->isOnlinePay = isOnline;
        page->isTuloPickingUp = isPickUp;
        page->payType = channel;
        page->orderFromType = kind;
        page->paySuccessActivityDict = activity;
        page->prop27 = "上一页";
        navigation->pushViewController(page, false);
        // Long enough to finish the push, but short of the one second after which an activity page
        // opens.
        settle(0.1);
    }

    // The clock moves first, so a push started by a timer is finished by the next step and not
    // left halfway.
    void settle(double seconds)
    {
        Clock::advance(seconds);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }
    // Asks the page itself for the height of a section's first row. When it gives none the result
    // is -1, which no expectation here accepts.
    double rowHeight(long section)
    {
        return page->tableViewHeightForRowAtIndexPath(*page->tView, NSIndexPath::indexPathForRow(0, section))
            .value_or(-1);
    }
    // Keeps the log's order, so a test can check that a parameter object was filled before the
    // jump that uses it.
    std::vector<std::string> landings() { return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TL"); }

    Ref<UIWindow> window;
    Ref<PaySuccessAppDelegate> appDelegate;
    Ref<SBNavigationController> navigation;
    Ref<TLPayOrderSuccessVC> page;
};

const Json sampleOrder { { "orderId", "8001" }, { "payAmount", 12.5 }, { "paymentMethodDesc", "在线支付" } };

TEST_F(TLPayOrderSuccessVCTest, LayoutsFollowOnlinePaymentAndPickUp)
{
    // Two sections appear just for an online order that is not picked up, since the call row has a
    // section of its own. Pick-up makes the first footer 240 whichever way the order was paid, and
    // it brings the help entry. The headline and the caption before the amount depend on isOnline
    // alone.
    struct Case {
        bool isOnline;
        bool isPickUp;
        long sections;
        double firstFooter;
        bool hasCallRow;
        bool hasPickUpHelp;
        const char* headline;
    };
    const Case cases[] = {
        { true, false, 2, 1, true, false, "订单支付成功，我们将尽快为您发货！" },
        { true, true, 1, 240, false, true, "订单支付成功，我们将尽快为您发货！" },
        { false, false, 1, 80, false, false, "您的订单已提交，我们会尽快安排发货" },
        { false, true, 1, 240, false, true, "您的订单已提交，我们会尽快安排发货" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.isOnline) + "/" + std::to_string(row.isPickUp));
        open(row.isOnline, row.isPickUp, sampleOrder);
        EXPECT_EQ(page->tView->numberOfSections(), row.sections);
        EXPECT_EQ(page->tableViewHeightForFooterInSection(*page->tView, 0), row.firstFooter);
        EXPECT_TRUE(shows(row.headline));
        EXPECT_EQ(shows("如有疑问，请拨打我们的客户电话:    400-820-0000"), row.hasCallRow);
        EXPECT_EQ(shows("自提帮助"), row.hasPickUpHelp);
        EXPECT_TRUE(shows("再逛逛"));
        EXPECT_TRUE(shows("我的订单"));
        EXPECT_TRUE(shows(row.isOnline ? "已付金额 : ￥12.50" : "应付金额 : ￥12.50"));
        // The other layouts have no section 1 to ask about. Here the 80 points that close a
        // one-section page sit below the call row, and section 0 keeps a footer of 1.
        if (row.isOnline && !row.isPickUp) {
            EXPECT_EQ(page->tableViewHeightForFooterInSection(*page->tView, 1), 80);
        }
        // Takes the page off the stack so that its texts cannot satisfy the checks of the next
        // row.
        navigation->popToRootViewControllerAnimated(false);
        settle(0.1);
    }
}

TEST_F(TLPayOrderSuccessVCTest, PayMethodTextAndAmount)
{
    // Online, the channel name X goes in brackets after the first method, before the separator,
    // and not at the end of the text. A virtualAccount of 5.00 adds the balance method, unless the
    // text is that method already, as in the fourth row. Offline, X is ignored: the bracket takes
    // subPayType, or is left out when there is none.
    struct Case {
        bool isOnline;
        Json order;
        const char* shown;
    };
    const Case cases[] = {
        { true, { { "paymentMethodDesc", "在线支付、余额支付" } }, "在线支付(X)、余额支付" },
        { true, { { "paymentMethodDesc", "在线支付" } }, "在线支付(X)" },
        { true, { { "paymentMethodDesc", "在线支付" }, { "virtualAccount", "5.00" } }, "在线支付(X)、余额支付" },
        { true, { { "paymentMethodDesc", "余额支付" }, { "virtualAccount", "5.00" } }, "余额支付(X)" },
        { false, { { "paymentMethodDesc", "货到付款" }, { "subPayType", "Y" } }, "货到付款(Y)" },
        { false, { { "paymentMethodDesc", "银行转账" } }, "银行转账" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown);
        open(row.isOnline, false, row.order, "X");
        EXPECT_EQ(page->payMethodText(), row.shown);
        EXPECT_TRUE(shows(row.shown));
        navigation->popToRootViewControllerAnimated(false);
        settle(0.1);
    }

    // The amount is the exact decimal, two places; a missing one shows nothing after its caption.
    for (auto [amount, shown] : { std::pair { Json(12.5), "￥12.50" }, { Json("0.125"), "￥0.13" },
             { Json(19.99), "￥19.99" }, { Json(), "" } }) {
        // Amounts come as numbers or as text. "0.125" must give 0.13, where rounding halves to the
        // even digit would give 0.12. A null amount gives an empty text, not a zero.
        open(true, false, { { "payAmount", amount } });
        EXPECT_EQ(page->amountText(), shown);
        navigation->popToRootViewControllerAnimated(false);
        settle(0.1);
    }
}

TEST_F(TLPayOrderSuccessVCTest, RowHeights)
{
    open(false, false, sampleOrder);
    EXPECT_EQ(rowHeight(0), 115);

    // An empty order and an empty channel name leave the method text empty, which takes the row
    // from 115 down to 108.
    open(true, false, Json::object(), "");
    EXPECT_EQ(rowHeight(0), 108) << "no pay method text";
    EXPECT_EQ(rowHeight(1), 44);

    // Forty digits cannot fit on one line. The bound is 93 + 17 = 110, and the exact height is
    // left open because it depends on how many lines the font needs.
    open(true, false, { { "paymentMethodDesc", std::string(40, '8') } }, "");
    EXPECT_GT(rowHeight(0), 93 + 17) << "a long method wraps over more lines";
}

TEST_F(TLPayOrderSuccessVCTest, CallRowDialsTheServiceLineOrSaysTheDeviceCannot)
{
    open(true, false, sampleOrder);
    auto application = UIApplication::sharedApplication();
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(0, 1)));
    EXPECT_EQ(application->openedURLs(), std::vector<std::string> { "telprompt://400-820-0000" });
    AlertPresenter::shared().resetForTesting();

    // With http and https alone installed the telprompt scheme cannot be opened, so the same tap
    // has to end in the toast.
    application->setInstalledSchemes({ "http", "https" });
    ASSERT_TRUE(UIDriver::selectRow(page->tView, NSIndexPath::indexPathForRow(0, 1)));
    TestSupport::runUntil([&] { return UIDriver::findByClass(window, "TLToast") != nullptr; }, 2);
    auto toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(window, "TLToast"));
    // The cast gives null when no toast was found and also when the view is of another class, so
    // this has to hold before the label is read.
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->textLable->text(), "此设备不支持拨打电话");
    // Still the one address from the first tap: the refused call must not be opened as well.
    EXPECT_EQ(application->openedURLs().size(), 1u);
}

TEST_F(TLPayOrderSuccessVCTest, ActivityPageOpensOneSecondAfterLoading)
{
    open(true, false, sampleOrder, "X", 0,
        { { "successUrl", "https://m.tulo.example/act.html" }, { "successTitle", "抽奖" } });
    // open() has used 0.1 of the second already, so this reaches 0.6 and the page must still be on
    // top. The next 0.6 reaches 1.2, past the delay.
    settle(0.5);
    EXPECT_EQ(navigation->topViewController(), page);
    settle(0.6);
    auto log = ScreenStandIns::log();
    auto opened = TestSupport::entriesStartingWith(log, "TLWebViewController ");
    // Without the plain init entry, the address and title come at index 0 and the analytics
    // dictionary at index 1.
    opened.erase(std::remove(opened.begin(), opened.end(), "TLWebViewController init"), opened.end());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "TLWebViewController initWithURL:title: https://m.tulo.example/act.html 抽奖");
    EXPECT_NE(opened[1].find("支付流程:普通:支付成功页"), std::string::npos) << opened[1];
    EXPECT_NE(navigation->topViewController(), page);
    // Counted from the bottom: the root, the result page, and the activity page on top of it.
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the result page stays beneath";

    ScreenStandIns::reset();
    ScreenStandIns::registerScreen("TLWebViewController", {}, { "initWithURL:title:", "setDicWebBCL:" });
    open(true, false, sampleOrder, "X", 0, { { "successUrl", "" } });
    // Well past the delay, so an empty successUrl is seen to open nothing at all, not merely to
    // open it late.
    settle(2);
    EXPECT_EQ(navigation->topViewController(), page) << "no address, no page";
}

TEST_F(TLPayOrderSuccessVCTest, PageStateByKindAndTheOrdersButton)
{
    // A null state means that no page state may be tracked. Kind 7 lies outside 0 to 3: it has no
    // names, but its orders button must still work and pass an empty strProp27.
    struct Kind {
        long long kind;
        const char* state;
        const char* orderListProp;
    };
    const Kind kinds[] = { { 0, "支付流程:普通:支付成功页", "购物流程:普通:订单成功页" },
        { 1, "支付流程:团购:支付成功页", "购物流程:团购:订单成功页" },
        { 2, "支付流程:抢购:支付成功页", "购物流程:抢购:订单成功页" },
        { 3, "支付流程:预售:支付成功页", "购物流程:预售:订单成功页" }, { 7, nullptr, "" } };
    for (auto [kind, state, orderListProp] : kinds) {
        SCOPED_TRACE(kind);
        // Both records are compared whole below, so entries from the previous kind would make this
        // one fail.
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "strFormVCType" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        open(true, false, sampleOrder, "X", kind);
        std::vector<std::string> states;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackState)
                states.push_back(call.name);
        EXPECT_EQ(states, state ? std::vector<std::string> { state } : std::vector<std::string> {});

        ASSERT_TRUE(UIDriver::tap(UIDriver::findByText(window, "我的订单")));
        settle(0.1);
        // The exact sequence matters: the parameter object is made, its type and origin are set,
        // and then it is handed to the jump. An extra property set on the way would fail the test
        // too.
        EXPECT_EQ(landings(),
            (std::vector<std::string> { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205",
                "TLMJumpToMyTuloParam.strProp27=" + std::string(orderListProp),
                "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" }));
        EXPECT_EQ(navigation->viewControllers().size(), 1u) << "back to the root";
    }
}

}
