// The module's city: the region models, the city screen and the location service with its shared city state.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLCityListModel.h"
#include "src/cinema/api/TLCityListRequest.h"
#include "src/cinema/city/TLCityListVC.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"

#include <algorithm>

namespace {

// One region as the service sends it. The level is fixed at 2, the level that TLCItyDetailModel
// takes for a city. The hot flag is a text, so that a caller can try its different spellings.
Json region(const std::string& id, const std::string& name, const std::string& letters, const char* hot = "0")
{
    return { { "regionID", id }, { "regionName", name }, { "regionLetter", letters }, { "regionLevel", 2 },
        { "regionHot", hot } };
}

// Seven hot cities, a lower-case one, and letter sections.
Json cityList()
{
    // The hot flag is spelled "1", "TRUE" and "yes", and all three must count. The cities 8 and 9,
    // and 11 below, keep the default "0" and are not hot.
    Json list = Json::array(
        { region("2", "北京市", "BJ", "1"), region("3", "上海市", "SH", "TRUE"), region("4", "广州市", "GZ", "yes"),
            region("5", "深圳市", "SZ", "1"), region("6", "成都市", "CD", "1"), region("7", "杭州市", "HZ", "1"),
            region("8", "武汉市", "WH"), region("9", "包头市", "BT"), region("10", "北海市", "bh", "1") });
    // Added last although BD sorts before BJ and BT, so section B comes out right only if the
    // model sorts it.
    list.push_back(region("11", "保定市", "BD"));
    return { { "list", list } };
}

// Reduces cities to their names, so a failed comparison prints readable lists in their order.
std::vector<std::string> names(const std::vector<Ref<TLCityListItem>>& cities)
{
    std::vector<std::string> result;
    for (auto& city : cities)
        result.push_back(city->regionName);
    return result;
}

}

TEST(TLCityListModel, SectionsAreCurrentHotThenLettersAndLowerCaseLettersHaveNone)
{
    auto model = std::make_shared<TLCityListModel>();
    // The payload is JSON text inside the JSON reply, hence the dump(); the model has to parse it
    // a second time.
    model->initWithJSON({ { "isSuccess", "Y" }, { "data", cityList().dump() } });
    // Each of the ten regions counts once here, although 北京市 later stands in three sections:
    // current, hot and B.
    EXPECT_EQ(model->itemArray.size(), 10u);
    EXPECT_EQ(model->keysArray, (std::vector<std::string> { "当", "热", "B", "C", "G", "H", "S", "W" }));
    EXPECT_EQ(names(model->cityDic["当"]), std::vector<std::string> { "北京市" });
    // Hot cities by their letters; "bh" sorts among them without regard to case.
    EXPECT_EQ(names(model->cityDic["热"]),
        (std::vector<std::string> { "北海市", "北京市", "成都市", "广州市", "杭州市", "上海市", "深圳市" }));
    // BD, BJ, BT is the order of the letters. 北海市 with its "bh" is missing from B and gets no
    // section of its own, so the hot section is the one place that shows it.
    EXPECT_EQ(names(model->cityDic["B"]), (std::vector<std::string> { "保定市", "北京市", "包头市" }));
    // The search leaves out the current and hot sections. That is why "bh" finds nothing although
    // 北海市 is a hot city, and why 北京市 is found once and not three times. The case of the typed text
    // does not matter: "bj" finds BJ.
    auto found = TLCityListVC::matches(model->cityDic, model->keysArray, "bh");
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(
        names(TLCityListVC::matches(model->cityDic, model->keysArray, "bj")), std::vector<std::string> { "北京市" });
    EXPECT_EQ(
        names(TLCityListVC::matches(model->cityDic, model->keysArray, "北")), std::vector<std::string> { "北京市" });
    EXPECT_EQ(names(TLCityListVC::matches(model->cityDic, model->keysArray, "b")),
        (std::vector<std::string> { "保定市", "北京市", "包头市" }));

    // With neither 北京市 nor a hot city in the list, both special sections are left out rather than
    // shown empty.
    auto withoutBeijing = std::make_shared<TLCityListModel>();
    withoutBeijing->initWithJSON(
        { { "isSuccess", "Y" }, { "data", Json { { "list", { region("3", "上海市", "SH") } } }.dump() } });
    EXPECT_EQ(withoutBeijing->keysArray, std::vector<std::string> { "S" });
}

