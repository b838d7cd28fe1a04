#include "src/ui/base/TLFGuiFanVC.h"

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLRHelpCenter.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GuiFanAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

constexpr const char* hotKeywordsPath = "/mobile/product/hotKeywords.jsp";

class TLFGuiFanVCTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Replies come late enough that the sends are still queued when a test leaves the screen.
        backEnd.route("POST", hotKeywordsPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
        backEnd.route("GET", hotKeywordsPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);

        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        auto root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        auto delegate = std::make_shared<GuiFanAppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        unsetenv("TULO_MOBILE_HOST");
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        backEnd.stop();
    }

    Ref<TLFGuiFanVC> openScreen()
    {
        auto screen = std::make_shared<TLFGuiFanVC>();
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
        return screen;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(TLFGuiFanVCTest, ShowsItsBarAndThirtyNumberedRows)
{
    auto screen = openScreen();
    EXPECT_TRUE(UIDriver::findByText(window, "界面主题"));
    EXPECT_TRUE(UIDriver::findByText(window, "右按钮文字"));
    EXPECT_TRUE(UIDriver::findByText(window, "0-0"));
    ASSERT_TRUE(screen->sbTableView);
    EXPECT_EQ(screen->sbTableView->frame(), CGRectMake(0, 64, 320, 568 - 64));
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 30);
    EXPECT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath(0, 29)));
    EXPECT_TRUE(UIDriver::findByText(window, "0-29"));
    EXPECT_FALSE(UIDriver::findByText(window, "0-30"));
}

TEST_F(TLFGuiFanVCTest, RightButtonShowsTheAlertAndAToast)
{
    auto screen = openScreen();
    // The sample request's masking indicator takes every touch but the back button's; take it down first.
    auto request = screen->reqHelpCenter;
    request->cancelRequest();
    // A send that was starting on the request's queue when the cancel came drops its transfer itself.
    ASSERT_TRUE(TestSupport::runUntil([&request] { return request->getReqTotailNum() == 0; }, 5));
    Clock::advance(1);
    auto tapped = UIDriver::tapText(window, "右按钮文字");
    ASSERT_TRUE(tapped) << tapped.error().message << UIDriver::dump(window);
    Clock::advance(0.1);
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "测试代码");
    EXPECT_TRUE(UIDriver::findByText(window, "测试代码"));
}

TEST_F(TLFGuiFanVCTest, SendsTheSampleRequestToTheMobileHostAndCancelsItOnBack)
{
    auto screen = openScreen();
    auto request = screen->reqHelpCenter;
    ASSERT_TRUE(request);
    EXPECT_EQ(request->getStrRequestURL(), backEnd.baseURL() + hotKeywordsPath);
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }, 5));
    EXPECT_EQ(backEnd.requests().front().path, hotKeywordsPath);
    // One send at a time; the others wait in the object's queue with their tags.
    EXPECT_GT(request->getReqTotailNum(), 1);

    auto back = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
    ASSERT_TRUE(back);
    // The request's indicator may cover the bar while it shows; the back button's own action is what is tested.
    screen->btnClickBack(*std::static_pointer_cast<UIControl>(back));
    EXPECT_EQ(request->getReqTotailNum(), 0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), screen);

    // No queued send goes out after the cancel.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(TLFGuiFanVCTest, ASecondSendReplacesTheRequestObject)
{
    auto screen = openScreen();
    auto first = screen->reqHelpCenter;
    ASSERT_TRUE(first);
    screen->req_URL_HelpCenter();
    EXPECT_NE(screen->reqHelpCenter, first);
    // A send that was starting on the request's queue when the cancel came drops its transfer itself.
    EXPECT_TRUE(TestSupport::runUntil([&first] { return first->getReqTotailNum() == 0; }, 5));
    EXPECT_GT(screen->reqHelpCenter->getReqTotailNum(), 0);
    screen->reqHelpCenter->cancelRequest();
}

}
