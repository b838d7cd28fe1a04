/*
 * Tests the base screen in a real navigation stack and window: its registration with the tab bar
 * manager, status bar, navigation bar, loading indicator, alerts, toasts, no-network banner,
 * warning views, table and the clearing of the stack after a payment. Two classes that the screen
 * reaches by name are replaced by small recorders, whose shared state the fixture resets before
 * each test. Tests then show or push screens, advance the clock where work is deferred, and read
 * the views that result. Several of them also check that callbacks kept by a view do not keep the
 * screen alive.
 */
#include "src/ui/base/SBViewController.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Stand-ins for the app shell's tab bar manager and the network layer's reachability watch, reached by name.
class RecordingTabBarManager : public NSObject {
public:
    // Calls by name look the methods up under the object's class name.
    const char* className() const override { return "TPTabBarManager"; }
    // This reference owns the screen, so a registered screen stays alive until another value is
    // set or the manager is dropped.
    Ref<NSObject> pushRootVC;
    // Titles in the order of the calls to the setter, with "nothing" for a cleared registration.
    std::vector<std::string> log;
};

// Returns a reference so that the fixture can put in a new recorder for each test while the class
// registration stays as it is.
Ref<RecordingTabBarManager>& tabBarManager()
{
    static Ref<RecordingTabBarManager> manager;
    return manager;
}

// The tests use 1 for a working network and 0 for none. Changing the value sends no notification;
// a test posts that itself.
long& watchedStatus()
{
    static long status = 1;
    return status;
}

std::string nameOf(const Ref<NSObject>& screen)
{
    // A null reference and an object that is no controller both come out of the cast as null.
    auto controller = std::dynamic_pointer_cast<UIViewController>(screen);
    return controller ? controller->title : "nothing";
}

void registerStandIns()
{
    // A static initialiser runs once per process, so calling this from each SetUp registers the
    // classes a single time.
    static bool registered = [] {
        ClassInfo manager;
        manager.name = "TPTabBarManager";
        manager.superclassName = "NSObject";
        // The accessor is read on each call rather than captured, which is how the recorder made
        // for the current test is found.
        manager.sharedInstance = [] { return std::static_pointer_cast<NSObject>(tabBarManager()); };
        manager.instanceMethods.emplace("pushRootVC", [](NSObject& self, const Values&) -> Value {
            return static_cast<RecordingTabBarManager&>(self).pushRootVC;
        });
        manager.instanceMethods.emplace("setPushRootVC:", [](NSObject& self, const Values& arguments) -> Value {
            auto& recorder = static_cast<RecordingTabBarManager&>(self);
            // A call without arguments clears the registration, just as a null argument does. The
            // log is written after the assignment and so names the new value.
            recorder.pushRootVC = arguments.empty() ? nullptr : arguments[0].object();
            recorder.log.push_back(nameOf(recorder.pushRootVC));
            return {};
        });
        ClassRegistry::shared().replaceForTesting(std::move(manager));

        ClassInfo watch;
        watch.name = "TLCNetworkManager";
        watch.superclassName = "NSObject";
        // The status is read when asked for, so a test can change it after registration.
        watch.classMethods.emplace(
            "currentNetworkStatus", [](const Values&) -> Value { return static_cast<long long>(watchedStatus()); });
        ClassRegistry::shared().replaceForTesting(std::move(watch));
        return true;
    }();
    (void)registered;
}

class ScreenUnderTest : public SBViewController {
public:
    // The title doubles as the screen's identity: nameOf and the stack checks compare it.
    explicit ScreenUnderTest(std::string name) { title = std::move(name); }
    // The screen's first request again.
    void noNetReflash() { ++reloads; }
    void loadPage(const std::string& page) { pages.push_back(page); }
    int reloads { 0 };
    std::vector<std::string> pages;
};

Ref<ScreenUnderTest> makeScreen(const std::string& name)
{
    auto screen = std::make_shared<ScreenUnderTest>(name);
    // Asking for the view loads it, so the tests can call methods that add subviews without
    // showing the screen first.
    screen->view();
    return screen;
}

class SBViewControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        registerStandIns();
        // A new recorder starts with an empty log and no registered screen. The status goes back
        // to online because its static value would otherwise carry over from the test before.
        tabBarManager() = std::make_shared<RecordingTabBarManager>();
        watchedStatus() = 1;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
    }
    // Dropping the recorder also releases the screen it last registered, which would otherwise
    // live on in the static reference.
    void TearDown() override { tabBarManager() = nullptr; }

    // Making the window visible is what brings the root screen through its appearance callbacks.
    // The window is a fixture member and owns the navigation controller, so a caller may ignore
    // the result.
    Ref<SBNavigationController> showInNavigation(const Ref<SBViewController>& root)
    {
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        return navigation;
    }

    Ref<UIWindow> window;
};

TEST_F(SBViewControllerTest, NewScreenHasTheBaseLook)
{
    auto screen = std::make_shared<ScreenUnderTest>("A");
    EXPECT_EQ(screen->prop27, "");
    EXPECT_TRUE(screen->isSupportShouShiBack);
    EXPECT_FALSE(screen->automaticallyAdjustsScrollViewInsets);
    // This is the first request for the view, so it also shows that loading sets the background
    // without the screen being shown.
    EXPECT_TRUE(
        sameColor(screen->view()->backgroundColor(), UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1)));
}

TEST_F(SBViewControllerTest, PresentingScreenFollowsTheScreenOnTop)
{
    auto first = makeScreen("A");
    auto navigation = showInNavigation(first);
    auto second = makeScreen("B");
    navigation->pushViewController(second, false);
    navigation->popViewControllerAnimated(false);
    // A leaving for B clears itself; B leaving clears itself; each sets itself as it appears.
    EXPECT_EQ(tabBarManager()->log, (std::vector<std::string> { "A", "nothing", "B", "nothing", "A" }));

    // A screen going away leaves another screen's registration alone.
    auto other = makeScreen("C");
    // Written to the field directly, so the log gets no entry. When the first screen goes, it has
    // to compare the registered screen with itself before clearing, or it would wipe out C.
    tabBarManager()->pushRootVC = other;
    first->viewWillDisappear(false);
    EXPECT_EQ(tabBarManager()->pushRootVC, other);
}

TEST_F(SBViewControllerTest, FullScreenPageHidesTheStatusBarWhileShown)
{
    auto application = UIApplication::sharedApplication();
    auto page = makeScreen("full");
    // The flag must be set before the screen is shown, since the status bar is switched as the
    // page appears.
    page->isFullScreenFat = true;
    auto navigation = showInNavigation(page);
    EXPECT_TRUE(application->isStatusBarHidden());
    // The ordinary page brings the status bar back, and returning to the full-screen one hides it
    // again, so the state follows whichever page is on top.
    navigation->pushViewController(makeScreen("normal"), false);
    EXPECT_FALSE(application->isStatusBarHidden());
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(application->isStatusBarHidden());
}

TEST_F(SBViewControllerTest, PageNameHandedOnPushSurvivesTheNewScreensLifeCycle)
{
    auto first = makeScreen("A");
    auto navigation = showInNavigation(first);
    auto second = std::make_shared<ScreenUnderTest>("B");
    // Made without makeScreen, so the view is not loaded yet. Loading and appearing both happen
    // during the push, after the name was set, and neither may overwrite it.
    second->prop27 = "首页:商品收藏";
    navigation->pushViewController(second, false);
    EXPECT_EQ(second->prop27, "首页:商品收藏");
    EXPECT_TRUE(second->isFirstResponderController());
    EXPECT_FALSE(first->isFirstResponderController());
}

TEST_F(SBViewControllerTest, LoadingIndicatorHostOnlyForFirstLoads)
{
    auto view = std::make_shared<UIView>();
    // Kinds 0 and 4 hand back the view to put the indicator on. The others give null, which leaves
    // the indicator without a host.
    for (long kind : { 0, 4 })
        EXPECT_EQ(SBViewController::getRequestLoadingV(kind, view), view) << kind;
    for (long kind : { 1, 2, 3 })
        EXPECT_FALSE(SBViewController::getRequestLoadingV(kind, view)) << kind;
}

