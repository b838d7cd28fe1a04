/*
 * Follows the nearby-stores screen from a position fix to its header, store list, refresh button
 * and failure messages. A fix starts two independent jobs, the store request and the geocoding of
 * the header's place name, and the tests wait for both. The fixture allows location and prepares a
 * placemark and two stores before a screen is pushed. Animations and timed messages run on a
 * controlled clock, which tests advance by hand and follow with a turn of the run loop.
 */
#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/stores/TLNearestStoreViewController.h"
#include "src/checkout/stores/TLStoreViewController.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

#include <cmath>

namespace {

// The three names fill the placemark fields the header is built from; an empty string stands for a
// part the geocoder could not name.
Ref<CLPlacemark> placemark(const std::string& province, const std::string& city, const std::string& district)
{
    auto made = std::make_shared<CLPlacemark>();
    made->administrativeArea = province;
    made->locality = city;
    made->subLocality = district;
    return made;
}

class TLNearestStoreViewControllerTest : public StoreScreenTest {
protected:
    void SetUp() override
    {
        StoreScreenTest::SetUp();
        // Permission has to be granted before a screen opens, because opening it is what starts
        // the locating. The test of a refusal overrides it later.
        CLLocationManager::setAuthorizationStatus(kCLAuthorizationStatusAuthorizedWhenInUse);
        CLGeocoder::setPlacemarks({ placemark("北京市", "北京市", "朝阳区") });
        // The two stores cover opposite gaps: the first has no telephone number, the second has no
        // distance and an address of 60 letters that needs a taller row.
        reply("/store/nearbyStore.jsp",
            Json { { "isSuccess", "Y" },
                { "storeList",
                    { { { "storeName", "途洛朝阳门店" }, { "storeAddress", "建国路88号" },
                          { "storeDistance", "1.2km" } },
                        { { "storeName", "云桥店" }, { "storeTel", "010-2" },
                            { "storeAddress", std::string(60, 'a') } } } } }
                .dump());
    }

    Ref<TLNearestStoreViewController> nearby(bool isLocation = true)
    {
        auto screen = std::make_shared<TLNearestStoreViewController>();
        // Set before the push, so the flag is already there when the view loads. It decides what
        // the right button does.
        screen->isLocation = isLocation;
        push(screen);
        return screen;
    }

    // Delivers a fix and waits for its stores and its placemark.
    void fix(TLNearestStoreViewController& screen, double latitude, double longitude)
    {
        // Counted before the fix, since a test may deliver several fixes and an earlier request
        // must not satisfy the wait.
        auto before = backEnd.requests().size();
        CLLocationManager::deliverFix(latitude, longitude);
        // The request and the geocoder can finish in either order, so the wait ends only when a
        // new request was received, its reply handled and the geocoder idle.
        EXPECT_TRUE(TestSupport::runUntil(
            [&] { return backEnd.requests().size() > before && !screen.reqNearest && !screen.geocoder->isGeocoding(); }));
    }

    static void turn(double seconds)
    {
        // Moving the clock only makes timers and animations due; the turn of the loop after it is
        // what lets them run.
        Clock::advance(seconds);
        NSRunLoop::mainRunLoop().runOnce();
    }

    // For a pure rotation, a is the cosine and b the sine. The result lies between -π and π, so a
    // half turn may come out with either sign and is compared by its absolute value.
    static double angle(const UIView& view) { return std::atan2(view.transform().b, view.transform().a); }
};

TEST_F(TLNearestStoreViewControllerTest, AFixSendsItsPositionAndNamesCityAndDistrict)
{
    auto screen = nearby();
    EXPECT_EQ(screen->headerLabel->text(), "当前城市 :位置获取中...");
    EXPECT_EQ(screen->locationManager->distanceFilter, 5000);
    fix(*screen, 39.9, 116.4);
    // The coordinates go out as JSON numbers here, not as the six-decimal strings the location
    // manager sends.
    EXPECT_EQ(
        bodies().back(), (Json { { "gpsLongitude", 116.4 }, { "gpsLatitude", 39.9 }, { "coordinateName", "google" } }));
    EXPECT_TRUE(bodies().back()["gpsLatitude"].is_number());
    EXPECT_EQ(screen->headerLabel->text(), "当前城市 :北京市朝阳区");
    // One fix is enough: the screen stops the updates after it, and a new position needs a
    // refresh.
    EXPECT_EQ(CLLocationManager::updatingCount(), 0);

    ASSERT_TRUE(screen->tableView);
    auto& table = *screen->tableView;
    // Ninety points is the height for a short address. The 60-letter one must exceed it and agree
    // with the shared height function.
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 90);
    auto tall = screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(tall, TLNearestStoreViewController::storeRowHeight(std::string(60, 'a')));
    EXPECT_GT(*tall, 90);
    // The first store has no number, so the label keeps its prefix with nothing behind it.
    EXPECT_EQ(UIDriver::textOf(
                  table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))->contentView()->viewWithTag(702)),
        "Tel:");
}

