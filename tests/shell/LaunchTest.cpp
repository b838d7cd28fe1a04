/*
 * Starts the app delegate under a manual clock and checks what the start, the life cycle, opened
 * URLs, shortcuts and notifications set going. Calls to classes reached by name end up as lines of
 * text in the ShellStandIns log, which can also be given answers to return. Requests go to a
 * loopback back end in real time, so they are waited for with runUntil, while timers and
 * transitions move only when a test advances the clock. Tests usually launch first, empty the log
 * and then act, so the log holds just the effects of that act. Marking the version as started
 * before the launch keeps the first-start guide away.
 */
#include "ShellStandIns.h"
#include "ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLCURLCache.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLAppGlobals.h"
#include "src/shell/TLDelegateLogic.h"
#include "src/shell/TLFADImageView.h"
#include "src/shell/TLFWebJumpManage.h"
#include "src/shell/TLRemoteNotificationLogic.h"
#include "src/shell/TLUseGuideVC.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/kits/PushService.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestApp.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/SwipeBackNavigation.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

using ShellStandIns::entriesStartingWith;

namespace {

using Log = std::vector<std::string>;

// Whether the loopback back end has received a request for the path.
bool hasReceived(const std::string& path)
{
    // Compares the path alone, without the query. A request travels in its own time, so a bare
    // call proves something only after a wait that must have outlasted it.
    for (auto& request : ShellTestSupport::backEnd().requests()) {
        if (request.path == path)
            return true;
    }
    return false;
}

// Adds to the shell fixture a launch with a typed delegate and two readers that turn the screen's
// state into text, so that a failed comparison prints what was there.
class LaunchTest : public ShellTestFixture {
protected:
    // Starts ShellTestAppDelegate, a delegate the tests can look into; null options mean a plain
    // start from the home screen. If the cast fails, the expectation reports it and the caller
    // gets null.
    Ref<ShellTestAppDelegate> launch(const Ref<UIApplicationLaunchOptions>& options = nullptr)
    {
        auto delegate = std::dynamic_pointer_cast<ShellTestAppDelegate>(
            ShellTestSupport::launch("ShellTestAppDelegate", options));
        EXPECT_TRUE(delegate);
        return delegate;
    }

    // The class of the screen on top of the current tab once its push has run; empty while the tab shows its root.
    static std::string topScreen()
    {
        // A push counts only once its transition has ended. This moves the shared clock, so other
        // work due within that time runs as well.
        Clock::advance(UIViewController::transitionDuration);
        auto navigation = TPTabBarManager::share()->curNavController();
        // The root is reported as empty text, so "" means that nothing was pushed.
        if (!navigation || navigation->viewControllers().size() < 2)
            return "";
        return navigation->topViewController()->className();
    }

