/*
 * Checks how the chosen delivery area is saved, read back and replaced from a device position. The
 * saves write user defaults directly, with "areaInfo" holding the levels and
 * "isUserChangeAreaInfo" telling a user's choice ("Y") from a located one ("N"). The position
 * tests start a manager, deliver or fail a fix and let a faked /product/gpsArea.jsp reply supply
 * the area. Replies, placemarks and stored values must be in place before the fix, because what
 * follows runs from the run loop. Those tests therefore turn the loop, mostly until a stored value
 * changes, before they compare results.
 */
#include "tests/checkout/AreaBackEnd.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/shell/TLAppDelegate.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLGeocoder.h"
#include "platform/kits/CLLocationManager.h"

namespace {

using TLLocationManagerTest = AreaBackEndTest;

// The stored shape has one dictionary per level, and a level without a value has no key at all, so
// there is no townDict here. In the position tests this area stands for the one already stored, so
// that a replacement by Shanghai shows.
const Json beijingArea = Json::parse(R"({
    "provinceDict": {"divisionCode": "11", "divisionName": "北京"},
    "cityDict": {"divisionCode": "1101", "divisionName": "北京市"},
    "districtDict": {"divisionCode": "110105", "divisionName": "朝阳区"}
})");

// The town code is null and the town name has no key, so one reply covers both ways a level can be
// missing. The area saved from it must equal shanghaiArea, without a townDict.
constexpr const char* locatedReply = R"({"isSuccess":"Y","provinceId":"31","provinceName":"上海",
    "cityId":"3101","cityName":"上海市","districtId":"310104","districtName":"徐汇区","townId":null})";

const Json shanghaiArea = Json::parse(R"({
    "provinceDict": {"divisionCode": "31", "divisionName": "上海"},
    "cityDict": {"divisionCode": "3101", "divisionName": "上海市"},
    "districtDict": {"divisionCode": "310104", "divisionName": "徐汇区"}
})");

