// The cinema on the map and its driving route: the user's position from the location service or from the screen's
// own locating, the marker's bubble, the route page's address and the tap that goes back.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/cinemas/TLWebMapViewController.h"
#include "src/cinema/cinemas/TLYingYuanDiZhiVC.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Text.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <map>

namespace {

// The query's fields, decoded.
std::map<std::string, std::string> queryOf(const std::string& URL)
{
    // Splitting comes before decoding, so an escaped '&' or '=' inside a value stays part of that
    // value. A name that occurs twice keeps its later value. An address without '?' is read as a
    // query from its first character, because npos + 1 wraps to 0.
    std::map<std::string, std::string> fields;
    auto query = URL.substr(URL.find('?') + 1);
    // The bound is <= so that a query ending in '&' gets one last turn: start then equals the
    // size, substr gives an empty string and the missing '&' ends the loop.
    for (size_t start = 0; start <= query.size();) {
        auto end = query.find('&', start);
        auto field = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto equals = field.find('=');
        // A field without '=' is stored under its whole text with that same text as its value,
        // again because npos + 1 is 0. A value that cannot be decoded becomes "?", which none of
        // the expected route values equals.
        fields[field.substr(0, equals)] = Text::percentUnescape(field.substr(equals + 1)).value_or("?");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}

}

class CinemaMapTest : public MovieFilmsFixture {
protected:
    // Fills the screen before pushing it, so the cinema's position and texts are there when the
    // map is built. Coordinates are given latitude first.
    Ref<TLYingYuanDiZhiVC> openMap(const std::string& address = "东城区王府井大街138号")
    {
        auto screen = std::make_shared<TLYingYuanDiZhiVC>();
        screen->location = { 39.9138, 116.4108 };
        screen->titleName = "途洛影城（王府井店）";
        screen->addressName = address;
        screen->cityName = "北京市";
        push(screen);
        return screen;
    }
};

TEST_F(CinemaMapTest, ALocatedDeviceLendsItsPositionAndTheMarkerOpensOnTheCinema)
{
    // The manager is one shared object, so it must hold the fix before the map opens. The screen
    // then takes the address from it and starts no locating of its own, hence the start count of
    // 0.
    auto service = TLBaiduLocationManager::shareLocationManager();
    service->locationResault = TLBaiduLocationManager::located;
    service->currentLocation = { 39.9, 116.3 };
    service->currentAddress = "北京市西城区";
    service->currentCity = "北京市";
    auto screen = openMap();
    EXPECT_EQ(BMKLocationService::startCount(), 0);
    EXPECT_EQ(screen->currentAddress, "北京市西城区");
    EXPECT_EQ(screen->mapView->zoomLevel(), 19);
    // The map centres on the cinema even though the user's latitude, 39.9, is known by now.
    EXPECT_EQ(screen->mapView->centerCoordinate().latitude, 39.9138);
    EXPECT_TRUE(screen->mapView->showsUserLocation());
    EXPECT_TRUE(screen->mapView->isAppearing());
    ASSERT_EQ(screen->mapView->annotations().size(), 1u);
    auto marker = screen->mapView->viewForAnnotation(screen->mapView->annotations()[0]);
    ASSERT_TRUE(marker && marker->paopaoView());
    EXPECT_TRUE(marker->isSelected());
    EXPECT_TRUE(UIDriver::isVisible(UIDriver::findByText(marker, "途洛影城（王府井店）")));
    EXPECT_TRUE(UIDriver::isVisible(UIDriver::findByText(marker, "东城区王府井大街138号")));

    // A long address makes the bubble taller, never wider.
    auto bubble = marker->paopaoView()->frame().size;
    // Ninety letters without a space cannot break between words, so this also covers an address
    // whose single word is wider than a line.
    auto longer = openMap(std::string(90, 'x') + "号");
    auto longBubble = longer->mapView->viewForAnnotation(longer->mapView->annotations()[0])->paopaoView()->frame().size;
    EXPECT_EQ(longBubble.width, TLBaiduBaseMapViewController::bubbleWidth);
    EXPECT_EQ(bubble.width, TLBaiduBaseMapViewController::bubbleWidth);
    // Measures the wrapped height of a text at the address's width of 157; the height limit is
    // large enough not to cut these texts.
    auto lines = [](const std::string& text, const Ref<UIFont>& font) {
        return TextMetrics::sizeWithFont(text, font, CGSizeMake(157, 100000), NSLineBreakMode::ByWordWrapping).height;
    };
    auto font = UIFont::systemFontOfSize(13);
    // Comparing differences cancels the parts both bubbles share, such as the title and margins,
    // so only the address's extra lines count.
    EXPECT_EQ(longBubble.height - bubble.height,
        lines(std::string(90, 'x') + "号", font) - lines("东城区王府井大街138号", font));
    // Without this check the equality above would also hold if both sides were 0.
    EXPECT_GT(longBubble.height, bubble.height);
}

TEST_F(CinemaMapTest, WithoutAFixTheScreenLocatesOnceAndHearsTheAddress)
{
    BMKGeoCodeSearch::setReverseResult("北京市海淀区中关村", "北京市", 0);
    std::vector<bool> heard;
    auto screen = std::make_shared<TLYingYuanDiZhiVC>();
    // Nothing is set on the shared manager here, so the case relies on it holding no located
    // result; the screen then has to start locating itself.
    push(screen);
    // Setting the block after the push is early enough, because the fix that leads to the call is
    // delivered two steps later.
    screen->locationResaultBlock = [&](bool located) { heard.push_back(located); };
    EXPECT_EQ(BMKLocationService::startCount(), 1);
    CLLocationManager::deliverFix(39.98, 116.31);
    // The address arrives some time after the fix, so the run loop has to turn until the block is
    // called.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool> { true });
    EXPECT_EQ(screen->currentAddress, "北京市海淀区中关村");
    EXPECT_EQ(screen->currentCity, "北京市");
    EXPECT_EQ(screen->currentLocation.latitude, 39.98);
}

TEST_F(CinemaMapTest, TheRouteCarriesBothEndsAsValuesAndATapGoesBack)
{
    auto map = openMap();
    // Before the user's position is known there is no route.
    map->showLines(*std::make_shared<UIControl>());
    // Ending transitions first matters: a route pushed by mistake would otherwise still be on its
    // way and escape the next check.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), map);
    map->currentLocation = { 39.9, 116.3 };
    // Left unescaped, this address would end at '&' and bring a second mode field into the query.
    map->currentAddress = "西单&mode=walking";
    map->currentCity = "北京市";
    // An unescaped '#' would cut the query short, while '|' and ':' also separate the parts within
    // the value itself.
    map->addressName = "王府井#1|name:x";
    map->showLines(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    auto route = std::dynamic_pointer_cast<TLWebMapViewController>(navigation->topViewController());
    ASSERT_TRUE(route);
    // The host is set after the route page exists, so the address below shows that routeURL reads
    // the setting when it is called.
    NSBundle::mainBundle()->setSettingForTesting("TLWebMapViewController.host", "https://maps.example");
    auto URL = route->routeURL();
    // Checks the raw text, since decoding would hide a missing escape: ':' is %3A, ',' is %2C and
    // '|' is %7C. Coordinates have six decimals, so 39.9 becomes 39.900000.
    EXPECT_TRUE(URL.starts_with("https://maps.example/direction?origin=latlng%3A39.900000%2C116.300000%7Cname%3A"))
        << URL;
    auto fields = queryOf(URL);
    EXPECT_EQ(fields["origin"], "latlng:39.900000,116.300000|name:西单&mode=walking");
    EXPECT_EQ(fields["destination"], "latlng:39.913800,116.410800|name:王府井#1|name:x");
    EXPECT_EQ(fields["mode"], "driving");
    EXPECT_EQ(fields["origin_region"], "北京市");
    EXPECT_EQ(fields["destination_region"], "北京市");
    EXPECT_EQ(fields["output"], "html");
    EXPECT_EQ(fields["src"], "|");
    EXPECT_EQ(fields.size(), 7u);

    ASSERT_TRUE(UIDriver::tap(route->webView));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), map);
}