    // The alerts on screen, bottom first, as "title: message [buttons]".
    static Log alerts()
    {
        Log shown;
        for (auto& alert : AlertPresenter::shared().visibleAlerts()) {
            std::string buttons;
            // The slash goes before every title but the first, giving for instance "通知: 到货了
            // [忽略/查看]".
            for (auto& title : alert->alertButtonTitles())
                buttons += (buttons.empty() ? "" : "/") + title;
            shown.push_back(alert->alertTitle() + ": " + alert->alertMessage() + " [" + buttons + "]");
        }
        return shown;
    }
};

TEST_F(LaunchTest, FirstStartRunsTheStepsInOrder)
{
    // The version is not marked as started, so this is a first start with its guide.
    auto delegate = launch();
    // The whole log is compared, so a step that moves, vanishes or is added fails here.
    EXPECT_EQ(ShellStandIns::log(),
        (Log {
            "TLFZXKFPodManager easemobApplication:didFinishLaunchingWithOptions: <UIApplication> nil",
            "TLFHybridFileManager defautHybridFileManager",
            "TLAppCount appdelegateShengMingZhouQiMaima",
            "TLRAutoLogin reqWithView:timeOutSeconds:success:failed: nil 5 <block> nil",
            "TLLocationManager setIsGetAddress: 1",
            "TLLocationManager turningOnLocation",
            // The bar selects the home tab as a repeated selection.
            "TLFShouYeBCL SYBottomViewBCLWithIndex: 1",
            "TLFShouYeVC homePageScrollToTop",
            "TLFShouYeCache getSYSkinBottomInfo",
            "TLPluginManager registerPlugins",
            "TLPluginManager synHandleMethodPluginName:MethodName:paramAray: TLFHybridAppPodManager regestHybridScheme "
            "<TLBPluginArguments>",
        }));
    // The steps that call nothing by name: the offline reminder is due in thirty days.
    auto reminders = UIApplication::sharedApplication()->scheduledLocalNotifications();
    // Stops the test before the index below when no reminder was scheduled.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_TRUE(reminders[0]->userInfo.contains("1002&&LocalNotiSkipType_OffLine"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TLCURLCache>(NSURLCache::sharedURLCache()));
    EXPECT_TRUE(SwipeBackNavigation::shared().isEnabled());
    EXPECT_EQ(SwipeBackNavigation::shared().mode(), SwipeBackGestureMode::LeftEdgePan);
    EXPECT_EQ(BaiDuAppSearch::sharedInstance()->calls(), (Log { "onAppStart" }));
    auto speech = IFlySpeechUtility::getUtility();
    ASSERT_TRUE(speech);
    // The expected id comes from the bundle's settings, so the check follows a change of the
    // setting.
    EXPECT_EQ(speech->parameterForKey("appid"),
        NSBundle::mainBundle()->setting("TLAppDelegate.speechAppId").get<std::string>());
    EXPECT_EQ(speech->parameterForKey("timeout"), "20000");
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent"));
    EXPECT_EQ(delegate->window(), UIApplication::sharedApplication()->keyWindow());
    auto user = TLFUserInfo::shared();
    EXPECT_FALSE(user->baseInfo->isLogined);
    // Neither 0 nor 1, so a value set later can be told from the initial one.
    EXPECT_EQ(user->isYanZhengShouJi, -1);
    EXPECT_EQ(gNavBackItem, "");
    EXPECT_EQ(gBackgroundSeconds, 0u);
    // The guide's two views lie over the tabs.
    auto rootView = delegate->window()->rootViewController()->view();
    // The guide's own field and the hint picture are separate: the guide is held by the delegate,
    // and the picture must really hang in the root view.
    EXPECT_TRUE(delegate->userGuide && delegate->userGuide->isKindOfClass("TLUseGuideVC"));
    EXPECT_TRUE(delegate->floorGestureView && delegate->floorGestureView->superview() == rootView);
    EXPECT_TRUE(delegate->floorGestureView->isKindOfClass("TLZhiShiPicView"));
    // The global configuration is asked for at once.
    EXPECT_TRUE(TestSupport::runUntil([] { return hasReceived("/mobile/supplement/globalConfig.jsp"); }));

    // The automatic login's success marks the login state as changed.
    auto& success = ShellStandIns::callbacks()["TLRAutoLogin reqWithView:timeOutSeconds:success:failed:"];
    // ShellStandIns keeps the blocks passed to a call under the call's name. No login runs by
    // itself, so the test plays the success by calling the block.
    ASSERT_EQ(success.size(), 1u);
    // Still false here, so the launch alone does not mark the change.
    EXPECT_FALSE(TLBAppInfo::shared()->isLoginStateChanged);
    success[0]({});
    EXPECT_TRUE(TLBAppInfo::shared()->isLoginStateChanged);
}

TEST_F(LaunchTest, DeferredWorkRunsOnceAtOneAndTenSeconds)
{
    // The push service keeps a list of its own, which the reset of ShellStandIns below is not
    // aimed at.
    PushService::shared()->resetForTesting();
    auto delegate = launch();
    // Emptied after the launch, so what appears from here on comes from the deferred work.
    ShellStandIns::reset();
    auto application = UIApplication::sharedApplication();
    // Set after the launch, so the zero found below can only come from the one-second work.
    application->setApplicationIconBadgeNumber(4);
    // 0.99 and then 0.01 seconds meet the deadline from both sides: nothing may run before it and
    // everything due must run at it.
    Clock::advance(0.99);
    EXPECT_TRUE(ShellStandIns::log().empty());
    EXPECT_TRUE(PushService::shared()->calls().empty());
    Clock::advance(0.01);
    // A first start registers for pushes; the badge is cleared.
    EXPECT_EQ(PushService::shared()->calls(),
        (Log { "registerUserNotificationSettings:7", "registerForRemoteNotifications" }));
    EXPECT_EQ(application->applicationIconBadgeNumber(), 0);
    // The pay dispatcher is made by this deferred work; before the first second the delegate has
    // none.
    EXPECT_TRUE(delegate->paymentManage && delegate->paymentManage->isKindOfClass("TLPaymentManage"));
    EXPECT_TRUE(UIApplication::sharedApplication()->applicationSupportsShakeToEdit);
    ASSERT_TRUE(delegate->mapManager());
    EXPECT_TRUE(delegate->mapManager()->isStartedWithKey(TLBCommonCrypto::keyOfBaiduMap()));

    // The upgrade check follows the outer address's answer.
    EXPECT_TRUE(TestSupport::runUntil([] { return hasReceived("/mobile/supplement/upGrade.jsp"); }));
    // Needs no wait of its own: the upgrade request is sent after this one was answered, and it
    // has just been seen.
    EXPECT_TRUE(hasReceived("/ip"));

    ShellStandIns::log().clear();
    // An empty fingerprint makes the ten-second work ask for one; a stored one would suppress the
    // request.
    TLBaseAppInfo::shared()->setStrDeviceFingerprints("");
    // The clock stands at 1 second, so this leads to 9.99 and the next step to 10.
    Clock::advance(8.99);
    EXPECT_TRUE(ShellStandIns::log().empty());
    Clock::advance(0.01);
    EXPECT_EQ(ShellStandIns::log(),
        (Log {
            "TLRYYMobileadActive reqWithView:success:failed: nil nil nil", "TLMexceptionManager ExceptionHandler" }));
    EXPECT_TRUE(TestSupport::runUntil([] { return hasReceived("/appfp.htm"); }));
    ShellStandIns::log().clear();
    // Half a minute more brings no new entry, so neither piece of deferred work repeats itself.
    Clock::advance(30);
    EXPECT_TRUE(ShellStandIns::log().empty());
}

TEST_F(LaunchTest, AStoredFingerprintIsNotAskedForAgain)
{
    launch();
    // Stored after the launch but before the ten-second work, which looks at it only when it runs.
    TLBaseAppInfo::shared()->setStrDeviceFingerprints("fp-1");
    Clock::advance(10);
    // An absence can only be watched for a while; 0.3 seconds bounds the wait.
    EXPECT_FALSE(TestSupport::runUntil([] { return hasReceived("/appfp.htm"); }, 0.3));
    // Shows that the ten-second work did run. Without this the absent request would prove nothing.
    EXPECT_EQ(entriesStartingWith("TLMexceptionManager").size(), 1u);
}

TEST_F(LaunchTest, UpdatesFromVersionsBefore49DropTheBrowsingHistory)
{
    // One stored version and whether the start that finds it must empty the browsing history.
    struct Case {
        std::optional<std::string> storedVersion;
        bool isHistoryDropped;
    };
    // The history goes when the stored text orders before "49.0.1". "49.0.0" does at its last
    // character and "10.2.0" at its first, since 1 comes before 4; "49.0.1" itself does not. With
    // no stored version there is nothing to update from, so the history stays.
    const Case cases[] = {
        { std::nullopt, false },
        { "48.9.9", true },
        { "49.0.0", true },
        { "49.0.1", false },
        { "10.2.0", true },
        // Compared character by character: "5.0" does not order before "49.0.1".
        { "5.0", false },
        { "69.0.1", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.storedVersion.value_or("none"));
        // The app info is shared by the whole process; without the reset it could carry the
        // version read for the row before.
        TLBAppInfo::resetForTesting();
        auto defaults = NSUserDefaults::standardUserDefaults();
        // A null value stands for a start that finds no version.
        defaults->setObject(row.storedVersion ? Json(*row.storedVersion) : Json(), "CurAppVersion");
        // Added anew for each row, because a row that drops the history takes this entry with it.
        ASSERT_TRUE(TLSqlite::addGoodsIdToHistory("g1", "goods", "http://p/1.png", "9.90", "http://s/1", "s1"));
        auto delegate = std::make_shared<TLAppDelegate>();
        // Called on a delegate that was never launched, so no other start step can touch the
        // history.
        delegate->initVariable();
        // The current version is recorded after the previous one was read.
        EXPECT_EQ(defaults->stringForKey("CurAppVersion"), std::string(TLBAppInfo::appVersion));
        // The removal may finish after initVariable has returned, so it is polled: up to the usual
        // limit where it is expected, and for 0.2 seconds where it must not happen.
        auto isDropped = [] { return !TLSqlite::isGoodsIdInHistory("g1", "s1"); };
        if (row.isHistoryDropped)
            EXPECT_TRUE(TestSupport::runUntil(isDropped));
        else
            EXPECT_FALSE(TestSupport::runUntil(isDropped, 0.2));
    }
}

TEST_F(LaunchTest, TheDeviceIsLocatedOnlyForAMissingOrStaleLocatedArea)
{
    Json complete { { "provinceDict", { { "divisionCode", "1" } } }, { "cityDict", { { "divisionCode", "2" } } },
        { "districtDict", { { "divisionCode", "3" } } } };
    // The same area without its district; a missing level makes the whole area count as missing.
    Json incomplete = complete;
    incomplete.erase("districtDict");
    auto now = Clock::now();
    // What the defaults hold about the area, and whether the device must then be located.
    struct Case {
        const char* name;
        Json area;
        Json changedByUser;
        Json savedAt;
        bool isLocated;
    };
    // Three days are 259200 seconds: at exactly that age the area is still good, and one second
    // more makes it stale. An area chosen by the user does not age, so 400000 seconds with "Y"
    // locates nothing. A missing time counts as stale, and a time stored as date text is
    // understood as well as a number.
    const Case cases[] = {
        { "no area", Json(), Json(), Json(), true },
        { "incomplete area", incomplete, "N", now, true },
        { "chosen by the user long ago", complete, "Y", now - 400000, false },
        { "located three days ago", complete, "N", now - 259200, false },
        { "located more than three days ago", complete, "N", now - 259201, true },
        { "located at an unknown time", complete, "N", Json(), true },
        { "located long ago, as a property-list date", complete, "N", "2025-12-01T00:00:00Z", true },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The defaults survive from row to row, so all three keys are written each time, and the
        // log is emptied to hold this row alone.
        ShellStandIns::reset();
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setObject(row.area, "areaInfo");
        defaults->setObject(row.changedByUser, "isUserChangeAreaInfo");
        defaults->setObject(row.savedAt, "saveAreaInfoTime");
        auto delegate = std::make_shared<TLAppDelegate>();
        // Called without a launch, because the launch asks for the location itself and would add
        // its own entries.
        delegate->getAddressByGPS();
        auto located = Log { "TLLocationManager setIsGetAddress: 1", "TLLocationManager turningOnLocation" };
        EXPECT_EQ(ShellStandIns::log(), row.isLocated ? located : Log());
        // The location manager is created only when it is needed, so its absence shows that
        // nothing was started.
        EXPECT_EQ(delegate->locationManager != nullptr, row.isLocated);
    }
}

TEST_F(LaunchTest, OldFilesAreRemoved)
{
    auto files = NSFileManager::defaultManager();
    auto documents = Sandbox::documentsPath();
    auto temporary = Sandbox::tmpPath();
    const std::vector<std::string> oldFiles { documents + "/database.sqlite3", documents + "/database1.sqlite3",
        documents + "/databaseHistory.sqlite3" };
    // These are folders with a file inside, so the removal has to take the contents along.
    const std::vector<std::string> oldFolders { documents + "/imageCache", temporary + "/HomeCacheData",
        temporary + "/TLGifCache" };
    for (auto& path : oldFiles)
        ASSERT_TRUE(files->createFileAtPath(path, "old"));
    for (auto& path : oldFolders) {
        ASSERT_TRUE(files->createDirectoryAtPath(path));
        ASSERT_TRUE(files->createFileAtPath(path + "/inside.png", "old"));
    }
    // A neighbour in the same folder that must survive, which shows that the clean-up goes by name
    // and does not empty the folder.
    ASSERT_TRUE(files->createFileAtPath(documents + "/keep.txt", "new"));
    TLDelegateLogic::cleanOldFile();
    // The removal may go on after the call returns, so the test polls until all six paths are
    // gone.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        for (auto* list : { &oldFiles, &oldFolders }) {
            for (auto& path : *list) {
                if (files->fileExistsAtPath(path))
                    return false;
            }
        }
        return true;
    }));
    // Checked only after the wait, when the removals are done; checked earlier it could pass too
    // soon.
    EXPECT_TRUE(files->fileExistsAtPath(documents + "/keep.txt"));
}