// The dictionary save is all or nothing for the first three levels: one empty or non-string value
// among the six rejects the whole save. The town is optional and is dropped alone when its name is
// empty.
TEST_F(TLLocationManagerTest, DictionarySaveNeedsSixValuesAndTakesTheTownOnlyWithBoth)
{
    const Json full { { "provinceId", "11" }, { "provinceName", "北京" }, { "cityId", "1101" },
        { "cityName", "北京市" }, { "districtId", "110105" }, { "districtName", "朝阳区" } };
    struct Row {
        const char* name;
        Json changes;
        bool isSaved;
        bool hasTown;
    };
    // Each row lists only what differs from the full input. The number 1101 is rejected although
    // its digits match the valid code "1101", so the type counts as well as the value.
    const Row rows[] = {
        { "six values", Json::object(), true, false },
        { "with a town", { { "townId", "110105001" }, { "townName", "建外街道" } }, true, true },
        { "town code without a name", { { "townId", "110105001" }, { "townName", "" } }, true, false },
        { "district name empty", { { "districtName", "" } }, false, false },
        { "city id a number", { { "cityId", 1101 } }, false, false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A marker that no save could produce. If it is still there afterwards, the rejected input
        // wrote nothing, not even an empty area.
        TLBTool::setNSUserDefaultsValue("before", "areaInfo");
        TLBTool::setNSUserDefaultsValue("N", "isUserChangeAreaInfo");
        noticeCount = 0;
        auto input = full;
        // The merge overwrites keys that exist and adds those that don't, so "district name empty"
        // still carries the other five values and fails for that one reason.
        input.update(row.changes);
        TLLocationManager::addressSaveWithDict(input, true);
        if (!row.isSaved) {
            EXPECT_EQ(stored("areaInfo"), "before");
            EXPECT_EQ(noticeCount, 0);
            continue;
        }
        auto expected = beijingArea;
        if (row.hasTown)
            expected["townDict"] = { { "divisionCode", "110105001" }, { "divisionName", "建外街道" } };
        EXPECT_EQ(stored("areaInfo"), expected);
        EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");
        EXPECT_EQ(noticeCount, 1);
    }
    noticeCount = 0;
    TLLocationManager::addressSaveWithDict(full, false);
    EXPECT_EQ(stored("areaInfo"), beijingArea);
    EXPECT_EQ(noticeCount, 0) << "no notice when not asked for";
}

// The model save drops a bad level and keeps the others, unlike the dictionary save, which refuses
// the whole input.
TEST_F(TLLocationManagerTest, ModelSaveJudgesEachLevelAndKeepsTheConsigneeAddress)
{
    auto value = std::make_shared<TLAddressModel>();
    value->setLevel(1, "11", "北京");
    // A code with an empty name makes level 2 invalid, so cityDict must be missing from the result
    // while levels 1 and 3 are stored around the gap.
    value->setLevel(2, "1101", "");
    value->setLevel(3, "110105", "朝阳区");
    value->addressLevelCode4 = std::nullopt;
    value->strAddressId = "88";
    value->strAddress = "建国路 1 号";
    TLLocationManager::addressSaveWithModel(*value, false);
    EXPECT_EQ(stored("areaInfo"), Json::parse(R"({
        "provinceDict": {"divisionCode": "11", "divisionName": "北京"},
        "districtDict": {"divisionCode": "110105", "divisionName": "朝阳区"},
        "addressId": "88", "address": "建国路 1 号"})"));
    EXPECT_EQ(noticeCount, 0);

    // The code "1101" never reached the store, so reading gives an empty string for it, not the
    // model's old value.
    auto read = TLLocationManager::getPrefreceAddressModel();
    EXPECT_EQ(read->levelName(1), "北京");
    EXPECT_EQ(read->addressLevelCode2, std::optional<std::string>("")) << "a gap reads as empty";
    EXPECT_EQ(read->strAddressId, std::optional<std::string>("88"));

    // An empty model still writes, leaving an empty object and sending the notice. Once an area
    // object exists, its missing address id reads as an empty string; with nothing stored at all
    // the id is absent.
    TLLocationManager::addressSaveWithModel(TLAddressModel(), true);
    EXPECT_EQ(stored("areaInfo"), Json::object()) << "nothing valid still replaces the area";
    EXPECT_EQ(TLLocationManager::getPrefreceAddressModel()->strAddressId, std::optional<std::string>(""));
    EXPECT_EQ(noticeCount, 1);
}

// The position in the array decides the level: entry 0 becomes the province and entry 1 the city.
// Keys other than name and code, such as "extra", are not stored.
TEST_F(TLLocationManagerTest, FourLevelSaveFillsLevelsInOrderAndEmptySavesNothing)
{
    TLBTool::setNSUserDefaultsValue(beijingArea, "areaInfo");
    // An empty array must not wipe the stored area. The caller still gets a model whose levels
    // read as empty, so it has no null result to handle.
    auto empty = TLLocationManager::saveAddress4Level(Json::array());
    EXPECT_EQ(empty->levelCode(1), "");
    EXPECT_EQ(stored("areaInfo"), beijingArea);
    EXPECT_EQ(noticeCount, 0);

    // Two entries fill two levels and leave the third empty in the returned model. Here a partial
    // area is stored, marked as the user's choice and announced once.
    auto saved = TLLocationManager::saveAddress4Level(Json::parse(R"([
        {"name": "上海", "code": "31"}, {"name": "上海市", "code": "3101", "extra": 1}])"));
    EXPECT_EQ(saved->levelName(2), "上海市");
    EXPECT_EQ(saved->levelCode(3), "");
    EXPECT_FALSE(saved->strAddressId);
    EXPECT_EQ(stored("areaInfo"), Json::parse(R"({
        "provinceDict": {"divisionCode": "31", "divisionName": "上海"},
        "cityDict": {"divisionCode": "3101", "divisionName": "上海市"}})"));
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");
    EXPECT_EQ(noticeCount, 1);
}

// With no stored area the level fields hold empty strings, while the address id and address hold
// no value. The dictionary form returns null in the same state.
TEST_F(TLLocationManagerTest, ReadingWithNothingStoredGivesEmptyLevelsAndNoAddress)
{
    auto read = TLLocationManager::getPrefreceAddressModel();
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(read->levelCode(level), "");
        EXPECT_EQ(read->levelName(level), "");
    }
    EXPECT_EQ(read->addressLevelName4, std::optional<std::string>(""));
    EXPECT_FALSE(read->strAddressId);
    EXPECT_FALSE(read->strAddress);
    EXPECT_TRUE(TLLocationManager::getPrefrenceAddressDict().is_null());
}

// A manager started as start-up starts it, with the device answering "when in use".
Ref<TLLocationManager> startedManager()
{
    auto manager = std::make_shared<TLLocationManager>();
    // This flag makes a fix go on to the area lookup. With it off, the fix is still geocoded but
    // no request goes out.
    manager->setIsGetAddress(true);
    manager->turningOnLocation();
    return manager;
}