TEST_F(SBViewControllerTest, BackToTopButtonShowsPastOneAndAHalfHeights)
{
    auto screen = makeScreen("list");
    screen->createOrUpdateDefaultTableView();
    screen->createUpToTopButton();
    auto table = screen->sbTableView;
    auto button = screen->superUpToTopBtn;
    EXPECT_TRUE(button->isHidden());
    // The button keeps 12 points from the right and bottom edges: 320 - 40 - 12 = 268 and 568 - 40
    // - 12 = 516.
    EXPECT_EQ(button->frame(), CGRectMake(268, 516, 40, 40));
    // The table is 504 points high: the button shows at 756 points.
    std::vector<long> answers;
    std::vector<bool> hidden;
    // 760 lies just past the limit of 1.5 * 504 = 756 and 500 well before it, so the list covers
    // showing and hiding again. The answer is a separate matter from the button: 1008 and 0 both
    // give 3, with the button shown at one and hidden at the other.
    for (double y : { 100.0, 760.0, 1008.0, 500.0, 0.0 }) {
        table->setContentOffset(CGPointMake(0, y));
        answers.push_back(screen->scrollViewDidScrollSupperVC(*table));
        hidden.push_back(button->isHidden());
    }
    EXPECT_EQ(answers, (std::vector<long> { 1, 2, 3, 1, 3 }));
    EXPECT_EQ(hidden, (std::vector<bool> { true, false, false, true, true }));

    // The first press comes with the list already at the top. The second, from 900, shows that the
    // button still works after that.
    button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    table->setContentOffset(CGPointMake(0, 900));
    button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(table->contentOffset(), CGPointMake(0, 0));
}

TEST_F(SBViewControllerTest, IndicatorIsMadeOncePerShowing)
{
    auto screen = makeScreen("A");
    auto application = UIApplication::sharedApplication();
    screen->tuloShowHUD(true);
    auto first = screen->superHUD;
    // While an indicator is up, a further request keeps it as it is, so the new words are not
    // taken over either.
    screen->tuloShowHUD(true, false, "另一个");
    EXPECT_EQ(screen->superHUD, first);
    EXPECT_EQ(first->labelText(), "");
    EXPECT_EQ(MBProgressHUD::allHUDsForView(screen->view()).size(), 1u);
    EXPECT_TRUE(application->networkActivityIndicatorVisible);

    // Hiding forgets the indicator at once, which is why the next request makes a new one instead
    // of reviving the old.
    screen->tuloShowHUD(false);
    EXPECT_FALSE(screen->superHUD);
    EXPECT_FALSE(application->networkActivityIndicatorVisible);
    screen->tuloShowHUD(true, true, "加载中");
    EXPECT_NE(screen->superHUD, first);
    EXPECT_EQ(screen->superHUD->labelText(), "加载中");
    // Time for the hidden indicator to leave the view; after it, the new one is the only one found
    // there.
    Clock::advance(0.3);
    EXPECT_EQ(MBProgressHUD::allHUDsForView(screen->view()), (std::vector<Ref<MBProgressHUD>> { screen->superHUD }));
}

TEST_F(SBViewControllerTest, NavigationBarPartsAndTheRedLook)
{
    auto screen = makeScreen("A");
    // With neither an item nor an action, the call still makes the bar but puts no button on it.
    screen->createNavLeftBtnWithItem({}, {});
    ASSERT_TRUE(screen->superNavBarView);
    EXPECT_FALSE(screen->superNavBarView->btnLeft());

    int backs = 0;
    screen->createNavBarViewWithTitle("我的订单");
    // The empty string is an item of its own, the bare back arrow, unlike the missing item above.
    screen->createNavLeftBtnWithItem(std::string(), TLBControlAction([&backs](UIControl&) { ++backs; }));
    screen->createNavRightBtnWithItem(std::string("编辑"), {});
    screen->superNavBarView->btnLeft()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(screen->superNavBarView->labelTitle->text(), "我的订单");

    // The red look changes the left button's picture and the right button's title colour, so the
    // test makes both buttons before applying it.
    screen->setSectondVcNavBar();
    auto bar = screen->superNavBarView;
    EXPECT_TRUE(sameColor(bar->backgroundColor(), UIColor::colorWithRed(232 / 255.0, 72 / 255.0, 75 / 255.0, 1)));
    EXPECT_TRUE(bar->viewBottomLine->isHidden());
    EXPECT_EQ(bar->btnLeft()->imageForState(UIControlState::Normal)->name(), "nav_btn_back_bai");
    EXPECT_TRUE(sameColor(bar->btnRight()->titleColorForState(UIControlState::Normal), UIColor::whiteColor()));
}