TEST_F(LaunchTest, BelowSystem7NoSwipeBackIsInstalled)
{
    // Set before the launch, because the gesture is installed while starting.
    DeviceProfile::shared().systemVersion = "6.1.3";
    launch();
    EXPECT_FALSE(SwipeBackNavigation::shared().isEnabled());
}

TEST_F(LaunchTest, SwipeBackIsRefusedOnScreensThatSwitchItOff)
{
    launch();
    auto navigation = TPTabBarManager::share()->curNavController();
    auto allowing = std::make_shared<SBViewController>();
    auto refusing = std::make_shared<SBViewController>();
    // Set before the screen is pushed, so it already refuses when it becomes the top screen.
    refusing->isSupportShouShiBack = false;
    navigation->pushViewController(allowing, false);
    navigation->pushViewController(refusing, false);
    auto& swipeBack = SwipeBackNavigation::shared();
    // Whether a screen may serve as navigation delegate depends on its class and not on the
    // switch: the refusing SBViewController may, a plain UIViewController may not.
    EXPECT_TRUE(swipeBack.canBecomeNavigationDelegate(*refusing));
    EXPECT_FALSE(swipeBack.canBecomeNavigationDelegate(*std::make_shared<UIViewController>()));
    // The top screen decides. With the refusing one on top the swipe fails; once it is popped the
    // allowing one lies on top and the same call succeeds.
    EXPECT_FALSE(swipeBack.swipeBack(*navigation));
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(swipeBack.swipeBack(*navigation));
}

