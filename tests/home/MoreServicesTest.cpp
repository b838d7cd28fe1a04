#include "src/home/activities/TLGengDuoFuWuVC.h"
#include "tests/home/HomeTestSupport.h"

#include "src/hybrid/packages/TLFDownLoadView.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// An application delegate with a window, where the screens' toasts go.
class WindowAppDelegate final : public NSObject, public UIApplicationDelegate {
public:
    // The call tile's test assigns its own window to appWindow, so a toast shown through the
    // delegate lands in the view tree which that test then searches.
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

constexpr const char* servicesPath = "/mobile/promotion/moreservices/newMoreServices.jsp";

// The type is passed as a number but travels as text, so 10 becomes "10". The title also goes into
// the entry's address. In the download tests an update of "1" together with a plugId such as
// k_demo is what gives the tile a progress view; the defaults describe an entry without a plug-in.
Json entry(int type, const std::string& title, const std::string& plugId = "", const std::string& update = "0")
{
    return { { "moreServiceType", std::to_string(type) }, { "moreServiceTitle", title },
        { "moreServiceUrl", "https://m.tulo.example/act/" + title + ".html" }, { "moreServiceImg", "" },
        { "plugId", plugId }, { "updateType", update } };
}

}

// Holds the window for the whole test, while open() replaces the page and its navigation
// controller. A test may therefore call open() several times, as the loop over the fixed tiles
// does, and gets a new page in the same window each time.
class MoreServicesTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        HomeTestSupport::installBusDelegate();
        RecordingAnalyticsKit::shared().resetForTesting();
        // Other tests of the program may have registered stand-ins for these names with other keys: these replace
        // them for this test.
        for (auto* name : { "TLFWdtlTHHMainVC", "TLZiXunVC", "TL_ZPH_ViewController" })
            ScreenStandIns::replaceScreen(name, { "prop27" });
        // The keys name the properties that the expected logs contain: a tap on the tile
        // 1406251420 logs the init, then the prop27 line, then isLocation=true.
        ScreenStandIns::replaceScreen("TLNearestStoreViewController", { "prop27", "isLocation" });
        ScreenStandIns::replaceScreen("TLPickingUpHelpViewController", {});
        ScreenStandIns::replaceScreen("TLNoticeViewController", {});
        ScreenStandIns::replaceScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27" });
        // Managers are given by selector rather than by property. A call is logged as manager,
        // selector and arguments, with an object argument shown as its class name in angle
        // brackets.
        ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        ScreenStandIns::replaceManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:" });
        ScreenStandIns::replaceManager("TLMMovieManager", { "pushMovieTabBarVCFromNav:pro27:" });
        ScreenStandIns::replaceManager("TLMAirTicketManager", { "pushJPHomeVCFromNav:pro27:" });
        ScreenStandIns::replaceManager("TLFJRPodManager",
            { "pushToMyTulosWenQianDai:prop27:", "podPushZhongChouHomeVCFormNav:Pro27:",
                "podPushJRHomeVCFromNav:Pro27:" });
        ScreenStandIns::replaceManager("TLFHybridAppPodManager", { "judgeIsJumpToHybridAppPlugId:withNav:" });
    }

    void TearDown() override
    {
        // Running pushes and sheets are ended before the references to the page and its navigation
        // controller are dropped, so no transition is left working on them.
        UIViewController::finishTransitionsInFlight();
        page.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        HomeTestSupport::removeBusDelegate();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        // The flag sits in a shared object. Resetting it here also covers a test that stops at a
        // failed assertion while the pad layout is switched on.
        TLBAppInfo::shared()->baseInfo->isPad = false;
        HomeBackEndTest::TearDown();
    }

    // Shows the page with the given entries and returns once its first request has been answered
    // and laid out. An empty array is valid and leaves the fixed tiles without featured ones.
    void open(const Json& entries)
    {
        // The reply has to be in place before the push, because showing the page is what sends the
        // request.
        reply(servicesPath, { { "isSuccess", "Y" }, { "moreServicesList", entries } });
        page = std::make_shared<TLGengDuoFuWuVC>();
        // This name of the page before comes back in what the page passes on: the film entry's
        // manager receives "主页:更多服务".
        page->prop27 = "主页";
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(page, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([this] { return !requestsTo(servicesPath).empty(); });
        // Seeing the request arrive says nothing about its reply, so the network and the loop are
        // run on before the second layout builds tiles from the entries.
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
        // Drops whatever the opening itself logged. Expected logs can then be compared as whole
        // lists, not searched.
        ScreenStandIns::reset();
    }

    // Gives null both when no view has the tag and when the view found is no control;
    // tapAndSettle() turns either into a test failure.
    Ref<UIControl> tile(long tag)
    {
        return std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(page->myTableView, tag));
    }

    // A featured tile's tag is its position in the list, counted from 0. The search is made anew
    // on every call because reloading the table builds the tiles again, which would leave a kept
    // reference pointing at an old button.
    Ref<UIControl> featured(size_t index)
    {
        for (auto& view : UIDriver::findAllByClass(page->teShePinDaoView, "UIButton")) {
            if (view->tag == static_cast<long long>(index))
                return std::dynamic_pointer_cast<UIControl>(view);
        }
        return nullptr;
    }

    // Sends the action straight to the control without hit testing, so a tile still reacts when a
    // sheet or another screen is in front. The assertion is fatal for this helper alone: on a null
    // control it returns here, and the calling test goes on with its next line.
    void tapAndSettle(const Ref<UIControl>& control)
    {
        ASSERT_TRUE(control);
        control->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        UIViewController::finishTransitionsInFlight();
        drain();
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TLGengDuoFuWuVC> page;
};

