/*
 * Exercises the store map screen, TLStoreMapViewController, and its callout view against store
 * lists built in code. A list goes in through dataArray, the screen is pushed, and the map is told
 * to make its annotation views, after which the tests read pins, callouts and view frames back
 * from it. Stores and callouts are tied together by one number: a pin's intTag, its callout's
 * intTag and the callout's arrow button tag are 10000 plus the store's position in dataArray.
 * Selecting a pin adds a callout annotation to the same list as the pins, so positions in that
 * list have to be looked up again before each selection.
 */
#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/stores/Annotation.h"
#include "src/checkout/stores/TLFCallOutAnnotationView.h"
#include "src/checkout/stores/TLStoreMapViewController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/kits/MKMapItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cmath>

namespace {

// A null coordinate leaves its key out of the store altogether, so "missing" here means an absent
// key and not a JSON null. The coordinates are Json values because a store may carry them as text
// or as a number. The address is the name followed by 地址, which lets a test find it on screen.
Json storeAt(const std::string& name, const Json& latitude, const Json& longitude)
{
    Json store { { "storeName", name }, { "storeAddress", name + "地址" } };
    if (!latitude.is_null())
        store["storeLatitude"] = latitude;
    if (!longitude.is_null())
        store["storeLongitude"] = longitude;
    return store;
}

class TLStoreMapViewControllerTest : public StoreScreenTest {
protected:
    // Brings up the screen with its stores already set, since dataArray is assigned before the
    // push. Annotation views are then made at once, because the tests dereference what
    // viewForAnnotation returns without checking it.
    Ref<TLStoreMapViewController> map(const Json& stores)
    {
        auto screen = std::make_shared<TLStoreMapViewController>();
        screen->dataArray = stores;
        push(screen);
        screen->mapView->makeDueAnnotationViews();
        return screen;
    }

    // Callouts and store pins share the Annotation type and differ only in isCallOut; annotations
    // of other types fail the cast and are skipped. The result is a snapshot in the map's own
    // order, so it must be taken again after a selection.
    static std::vector<Ref<Annotation>> pins(MKMapView& mapView, bool callouts)
    {
        std::vector<Ref<Annotation>> found;
        for (auto& annotation : mapView.annotations()) {
            auto pin = std::dynamic_pointer_cast<Annotation>(annotation);
            if (pin && pin->isCallOut == callouts)
                found.push_back(pin);
        }
        return found;
    }

    // selectAnnotation takes a position in the map's full annotation list, not in the filtered
    // result of pins(). An annotation that is not on the map yields the list's size, one past the
    // last valid position.
    static long indexOf(MKMapView& mapView, const Ref<Annotation>& pin)
    {
        auto& all = mapView.annotations();
        return static_cast<long>(
            std::find(all.begin(), all.end(), std::static_pointer_cast<MKAnnotation>(pin)) - all.begin());
    }
};

TEST_F(TLStoreMapViewControllerTest, TheCentreIsTheMiddleOfTheStoresExtent)
{
    Json none;
    struct Case {
        const char* name;
        Json stores;
        double latitude;
        double longitude;
    } cases[] = {
        { "three stores",
            Json::array(
                { storeAt("a", "39.95", "116.30"), storeAt("b", 40.00, "116.50"), storeAt("c", "39.90", 116.40) }),
            39.95, 116.40 },
        { "digit counts", Json::array({ storeAt("a", "30", "99.5"), storeAt("b", "31", "100.5") }), 30.5, 100.0 },
        { "missing values", Json::array({ storeAt("a", "40.00", none), storeAt("b", none, none) }), 39.96, 116.46 },
        { "out of range", Json::array({ storeAt("a", "95", "190"), storeAt("b", "-95", "185") }), 0, 0 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto screen = std::make_shared<TLStoreMapViewController>();
        screen->dataArray = row.stores;
        // getLocation needs nothing but dataArray, so the screen is neither pushed nor given a map
        // here.
        auto centre = screen->getLocation();
        EXPECT_NEAR(centre.latitude, row.latitude, 1e-4);
        EXPECT_NEAR(centre.longitude, row.longitude, 1e-4);
    }
}

TEST_F(TLStoreMapViewControllerTest, PinsSpanAndImagesFollowTheStores)
{
    // One store gets a narrow span of 0.2 degrees; the list of several below gets 1.0.
    auto single = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4") }));
    EXPECT_EQ(single->mapView->region().span.latitudeDelta, 0.2);
    EXPECT_EQ(single->mapView->userLocation()->title(), "当前位置");
    EXPECT_TRUE(single->mapView->showsUserLocation());

    auto several = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4"), storeAt("云桥店", "39.8", "116.3"),
        storeAt("无坐标店", Json(), "116.5") }));
    auto& mapView = *several->mapView;
    EXPECT_EQ(mapView.region().span.longitudeDelta, 1.0);
    auto storePins = pins(mapView, false);
    ASSERT_EQ(storePins.size(), 2u) << "a store without a latitude gets no pin at 0";
    std::vector<std::string> images;
    // The pin image depends on the store: 途洛朝阳门店 expects Map_tulo and 云桥店 expects Map_yunqiao.
    for (auto& pin : storePins)
        images.push_back(mapView.viewForAnnotation(pin)->image()->name());
    EXPECT_EQ(images, (std::vector<std::string> { "Map_tulo", "Map_yunqiao" }));
    EXPECT_EQ(storePins[1]->intTag, 10001);
}

