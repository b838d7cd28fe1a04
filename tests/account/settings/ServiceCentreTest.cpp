#include "src/account/settings/TLAboutViewController.h"
#include "src/account/settings/TLServiceCenterVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"

#include <nlohmann/json.hpp>

namespace {

class ServiceCentreTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        ScreenStandIns::reset();
        // The store finders belong to the checkout.
        ScreenStandIns::replaceScreen("TLStoreViewController", {});
        ScreenStandIns::replaceScreen("TLNearestStoreViewController", { "isLocation", "prop27" });
        TLAboutViewController::resetForTesting();
    }

    void TearDown() override
    {
        TLAboutViewController::resetForTesting();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        AccountTest::TearDown();
    }

    template <class Screen> Ref<Screen> push()
    {
        auto screen = std::make_shared<Screen>();
        // The plain controller at the bottom makes the tested screen a pushed one, not the root of
        // the stack.
        navigation = AccountScreens::showInNavigation(window, { std::make_shared<UIViewController>(), screen });
        return screen;
    }

    static std::vector<std::string> alertMessages()
    {
        std::vector<std::string> messages;
        for (auto& alert : AlertPresenter::shared().visibleAlerts()) {
            // Alerts of other classes are skipped. An alert without a message yields its title and
            // a bare colon, as with "是否需要定位您当前的位置？:".
            if (auto view = std::dynamic_pointer_cast<UIAlertView>(alert))
                messages.push_back(view->title + ":" + view->message);
        }
        return messages;
    }

    Ref<UINavigationController> navigation;
};

}

TEST_F(ServiceCentreTest, TheStoreRowAsksOnceAndItsCancelOpensTheFinderByCity)
{
    auto centre = push<TLServiceCenterVC>();
    auto storeRow = NSIndexPath::indexPathForRow(1, 0);
    centre->tableViewDidSelectRowAtIndexPath(*centre->sbTableView, storeRow);
    EXPECT_EQ(alertMessages(), (std::vector<std::string> { "是否需要定位您当前的位置？:" }));
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    UIViewController::finishTransitionsInFlight();
    // Cancelling has put a finder on top, so the same centre is brought back: a new one would not
    // show that the question is asked once.
    navigation->popToViewController(centre, false);
    centre->tableViewDidSelectRowAtIndexPath(*centre->sbTableView, storeRow);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(alertMessages().empty());
    // The log spans both selections, hence one finder after the cancel and the other after the
    // second tap.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLStoreViewController init", "TLNearestStoreViewController init",
            "TLNearestStoreViewController.isLocation=true", "TLNearestStoreViewController.prop27=帮助" }));
}

TEST_F(ServiceCentreTest, TwoFingerTapsAreCountedAcrossVisitsAndTheDeviceFactsNeedTheDiagnosticsSetting)
{
    auto tap = [](const Ref<TLAboutViewController>& about, int times) {
        for (int index = 0; index < times; ++index)
            ASSERT_TRUE(UIDriver::twoFingerTap(about->view()));
        CentreTests::settle();
    };
    // A toast covers the page until it has gone.
    auto toastGoes = [] { Clock::advance(2); };
    // The count belongs to the class: 19 taps here and one on a new page make the 20th, which
    // brings the toast. Twenty more give 40.
    tap(push<TLAboutViewController>(), 19);
    EXPECT_TRUE(AccountScreens::toasts(window).empty());
    auto about = push<TLAboutViewController>();
    tap(about, 1);
    EXPECT_EQ(AccountScreens::toasts(window).size(), 1u);
    toastGoes();
    // Without the setting the 30th and 40th taps show nothing.
    tap(about, 20);
    EXPECT_TRUE(alertMessages().empty());
    EXPECT_EQ(TLAboutViewController::diagnosticTaps(), 40);

    TLAboutViewController::resetForTesting();
    NSBundle::mainBundle()->setSettingForTesting(TLAboutViewController::diagnosticsSetting, Json(true));
    // Counting starts from zero again: 20 taps reach the toast, 10 more the alert at 30, and the
    // last 10 the alert at 40.
    tap(about, 20);
    toastGoes();
    tap(about, 10);
    EXPECT_EQ(alertMessages(), (std::vector<std::string> { "提示:token没有值啊，没有值" }));
    ASSERT_TRUE(UIDriver::tapAlertButton("拷一份吧"));
    // What is copied is the message alone, without the "提示" title.
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "token没有值啊，没有值");
    tap(about, 10);
    ASSERT_EQ(alertMessages().size(), 1u);
    // The device facts vary, so only the title is fixed, and the text must differ from the token
    // alert's.
    EXPECT_EQ(alertMessages()[0].rfind("提示:", 0), 0u);
    EXPECT_NE(alertMessages()[0], "提示:token没有值啊，没有值");
}

TEST_F(ServiceCentreTest, TheAboutBlockMovesDownOnTallerScreens)
{
    EXPECT_EQ(TLAboutViewController::topOffset(480), 84);
    EXPECT_EQ(TLAboutViewController::topOffset(568), 133);
    EXPECT_GT(TLAboutViewController::topOffset(667), TLAboutViewController::topOffset(568));
}
