// The flight search's city picker against the loopback back end: the sections, the cache under the service's
// version, the search, the history and the no-network view.

#include "src/airtickets/search/TLFJPCitySearchResaultView.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/airtickets/search/TLFJPSearchCityVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Uses the service's own short keys: cn for the name, cc the code, fp the full pinyin, sp its
// initials and ch the letter of the section.
Json pickerCity(const char* name, const char* code, const char* pinyin, const char* initials, const char* letter)
{
    return { { "cn", name }, { "cc", code }, { "fp", pinyin }, { "sp", initials }, { "ch", letter } };
}

}

// The pickers run on a real root controller in a visible window, with their base address pointed
// at a local server. A test sets the reply first, calls open, and then reads the picker's lists.
class AirCityPickerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps googletest from running the test body, so no test talks
        // to a server that did not start. The base address is asked for after the start.
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // The handler looks the reply up for each request, so reply() changes the answer without a
        // new route. Other paths, the located city's among them, get a successful answer with no
        // cities.
        backEnd.routeOthers([this](const RecordedRequest& request) {
            if (request.path == "/travel_api/comm/aviationcities")
                return cityListReply.get();
            return FakeReply { .body
                = Json { { "isSuccess", "Y" }, { "data", { { "cities", Json::array() } } } }.dump() };
        });
        // The order matters: hot cities and search results are expected in it. The last entry has
        // no letter, and so belongs to no section and is found by no search.
        cities = Json::array(
            { pickerCity("北京", "BJS", "beijing", "bj", "B"), pickerCity("上海", "SHA", "shanghai", "sh", "S"),
                pickerCity("广州", "CAN", "guangzhou", "gz", "G"), pickerCity("包头", "BAV", "baotou", "bt", "B"),
                pickerCity("北海", "BHY", "beihai", "bh", "B"), pickerCity("成都", "CTU", "chengdu", "cd", "C"),
                pickerCity("重庆", "CKG", "chongqing", "cq", "C"), pickerCity("无字母", "XXX", "wu", "w", "") });
        reply(Json { { "version", "1" }, { "cities", cities } });
        // The location fix is static state; without the reset, one test's position would reach the
        // next.
        CLLocationManager::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    // Requests are settled before the server stops, since its handler refers to this fixture.
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TestSupport::settleNetwork();
        backEnd.stop();
        NSBundle::resetForTesting();
    }

    // Wraps the data in the service's success envelope. Only later requests see the change.
    void reply(const Json& data, int status = 200)
    {
        cityListReply = FakeReply { .status = status, .body = Json { { "isSuccess", "Y" }, { "data", data } }.dump() };
    }

    // Each visit starts with an empty list of picks and returns once the network is quiet, so the
    // city list has normally been processed by then.
    Ref<TLFJPSearchCityVC> open()
    {
        picked.clear();
        auto picker = std::make_shared<TLFJPSearchCityVC>();
        picker->selectCityBlock = [this](const Ref<TLFJPSearchCityListModel>& city) { picked.push_back(city->cn); };
        navigation->pushViewController(picker, false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(TestSupport::settleNetwork());
        return picker;
    }

    static std::vector<std::string> names(const TLFJPSearchCityVC::Cities& list)
    {
        std::vector<std::string> shown;
        for (auto& city : list)
            shown.push_back(city->cn);
        return shown;
    }

    FakeBackEnd backEnd;
    // Written by the test and read by the server's handler, hence the wrapper with its own access
    // methods instead of a plain reply.
    ServerShared<FakeReply> cityListReply;
    Json cities;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    std::vector<std::string> picked;
};