// The map shows each pin where its store lies (north up, east right), a finger on a pin opens its callout, and one
// store's page opens on its callout: its name and address over its place.
TEST_F(TLStoreMapViewControllerTest, PinsStandAtTheirStoresAndOneStoreShowsItsCallout)
{
    auto screen = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4"), storeAt("云桥店", "39.8", "116.3") }));
    auto& mapView = *screen->mapView;
    // Pin centres are read as view coordinates, so the map has to be laid out before they mean
    // anything.
    mapView.layoutIfNeeded();
    auto storePins = pins(mapView, false);
    ASSERT_EQ(storePins.size(), 2u);
    auto north = mapView.viewForAnnotation(storePins[0])->center();
    auto south = mapView.viewForAnnotation(storePins[1])->center();
    // View y grows downwards, so the store at latitude 39.9 must have the smaller y than the one
    // at 39.8. Longitude 116.4 against 116.3 puts the same store further right.
    EXPECT_LT(north.y, south.y);
    EXPECT_GT(north.x, south.x);
    for (auto place : { north, south })
        EXPECT_TRUE(CGRectContainsPoint(mapView.bounds(), place));
    // With two stores no callout is open until a pin is tapped.
    EXPECT_TRUE(pins(mapView, true).empty());
    ASSERT_TRUE(UIDriver::tap(mapView.viewForAnnotation(storePins[1])));
    mapView.makeDueAnnotationViews();
    ASSERT_EQ(pins(mapView, true).size(), 1u);
    EXPECT_EQ(pins(mapView, true)[0]->intTag, 10001);

    auto single = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4") }));
    // Another pass gives views to annotations added since the one in map(), so the callout's
    // labels can be found by text.
    single->mapView->makeDueAnnotationViews();
    single->view()->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(single->mapView, "途洛朝阳门店地址"));
}

TEST_F(TLStoreMapViewControllerTest, OneCalloutFollowsTheSelectedPinAndStaysInFront)
{
    auto screen = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4"), storeAt("云桥店", "39.8", "116.3") }));
    auto& mapView = *screen->mapView;
    auto storePins = pins(mapView, false);
    // Selecting the same pin twice must leave one callout, not stack a second one over the first.
    // The map also centres on the selected store.
    mapView.selectAnnotation(indexOf(mapView, storePins[0]));
    mapView.selectAnnotation(indexOf(mapView, storePins[0]));
    auto callouts = pins(mapView, true);
    ASSERT_EQ(callouts.size(), 1u);
    EXPECT_EQ(callouts[0]->intTag, 10000);
    EXPECT_EQ(mapView.centerCoordinate().latitude, 39.9);

    // The position is computed afresh because the first callout has changed the annotation list.
    // The count stays at one, so the old callout is replaced.
    mapView.selectAnnotation(indexOf(mapView, storePins[1]));
    callouts = pins(mapView, true);
    ASSERT_EQ(callouts.size(), 1u);
    EXPECT_EQ(callouts[0]->coordinate().latitude, 39.8);
    EXPECT_EQ(mapView.centerCoordinate().longitude, 116.3);
    auto views = mapView.annotationViews();
    auto callout = dynamicCast<TLFCallOutAnnotationView>(views.back());
    ASSERT_TRUE(callout) << "the callout is the front-most view";
    callout->layoutIfNeeded();
    EXPECT_EQ(callout->labTitle->text(), "云桥店");
    EXPECT_EQ(callout->btnRightArrow->tag, 10001);
    EXPECT_EQ(screen->annotationView, callout);
}