TEST(TLCItyDetailModel, TheCityIsTheFirstRegionOfLevelTwo)
{
    auto located = std::make_shared<TLCItyDetailModel>();
    // The first entry has the wrong level and the second is no object; both are passed over
    // without failing the reply. The third gives its level as the text "2", which counts like the
    // number.
    located->initWithJSON({ { "isSuccess", "Y" },
        { "data",
            Json::array({ { { "regionID", "1" }, { "regionLevel", 1 } }, "no region",
                            { { "regionID", "2" }, { "regionName", "北京市" }, { "regionLevel", "2" } } })
                .dump() } });
    ASSERT_TRUE(located->cityDetail);
    EXPECT_EQ(located->cityDetail->regionID, "2");
    // A region without a code reads as a single space, not as an empty text.
    EXPECT_EQ(located->cityDetail->regionCode, " ");

    // With no region of level two the reply is still accepted, but cityDetail stays null, so a
    // caller has to test it before use.
    auto elsewhere = std::make_shared<TLCItyDetailModel>();
    elsewhere->initWithJSON(
        { { "isSuccess", "Y" }, { "data", Json::array({ { { "regionID", "1" }, { "regionLevel", 1 } } }).dump() } });
    EXPECT_FALSE(elsewhere->cityDetail);
    // Latitude comes first, then a comma without a space.
    EXPECT_EQ(TLCityDetailRequest::coordText({ 39.983713, 116.314638 }), "39.983713,116.314638");
}

class CityScreenTest : public MovieFilmsFixture {
protected:
    // Settling lets the list's reply arrive, and the layout pass then builds the table's cells.
    // Without these two steps a test would look at a table that is not filled yet.
    Ref<TLCityListVC> openCityScreen()
    {
        auto screen = std::make_shared<TLCityListVC>();
        screen->cityName = "北京市";
        // Records the name together with the stored lastRegionID at the moment of the call. Had
        // the screen written the defaults after the block, the old id would show up in the entry.
        screen->citySelectBlock = [this](const Ref<TLCityListItem>& city) {
            chosen.push_back(city->regionName + "/" + TLBTool::getNSUserDefaultsValueForKey("lastRegionID").dump());
        };
        push(screen);
        settle();
        window->layoutIfNeeded();
        return screen;
    }
    std::vector<std::string> chosen;
};

TEST_F(CityScreenTest, SevenHotCitiesMakeRowsOfThreeThreeAndOne)
{
    // The level goes out as a number and the page size as a text; the expectations run when the
    // request arrives.
    answer("region_getList", [](const Json& params) {
        EXPECT_EQ(params.value("regionLevel", Json()), 2);
        EXPECT_EQ(params.value("pageSize", Json()), "100000");
        return success(cityList());
    });
    auto screen = openCityScreen();
    auto& table = *screen->sbTableView;
    // The eight sections are the keys the model makes of this list: current, hot and six letters.
    EXPECT_EQ(table.numberOfSections(), 8);
    // Seven hot cities ("bh" among them): rows of three, three and one.
    EXPECT_EQ(table.numberOfRowsInSection(1), 3);
    // Row 2 of section 1 is the third row of hot cities and holds the seventh alone, so its other
    // two buttons are hidden, and so is its foot layer.
    auto last = std::dynamic_pointer_cast<TLMovieCityListCell>(
        table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 1)));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->buttonArray[1]->isHidden());
    EXPECT_TRUE(last->buttonArray[2]->isHidden());
    EXPECT_TRUE(last->footLayer->isHidden());

    // A hot city's button chooses it; the defaults are written before the opener's block runs.
    last->buttonArray[0]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // SZ sorts last among the hot cities, so the lone button is 深圳市 with id 5. The inner quotation
    // marks come from dumping a text value.
    EXPECT_EQ(chosen, std::vector<std::string> { "深圳市/\"5\"" });
    // The two defaults differ in their first letter, lastRegionID and LastRegionName; a lookup has
    // to use each as it is spelled.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("LastRegionName"), "深圳市");
}