TEST_F(AirCityPickerTest, SectionsAndTheCacheUnderTheServicesVersion)
{
    auto picker = open();
    // The fixed sections come first and the letters follow in alphabetical order. A letter without
    // cities gets no section.
    EXPECT_EQ(picker->aryKeyList, (std::vector<std::string> { "当", "热", "B", "C", "G", "S" }));
    // No location is set in this test, so the current city is 北京.
    EXPECT_EQ(names(picker->dicCity["当"]), std::vector<std::string> { "北京" });
    // The first six cities of the reply, in its order; 重庆 is the seventh and stays out.
    EXPECT_EQ(
        names(picker->dicCity["热"]), (std::vector<std::string> { "北京", "上海", "广州", "包头", "北海", "成都" }));
    EXPECT_EQ(names(picker->dicCity["B"]), (std::vector<std::string> { "北京", "包头", "北海" }));
    // Six hot cities make two rows of buttons.
    EXPECT_EQ(picker->tableViewNumberOfRowsInSection(*picker->tableCity, 1), 2);
    EXPECT_EQ(picker->tableViewHeightForHeaderInSection(*picker->tableCity, 0), 0);

    // The same version again: no cities come, the cached ones show.
    reply(Json { { "version", "1" } });
    auto again = open();
    EXPECT_EQ(names(again->dicCity["C"]), (std::vector<std::string> { "成都", "重庆" }));
    // The data field is itself JSON kept as a string, so it is compared as raw text, and a change
    // of spacing would count as a difference.
    EXPECT_EQ(Json::parse(backEnd.requests().back().body)["data"], R"({"airportsversions":"1"})");
}

TEST_F(AirCityPickerTest, AKeptFileThatCannotBeReadIsDroppedAndEveryCityAskedForAgain)
{
    // The first visit writes the file that is spoiled further down.
    open();
    // The store answers the kept version with no cities, and any other with them all.
    backEnd.routeOthers([this](const RecordedRequest& request) {
        // With exceptions turned off, a malformed body gives a discarded value. That is no object,
        // so such a request counts as asking without the current version.
        auto sent = Json::parse(request.body, nullptr, false);
        bool isCurrent = sent.is_object() && sent.value("data", std::string()) == R"({"airportsversions":"1"})";
        return FakeReply { .body
            = Json { { "isSuccess", "Y" },
                { "data",
                    isCurrent ? Json { { "version", "1" } } : Json { { "version", "1" }, { "cities", cities } } } }
                  .dump() };
    });
    // Only the list is spoiled; the kept version remains, which leads the picker to ask with a
    // version whose cities it cannot show.
    ASSERT_TRUE(FileIO::writeFileAtomically(Sandbox::documentsPath() + "/fjp_citylistdic.plist", "not a list"));
    // From here the record holds the next visit alone, which makes the count of two below exact.
    backEnd.clearRequests();
    auto again = open();
    EXPECT_EQ(names(again->dicCity["C"]), (std::vector<std::string> { "成都", "重庆" }));
    auto sent = backEnd.requests();
    // The first request still names version 1 and gets no cities. As the file gives none either, a
    // second one with an empty version follows and fetches them all.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Json::parse(sent[0].body)["data"], R"({"airportsversions":"1"})");
    EXPECT_EQ(Json::parse(sent[1].body)["data"], R"({"airportsversions":""})");
    // Written again, the file keeps the version once more.
    EXPECT_EQ(names(open()->dicCity["C"]), (std::vector<std::string> { "成都", "重庆" }));
    EXPECT_EQ(Json::parse(backEnd.requests().back().body)["data"], R"({"airportsversions":"1"})");
}

TEST_F(AirCityPickerTest, SearchByNamePinyinOrInitials)
{
    auto picker = open();
    // An empty list of finds means that the result table must be hidden as well.
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    // Matches are made from the start of the name, the pinyin or the initials, without regard to
    // case: "bei" fits beijing and beihai but not baotou, "BJ" fits bj, and "bt" only 包头. The
    // empty text finds nothing rather than everything.
    for (const auto& row :
        std::vector<Case> { { "北", { "北京", "北海" } }, { "bei", { "北京", "北海" } }, { "BJ", { "北京" } },
            { "b", { "北京", "包头", "北海" } }, { "bt", { "包头" } }, { "w", {} }, { "", {} } }) {
        SCOPED_TRACE(row.text);
        picker->searchTextChange(*picker->sBar, row.text);
        EXPECT_EQ(names(picker->viewSearchResault->aryData), row.found);
        EXPECT_EQ(picker->viewSearchResault->tableView->isHidden(), row.found.empty());
    }
}