// Of the types 6, 7 and 10 just the last stays in the list, so the page filters entries as it
// takes in the reply, not when it draws them.
TEST_F(MoreServicesTest, AsksWithTheChannelAndKeepsKnownTypes)
{
    open(Json::array({ entry(6, "旧"), entry(7, "旧二"), entry(10, "精选", "k_demo") }));
    EXPECT_EQ(bodiesTo(servicesPath).front(),
        (Json { { "channelID", "appstore" }, { "imei", "device-1" }, { "isAppList", "N" }, { "isFirstStart", "N" },
            { "mac", "device-1" } }));
    ASSERT_TRUE(page->moreServicesList);
    // This has to be a fatal check, since the next line reads the element at index 0.
    ASSERT_EQ(page->moreServicesList->size(), 1u);
    EXPECT_EQ((*page->moreServicesList)[0]["moreServiceTitle"], "精选");
}

// Five entries make the row count differ between the layouts. The phone fits four in a row: a side
// is (320 - 40) / 4 = 70, so two rows give 2 * 70 + 51 + 4 = 195. The pad fits six: the side is
// 280 / 6, about 46.67, and one row gives about 97.67, without the extra 4.
TEST_F(MoreServicesTest, RowHeightsOnPhoneAndPad)
{
    Json five = Json::array();
    for (int index = 0; index < 5; ++index)
        five.push_back(entry(1, "头条" + std::to_string(index)));
    open(five);
    double side = (320.0 - 40) / 4;
    EXPECT_DOUBLE_EQ(page->featuredRowHeight(), 2 * side + 51 + 4);
    // Row 2 holds the featured tiles, and the table has to agree with featuredRowHeight(): 140 +
    // 55 is the same 195.
    EXPECT_DOUBLE_EQ(*page->tableViewHeightForRowAtIndexPath(*page->myTableView, NSIndexPath(0, 2)), 2 * side + 55);
    EXPECT_DOUBLE_EQ(*page->tableViewHeightForRowAtIndexPath(*page->myTableView, NSIndexPath(0, 0)), 88);
    TLBAppInfo::shared()->baseInfo->isPad = true;
    double padSide = (320.0 - 40) / 6;
    EXPECT_DOUBLE_EQ(page->featuredRowHeight(), padSide + 51);

    // Back to the phone layout for a refused reply. The height staying at 195 shows that such a
    // reply keeps the five entries already shown and does not empty the list.
    TLBAppInfo::shared()->baseInfo->isPad = false;
    reply(servicesPath, { { "isSuccess", "N" } });
    page->post_moreServices_URL();
    // Requests add up over the test and open() has made the first, so the second marks the one
    // sent by hand.
    settle([this] { return requestsTo(servicesPath).size() == 2; });
    TestSupport::settleNetwork();
    drain();
    EXPECT_DOUBLE_EQ(page->featuredRowHeight(), 2 * side + 51 + 4);
}