TEST_F(LaunchTest, TheStartAdvertisementShowsUntilItsExpiry)
{
    // Without the mark the guide would take the first start, and the advertisement is tested
    // without it.
    ShellTestSupport::markVersionAsStarted();
    // A picture from the bundle, so the record holds data that decodes to an actual image.
    auto picture = FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/tabr_01_up@2x.png");
    ASSERT_TRUE(picture);
    Json record { { "appStartImageExpirationDate", "2026-01-02 00:00:00" }, { "appStartImageToLink", "http://m/a" },
        { "appStartImageToLinkTitle", "活动" }, { "appStartImageURL", "http://p/start.png" },
        { "appStartImageData", Encoding::base64Encode(*picture) } };
    // The launch looks for this record, so it has to be on disk before.
    ASSERT_TRUE(PropertyList::writeFile(TLBTool::getFilePathWithTuloCaches() + "/appStartImageInfo", record));
    // The manual clock starts on 1 January 2026, Beijing time 08:00.
    EXPECT_FALSE(TLDelegateLogic::isStartImageExpirationDate());
    // At 08:00 on 1 January the expiry at the following midnight is still 16 hours away, so the
    // picture is shown.
    auto delegate = launch();
    auto advertisement = UIDriver::findByClass(delegate->window(), "TLFADImageView");
    ASSERT_TRUE(advertisement);
    auto shown = std::static_pointer_cast<TLFADImageView>(advertisement);
    EXPECT_EQ(shown->strWapTitle, "活动");
    EXPECT_EQ(shown->strWapUrl, "http://m/a");
    EXPECT_TRUE(TLBAppInfo::shared()->isHaveAppAdImage);
    EXPECT_FALSE(delegate->userGuide);

    // A day later it is 08:00 on 2 January, eight hours past the expiry.
    Clock::advance(24 * 3600);
    EXPECT_TRUE(TLDelegateLogic::isStartImageExpirationDate());
    // A record without a date counts as expired, so it cannot show its picture for ever.
    record["appStartImageExpirationDate"] = "";
    ASSERT_TRUE(PropertyList::writeFile(TLBTool::getFilePathWithTuloCaches() + "/appStartImageInfo", record));
    EXPECT_TRUE(TLDelegateLogic::isStartImageExpirationDate());
}