TEST_F(AirCityPickerTest, SearchPicksEnterTheHistoryNewestFirstThreeAtMost)
{
    // After four picks 包头, the oldest, has dropped out and the history reads 重庆, 成都, 北海. Picking
    // 北海 again neither doubles it nor moves it to the front, so the order stays.
    for (const char* text : { "包头", "北海", "成都", "重庆", "北海" }) {
        auto picker = open();
        picker->searchTextChange(*picker->sBar, text);
        // Row 0 is selected next, which needs at least one result, so the test stops here
        // otherwise.
        ASSERT_FALSE(picker->viewSearchResault->aryData.empty()) << text;
        picker->viewSearchResault->tableViewDidSelectRowAtIndexPath(
            *picker->viewSearchResault->tableView, NSIndexPath::indexPathForRow(0, 0));
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(picked, std::vector<std::string> { text });
    }
    auto picker = open();
    EXPECT_EQ(names(picker->aryHistoryCitys), (std::vector<std::string> { "重庆", "成都", "北海" }));
    // The history section exists only once there is a history, and it moves the later sections
    // down by one: the hot cities are now section 2 and the letter B is section 3.
    EXPECT_EQ(picker->aryKeyList.at(1), "历");
    // A tap beside the buttons of a button row picks nothing; a letter row picks its city.
    picker->tableViewDidSelectRowAtIndexPath(*picker->tableCity, NSIndexPath::indexPathForRow(0, 2));
    EXPECT_TRUE(picked.empty());
    // Section B holds 北京, 包头 and 北海, so row 1 is 包头.
    picker->tableViewDidSelectRowAtIndexPath(*picker->tableCity, NSIndexPath::indexPathForRow(1, 3));
    EXPECT_EQ(picked, std::vector<std::string> { "包头" });
}

// The keyboard's search key ends the typing, not the search: 取消 stays over the dimmed list and leaves it, and the
// back arrow is reachable again.
TEST_F(AirCityPickerTest, TheSearchIsLeftByItsCancelAfterTheSearchKey)
{
    auto picker = open();
    auto field = picker->sBar->searchTextField;
    // One text without results and one with two, because leaving must work over an empty result
    // view too.
    for (const char* text : { "zz", "bei" }) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(UIDriver::tap(field).ok());
        ASSERT_TRUE(UIDriver::typeText(field, text).ok());
        ASSERT_TRUE(UIDriver::pressReturn(field).ok());
        UIViewController::finishTransitionsInFlight();
        ASSERT_FALSE(picker->viewSearchResault->isHidden()) << "the results stay";
        auto cancel = UIDriver::findByText(picker->view(), "取消");
        ASSERT_TRUE(cancel && UIDriver::isVisible(cancel));
        // A finger reaches the topmost view, so being visible is not enough: another view over the
        // button would take the tap.
        EXPECT_TRUE(UIDriver::whatLiesOver(cancel) == nullptr) << "nothing lies over 取消";
        ASSERT_TRUE(UIDriver::tap(cancel).ok());
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(picker->viewSearchResault->isHidden());
        EXPECT_FALSE(UIDriver::isVisible(cancel));
        auto back = UIDriver::findByAccessibilityLabel(window, "返回");
        // The arrow has to be back after each round, otherwise the user would be stuck in the
        // picker once the search is closed.
        ASSERT_TRUE(back && UIDriver::isVisible(back));
        EXPECT_TRUE(UIDriver::whatLiesOver(back) == nullptr) << "the back arrow is not under the search strip";
    }
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(window, "返回")).ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), picker);
}

TEST_F(AirCityPickerTest, WithoutNetworkOrCacheTheRetryRepeatsTheRequest)
{
    // A failing answer with an empty body and no earlier visit leaves the picker with nothing to
    // show, so no section may appear.
    cityListReply = FakeReply { .status = 500, .body = "" };
    auto picker = open();
    EXPECT_TRUE(picker->aryKeyList.empty());
    ASSERT_TRUE(UIDriver::findByText(picker->view(), "重新加载") || UIDriver::findByText(picker->view(), "刷新"));
    // Taken before the tap, so that the comparison below proves a new request and not just a
    // redrawn view.
    auto before = backEnd.requestCount();
    reply(Json { { "version", "2" }, { "cities", cities } });
    auto button = UIDriver::findByText(picker->view(), "重新加载");
    ASSERT_TRUE(button);
    ASSERT_TRUE(UIDriver::tap(button));
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_GT(backEnd.requestCount(), before);
    EXPECT_FALSE(picker->aryKeyList.empty());
}

