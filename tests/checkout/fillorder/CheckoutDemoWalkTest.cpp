// The run's checkout against the demo store: the cart's selection moved to checkout, the fill order with the address
// book's consignee, the balance, a collision coupon, and the submission with the pay password.

#include "tests/demo/DemoStoreRun.h"

#include "src/account/coupons/TLFQuanListModel.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/fillorder/TLFPTTianXieDingDanVC.h"
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"
#include "src/foundation/TLBTool.h"
#include "src/payment/TLMCashierModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

class CheckoutWalkAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class CheckoutDemoWalkTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<CheckoutWalkAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        _cashier = std::make_unique<ClassMethodStandIn>(
            "TLFCashierVC", "cashierWithModel:close:paySuccess:payFailed:", [this](const Values& arguments) -> Value {
                auto model = arguments.at(0).objectAs<TLMCashierModel>();
                cashierOrders.push_back(model ? model->orderId : std::string());
                return {};
            });
    }

    void TearDown() override
    {
        _cashier.reset();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        DemoStoreRunTest::TearDown();
    }

    // Moves the manual clock for the screen's timers and transitions, but never while a transfer runs: its time-out
    // follows the same clock, and a reply slowed by a busy machine would otherwise time out before it arrives.
    static void advanceWhileNoTransferRuns()
    {
        if (HTTPTransferEngine::shared().activeTransferCount() == 0)
            Clock::advance(0.5);
    }

    // Turns the loop until the text shows (or the bound passes).
    bool waitForText(const std::string& text)
    {
        return TestSupport::runUntil(
            [&] {
                advanceWhileNoTransferRuns();
                UIViewController::finishTransitionsInFlight();
                // Reading the texts lays the tables out, so their rows exist.
                UIDriver::visibleTexts(window);
                return UIDriver::findByText(window, text) != nullptr;
            },
            5);
    }

    // Turns the loop until the totals of the last read list the caption (the totals sit below the visible rows).
    bool waitForTotalsLine(TLFPTTianXieDingDanVC& screen, const std::string& caption)
    {
        return TestSupport::runUntil(
            [&] {
                advanceWhileNoTransferRuns();
                for (auto& line : screen.totalsLines()) {
                    if (line.first == caption)
                        return true;
                }
                return false;
            },
            5);
    }

    // The reply of a plain mobile-API call; null when it failed.
    static Json call(const std::string& path, const Json& params = Json::object())
    {
        auto request = std::make_shared<SBRequest>();
        std::optional<Json> reply;
        request->reqWithViewParamsUrl(
            nullptr, params, CheckoutRequests::mobileURL(path),
            [&](TLBaseDataRequest&) { reply = request->idHandleredResult; },
            [&](TLBaseDataRequest&) { reply = Json(); });
        EXPECT_TRUE(TestSupport::runUntil([&] { return reply.has_value(); }, 5));
        return reply.value_or(Json());
    }

    static Ref<TLBButton> sender() { return TLBButton::getWithFrame(CGRectZero); }

    Ref<SBNavigationController> navigation;
    Ref<UIWindow> window;
    Ref<CheckoutWalkAppDelegate> appDelegate;
    std::vector<std::string> cashierOrders;

private:
    std::unique_ptr<ClassMethodStandIn> _cashier;
};

}

TEST_F(CheckoutDemoWalkTest, FromTheCartToTheCashier)
{
    ASSERT_TRUE(logIn());
    auto cartCount = call("/order/cart/cartCountQuery.jsp").value("totalCount", 0LL);
    ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", Json { { "businessType", 1 } }).value("isSuccess", ""), "Y");

    auto screen = std::make_shared<TLFPTTianXieDingDanVC>();
    screen->setBusinessType(1);
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(waitForText("应付金额:"));
    EXPECT_TRUE(waitForText("填写订单"));
    EXPECT_TRUE(waitForText("张三"));
    EXPECT_TRUE(waitForText("在线支付"));
    auto amountBefore = screen->detail().value("payAmount", std::string());

    // The balance lowers the amount due and then needs the pay password.
    screen->useBalanceClick(*sender());
    ASSERT_TRUE(waitForTotalsLine(*screen, "使用账户余额"));
    EXPECT_LT(
        Decimal::fromString(screen->detail().value("payAmount", std::string())), Decimal::fromString(amountBefore));

    // The collision coupon asks first and applies after "确定".
    auto coupons = std::make_shared<TLFPTYouHuiQuanVC>();
    navigation->pushViewController(coupons, false);
    ASSERT_TRUE(waitForText("蓝券"));
    auto page = coupons->page;
    ASSERT_TRUE(page);
    std::vector<std::string> groups;
    for (auto& group : page->maryList)
        groups.push_back(group.front()->name);
    EXPECT_EQ(groups, (std::vector<std::string> { "蓝券", "品牌券", "星库券", "途洛自营", "云川数码旗舰店", "红券" }));
    page->req_applyCoupon(Json { { "couponType", "1" }, { "operationType", "1" },
        { "couponIds", Json::array({ "E001" }) }, { "giveUpOtherProm", "N" } });
    page->mdictSave_ = Json { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "E001" }) },
        { "giveUpOtherProm", "N" } };
    ASSERT_TRUE(waitForText("使用该券将放弃订单中的店铺满减优惠，是否继续？"));
    UIDriver::tapText(window, "确定");
    EXPECT_TRUE(TestSupport::runUntil([&] { return !page->reqApply && !page->reqAvailable; }, 5));
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForTotalsLine(*screen, "使用优惠券"));

    screen->submitOrderBtnClick(*sender());
    ASSERT_TRUE(waitForText("途洛账户支付密码"));
    ASSERT_TRUE(screen->passwordPrompt && screen->passwordPrompt->field);
    screen->passwordPrompt->field->setText("123456");
    UIDriver::tapText(window, "确认使用");
    ASSERT_TRUE(TestSupport::runUntil([&] { return !cashierOrders.empty(); }, 5));
    EXPECT_TRUE(waitForText("提交成功"));
    EXPECT_FALSE(cashierOrders.front().empty());
    // The ordered lines left the cart.
    EXPECT_LT(call("/order/cart/cartCountQuery.jsp").value("totalCount", 0LL), cartCount);
}