TEST_F(SBViewControllerTest, AlertsDefaultToThePromptTitleAndOneButton)
{
    auto screen = makeScreen("A");
    screen->showAlertWithMessage("库存不足");
    // An empty title falls back to the prompt title. The tag is carried through to the alert view,
    // so that a delegate can tell several alerts apart.
    screen->showAlertWithTitle("", "请先登录", {}, 7, std::string("取消"), std::string("登录"));
    // Showing is deferred, so what is due has to run before the visible alerts are counted.
    Clock::advance(0);
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]->alertTitle(), "提示");
    EXPECT_EQ(alerts[0]->alertButtonTitles(), std::vector<std::string> { "确定" });
    EXPECT_EQ(std::dynamic_pointer_cast<UIAlertView>(alerts[0])->tag, 0);
    EXPECT_EQ(alerts[1]->alertTitle(), "提示");
    EXPECT_EQ(alerts[1]->alertButtonTitles(), (std::vector<std::string> { "取消", "登录" }));
    // The tag belongs to UIAlertView and not to the type in the list, hence the cast.
    EXPECT_EQ(std::dynamic_pointer_cast<UIAlertView>(alerts[1])->tag, 7);
}

class ScreenAppDelegate : public UIApplicationDelegate {
public:
    // The toast goes to the window that the application's delegate reports, so the test hands its
    // own window over through this class.
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

TEST_F(SBViewControllerTest, ToastsGoOnTheAppsWindowForOneAndAHalfSeconds)
{
    auto delegate = std::make_shared<ScreenAppDelegate>();
    delegate->appWindow = window;
    UIApplication::sharedApplication()->setDelegate(delegate);
    window->makeKeyAndVisible();
    auto screen = makeScreen("A");
    screen->showToastWithMessage(std::string("已加入购物车"));
    // A missing message is replaced by the general server text; the toast is not dropped.
    screen->showToastWithMessage(std::nullopt);
    Clock::advance(0);
    EXPECT_TRUE(UIDriver::findByText(window, "已加入购物车"));
    // No words outside a failure callback: an answer that said nothing usable.
    EXPECT_TRUE(UIDriver::findByText(window, "服务器开小差儿了，请稍后再试"));
    // Two seconds is past the second and a half that a toast stays, with some room for its
    // removal.
    Clock::advance(2);
    EXPECT_TRUE(UIDriver::findAllByClass(window, "TLToast").empty());
}

TEST_F(SBViewControllerTest, NoNetworkBannerFollowsReachability)
{
    auto online = makeScreen("online");
    online->monitorNetworkbegin();
    // The screen began online, so no banner was made, and asking with false does not make one
    // either.
    EXPECT_FALSE(online->monitorNetworkNoNetView(false));

    // The status must be 0 before monitoring begins, because the screen reads it at that moment to
    // decide whether to show the banner.
    watchedStatus() = 0;
    auto screen = makeScreen("A");
    screen->monitorNetworkbegin();
    auto banner = screen->monitorNetworkNoNetView(false);
    ASSERT_TRUE(banner);
    // The banner is placed directly under the 64-point navigation bar.
    EXPECT_EQ(banner->frame(), CGRectMake(0, 64, 320, 35));
    EXPECT_EQ(banner->tag, SBViewController::noNetViewTag);
    EXPECT_FALSE(banner->isHidden());
    EXPECT_TRUE(UIDriver::findByText(banner, RequestFailure::networkMessage));

    auto& center = NSNotificationCenter::defaultCenter();
    // The watched status still says 0 here, so the hiding follows the value sent with the
    // notification.
    center.postNotificationName(SBReachability::changedNotification, nullptr, 1);
    EXPECT_TRUE(banner->isHidden());
    center.postNotificationName(SBReachability::changedNotification, nullptr, 0);
    EXPECT_FALSE(banner->isHidden());
    // The screen that was online makes its banner only now.
    EXPECT_TRUE(online->monitorNetworkNoNetView(false));
}

TEST_F(SBViewControllerTest, EndingTheBannerKeepsTheScreensOtherObservers)
{
    watchedStatus() = 0;
    auto screen = makeScreen("A");
    int heard = 0;
    auto& center = NSNotificationCenter::defaultCenter();
    // A second observer under the same owner. Ending the banner by removing everything registered
    // for the screen would silence this one too.
    center.addObserver(screen, "BaoCunYongHuXinXi", nullptr, [&heard](const NSNotification&) { ++heard; });
    screen->monitorNetworkbegin();
    screen->monitorNetworkend();
    center.postNotificationName(SBReachability::changedNotification, nullptr, 1);
    // After monitoring has ended, the change to 1 is not heard, so the banner stays as it was.
    EXPECT_FALSE(screen->monitorNetworkNoNetView(false)->isHidden());
    center.postNotificationName("BaoCunYongHuXinXi");
    EXPECT_EQ(heard, 1);
}

TEST_F(SBViewControllerTest, StartingTheBannerTwiceHearsEachChangeOnce)
{
    class CountingScreen : public ScreenUnderTest {
    public:
        CountingScreen()
            : ScreenUnderTest("counting")
        {
        }
        // Counts and then passes on to the base, so the screen still behaves normally while each
        // delivery is recorded.
        void monitorNetworkDidChanged(const NSNotification& notification) override
        {
            ++changes;
            ScreenUnderTest::monitorNetworkDidChanged(notification);
        }
        int changes { 0 };
    };
    auto screen = std::make_shared<CountingScreen>();
    screen->view();
    screen->monitorNetworkbegin();
    // If the second start added an observer next to the first, the single notification below would
    // be delivered twice and changes would be 2.
    screen->monitorNetworkbegin();
    NSNotificationCenter::defaultCenter().postNotificationName(SBReachability::changedNotification, nullptr, 0);
    EXPECT_EQ(screen->changes, 1);
}

TEST_F(SBViewControllerTest, OneWarningViewAtATimeAndRetryCallsTheScreen)
{
    auto screen = makeScreen("A");
    showInNavigation(screen);
    // The screen owns the warning view, and the view keeps the retry block. A strong reference in
    // the block would close that circle and the screen would never be freed.
    WeakRef<ScreenUnderTest> weakScreen = screen;
    auto retry = [weakScreen](long) {
        if (auto strongScreen = weakScreen.lock())
            strongScreen->noNetReflash();
    };
    screen->showNoNetOnSelfWithRrefresh(retry);
    screen->showNoNetOnSelfWithRrefresh(retry);
    auto warnings = UIDriver::findAllByClass(screen->view(), "TLCWarningView");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], screen->superViewWarning);
    // The view fills the space under the navigation bar: 568 - 64 = 504.
    EXPECT_EQ(warnings[0]->frame(), CGRectMake(0, 64, 320, 504));
    // The last subview is drawn on top, so nothing else in the screen covers the warning.
    EXPECT_EQ(screen->view()->subviews().back(), warnings[0]);
    EXPECT_TRUE(UIDriver::findByText(warnings[0], RequestFailure::networkMessage));

    // Pressing reload takes the warning away and calls the block once.
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
    EXPECT_EQ(screen->reloads, 1);
    EXPECT_TRUE(UIDriver::findAllByClass(screen->view(), "TLCWarningView").empty());
    // Hiding again when the warning has already gone must do no harm.
    screen->hiddenWarningView();
    EXPECT_FALSE(screen->superViewWarning);
}