TEST_F(CinemaMapTest, ARouteThatGotNothingOffersTheNetworkViewAndItsReloadAsksAgain)
{
    int asked = 0;
    bool answers = false;
    // The handler captures both variables by reference, so it counts each request and a later
    // change of answers decides the next reply.
    backEnd.route("GET", "/direction", [&](const RecordedRequest&) {
        ++asked;
        return answers ? FakeReply { .body = "<html><head><title>路线</title></head><body>驾车路线</body></html>" }
                       : FakeReply { .dropsConnection = true };
    });
    // The host must point at the test server before showLines, because the page loads as soon as
    // it opens.
    NSBundle::mainBundle()->setSettingForTesting("TLWebMapViewController.host", backEnd.baseURL());
    auto map = openMap();
    map->currentLocation = { 39.9, 116.3 };
    map->currentAddress = "西单";
    map->currentCity = "北京市";
    map->showLines(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    auto route = std::dynamic_pointer_cast<TLWebMapViewController>(navigation->topViewController());
    ASSERT_TRUE(route);
    settle();
    ASSERT_TRUE(route->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(route->superViewWarning, "网络请求失败,请检查你的网络"));

    answers = true;
    auto reload = UIDriver::findByText(route->superViewWarning, "重新加载");
    ASSERT_TRUE(reload);
    ASSERT_TRUE(UIDriver::tap(reload));
    settle();
    // One request came from opening the page and one from the tap, so a failed load is not
    // repeated by itself.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(UIDriver::findByText(route->view(), "重新加载"));
}
