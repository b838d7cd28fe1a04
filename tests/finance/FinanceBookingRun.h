#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <string>

// The app's window, where toasts show.
class FinanceBookingAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(FinanceBookingAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// A window with a navigation stack over the root screen, against the demo store, for the booking tests; a member
// logs in with logInAs. Alerts still up and the member go at the end.
class FinanceBookingRunTest : public DemoStoreRunTest {
protected:
    void setUpWindow(const Ref<UIViewController>& root)
    {
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        nav->initWithRootViewController(root);
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        while (auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert()))
            alert->dismissWithClickedButtonIndex(0, false);
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        DemoStoreRunTest::TearDown();
    }
    // The calls the store received so far are forgotten.
    void logInAs(const char* name, const char* profileID)
    {
        ASSERT_TRUE(logIn(name));
        TLFUserInfo::shared()->profileID = profileID;
        TLFUserInfo::shared()->loginName = name;
        TLFBaseUserInfo::shared()->isLogined = true;
        store->takeReceivedLines();
    }
    static Ref<UIAlertView> topAlert()
    {
        return std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<FinanceBookingAppDelegate> delegate { std::make_shared<FinanceBookingAppDelegate>() };
};