TEST_F(SBViewControllerTest, AFirstLoadThatGotNothingShowsTheNetworksViewWithItsReload)
{
    // The phone thinks itself online: a time-out is still the network's failure, never a load failure that reads as
    // if the store had answered.
    struct Case {
        const char* name;
        // Each case gets the reload block by value and passes it on, so the same checks can run
        // for every way of reporting the failure.
        std::function<void(ScreenUnderTest&, SBViewController::WarningButtonBlock)> show;
    };
    const Case cases[] = {
        { "by the failure it names",
            [](ScreenUnderTest& screen, SBViewController::WarningButtonBlock reload) {
                screen.showRequestFailureOnSelf(RequestFailure::network(), std::move(reload));
            } },
        { "as a load failure inside the report",
            [](ScreenUnderTest& screen, SBViewController::WarningButtonBlock reload) {
                // The report lasts as long as this named object, that is, to the end of the
                // lambda. An unnamed temporary would end before the next line, and the call would
                // no longer see the network failure.
                RequestFailure::Reporting reporting(RequestFailure::network());
                screen.showLoadDataFailedOnSelfAndReload(std::move(reload));
            } },
        { "as a load failure on a view inside the report",
            [](ScreenUnderTest& screen, SBViewController::WarningButtonBlock reload) {
                // The same report has to work on the path that is given a view explicitly.
                RequestFailure::Reporting reporting(RequestFailure::network());
                screen.showLoadDataFailedOnView(screen.view(), std::move(reload));
            } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto screen = makeScreen("A");
        showInNavigation(screen);
        int reloads = 0;
        row.show(*screen, [&reloads](long) { ++reloads; });
        ASSERT_TRUE(screen->superViewWarning);
        EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, RequestFailure::networkMessage));
        // The network words must replace the load-failure text, not stand beside it.
        EXPECT_FALSE(UIDriver::findByText(screen->superViewWarning, "加载失败，请稍后再试"));
        ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
        EXPECT_EQ(reloads, 1);
    }
}