TEST_F(LaunchTest, LifeCyclePostsAndTheSecondsAway)
{
    auto delegate = launch();
    Log posts;
    auto observer = std::make_shared<NSObject>();
    for (auto* name :
        { "applicationDidEnterBackground", "applicationWillEnterForeground", "applicationDidBecomeActive" }) {
        // The block holds posts by reference and therefore must not outlive this test; the
        // observer is removed at its end.
        NSNotificationCenter::defaultCenter().addObserver(observer, name, nullptr, [&](const NSNotification& note) {
            // An object or user info would add words to the entry, so the bare names below show
            // that both are absent. The seconds are read at the moment of the post, which shows
            // that they are set before the foreground notification goes out.
            posts.push_back(note.name + (note.object ? " with object" : "")
                + (note.userInfo.is_null() ? "" : " with info") + " at " + std::to_string(gBackgroundSeconds));
        });
    }
    EXPECT_FALSE(delegate->isBack);
    // 42.7 seconds are counted as 43: part of a second counts as a whole one.
    TestApp::stayInBackground(42.7);
    EXPECT_EQ(posts,
        (Log { "applicationDidEnterBackground at 0", "applicationWillEnterForeground at 43",
            "applicationDidBecomeActive at 43" }));
    EXPECT_TRUE(delegate->isBack);
    EXPECT_EQ(entriesStartingWith("TLWQDSSMMTool"), (Log { "TLWQDSSMMTool setIsHasValidSYMM: 0" }));

    posts.clear();
    TestApp::enterBackground();
    // Entering the background sets the count back to zero, so the 43 of the first stay is not
    // carried into the second.
    EXPECT_EQ(gBackgroundSeconds, 0u);
    // Rounding to the nearest second would give 0 here; the expected 1 shows that the count rounds
    // up.
    Clock::jumpInBackground(0.4);
    TestApp::enterForeground();
    EXPECT_EQ(gBackgroundSeconds, 1u);
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(LaunchTest, EachURLIsTakenByExactlyItsCheck)
{
    launch();
    // Each kit and each other-app check takes the URLs of its own kind.
    auto takesPrefix = [](const char* prefix) {
        // True only when the prefix stands at the very start: rfind with position 0 looks nowhere
        // else.
        return [prefix](const Values& arguments) {
            return Value(arguments.at(0).json()->get<std::string>().rfind(prefix, 0) == 0);
        };
    };
    // Shared by two answers: authShareEngine: stores the type it was asked for, and
    // canHandleOpenURL: then answers for that type. It has to outlive both, since they hold it by
    // reference.
    int engineType = 0;
    std::map<std::string, ShellStandIns::Answer> scripted;
    scripted["TLAuthShareEngine authShareEngine:"] = [&engineType](const Values& arguments) {
        engineType = static_cast<int>(arguments.at(0).json()->get<long long>());
        return Value(ClassRegistry::shared().create("TLAuthShareEngine"));
    };
    scripted["TLAuthShareEngine canHandleOpenURL:"] = [&engineType](const Values& arguments) {
        auto url = arguments.at(0).json()->get<std::string>();
        // Type 2 takes addresses beginning with "wx", type 1 those with "tencent", and the
        // remaining types those with "alipayShare".
        const char* prefix = engineType == 2 ? "wx" : engineType == 1 ? "tencent" : "alipayShare";
        return Value(url.rfind(prefix, 0) == 0);
    };
    // The link opener takes the app's own links.
    scripted["TLFSchemeData handleScheme:"] = takesPrefix("tuloeshop://");

    struct Case {
        const char* url;
        // The check that takes it; none for a URL nothing takes.
        const char* takenBy;
        // What the app search was given. It has its own list because it can see a URL that another
        // check takes.
        Log appSearch;
    };
    // The app's own link goes to the app search and to the link opener. "AppSearch0004" differs
    // from the row above it in its capitals alone and is not passed on, so the scheme is compared
    // with case.
    const Case cases[] = {
        { "wx1234://oauth?code=1", "TLAuthShareEngine handleOpenURL: wx1234://oauth?code=1", {} },
        { "tencent42://qzapp", "TLAuthShareEngine handleOpenURL: tencent42://qzapp", {} },
        { "bestPay4TuloEShop://pay?result=0", "BestpaySDK processOrderWithPaymentResult:standbyCallback:", {} },
        { "unionPay4TuloEShop://pay", "UPPaymentControl handlePaymentResult:completeBlock:", {} },
        { "alipayShare2016://share", "TLAuthShareEngine handleOpenURL: alipayShare2016://share", {} },
        { "tuloeshop://goods?id=1", "TLFSchemeData handleScheme:", { "parseRequest:tuloeshop://goods?id=1" } },
        { "safepay-app://safepay/?result=1", "AlipaySDK processAuth_V2Result:standbyCallback:", {} },
        { "appsearch0004://open", "", { "parseRequest:appsearch0004://open" } },
        { "AppSearch0004://open", "", {} },
        { "mailto:a@b.example", "", {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.url);
        ShellStandIns::reset();
        // Assigned after the reset, so that the reset cannot take the answers away again.
        ShellStandIns::answers() = scripted;
        BaiDuAppSearch::sharedInstance()->resetForTesting();
        // The delegate answers true for every URL in the table, even the two that nothing takes,
        // so the answer says nothing about who handled it.
        EXPECT_EQ(TestApp::openURL(row.url), true);
        // The hand-overs, in order: only the check that took the URL hands it on, and nothing after it asks.
        Log handedOver;
        // Questions are left out and hand-overs kept. "handleOpenURL:" passes this filter, since
        // the text "canHandleOpenURL:" does not occur in it.
        for (auto& entry : ShellStandIns::log()) {
            if (entry.find("authShareEngine:") == std::string::npos
                && entry.find("canHandleOpenURL:") == std::string::npos)
                handedOver.push_back(entry);
        }
        std::string takenBy = row.takenBy;
        if (takenBy.empty()) {
            EXPECT_TRUE(handedOver.empty());
        } else {
            ASSERT_FALSE(handedOver.empty());
            // Compared as a prefix, so a row may leave out arguments it does not care about.
            EXPECT_EQ(handedOver.back().rfind(takenBy, 0), 0u) << handedOver.back();
            EXPECT_EQ(ShellStandIns::log().back(), handedOver.back()) << "no check after the one that took it";
        }
        EXPECT_EQ(BaiDuAppSearch::sharedInstance()->calls(), row.appSearch);
    }
}

TEST_F(LaunchTest, AWarmShortcutActsAtOnce)
{
    ShellTestSupport::markVersionAsStarted();
    auto delegate = launch();
    // Going away and coming back sets isBack, which is how the delegate tells a warm start from a
    // cold one.
    TestApp::enterBackground();
    TestApp::enterForeground();
    ShellStandIns::reset();
    TestApp::performShortcut("search");
    // The screens are popped before the tab changes, so the shortcut lands on the tab's root.
    EXPECT_EQ(ShellStandIns::log().front(), "TLAppDelegate popCurVC_AllSubVCAndViews");
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 1);
    // The shortcut uses the flag up; left standing, it would mark a later cold start as warm.
    EXPECT_FALSE(delegate->isBack);
}

TEST_F(LaunchTest, AColdShortcutWaitsForTheGuideToEnd)
{
    auto delegate = launch();
    ASSERT_TRUE(delegate->userGuide);
    TestApp::performShortcut("search");
    // The guide still covers the tabs, so the shortcut is kept and the home tab stays.
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 0);
    // The guide slides away; the first touch on the hint picture beneath fades it out over two seconds.
    std::static_pointer_cast<TLUseGuideVC>(delegate->userGuide)->enterBtnClicked();
    // The hint can be touched only after the guide has slid away, which takes 0.3 seconds.
    Clock::advance(0.3);
    ASSERT_TRUE(UIDriver::tap(delegate->floorGestureView));
    // 1.9 seconds is just short of the two-second fade. The last tenth ends it, drops both views
    // and lets the waiting shortcut run.
    Clock::advance(1.9);
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 0);
    Clock::advance(0.1);
    EXPECT_FALSE(delegate->userGuide);
    EXPECT_FALSE(delegate->floorGestureView);
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 1);
}

