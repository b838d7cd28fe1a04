/*
 * Provides the surroundings in which a test runs a payment from dispatch to outcome. A test routes
 * a reply with routePayInfo, scripts a kit's answer, calls pay and then collects the results with
 * takeHeard and takeAlerts; both empty what they return, so the next row of a table starts from
 * nothing. The manager, the kits, the alert presenter and the application are shared instances
 * that outlive a test, which is why they are reset around each one.
 */
#pragma once

#include "src/payment/TLFPayManager.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/CMBWebKeyboard.h"
#include "platform/kits/PaymentKits.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebScriptTable.h"

#include <string>
#include <vector>

// A cashier screen on a navigation stack in a key window, the pay-info path on the loopback back end, the payment
// kits' stand-ins reset, and a log of what the cashier's block heard.
class PayChannelTest : public PaymentBackEndTest {
protected:
    static constexpr const char* payInfoPath = "/mobile/pay/payInfo.jsp";

    // Hands out the test's window through the application's delegate, for code that asks the
    // application for its window instead of being given one.
    class ChannelAppDelegate : public UIApplicationDelegate {
    public:
        Ref<UIWindow> window() const override { return appWindow; }
        Ref<UIWindow> appWindow;
    };

    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the back end is up for as long
        // as screens and payments can use it.
        PaymentBackEndTest::SetUp();
        resetKits();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        appDelegate = std::make_shared<ChannelAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        cashier = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(cashier);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        // Lets pending work finish while the window and the manager still exist. A reply handled
        // after the resets could change the shared state that the next test starts from.
        settle();
        TLFPayManager::resetForTesting();
        cashier = nullptr;
        navigation = nullptr;
        window = nullptr;
        resetKits();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        PaymentBackEndTest::TearDown();
    }

    static void resetKits()
    {
        AlipaySDK::defaultService()->resetForTesting();
        UPPaymentControl::defaultControl()->resetForTesting();
        WXApi::shared()->resetForTesting();
        CMBWebKeyboard::shareInstance()->resetForTesting();
        WebScriptTable::resetForTesting();
    }

    // A pay-info reply whose "sdkInfo" is the JSON text of {"key": key}.
    static Json payInfo(const Json& key, const Json& activity = Json())
    {
        // The sdkInfo value is a string holding JSON, hence the inner dump: a key of "tn1" becomes
        // the text {"key":"tn1"}. The key may be of any JSON type, as the channels differ in what
        // they take. The activity is left out of the reply when it is null.
        Json reply { { "isSuccess", "Y" }, { "sdkInfo", Json { { "key", key } }.dump() } };
        if (!activity.is_null())
            reply["activityInfo"] = activity;
        return reply;
    }

    void routePayInfo(const Json& reply, int status = 200)
    {
        backEnd.route("POST", payInfoPath, FakeReply { .status = status, .body = reply.dump() });
    }

    static Ref<TLMCashierPayModel> payModel(
        const std::string& bankCode, const std::string& payMode = "", const std::string& orderId = "O100")
    {
        auto model = TLMCashierPayModel::payModel();
        model->orderId = orderId;
        model->payTal = "77";
        model->orderSource = "1";
        model->bankCode = bankCode;
        model->payMode = payMode;
        model->modelDesk = std::make_shared<TLMCashierDeskModel>();
        return model;
    }

    // Starts a payment as the cashier does and waits until the pay-info reply has been handled.
    void pay(const std::string& bankCode, const std::string& payMode = "", const std::string& orderId = "O100")
    {
        // Counted before the dispatch, because earlier payments of the same test have left their
        // bodies in the record. The wait below is for one more than these.
        auto before = bodiesTo(payInfoPath).size();
        TLFPayManager::payManager()->gotoPayWith(payModel(bankCode, payMode, orderId), cashier,
            [this](const Ref<NSObject>&, const Ref<TLMCashierResultModel>& result) {
                // A line is the outcome number, a space and the result's text, such as "2 cancel".
                // A callback without a result is logged as "nil", so it still counts as heard.
                heard.push_back(result ? std::to_string(result->enumPayResult) + " " + result->result : "nil");
                lastResult = result;
            });
        // Pay mode 090 shares a link and asks for no pay info, so there is no body to wait for.
        // The result of the wait is not checked: some tests call pay while a dispatch is held back
        // and compare the body count themselves.
        if (payMode != "090")
            waitForBodies(payInfoPath, before + 1);
        settle();
    }

    void settle()
    {
        TestSupport::settleNetwork(5);
        // Several turns, because a callback run in one turn may queue another for the next.
        for (int turn = 0; turn < 3; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
        UIViewController::finishTransitionsInFlight();
        // Lays the screens out, so that tables build their visible cells.
        if (window)
            UIDriver::visibleTexts(window);
    }

    // "title|message" of each alert shown, oldest first; the list is emptied.
    std::vector<std::string> takeAlerts()
    {
        std::vector<std::string> shown;
        for (auto& alert : AlertPresenter::shared().visibleAlerts())
            shown.push_back(alert->alertTitle() + "|" + alert->alertMessage());
        // The texts are copied out first, since the reset drops the alerts.
        AlertPresenter::shared().resetForTesting();
        return shown;
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Ref<UIWindow> window;
    Ref<ChannelAppDelegate> appDelegate;
    Ref<SBNavigationController> navigation;
    Ref<SBViewController> cashier;
    std::vector<std::string> heard;
    Ref<TLMCashierResultModel> lastResult;
};