TEST_F(MoreServicesTest, FixedTilesAskForALoginOrOpenTheirTarget)
{
    // One tap on a fixed tile. An empty log with sheet set means that the login was asked for and
    // nothing opened. The tag 1406251417 appears in both forms: logged out it presents the sheet,
    // logged in it fills a parameter object with 205 and hands it to the manager.
    struct Case {
        long tag;
        bool loggedIn;
        std::vector<std::string> log;
        bool sheet;
    };
    std::vector<Case> cases {
        { 1406251417, false, {}, true },
        { 1406251417, true,
            { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205",
                "TLMJumpToMyTuloParam.strProp27=更多服务", "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            false },
        { 1406251418, true, { "TLFWdtlTHHMainVC init", "TLFWdtlTHHMainVC.prop27=更多服务" }, false },
        { 1406251419, false, {}, true },
        { 1406251420, false,
            { "TLNearestStoreViewController init", "TLNearestStoreViewController.prop27=更多服务",
                "TLNearestStoreViewController.isLocation=true" },
            false },
        { 1406251421, false, { "TLPickingUpHelpViewController init" }, false },
        { 1406251422, false, { "TLNoticeViewController init" }, false },
        { 1406251453, false, {}, true },
        { 1406251454, true,
            { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=106",
                "TLMJumpToMyTuloParam.strProp27=更多服务", "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            false },
        { 1406251456, false, {}, true },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.tag);
        // The login comes before the page is opened, so the page meets the same state from its
        // loading to the tap.
        if (each.loggedIn)
            logIn("P1", "N");
        open(Json::array());
        tapAndSettle(tile(each.tag));
        // The whole log is compared, so the order counts too: properties must be set after the
        // init and before the object is handed on.
        EXPECT_EQ(ScreenStandIns::log(), each.log);
        EXPECT_EQ(page->presentedViewController() != nullptr, each.sheet);
        // The user's data and the login flag are kept in two shared objects. Both are cleared, or
        // the next case marked as logged out would start with the previous login.
        TLFUserInfo::resetForTesting();
        TLFBaseUserInfo::shared()->isLogined = false;
    }
}

// Seven taps with nobody logged in. Six entries reach a screen or manager and the one at index 3,
// type 13, presents a login instead, so it leaves no line. The log still has seven lines because
// type 4 writes two, its init and its property.
TEST_F(MoreServicesTest, FeaturedEntriesReachTheirModules)
{
    open(Json::array({ entry(4, "品牌"), entry(5, "充值"), entry(8, "电影"), entry(13, "钱包"), entry(19, "机票"),
        entry(21, "众筹"), entry(33, "金融") }));
    for (size_t index = 0; index < 7; ++index)
        tapAndSettle(featured(index));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TL_ZPH_ViewController init", "TL_ZPH_ViewController.prop27=更多服务",
            "TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> 更多服务:服务大厅",
            "TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 主页:更多服务",
            "TLMAirTicketManager pushJPHomeVCFromNav:pro27: <UINavigationController> 更多服务:服务大厅",
            "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <TLGengDuoFuWuVC> 更多服务",
            "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: <TLGengDuoFuWuVC> 更多服务" }));
    EXPECT_TRUE(page->presentedViewController()) << "the wallet asks for a login first";
}

TEST_F(MoreServicesTest, PlugInDownloadStates)
{
    open(Json::array({ entry(10, "精选", "k_demo", "1") }));
    // Progress views are filed under the short name, "demo" for k_demo. The count is asked first
    // because [] on a standard map adds a missing key by itself; the checks after the download has
    // ended use count for the same reason.
    ASSERT_TRUE(page->mdictProgressView.count("demo"));
    auto progress = page->mdictProgressView["demo"];
    EXPECT_TRUE(progress->isHidden());
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePrepared);

    // The last argument is the percentage: 40 moves the tile from prepared to downloading, while
    // 100 further down moves it to complete.
    page->plugDownloadProgress("demo", false, false, 40);
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::stateDownloading);
    // Building the tiles again keeps a running download with its view.
    page->myTableView->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(page->mdictProgressView["demo"], progress);
    EXPECT_TRUE(progress->isDescendantOfView(page->teShePinDaoView));
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::stateDownloading);
    // The same tap means different things by state: it pauses a running download, does nothing on
    // a complete one and opens the plug-in once no state is left.
    tapAndSettle(featured(0));
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePaused);
    page->plugDownloadFinish("demo", true, false);
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePaused)
        << "a paused download ignores its end";
    // Progress still counts while the tile is paused, so a report of 100 takes it straight to
    // complete.
    page->plugDownloadProgress("demo", false, false, 100);
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::stateComplete);
    tapAndSettle(featured(0));
    EXPECT_TRUE(ScreenStandIns::log().empty()) << "a complete transfer takes no tap";
    // With the last argument true the download has succeeded, and both the view and the state are
    // removed. The next tap then finds no download and passes the full id, k_demo, to the manager.
    page->plugDownloadFinish("demo", true, true);
    EXPECT_FALSE(page->mdictProgressView.count("demo"));
    EXPECT_FALSE(page->mdictProgressViewStatus.count("demo"));
    tapAndSettle(featured(0));
    ASSERT_FALSE(ScreenStandIns::log().empty());
    EXPECT_EQ(ScreenStandIns::log().front(),
        "TLFHybridAppPodManager judgeIsJumpToHybridAppPlugId:withNav: k_demo <UINavigationController>");
}