// The located city's name ("北京市") holds the list's one ("北京"): it leads the list whichever reply comes first.
TEST_F(AirCityPickerTest, TheLocatedCityLeadsWhicheverReplyComesFirst)
{
    for (bool isLocationFirst : { true, false }) {
        SCOPED_TRACE(isLocationFirst ? "the location first" : "the list first");
        // Holding one of the two replies back by 300 milliseconds fixes their order, whichever
        // request was sent first.
        cityListReply.update([&](FakeReply& value) { value.delayMilliseconds = isLocationFirst ? 300 : 0; });
        backEnd.route("POST", "/travel_api/comm/regionCity",
            FakeReply { .body = Json { { "isSuccess", "Y" },
                            { "data", { { "cities", Json::array({ pickerCity("北京市", "BJS", "", "", "B") }) } } } }
                                    .dump(),
                .delayMilliseconds = isLocationFirst ? 0 : 300 });
        // The fix must be there before the picker opens, as it asks for the position on its own.
        CLLocationManager::setAutomaticFix(CLLocationCoordinate2D { 39.915, 116.404 });
        auto picker = open();
        ASSERT_TRUE(TestSupport::settleNetwork());
        EXPECT_EQ(picker->strCurrentCityName, "北京市");
        ASSERT_FALSE(picker->aryKeyList.empty());
        EXPECT_EQ(picker->aryKeyList.front(), "当");
        // The section shows the list's own entry, 北京, while the located name stays 北京市 beside it.
        EXPECT_EQ(names(picker->dicCity["当"]), std::vector<std::string> { "北京" });
        // The next round opens a new picker over the root, not over this one.
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(AirCityPickerTest, AnIndexTitleShowsItsSection)
{
    auto picker = open();
    auto& table = picker->tableCity;
    EXPECT_EQ(table->sectionIndexTitles(), picker->aryKeyList);
    ASSERT_TRUE(UIDriver::chooseSectionIndexTitle(table, "C"));
    // C is at index 3 of 当, 热, B, C, G, S. Its header should reach the top edge, so the target is
    // the first row's position less the header's height.
    auto header = picker->tableViewHeightForHeaderInSection(*table, 3).value_or(0);
    auto top = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 3)).origin.y - header;
    // A table cannot scroll past its end. With so few cities the target may lie beyond that, so
    // the smaller of the two values is expected.
    auto lowest = table->contentSize().height - table->bounds().size.height;
    EXPECT_EQ(table->contentOffset().y, std::min(top, lowest));
    // Guards against a comparison that holds only because nothing moved.
    EXPECT_GT(table->contentOffset().y, 0);
    // A letter that is not in the index cannot be chosen.
    EXPECT_FALSE(UIDriver::chooseSectionIndexTitle(table, "Z"));
}

// The located city's request keeps its blocks; ten visits, each answered, leave neither a picker nor a request behind.
TEST_F(AirCityPickerTest, TenLocatedVisitsLeaveNothingBehind)
{
    backEnd.route("POST", "/travel_api/comm/regionCity",
        FakeReply { .body = Json { { "isSuccess", "Y" },
                        { "data", { { "cities", Json::array({ pickerCity("北京市", "BJS", "", "", "B") }) } } } }
                                .dump() });
    CLLocationManager::setAutomaticFix(CLLocationCoordinate2D { 39.915, 116.404 });
    // Weak references watch the objects without keeping them alive, so they expire when the last
    // owner lets go.
    std::vector<WeakRef<NSObject>> visited;
    for (int visit = 0; visit < 10; ++visit) {
        auto picker = open();
        ASSERT_TRUE(TestSupport::settleNetwork());
        // Makes sure that the visit was really answered. An unanswered one would test less, as the
        // reply's blocks would never have run.
        ASSERT_EQ(picker->strCurrentCityName, "北京市");
        visited.push_back(picker);
        // The request is watched apart from the picker, since either could outlive the other.
        visited.push_back(picker->requestCityInfo);
        // The stack gives up its picker here, and the local reference ends with the loop's turn.
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    TestSupport::settleNetwork();
    // Work still queued for a visit (a reply's last hop, a delayed block) may hold it a moment longer, never for good.
    auto allGone
        = [&] { return std::all_of(visited.begin(), visited.end(), [](auto& weak) { return weak.expired(); }); };
    // The result is not needed: if the wait runs out, the loop below fails once for each object
    // still alive.
    TestSupport::runUntil(allGone, 5);
    for (auto& weak : visited)
        EXPECT_TRUE(weak.expired());
}