TEST_F(LaunchTest, AColdShortcutWithoutGuideOrAdvertisementActsAtOnce)
{
    ShellTestSupport::markVersionAsStarted();
    // The shortcut comes in the launch options. With neither guide nor advertisement there is
    // nothing to wait for, so the tab has changed when the launch returns, without the clock
    // moving.
    auto delegate = launch(TestApp::optionsWithShortcut("search"));
    EXPECT_FALSE(delegate->userGuide);
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 1);
}

TEST_F(LaunchTest, ShortcutDestinations)
{
    ShellTestSupport::markVersionAsStarted();
    auto delegate = launch();
    auto manager = TPTabBarManager::share();

    // Logged out: the login sheet, from the screen shown; the account tab follows the login.
    ShellStandIns::reset();
    TestApp::performShortcut("waitgoods");
    // Set while the login is still open, as a note of where to go when it succeeds.
    EXPECT_TRUE(delegate->isGoToWoDeTuLuo);
    EXPECT_EQ(ShellStandIns::log(),
        (Log { "TLFLoginTool toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion: <TLFShouYeVC> "
               "<ShellTestAppDelegate> nil <block>" }));
    // Not while a login screen shows already.
    ShellStandIns::reset();
    // Stops a second login sheet from being put over the first.
    delegate->isLoginScreenShowing = true;
    TestApp::performShortcut("waitgoods");
    EXPECT_TRUE(ShellStandIns::log().empty());

    // Logged in: the orders awaiting receipt on the account tab.
    ShellStandIns::reset();
    // Put back so that the true checked further down has to come from this shortcut.
    delegate->isGoToWoDeTuLuo = false;
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    TestApp::performShortcut("waitgoods");
    EXPECT_EQ(ShellStandIns::log(),
        (Log { "TLAppDelegate popCurVC_AllSubVCAndViews", "TLFShouYeBCL SYBottomViewBCLWithIndex: 5",
            "TLAppDelegate pushToMyTulosVC: 202" }));
    // The tab index counts from 0 and the logged bar index from 1, so the account tab is 4 here
    // and 5 in the log.
    EXPECT_EQ(manager->curNavControllerIndex, 4);
    EXPECT_TRUE(delegate->isGoToWoDeTuLuo);

    ShellStandIns::reset();
    TestApp::performShortcut("couponscenter");
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    Clock::advance(UIViewController::transitionDuration);
    // getNavControllerByIndex is given the home tab's 100, whereas curNavControllerIndex for the
    // same tab is 0.
    EXPECT_TRUE(manager->getNavControllerByIndex(100)->topViewController()->isKindOfClass("TLWebViewController"));

    ShellStandIns::reset();
    TestApp::performShortcut("panicbuy");
    auto home = manager->getNavControllerByIndex(100);
    // A size of 1 also shows that the web page of the shortcut before has been popped.
    EXPECT_EQ(home->viewControllers().size(), 1u) << "pushed on the next turn of the main queue";
    // The turn of the queue makes the push, and the clock then has to finish its transition;
    // neither is enough alone.
    NSRunLoop::mainRunLoop().runOnce();
    Clock::advance(UIViewController::transitionDuration);
    ASSERT_EQ(home->viewControllers().size(), 2u);
    EXPECT_TRUE(home->topViewController()->isKindOfClass("TLFQGSYTabBarVC"));

    ShellStandIns::reset();
    // A name without a destination does nothing at all, not even the popping.
    TestApp::performShortcut("unknown");
    EXPECT_TRUE(ShellStandIns::log().empty());
}

TEST_F(LaunchTest, TheCouponCentreOpensTheStoresWebPage)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    TestApp::performShortcut("couponscenter");
    Clock::advance(UIViewController::transitionDuration);
    auto page
        = dynamicCast<TLWebViewController>(TPTabBarManager::share()->getNavControllerByIndex(100)->topViewController());
    ASSERT_TRUE(page);
    // Only the start is compared, because more may follow the page's address.
    EXPECT_TRUE(page->strCurUrl.starts_with(TLComUtilReqURL::wapDefaultUrl() + "/coupons_center.html"))
        << page->strCurUrl;
}