TEST_F(TLStoreMapViewControllerTest, TheCalloutWidensInStepsUpToTheScreenWidthLessSeventy)
{
    double limit = DeviceProfile::shared().screenWidth - 70;
    auto font = UIFont::systemFontOfSize(12);
    // Counts the rows the text takes at a given width, with the 12-point font and wrapping by
    // character. The checks below use it as an independent measure of the width the view chose.
    auto lines = [&](const std::string& text, double width) {
        return TLBUITools::getTextAllRowWithText(text, font, CGSizeMake(width, 1000), NSLineBreakMode::ByCharWrapping);
    };
    for (int length : { 4, 30, 36, 60 }) {
        SCOPED_TRACE(length);
        std::string subtitle(static_cast<size_t>(length), 'w');
        auto view = std::make_shared<TLFCallOutAnnotationView>();
        view->initWithAnnotationReuseIdentifierTitleSubtitle(nullptr, "CalloutView", "店", subtitle);
        double width = view->compulateMaxWidth();
        EXPECT_GE(width, 153);
        EXPECT_LE(width, limit);
        // The measure that stopped the widening was made at a step of 10 from 153.
        double step = 153 + 10 * std::ceil((width - 153) / 10);
        // A width of 170, for example, rounds up to step 173: 17 / 10 is 1.7, which becomes 2
        // steps. If another 10 points would still fit the limit, the text must already fit two
        // rows at that step.
        if (step + 10 <= limit) {
            EXPECT_LE(lines(subtitle, step), 2) << "only the screen's width stops a wider callout";
        }
        // Guards against widening too far: the step before must have needed more than two rows. At
        // 153, the minimum, there is no earlier step to check.
        if (step > 153) {
            EXPECT_GT(lines(subtitle, step - 10), 2);
        }
        view->layoutIfNeeded();
        // The frame adds a fixed 42 points to the measured width, so the minimum of 153 gives 195.
        EXPECT_EQ(view->frame().size.width, width + 42);
        EXPECT_EQ(view->frame().size.height, 65);
    }
    auto longest = std::make_shared<TLFCallOutAnnotationView>();
    longest->initWithAnnotationReuseIdentifierTitleSubtitle(nullptr, "CalloutView", "店", std::string(400, 'w'));
    EXPECT_LE(longest->compulateMaxWidth(), limit);
    EXPECT_GT(longest->compulateMaxWidth(), limit - 20) << "the last step that fits the screen";
    longest->setStrTitle(std::string(100, 'w'));
    EXPECT_LE(longest->compulateMaxWidth(), limit) << "a long title stays within the screen too";
    EXPECT_GT(longest->compulateMaxWidth(), limit - 10);
}

TEST_F(TLStoreMapViewControllerTest, TheArrowHandsTheRouteToTheMapsApplicationOnlyForAKnownStore)
{
    auto screen = map(Json::array({ storeAt("途洛朝阳门店", "39.9", "116.4"), storeAt("无坐标店", Json(), Json()) }));
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // With two stores, 10001 points at the one without coordinates, 10002 is past the end and 9999
    // is before the first. None of them may open the maps application.
    for (long long tag : { 10001LL, 10002LL, 9999LL }) {
        button->tag = tag;
        screen->calloutBtnClicked(*button);
    }
    EXPECT_TRUE(MKMapItem::openedMaps().empty());

    auto& mapView = *screen->mapView;
    // The store without coordinates has no pin, so index 0 is the store that can be routed to.
    mapView.selectAnnotation(indexOf(mapView, pins(mapView, false)[0]));
    auto callout = dynamicCast<TLFCallOutAnnotationView>(mapView.annotationViews().back());
    ASSERT_TRUE(callout);
    callout->layoutIfNeeded();
    callout->btnRightArrow->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto opened = MKMapItem::openedMaps();
    ASSERT_EQ(opened.size(), 1u);
    // The item count is asserted first because the checks below index into the items: the current
    // location starts the route and the store ends it.
    ASSERT_EQ(opened[0].items.size(), 2u);
    EXPECT_TRUE(opened[0].items[0]->isCurrentLocation());
    EXPECT_EQ(opened[0].items[0]->name, "起点");
    EXPECT_EQ(opened[0].items[1]->name, "终点");
    EXPECT_EQ(opened[0].items[1]->placemark()->coordinate().latitude, 39.9);
    EXPECT_EQ(opened[0].items[1]->placemark()->coordinate().longitude, 116.4);
    EXPECT_EQ(opened[0].launchOptions,
        (Json { { MKLaunchOptionsDirectionsModeKey, MKLaunchOptionsDirectionsModeDriving },
            { MKLaunchOptionsShowsTrafficKey, true } }));
}

}