TEST_F(CityScreenTest, AnEmptyReplyKeepsTheCacheAndAFailureFallsBackToIt)
{
    answer("region_getList", [](const Json&) { return success(cityList()); });
    // This first opening fills the cache that the rest of the test relies on.
    openCityScreen();
    ASSERT_TRUE(TLBaseMovieVC::getDataInFileName(TLCityListVC::cacheName));

    // A successful reply without cities is shown as it is, with the hint for an empty list, and
    // does not fall back to the cache. Nor does it overwrite it, which the next opening proves.
    answer("region_getList", [](const Json&) { return success({ { "list", Json::array() } }); });
    auto empty = openCityScreen();
    EXPECT_TRUE(empty->tableViewKeys.empty());
    EXPECT_TRUE(UIDriver::findByText(window, "暂无城市列表"));

    answer("region_getList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    auto failed = openCityScreen();
    // The eight keys can come only from the first reply: the empty one had none and the failed one
    // carried no list.
    EXPECT_EQ(failed->tableViewKeys.size(), 8u);
}

TEST_F(CityScreenTest, WithoutACacheAFailureLeavesTheScreenEmpty)
{
    // No answer is set for region_getList, and no earlier opening in this test has filled the
    // cache.
    auto screen = openCityScreen();
    EXPECT_TRUE(screen->tableViewKeys.empty());
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 0);
}

// MARK: - The location service

class LocationServiceTest : public MovieFilmsFixture {
protected:
    // Listens from before the first start, so no notification is missed. Each one is stored with
    // the city the manager knew at that moment, which lets a test tell what was announced before
    // the geocoding was done.
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        NSNotificationCenter::defaultCenter().addObserver(listener, TLBaiduLocationManager::locationNotification,
            nullptr, [this](const NSNotification& notification) {
                states.push_back(TLBaiduLocationManager::stateOfNotification(notification));
                citiesHeard.push_back(TLBaiduLocationManager::shareLocationManager()->currentCity);
            });
    }
    // The observer's block captures this fixture, so it is removed before the fixture is torn
    // down; a later notification would otherwise reach a dead object.
    void TearDown() override
    {
        NSNotificationCenter::defaultCenter().removeObserver(listener.get());
        MovieFilmsFixture::TearDown();
    }
    // A few turns of the main loop: the kits answer on the next one.
    static void turn()
    {
        TestSupport::settleNetwork();
    }

    // Serves as the observer's identity: the same object is named when adding and when removing.
    Ref<NSObject> listener { std::make_shared<NSObject>() };
    std::vector<long long> states;
    std::vector<std::string> citiesHeard;
};

TEST_F(LocationServiceTest, TwoStartsGiveOneFixAndTheTextsFollowTheGeocoding)
{
    // Set before the start, so that the result is ready when the fix triggers the geocoding.
    BMKGeoCodeSearch::setReverseResult("北京市海淀区", "北京市", 0);
    auto manager = TLBaiduLocationManager::shareLocationManager();
    // The second call comes while the first is still waiting for its fix. It must not start the
    // kit again, so the count below stays at 1.
    manager->sendLocation();
    manager->sendLocation();
    EXPECT_EQ(BMKLocationService::startCount(), 1);
    CLLocationManager::deliverFix(39.98, 116.31);
    // The fix arrives on the next turn; the geocoding on the one after.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !states.empty(); }));
    EXPECT_EQ(manager->locationResault, 1);
    EXPECT_EQ(manager->currentLocation.latitude, 39.98);
    // The fix is told before its city is known.
    EXPECT_EQ(citiesHeard, std::vector<std::string> { "" });
    // The address is read after the wait for the city, as both come from the same geocoding.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !manager->currentCity.empty(); }));
    EXPECT_EQ(manager->currentAddress, "北京市海淀区");
    // Once a fix has been told, another one posts nothing until a new start: the states still hold
    // the single 1.
    CLLocationManager::deliverFix(31.2, 121.4);
    turn();
    EXPECT_EQ(states, std::vector<long long> { 1 });
}

TEST_F(LocationServiceTest, AFailureThenAFixPostTwoThenOneAndTheFlagSilencesFailures)
{
    auto manager = TLBaiduLocationManager::shareLocationManager();
    manager->sendLocation();
    CLLocationManager::failFix();
    turn();
    EXPECT_EQ(manager->locationResault, 2);
    // With the flag set the second failure is not posted, though the result stays 2. A fix is
    // still posted, so the recorded states are 2 and 1, not 2, 2 and 1.
    manager->sendLocaionFailMessage = true;
    CLLocationManager::failFix();
    turn();
    EXPECT_EQ(manager->locationResault, 2);
    CLLocationManager::deliverFix(39.9, 116.4);
    turn();
    EXPECT_EQ(states, (std::vector<long long> { 2, 1 }));
    EXPECT_EQ(manager->locationResault, 1);
}