// The header joins city and district. When the city is empty, as for a municipality, the province
// name takes its place; when nothing has a name, it says the place is unknown and not that
// locating failed.
TEST_F(TLNearestStoreViewControllerTest, TheHeaderFollowsThePlacemark)
{
    struct Case {
        const char* name;
        std::vector<Ref<CLPlacemark>> placemarks;
        const char* header;
    } cases[] = {
        { "municipality", { placemark("上海市", "", "徐汇区") }, "当前城市 :上海市徐汇区" },
        // A position without its whole name is still a position found: never a failed location.
        { "no district", { placemark("北京市", "北京市", "") }, "当前城市 :北京市" },
        { "no name", { placemark("", "", "") }, "当前城市 :未知" },
        { "no placemark", {}, "当前城市 :未知" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        CLGeocoder::setPlacemarks(row.placemarks);
        auto screen = nearby();
        fix(*screen, 31.2, 121.4);
        EXPECT_EQ(screen->headerLabel->text(), row.header);
        // Leaves the screen before the next case, so each fix meets a new screen with its first
        // header text and no earlier one remains on the stack.
        navigation->popToViewController(opener, false);
    }
}

TEST_F(TLNearestStoreViewControllerTest, ARefreshTurnsTheButtonUntilTheNextFix)
{
    auto screen = nearby();
    fix(*screen, 39.9, 116.4);
    // The first fix leaves an indicator that goes with time. It must be gone before the tap, or it
    // could be taken for a message of the refresh.
    turn(1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !MBProgressHUD::HUDForView(screen->view()); }));
    ASSERT_TRUE(UIDriver::tap(screen->refreshButton));
    EXPECT_EQ(screen->headerLabel->text(), "当前城市 :位置更新中...");
    // The view takes the end value of each animation step at once, so the first quarter turn reads
    // π/2 right after the tap. The next step starts 0.3 seconds later and reads π.
    EXPECT_NEAR(angle(*screen->refreshButton), M_PI / 2, 1e-6);
    turn(0.3);
    EXPECT_NEAR(std::fabs(angle(*screen->refreshButton)), M_PI, 1e-6);

    CLLocationManager::deliverFix(39.91, 116.41);
    Ref<MBProgressHUD> hud;
    EXPECT_TRUE(TestSupport::runUntil([&] {
        // The view can carry more than one indicator at a time, so the message is picked by its
        // text and not by asking for the view's indicator.
        for (auto& subview : screen->view()->subviews()) {
            auto shown = dynamicCast<MBProgressHUD>(subview);
            if (shown && shown->labelText() == "位置更新成功")
                hud = shown;
        }
        return hud != nullptr;
    }));
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->mode(), MBProgressHUDMode::Text);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !screen->reqNearest; }));
    EXPECT_TRUE(TestSupport::settleNetwork());
    EXPECT_TRUE(hud->superview()) << "the stores' reply leaves the text its second";
    // The turning stops when the running step ends, which brings the button upright. The text is
    // then only 0.3 seconds old; the further 1.0 second takes it to 1.3, past its one second.
    turn(0.3);
    EXPECT_EQ(screen->refreshButton->transform(), CGAffineTransformIdentity);
    turn(1.0);
    TestSupport::settleNetwork();
    EXPECT_FALSE(hud->superview()) << "the text shows for one second";
}

// A failed refresh changes the header, ends the refreshing state and shows a message on the
// window. A refused permission is different: merely opening a screen brings up an alert that names
// the setting to change.
TEST_F(TLNearestStoreViewControllerTest, LocatingFailuresAreReported)
{
    auto screen = nearby();
    fix(*screen, 39.9, 116.4);
    turn(1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !MBProgressHUD::HUDForView(screen->view()); }));
    ASSERT_TRUE(UIDriver::tap(screen->refreshButton));
    CLLocationManager::failFix();
    TestSupport::settleNetwork();
    EXPECT_EQ(screen->headerLabel->text(), "当前城市 :位置获取失败");
    EXPECT_FALSE(screen->isRefresh);
    EXPECT_TRUE(UIDriver::findByText(window, "位置获取失败"));
    navigation->popToViewController(opener, false);

    CLLocationManager::setAuthorizationStatus(kCLAuthorizationStatusDenied);
    nearby();
    // Bound by reference, so the waiting condition sees an alert added after this point.
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back()->alertTitle(), "定位失败");
    EXPECT_EQ(alerts.back()->alertMessage(), "请开启“设置->隐私->定位服务”中的相关选项。");
}

// The right button depends on how the screen was opened: with isLocation true it opens the city
// finder with isOptional set, and with false it goes back to the screen below, which avoids
// stacking a second finder.
TEST_F(TLNearestStoreViewControllerTest, OwnCityChoiceGoesBackOrOpensTheFinder)
{
    auto direct = nearby(true);
    ASSERT_TRUE(press(direct, SBNavigationBarView::rightButtonTag));
    auto finder = dynamicCast<TLStoreViewController>(navigation->topViewController());
    ASSERT_TRUE(finder);
    EXPECT_TRUE(finder->isOptional);
    navigation->popToViewController(opener, false);

    auto fromFinder = nearby(false);
    ASSERT_TRUE(press(fromFinder, SBNavigationBarView::rightButtonTag));
    TestSupport::settleNetwork();
    EXPECT_EQ(navigation->topViewController(), opener);
}

}
