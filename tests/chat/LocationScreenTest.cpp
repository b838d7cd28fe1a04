/*
 * Checks the location screen in its two modes: showing a place it was given, and finding the
 * user's place to send. The screen is pushed onto a navigation controller in a window, locations
 * are fed to its map by hand, and the geocoder answers with placemarks set beforehand. Results
 * appear only after settle() has turned the run loop, so each step is followed by it before
 * anything is checked.
 */
#include "src/chat/screens/LocationViewController.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SentPlaces final : public LocationViewDelegate {
public:
    void sendLocationLatitude(double latitude, double longitude, const std::string& address) override
    {
        // std::to_string writes six decimals, so 39.93 is recorded as 39.930000.
        sent.push_back(std::to_string(latitude) + "," + std::to_string(longitude) + " " + address);
    }
    std::vector<std::string> sent;
};

class LocationScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        // The plain root controller gives the pushed screen something to return to; a count of one
        // controller later means that the screen has left.
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Transitions still under way are finished before the controllers are let go, and the
        // kits' static state is reset so that no placemark reaches the next test.
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        CLGeocoder::resetForTesting();
        CLLocationManager::resetForTesting();
    }
    void push(const Ref<LocationViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
    }
    void settle()
    {
        // Several turns let work that queues further work run through, such as a lookup whose
        // answer then updates the screen.
        for (int turn = 0; turn < 6; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }
    static Ref<CLPlacemark> place(const std::string& name)
    {
        auto placemark = std::make_shared<CLPlacemark>();
        placemark->name = name;
        return placemark;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(LocationScreenTest, ShowModePinsTheReceivedPlace)
{
    auto screen = std::make_shared<LocationViewController>();
    // Giving the screen a location puts it in show mode; the tests that skip this call get send
    // mode.
    screen->initWithLocation(39.9, 116.4);
    push(screen);
    EXPECT_FALSE(screen->mapView->showsUserLocation());
    ASSERT_EQ(screen->mapView->annotations().size(), 1u);
    EXPECT_EQ(screen->mapView->annotations()[0]->coordinate().latitude, 39.9);
    // The span comes from a float, and 0.01f widened to double is not equal to 0.01, so the
    // expected value is widened the same way.
    EXPECT_EQ(screen->mapView->region().span.latitudeDelta, static_cast<double>(0.01f));
    EXPECT_EQ(UIDriver::findByText(window, "发送"), nullptr);
    EXPECT_EQ(UIDriver::findByText(window, "正在定位..."), nullptr);
    EXPECT_NE(UIDriver::findByText(window, "位置信息"), nullptr);
}

TEST_F(LocationScreenTest, SendModeSendsTheLatestPlaceAndLeaves)
{
    auto places = std::make_shared<SentPlaces>();
    auto screen = std::make_shared<LocationViewController>();
    screen->delegate = places;
    push(screen);
    auto send = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(window, "发送"));
    ASSERT_TRUE(send);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_NE(UIDriver::findByText(window, "正在定位..."), nullptr);

    // The answer must be in place before the location is delivered, because the delivery leads to
    // the lookup.
    CLGeocoder::setPlacemarks({ place("望京") });
    screen->mapView->deliverUserLocation(40.0, 116.47);
    settle();
    CLGeocoder::setPlacemarks({ place("三里屯") });
    // A second location replaces the first: one pin remains, and only 三里屯 is sent.
    screen->mapView->deliverUserLocation(39.93, 116.45);
    settle();
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(UIDriver::findByText(window, "正在定位..."), nullptr);
    size_t pins = 0;
    // Only point annotations count as pins, so any other kind on the map does not disturb the
    // number.
    for (const auto& annotation : screen->mapView->annotations())
        pins += std::dynamic_pointer_cast<MKPointAnnotation>(annotation) ? 1 : 0;
    EXPECT_EQ(pins, 1u);
    ASSERT_TRUE(UIDriver::tap(send));
    settle();
    EXPECT_EQ(places->sent, (std::vector<std::string> { "39.930000,116.450000 三里屯" }));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(LocationScreenTest, AFailedLocateShowsTheSuggestion)
{
    auto screen = std::make_shared<LocationViewController>();
    push(screen);
    screen->mapView->failToLocateUser({ 0, "请在设置中打开定位服务" });
    // The clock moves before the loop turns, so that work delayed until then is due when settle()
    // runs.
    Clock::advance(1);
    settle();
    EXPECT_EQ(UIDriver::findByText(window, "正在定位..."), nullptr);
    EXPECT_TRUE(UIDriver::tapAlertButton("确定"));
    // With no place found there is nothing to send, so the button stays disabled after the alert
    // is closed.
    EXPECT_FALSE(std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(window, "发送"))->isEnabled());
}

}
