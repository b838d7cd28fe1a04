#pragma once

#include "tests/checkout/AreaBackEnd.h"

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

// Screens of the fill orders and other modules that the consignee screens recognise by exact class name.
#define CONSIGNEE_STAND_IN_SCREEN(Name)                                                                                \
    class Name : public SBViewController {                                                                             \
        TULO_OBJECT(Name, SBViewController)                                                                            \
    };
CONSIGNEE_STAND_IN_SCREEN(TLFJPTianXieOrderVC)
// The ordinary and presale fill orders are real classes of the library; the consignee screens only look for their
// class names, so stand-ins of those names in a namespace of their own keep their tests away from the orders' reads.
namespace ConsigneeStandIns {
CONSIGNEE_STAND_IN_SCREEN(TLFPTTianXieDingDanVC)
CONSIGNEE_STAND_IN_SCREEN(TLYuShouTianXieDingDanVC)
}
// A subclass of a picker class: an account-centre opener.
class AirTicketSubclassVC : public TLFJPTianXieOrderVC {
    TULO_OBJECT(AirTicketSubclassVC, TLFJPTianXieOrderVC)
};

class ConsigneeAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The loopback back end, a key window whose navigation starts at `root`, and what the screens show.
class ConsigneeScreensTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRect { 0, 0, 320, 568 });
        appDelegate = std::make_shared<ConsigneeAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        AreaBackEndTest::TearDown();
    }

    void start(const Ref<UIViewController>& root)
    {
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
    }

    // Lets pushes, pops and posted blocks finish, and tables build their rows.
    void settle(double seconds = 0.5)
    {
        Clock::advance(seconds);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
    }

    // Turns the loop until the back end has answered `count` requests and their blocks ran.
    void waitForRequests(size_t count)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() >= count; }));
        TestSupport::settleNetwork();
        settle();
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    Ref<UIAlertView> topAlert() { return std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert()); }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (auto& request : backEnd.requests())
            result.push_back(request.path);
        return result;
    }

    Ref<UIWindow> window;
    Ref<ConsigneeAppDelegate> appDelegate;
    Ref<SBNavigationController> navigation;
};