TEST_F(LaunchTest, EachPushAlertAnswerTakesTheNewestPayload)
{
    ShellTestSupport::markVersionAsStarted();
    auto delegate = launch();
    ShellStandIns::reset();
    auto application = UIApplication::sharedApplication();
    // A badge to be cleared, so the zero below is an effect of the push.
    application->setApplicationIconBadgeNumber(3);
    // The three payloads differ in form: alert text inside an object with a numeric sT, plain text
    // with a textual sT, and no alert at all. The last still raises an alert, with an empty
    // message.
    TestApp::receiveRemoteNotification(Json { { "aps", { { "alert", { { "body", "第一条" } } } } }, { "sT", 4 } });
    TestApp::receiveRemoteNotification(Json { { "aps", { { "alert", "第二条" } } }, { "sT", "5" } });
    TestApp::receiveRemoteNotification(Json { { "sT", 3 } });
    EXPECT_TRUE(TLBAppInfo::shared()->isHavePushOrThird);
    EXPECT_EQ(application->applicationIconBadgeNumber(), 0);
    // The alerts appear on the next turn of the main queue and not within the receiving call.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(alerts(), (Log { "通知: 第一条 [忽略/查看]", "通知: 第二条 [忽略/查看]", "通知:  [忽略/查看]" }));

    // The first alert's "查看" acts on the newest payload still waiting: the rush-buy channel.
    ShellStandIns::reset();
    // The payloads wait as 4, 5, 3 and are taken from the end, whichever alert is answered. This
    // oldest alert therefore opens the page for 3, "忽略" discards 5, and the last "查看" opens the
    // page for 4.
    auto first = AlertPresenter::shared().visibleAlerts().front();
    first->tapButtonAtIndex(1);
    EXPECT_EQ(ShellStandIns::log(), (Log { "TLAppDelegate popCurVC_AllSubVCAndViews" }));
    EXPECT_EQ(topScreen(), "TLFQGSYTabBarVC");
    // "忽略" drops the next newest.
    ShellStandIns::reset();
    UIDriver::tapAlertButton("忽略");
    // Ignoring removes a payload but calls nothing and leaves the open screen where it is.
    EXPECT_TRUE(ShellStandIns::log().empty());
    EXPECT_EQ(topScreen(), "TLFQGSYTabBarVC");
    UIDriver::tapAlertButton("查看");
    EXPECT_EQ(topScreen(), "TLNewHotDealViewController");
    // The queue is an empty array now; before a first push it is null, as the reminder test
    // checks.
    EXPECT_TRUE(delegate->pushDataArray.empty());
}

TEST_F(LaunchTest, ALaunchPushOnlyAlerts)
{
    ShellTestSupport::markVersionAsStarted();
    launch(TestApp::optionsWithRemoteNotification(Json { { "aps", { { "alert", "到货了" } } }, { "sT", 5 } }));
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(alerts(), (Log { "通知: 到货了 [忽略/查看]" }));
    // The user has not chosen "查看" yet, so the tab still shows its root although the app was
    // started from the push.
    EXPECT_EQ(topScreen(), "");
    EXPECT_TRUE(entriesStartingWith("TLAppDelegate popCurVC").empty());
}

TEST_F(LaunchTest, TheRushBuyReminderNavigatesAtLaunchAndAsksWhileActive)
{
    // Its page, the rush-buy channel, waits for a login: the launch ends on the login sheet.
    auto reminder = TestApp::localNotification("抢购开始了", Json { { "sT", "1003" } });
    // Given as a launch option the reminder counts as opened by the user, so it navigates without
    // asking.
    auto delegate = launch(TestApp::optionsWithLocalNotification(reminder));
    EXPECT_EQ(entriesStartingWith("TLAppDelegate popCurVC"), (Log { "TLAppDelegate popCurVC_AllSubVCAndViews" }));
    Clock::advance(UIViewController::transitionDuration);
    auto sheet
        = dynamicCast<UINavigationController>(TPTabBarManager::share()->curNavController()->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->viewControllers().front()->isKindOfClass("TLFLoginVC"));
    // Gives a postponed alert its turn to appear, so the empty list means that none was raised.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(alerts().empty());
    sheet->dismissViewControllerAnimated(false, nullptr);
    // With the login in place the channel can open directly in the steps that follow.
    TLFUserInfo::shared()->baseInfo->isLogined = true;

    // While active it asks first; the reminder leaves the schedule.
    ShellStandIns::reset();
    auto application = UIApplication::sharedApplication();
    // Scheduled first, because its removal from the schedule can only be seen if it was there.
    application->scheduleLocalNotification(reminder);
    TestApp::receiveLocalNotification(reminder);
    EXPECT_EQ(alerts(), (Log { "途洛在线: 抢购开始了 [稍后再去/立即去抢]" }));
    EXPECT_EQ(ShellStandIns::log(), (Log { "TLFZXKFPodManager chatNotifationShow: <UILocalNotification>" }));
    for (auto& scheduled : application->scheduledLocalNotifications())
        EXPECT_NE(scheduled, reminder);
    UIDriver::tapAlertButton("稍后再去");
    EXPECT_TRUE(entriesStartingWith("TLAppDelegate popCurVC").empty());
    // Answering closed the alert, so the reminder has to arrive again before the other button can
    // be tried.
    TestApp::receiveLocalNotification(reminder);
    UIDriver::tapAlertButton("立即去抢");
    // Exactly one entry: "稍后再去" popped nothing, and this answer did so once.
    EXPECT_EQ(entriesStartingWith("TLAppDelegate popCurVC").size(), 1u);
    EXPECT_EQ(topScreen(), "TLFQGSYTabBarVC");
    EXPECT_TRUE(delegate->pushDataArray.is_null()) << "the reminder's alert leaves the push queue alone";

    // Opened from outside while not active, it navigates at once.
    ShellStandIns::reset();
    // An inactive application means the user came through the notification, so the question is
    // left out.
    application->applicationState = UIApplicationState::Inactive;
    TestApp::receiveLocalNotification(reminder);
    EXPECT_EQ(entriesStartingWith("TLAppDelegate popCurVC").size(), 1u);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(LaunchTest, ChatNotificationsGoToTheChatAlone)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    ShellStandIns::reset();
    // The chat is asked first, and true means it has taken the notification. The sT of 1003 would
    // otherwise raise the rush-buy question, so its absence shows that the handling stops there.
    ShellStandIns::answers()["TLFZXKFPodManager chatNotifationShow:"] = [](const Values&) { return Value(true); };
    TestApp::receiveLocalNotification(TestApp::localNotification("新消息", Json { { "sT", "1003" } }));
    EXPECT_EQ(ShellStandIns::log(), (Log { "TLFZXKFPodManager chatNotifationShow: <UILocalNotification>" }));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(LaunchTest, TheDeviceTokenGoesToThePushLogicAndTheChat)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    ShellStandIns::reset();
    TestApp::registerDeviceToken("\x01\x02");
    TestApp::failToRegisterForRemoteNotifications("no service");
    // Only the presence of the stored token is checked; the chat gets the two raw bytes, as the
    // log shows.
    EXPECT_FALSE(TLRemoteNotificationLogic::getPushNotificationToken().empty());
    EXPECT_EQ(ShellStandIns::log(),
        (Log {
            "TLFZXKFPodManager application:didRegisterForRemoteNotificationsWithDeviceToken: <UIApplication> \x01\x02",
            "TLFZXKFPodManager application:didFailToRegisterForRemoteNotificationsWithError: <UIApplication> no "
            "service" }));
}