TEST_F(SBViewControllerTest, NoNetReloadRunsOnlyWhileTheScreenLives)
{
    auto screen = makeScreen("A");
    showInNavigation(screen);
    // The method and its argument are stored until the button is pressed, and the page "1" then
    // arrives unchanged.
    screen->showNoNetOnSelfWithReload(&ScreenUnderTest::loadPage, std::string("1"));
    ASSERT_TRUE(UIDriver::findByText(screen->superViewWarning, RequestFailure::networkMessage));
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
    EXPECT_EQ(screen->pages, std::vector<std::string> { "1" });
    EXPECT_TRUE(UIDriver::findAllByClass(screen->view(), "TLCWarningView").empty());

    // Neither the view nor a kept button block holds a closed screen, and the block then does nothing.
    auto closing = makeScreen("B");
    closing->showNoNetOnSelfWithReload(&ScreenUnderTest::noNetReflash);
    // The block is taken out and kept separately, so the test can call it after the screen has
    // gone. This screen was never put in the window, so the local reference is its only owner
    // unless the view or the block holds one.
    auto block = SBViewController::reloadWhileAlive(closing, &ScreenUnderTest::noNetReflash);
    WeakRef<ScreenUnderTest> weakClosing = closing;
    closing.reset();
    EXPECT_TRUE(weakClosing.expired());
    // With the screen gone, the block finds nothing to call and simply returns.
    block(0);
}

TEST_F(SBViewControllerTest, EmptyAndCustomWarningViews)
{
    auto screen = makeScreen("A");
    // Hiding with no warning shown is allowed.
    screen->hiddenWarningView();
    // Without a picture or words, the empty view falls back to its standard icon and text, and it
    // has no button.
    screen->showEmptyViewWithImg(nullptr, std::nullopt);
    auto empty = screen->superViewWarning;
    EXPECT_EQ(empty->imgIcon()->name(), "warning_noResult");
    EXPECT_EQ(empty->strSubHeading(), std::optional<std::string>("暂无相关内容"));
    EXPECT_TRUE(empty->aryBtns().empty());

    screen->showWarningViewWithImg(nullptr, std::string("标题"), std::string("说明"), {}, nullptr);
    // The new warning replaces the one before it. The test still holds the old view and can
    // therefore ask whether it was taken out.
    EXPECT_FALSE(empty->superview());
    EXPECT_EQ(screen->superViewWarning->strMainHeading(), std::optional<std::string>("标题"));
    EXPECT_TRUE(UIDriver::findAllByClass(screen->superViewWarning, "TLCWarnVButton").empty());

    auto custom = std::make_shared<UIView>();
    custom->initWithFrame(CGRectMake(0, 0, 100, 100));
    // The custom view is wrapped: the warning view is added to the screen, and the custom view
    // goes inside it, so hiding the warning takes both away.
    screen->showEmptyViewWithCustomView(custom, CGRectMake(0, 100, 320, 300), nullptr);
    EXPECT_EQ(screen->superViewWarning->superview(), screen->view());
    EXPECT_EQ(custom->superview(), screen->superViewWarning);
}