// One fix passes through the whole chain: it is reported, its position and province are stored,
// updates stop, and the back end's area replaces the stored one, even one marked as chosen by the
// user.
TEST_F(TLLocationManagerTest, AFixIsRecordedReportedAndReplacesTheUsersAreaOnce)
{
    reply("/product/gpsArea.jsp", locatedReply, 200);
    auto placemark = std::make_shared<CLPlacemark>();
    placemark->administrativeArea = "上海市";
    CLGeocoder::setPlacemarks({ placemark });
    TLBTool::setNSUserDefaultsValue(beijingArea, "areaInfo");
    TLBTool::setNSUserDefaultsValue("Y", "isUserChangeAreaInfo");

    auto manager = startedManager();
    std::vector<Json> reported;
    // The report comes before the lookup has saved anything, so a listener that reads the store
    // here still sees the old area. The check inside the callback fixes that order.
    manager->setGpsLocation([&](const Json& location, TLLocationManager&) {
        reported.push_back(location);
        EXPECT_EQ(stored("areaInfo"), beijingArea) << "reported before the lookup ends";
    });
    EXPECT_EQ(CLLocationManager::authorizationStatus(), kCLAuthorizationStatusAuthorizedWhenInUse);
    EXPECT_EQ(CLLocationManager::updatingCount(), 1);

    CLLocationManager::deliverFix(31.2, 121.4375);
    // The flag starts as "Y" and the located save turns it to "N", which makes it a usable sign
    // that the lookup has finished.
    ASSERT_TRUE(TestSupport::runUntil([&] { return stored("isUserChangeAreaInfo") == "N"; }));
    // Coordinates are passed on as text with six decimals, so 31.2 becomes "31.200000". The same
    // strings are reported, stored and sent to the back end.
    EXPECT_EQ(reported, (std::vector<Json> { { { "gpsLongitude", "121.437500" }, { "gpsLatitude", "31.200000" } } }));
    EXPECT_EQ(stored("DeviceLongitude"), "121.437500");
    EXPECT_EQ(stored("DeviceLatitude"), "31.200000");
    EXPECT_EQ(stored("DeviceActivationAddress"), "上海市");
    EXPECT_EQ(stored("areaInfo"), shanghaiArea);
    EXPECT_EQ(stored("saveAreaInfoTime"), Clock::now());
    // A located area is saved quietly; the notice belongs to the saves that ask for it.
    EXPECT_EQ(noticeCount, 0);
    EXPECT_EQ(bodies(), (std::vector<Json> { { { "gpsLongitude", "121.437500" }, { "gpsLatitude", "31.200000" } } }));
    EXPECT_EQ(CLLocationManager::updatingCount(), 0) << "updates stop at the first fix";

    // A later fix of the same manager changes nothing.
    manager->turningOnLocation();
    CLGeocoder::setPlacemarks({});
    // A position far from the first makes a second handling visible: it would add a report, store
    // the latitude "1.000000" and send a second request.
    CLLocationManager::deliverFix(1, 2);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(stored("DeviceLatitude"), "31.200000");
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

// A placemark without a province must not overwrite the stored activation address with an empty
// value.
TEST_F(TLLocationManagerTest, AnEmptyPlacemarkKeepsTheActivationAddress)
{
    reply("/product/gpsArea.jsp", R"({"isSuccess":"N"})");
    TLBTool::setNSUserDefaultsValue("北京市", "DeviceActivationAddress");
    CLGeocoder::setPlacemarks({ std::make_shared<CLPlacemark>() });
    auto manager = startedManager();
    // Switched off after the start but before the fix, which shows that the flag is consulted when
    // the fix arrives. The reply set above must stay unused.
    manager->setIsGetAddress(false);
    CLLocationManager::deliverFix(1, 2);
    // Nothing in the store is expected to change, so there is no condition to wait for and the
    // loop is turned by hand instead.
    NSRunLoop::mainRunLoop().runOnce();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(stored("DeviceActivationAddress"), "北京市");
    EXPECT_EQ(CLGeocoder::requestedLocations().size(), 1u);
    EXPECT_FALSE(manager->isLoadEdLocation) << "without the lookup a later fix is handled again";
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

// A failed fix is reported once as null, and the lookup still runs with an empty body, so the back
// end picks the area without a position. No latitude is stored.
TEST_F(TLLocationManagerTest, AFailedFixReportsNothingThenLetsTheBackEndDecide)
{
    reply("/product/gpsArea.jsp", locatedReply);
    auto manager = startedManager();
    std::vector<Json> reported;
    manager->setGpsLocation([&](const Json& location, TLLocationManager&) { reported.push_back(location); });
    CLLocationManager::failFix();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !stored("areaInfo").is_null(); }));
    EXPECT_EQ(reported, (std::vector<Json> { Json() }));
    EXPECT_EQ(bodies(), (std::vector<Json> { Json::object() }));
    EXPECT_EQ(stored("areaInfo"), shanghaiArea);
    EXPECT_TRUE(stored("DeviceLatitude").is_null());
}