TEST_F(LaunchTest, WebJumpHooksCallTheJumpOperations)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    ShellStandIns::log().clear();
    auto manager = TLFWebJumpManage::sharedManager();
    // A navigation stack of its own, so a native jump would be seen here and not mixed up with the
    // tabs.
    auto navigation = std::make_shared<UINavigationController>();
    auto screen = std::make_shared<SBViewController>();
    navigation->initWithRootViewController(screen);
    Json info { { "actionName", "send" } };
    // A page of the page table opens natively (the product screen is not built here, so nothing shows) and is
    // not loaded; any other page is the jump operations' to decide: an ordinary page loads.
    EXPECT_FALSE(ShellSupport::isYes(
        manager->wapJumpToClient()({ Value(info), Value(screen), Value("https://m.tulo.example/product-1-2.html") })));
    // Still just the root: the jump was taken over from the page but had no screen to show.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(ShellSupport::isYes(
        manager->wapJumpToClient()({ Value(info), Value(screen), Value("https://m.tulo.example/other.html") })));
    EXPECT_TRUE(ShellStandIns::log().empty());

    // A script's module jump goes over the bus.
    manager->jsJumpToTargetVC()(
        { Value(Json { { "functionName", "wenqiandaihome" } }), Value(screen), Value(Json { { "a", 1 } }) });
    EXPECT_EQ(entriesStartingWith("TLPluginManager").size(), 1u);

    // A first-publish reminder is scheduled and the page is not loaded.
    auto before = UIApplication::sharedApplication()->scheduledLocalNotifications().size();
    // The start lies far beyond the manual clock's 2026, so the reminder falls in the future.
    Json reminder { { "publisRremind", "1" }, { "startTime", "2099-01-01 10:00:00" }, { "firstPublishId", "p1" },
        { "skuName", "新品" } };
    EXPECT_FALSE(
        ShellSupport::isYes(manager->jumpToLoginVC()({ Value(reminder), Value(screen), Value("http://m/x") })));
    EXPECT_EQ(UIApplication::sharedApplication()->scheduledLocalNotifications().size(), before + 1);
}

TEST_F(LaunchTest, SavedUserValuesReachTheRememberedLogin)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    // Puts a remembered login in the database for the user values to be written into.
    ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", "secret", "NO"));
    // Each value lands under another name: memberIcon as PhotoUrl, gradeName as Levelname and
    // loginName as ShowName.
    TLFUserInfo::shared()->SetUserValue(
        Json { { "memberIcon", "http://p/me.png" }, { "gradeName", "金卡" }, { "loginName", "buyer01" } });
    auto row = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["PhotoUrl"], "http://p/me.png");
    EXPECT_EQ((*row)["Levelname"], "金卡");
    EXPECT_EQ((*row)["ShowName"], "buyer01");
}

TEST_F(LaunchTest, TheBusReachesThePluginRegistry)
{
    ShellTestSupport::markVersionAsStarted();
    launch();
    ShellStandIns::reset();
    // Only the calling form that gives an answer back gets one here; the plain form has no result
    // to check.
    ShellStandIns::answers()["TLPluginManager synHandleMethodBackPluginName:MethodName:paramAray:"]
        = [](const Values&) { return Value(7); };
    // The arguments travel wrapped in one object, so the log shows its class and not the values.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager", "pushJRHome:prop27:", { Value("nav"), Value() });
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLMMCManager", "count", {});
    EXPECT_EQ(ShellStandIns::log(),
        (Log { "TLPluginManager synHandleMethodPluginName:MethodName:paramAray: TLFJRPodManager pushJRHome:prop27: "
               "<TLBPluginArguments>",
            "TLPluginManager synHandleMethodBackPluginName:MethodName:paramAray: TLMMCManager count "
            "<TLBPluginArguments>" }));
    // Guards the dereference below: an answer that is not JSON would give a null pointer.
    ASSERT_TRUE(answer.json());
    EXPECT_EQ(*answer.json(), 7);

    // Modules reach the older pay dispatcher through the delegate, once the one-second work has made it.
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // Asked too early the delegate answers with nothing instead of failing, so a module has to
    // expect that during the first second.
    EXPECT_TRUE(delegate->performSelector("paymentManage", {}).isNothing());
    Clock::advance(1);
    auto paymentManager = delegate->performSelector("paymentManage", {}).object();
    ASSERT_TRUE(paymentManager);
    EXPECT_TRUE(paymentManager->isKindOfClass("TLPaymentManage"));
}

}