TEST_F(SBViewControllerTest, DefaultTableIsMovedOrReplaced)
{
    auto screen = makeScreen("A");
    screen->createTableViewWithFrame(CGRectMake(0, 64, 320, 300));
    auto table = screen->sbTableView;
    EXPECT_EQ(table->style(), UITableViewStyle::Grouped);
    // The screen inherits from several bases, so it is converted to the data source type before
    // the two pointers are compared.
    EXPECT_EQ(table->dataSource().get(), static_cast<UITableViewDataSource*>(screen.get()));
    // Asking again with another frame moves the existing table, which keeps references to it
    // valid.
    screen->createTableViewWithFrame(CGRectMake(0, 100, 320, 200));
    EXPECT_EQ(screen->sbTableView, table);
    EXPECT_EQ(table->frame(), CGRectMake(0, 100, 320, 200));

    // A table's style is fixed when it is made, so another style needs a new table, and the old
    // one has to leave the screen.
    screen->createTableViewWithStyle(UITableViewStyle::Plain);
    EXPECT_NE(screen->sbTableView, table);
    EXPECT_FALSE(table->superview());
    EXPECT_EQ(screen->sbTableView->frame(), CGRectMake(0, 64, 320, 504));
    EXPECT_EQ(screen->sbTableView->style(), UITableViewStyle::Plain);
}

}

// A payment's result page takes every cashier and every screen that made the order under it out of the stack once it
// shows, so that back never reopens the paid order's pay page nor orders it again; any other screen over them leaves
// them where they are.
TEST_F(SBViewControllerTest, AResultPageTakesTheCashiersAndOrderMakersUnderItOffTheStack)
{
    struct Row {
        const char* name;
        // The one value that differs between the rows; the screens pushed are the same in both.
        bool isPaymentResult;
        std::vector<std::string> stack;
    };
    const Row rows[] {
        { "a result page", true, { "home", "goods", "result" } },
        { "another screen", false, { "home", "goods", "fill order", "confirmation", "cashier", "pay page", "result" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new navigation controller takes over the window for each row, so no screens are left
        // from the row before.
        auto navigation = showInNavigation(makeScreen("home"));
        navigation->pushViewController(makeScreen("goods"), false);
        for (auto name : { "fill order", "confirmation" }) {
            auto maker = makeScreen(name);
            // Both flags are set before the push, so the stack is fully marked when the result
            // page appears.
            maker->isOrderMaker = true;
            navigation->pushViewController(maker, false);
        }
        for (auto name : { "cashier", "pay page" }) {
            auto cashier = makeScreen(name);
            cashier->isCashier = true;
            navigation->pushViewController(cashier, false);
        }
        auto result = makeScreen("result");
        result->isPaymentResult = row.isPaymentResult;
        navigation->pushViewController(result, false);
        // The stack is cleared shortly after the page shows and not during the push, so the clock
        // needs a small step before the titles are read.
        Clock::advance(0.01);
        std::vector<std::string> names;
        for (const auto& screen : navigation->viewControllers())
            names.push_back(screen->title);
        EXPECT_EQ(names, row.stack);
        // The result page itself must survive the clearing and stay on top, with "goods" directly
        // under it as the target of back in the first row.
        EXPECT_EQ(navigation->topViewController(), result);
    }
}