// With false as the second argument, the lookup returns the located address but replaces the
// stored area only if that area lacks a level. A complete one keeps both its value and its "Y"
// flag.
TEST_F(TLLocationManagerTest, AScreensLookupFillsOnlyAnIncompleteArea)
{
    reply("/product/gpsArea.jsp", locatedReply);
    auto manager = std::make_shared<TLLocationManager>();
    TLBTool::setNSUserDefaultsValue(beijingArea, "areaInfo");
    TLBTool::setNSUserDefaultsValue("Y", "isUserChangeAreaInfo");
    // Without a callback the call returns the answer directly, so the checks can follow at once.
    auto answer = manager->getAddressWithGps(Json(), false);
    EXPECT_EQ(answer->levelName(3), "徐汇区");
    EXPECT_EQ(answer->addressLevelCode4, std::optional<std::string>("")) << "a null key reads as empty";
    EXPECT_EQ(stored("areaInfo"), beijingArea);
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");

    auto incomplete = beijingArea;
    // Removing the district alone makes the area incomplete, and then the located area replaces
    // all levels and not just the gap: the province changes from 11 to 31 as well.
    incomplete.erase("districtDict");
    TLBTool::setNSUserDefaultsValue(incomplete, "areaInfo");
    Ref<TLAddressModel> asynchronous;
    // The callback form delivers its answer later, on the main thread. The position dictionary
    // goes out as the request body unchanged, even with the longitude alone.
    manager->getAddressWithGps(Json { { "gpsLongitude", "121.4" } }, false, [&](const Ref<TLAddressModel>& address) {
        EXPECT_TRUE(NSRunLoop::isMainThread());
        asynchronous = address;
    });
    ASSERT_TRUE(TestSupport::runUntil([&] { return asynchronous != nullptr; }));
    EXPECT_EQ(asynchronous->levelCode(1), "31");
    EXPECT_EQ(stored("areaInfo"), shanghaiArea);
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "N");
    EXPECT_EQ(bodies().back(), (Json { { "gpsLongitude", "121.4" } }));
}

// Without a reply the fields hold no value, whereas a null inside a reply reads as an empty
// string. A caller can thus tell a failed lookup from an empty level. Nothing is stored, although
// true was passed.
TEST_F(TLLocationManagerTest, ALookupWithoutAReplyLeavesTheFieldsAbsent)
{
    backEnd.stop();
    auto answer = std::make_shared<TLLocationManager>()->getAddressWithGps(Json(), true);
    EXPECT_FALSE(answer->addressLevelCode1);
    EXPECT_FALSE(answer->addressLevelName4);
    EXPECT_EQ(answer->currentLevel, 1);
    EXPECT_TRUE(stored("areaInfo").is_null());
}

TEST_F(TLLocationManagerTest, StartUpRefreshesALocatedAreaOnlyAfterThreeDays)
{
    reply("/product/gpsArea.jsp", locatedReply);
    // This lookup prepares the state under test: it stores a located area with the flag "N" and
    // the time of saving, from which the three days are counted.
    std::make_shared<TLLocationManager>()->getAddressWithGps(Json(), true);
    ASSERT_EQ(stored("isUserChangeAreaInfo"), "N");
    CLLocationManager::setAuthorizationStatus(kCLAuthorizationStatusAuthorizedWhenInUse);

    auto delegate = std::make_shared<TLAppDelegate>();
    // Three days are 3 × 86400 = 259200 seconds. The limit itself does not refresh yet; the one
    // second added below takes the age to 259201 and starts a manager.
    Clock::jumpInBackground(259200);
    delegate->getAddressByGPS();
    EXPECT_FALSE(delegate->locationManager) << "exactly three days";
    EXPECT_EQ(CLLocationManager::updatingCount(), 0);
    Clock::jumpInBackground(1);
    delegate->getAddressByGPS();
    EXPECT_TRUE(dynamicCast<TLLocationManager>(delegate->locationManager));
    EXPECT_EQ(CLLocationManager::updatingCount(), 1);

    // The manager from the previous step has to go first, or the last check would find it and not
    // show whether a new one was made.
    delegate->locationManager = nullptr;
    TLBTool::setNSUserDefaultsValue("Y", "isUserChangeAreaInfo");
    // More than eleven days, well past the limit, so only the "Y" flag can be what prevents the
    // refresh.
    Clock::jumpInBackground(1000000);
    delegate->getAddressByGPS();
    EXPECT_FALSE(delegate->locationManager) << "an area the user chose stays";
}

}