// The hiding depends on whether any progress was reported. A failure straight from the prepared
// state hides the view at once; after a report of 30 the view stays for about 0.4 seconds.
TEST_F(MoreServicesTest, AFailedDownloadHidesAtOnceOrAfterItsProgress)
{
    open(Json::array({ entry(10, "精选", "k_demo", "1") }));
    auto progress = page->mdictProgressView["demo"];
    // The view starts hidden, so it is shown by hand first; otherwise the check below would hold
    // without the page doing anything.
    progress->setHidden(false);
    page->plugDownloadFinish("demo", true, false);
    EXPECT_TRUE(progress->isHidden());
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePrepared);

    progress->setHidden(false);
    page->plugDownloadProgress("demo", false, false, 30);
    page->plugDownloadFinish("demo", true, false);
    EXPECT_FALSE(progress->isHidden());
    // The clock is moved by hand to both sides of the delay: at 0.39 the view is still there, and
    // at 0.39 + 0.02 = 0.41 it is gone.
    Clock::advance(0.39);
    EXPECT_FALSE(progress->isHidden());
    Clock::advance(0.02);
    EXPECT_TRUE(progress->isHidden());
}

// The name is what follows the last underscore, so k_a_b gives "b". A name of two dots and an id
// with a slash or backslash give no name. The id ../k_x is refused although its last part would be
// plain "x", so more than that part is looked at.
TEST_F(MoreServicesTest, UnsafePlugInNamesAreRefused)
{
    EXPECT_EQ(TLGengDuoFuWuVC::plugNameOf({ { "plugId", "k_demo" } }), "demo");
    EXPECT_EQ(TLGengDuoFuWuVC::plugNameOf({ { "plugId", "k_a_b" } }), "b");
    for (auto* plugId : { "k_..", "k_a/b", "k_a\\b", "../k_x" })
        EXPECT_FALSE(TLGengDuoFuWuVC::plugNameOf({ { "plugId", plugId } })) << plugId;
    // The update value "1" would normally bring a progress view; a refused name must not leave an
    // entry in the map.
    open(Json::array({ entry(10, "坏", "k_..", "1") }));
    EXPECT_TRUE(page->mdictProgressView.empty());
}

TEST_F(MoreServicesTest, TheCallTileToastsWithoutTelephonyAndIsTracked)
{
    open(Json::array());
    auto delegate = std::make_shared<WindowAppDelegate>();
    delegate->appWindow = window;
    UIApplication::sharedApplication()->setDelegate(delegate);
    // Without telprompt among the schemes the device counts as unable to call, which leads to the
    // toast.
    UIApplication::sharedApplication()->setInstalledSchemes({ "http", "https" });
    // Forgets what opening the page recorded, so the action found below comes from the tap.
    RecordingAnalyticsKit::shared().resetForTesting();
    tapAndSettle(tile(1406251455));
    EXPECT_TRUE(UIDriver::findByText(window, "此设备不支持拨打电话"));
    auto calls = RecordingAnalyticsKit::shared().calls();
    auto contact = std::find_if(calls.begin(), calls.end(), [](const AnalyticsCall& call) {
        return call.kind == AnalyticsCallKind::TrackAction && call.name == "更多服务:联系客服";
    });
    EXPECT_NE(contact, calls.end());
    EXPECT_FALSE(page->presentedViewController());

    UIApplication::sharedApplication()->setInstalledSchemes({ "telprompt" });
    tapAndSettle(tile(1406251455));
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "telprompt://400-820-0000");
}

TEST_F(MoreServicesTest, ATapResumesAPausedDownload)
{
    open(Json::array({ entry(10, "精选", "k_demo", "1") }));
    auto progress = page->mdictProgressView["demo"];
    page->plugDownloadProgress("demo", false, false, 40);
    tapAndSettle(featured(0));
    // Fatal, because the rest is about resuming and would mean something else from another state.
    ASSERT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePaused);
    // Hidden by hand so that the check after the tap proves the tap itself shows the view again.
    progress->setHidden(true);
    // The tap starts the download again: the store's check cannot reach the plug-in list here, so the download
    // ends without success and the tile is ready for the next tap. The progress view shows at the tap itself,
    // before the loop turns: a refused connection can end the download within a turn or two.
    featured(0)->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(progress->isHidden());
    TestSupport::runUntil(
        [this] { return page->mdictProgressViewStatus["demo"] == TLGengDuoFuWuVC::statePrepared; }, 5);
    EXPECT_EQ(page->mdictProgressViewStatus["demo"], TLGengDuoFuWuVC::statePrepared);
    EXPECT_TRUE(progress->isHidden());
}
