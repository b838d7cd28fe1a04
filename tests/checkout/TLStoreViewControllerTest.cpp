/*
 * Drives the city finder from a pushed screen through scripted replies for the division and search
 * endpoints. A test loads the finder, selects rows or types in the search bar, lets the
 * outstanding requests finish, then compares the visible rows, the request bodies and the screen
 * that opened. Section 0 shows the hot cities or the search results, and section 1 shows the
 * provinces with the cities of an opened province inserted beneath it. The fixture also replaces
 * the TPTabBarManager class in the shared registry for the length of a test, so that requests to
 * show the tab bar can be counted.
 */
#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/stores/TLNearestStoreViewController.h"
#include "src/checkout/stores/TLStoreListViewController.h"
#include "src/checkout/stores/TLStoreViewController.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLSearchBar.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Value.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// Finder replies: two hot cities and three provinces; Guangdong's cities fail; searches by keyword, "慢" slowly.
FakeReply finderReply(const RecordedRequest& request)
{
    // A request without a body is read as an empty object, so the lookups below fall back to their
    // defaults.
    auto body = Json::parse(request.field("body").value_or("{}"));
    auto city = [](const std::string& code, const std::string& name) {
        return Json { { "divisionCode", code }, { "divisionName", name } };
    };
    if (request.path == "/mobile/store/divisionSearch.jsp") {
        auto keyword = body.value("keyword", "");
        // The result is derived from the keyword, which shows whose reply was applied: "bj" gives
        // the name bj市 and the code 92, a 9 followed by the keyword's length.
        Json found = Json::array({ city("9" + std::to_string(keyword.size()), keyword + "市") });
        // The 400 millisecond delay lets the reply for 慢 arrive after that of a later keyword,
        // which is the order the latest-search test needs.
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "divisionList", found } }.dump(),
            .delayMilliseconds = keyword == "慢" ? 400 : 0 };
    }
    auto parent = body.value("parentDivisionCode", "");
    Json reply { { "isSuccess", "Y" } };
    // No parent code means the opening request, the only one answered with hot cities as well as
    // provinces.
    if (parent.empty()) {
        reply["hotDivisionList"] = Json::array({ city("1101", "北京市"), city("3101", "上海市") });
        reply["divisionList"] = Json::array({ city("11", "北京"), city("31", "上海"), city("44", "广东") });
    } else if (parent == "44") {
        // Replaces the whole reply, so the failure carries no divisionList at all.
        reply = Json { { "isSuccess", "N" }, { "failReason", "服务繁忙" } };
    } else {
        // City codes extend the parent's: 31 yields 3101 and 3102, named 31城一 and 31城二.
        reply["divisionList"]
            = Json::array({ city(parent + "01", parent + "城一"), city(parent + "02", parent + "城二") });
    }
    return FakeReply { .body = reply.dump() };
}

class TLStoreViewControllerTest : public StoreScreenTest {
protected:
    void SetUp() override
    {
        StoreScreenTest::SetUp();
        backEnd.route("POST", "/mobile/store/division.jsp", finderReply);
        backEnd.route("POST", "/mobile/store/divisionSearch.jsp", finderReply);
        // The registered class is copied before it is replaced below, since TearDown puts this
        // copy back.
        if (auto* original = ClassRegistry::shared().find("TPTabBarManager"))
            _originalTabBar = *original;
        ClassInfo tabBar;
        tabBar.name = "TPTabBarManager";
        tabBar.superclassName = "NSObject";
        // Records just the first argument, whether the bar is to be shown, and leaves the real tab
        // bar alone.
        tabBar.classMethods.emplace("showBottomView:animation:", [this](const Values& arguments) {
            tabBarShown.push_back(arguments.at(0).jsonOr(Json()).get<bool>());
            return Value();
        });
        ClassRegistry::shared().replaceForTesting(std::move(tabBar));
    }
    void TearDown() override
    {
        // The replacement class captures this fixture, so the saved class is put back before the
        // fixture goes away.
        if (_originalTabBar)
            ClassRegistry::shared().replaceForTesting(*_originalTabBar);
        StoreScreenTest::TearDown();
    }

    // isOptional is set before the push so that the screen is built in the right mode. The finder
    // comes back with its first request finished and its rows laid out.
    Ref<TLStoreViewController> finder(bool isOptional = false)
    {
        auto screen = std::make_shared<TLStoreViewController>();
        screen->isOptional = isOptional;
        push(screen);
        settle(*screen);
        return screen;
    }

    // A request member that is null counts as finished, so all three must be null before the table
    // is laid out and read. A wait that runs out is reported, but the test goes on.
    void settle(TLStoreViewController& screen)
    {
        EXPECT_TRUE(
            TestSupport::runUntil([&] { return !screen.reqStore && !screen.reqDivision && !screen.reqSearch; }, 3));
        window->layoutIfNeeded();
    }

    // Selects a row and waits for whatever it started. A failed assertion leaves only this helper,
    // not the calling test.
    void tap(TLStoreViewController& screen, long section, long row)
    {
        ASSERT_TRUE(UIDriver::selectRow(screen.tableView, NSIndexPath::indexPathForRow(row, section)));
        settle(screen);
    }

    static std::vector<std::string> rows(TLStoreViewController& screen, long section)
    {
        std::vector<std::string> names;
        auto& table = *screen.tableView;
        for (long row = 0; row < table.numberOfRowsInSection(section); ++row)
            names.push_back(
                table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, section))->textLabel()->text());
        return names;
    }

    // Null when the top screen is not a store list, so callers assert on it before use.
    Ref<TLStoreListViewController> openedList()
    {
        return dynamicCast<TLStoreListViewController>(navigation->topViewController());
    }

    std::vector<bool> tabBarShown;

private:
    // Empty when no such class was registered before the test.
    std::optional<ClassInfo> _originalTabBar;
};

using Names = std::vector<std::string>;

TEST_F(TLStoreViewControllerTest, ProvincesOpenIntoTheirCitiesFetchedOnce)
{
    auto screen = finder();
    EXPECT_EQ(bodies(), (std::vector<Json> { { { "parentDivisionCode", "" } } }));
    EXPECT_EQ(rows(*screen, 0), (Names { "北京市", "上海市" }));
    EXPECT_EQ(rows(*screen, 1), (Names { "北京", "上海", "广东" }));

    // Row 1 is 上海. Its two cities are inserted right below it, which moves 广东 from row 2 to row 4.
    tap(*screen, 1, 1);
    EXPECT_EQ(rows(*screen, 1), (Names { "北京", "上海", "31城一", "31城二", "广东" }));
    // Closes the province and opens it again. The total stays at two requests, one for the
    // provinces and one for the cities of 31.
    tap(*screen, 1, 1);
    tap(*screen, 1, 1);
    EXPECT_EQ(backEnd.requests().size(), 2u) << "the cities are fetched once";
    // The arrow is found as the last subview of the cell's content view, so a view added after it
    // would break this lookup.
    auto arrow = dynamicCast<UIImageView>(
        screen->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1))->contentView()->subviews().back());
    EXPECT_EQ(arrow->image()->name(), "sanjiao3");

    // With 上海 open, row 3 is its second city, hence code 3102.
    tap(*screen, 1, 3);
    auto list = openedList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->parentDivisionCode, "3102");
    EXPECT_EQ(list->cityName, "31城二");
    EXPECT_EQ(list->prop27, "我的途洛:城市列表");
}

TEST_F(TLStoreViewControllerTest, AFailedCitiesFetchLeavesRowAndFlagShutAndAsksAgain)
{
    auto screen = finder();
    tap(*screen, 1, 2);
    // divisionArray and tempArray each carry an isExpanded flag for the province, and both have to
    // stay "0" after the failure. If either flipped, the next tap would not be a fresh attempt to
    // open it.
    EXPECT_EQ(screen->divisionArray[2]["isExpanded"], "0");
    EXPECT_EQ(screen->tempArray[2]["isExpanded"], "0");
    tap(*screen, 1, 2);
    EXPECT_EQ(backEnd.requests().size(), 3u) << "the next tap asks again";
}

TEST_F(TLStoreViewControllerTest, OnlyTheLatestSearchIsAppliedAndTapsActOnTheRowsShown)
{
    auto screen = finder();
    auto& bar = *screen->searchBar;
    // Clearing the text straight after typing must leave search mode at once, without waiting for
    // a reply.
    screen->searchBarTextDidChange(bar, "慢");
    screen->searchBarTextDidChange(bar, "");
    EXPECT_FALSE(screen->isSearch);
    screen->searchBarTextDidChange(bar, "慢");
    screen->searchBarTextDidChange(bar, "bj");
    // The search is under way: the table still shows the hot cities, and a tap opens the one on display.
    ASSERT_TRUE(UIDriver::selectRow(screen->tableView, NSIndexPath::indexPathForRow(1, 0)));
    // The row was selected directly and not through tap(), because tap() waits for the requests
    // and the search would no longer be under way.
    auto list = openedList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->cityName, "上海市");
    navigation->popViewControllerAnimated(false);

    settle(*screen);
    // settle() watches the screen's own requests; this also lets the slow reply for 慢 come in,
    // which must not overwrite the result for bj.
    TestSupport::settleNetwork();
    EXPECT_EQ(rows(*screen, 0), (Names { "bj市" }));
    std::vector<std::string> keywords;
    for (auto& body : bodies()) {
        if (body.contains("keyword"))
            keywords.push_back(body["keyword"]);
    }
    ASSERT_FALSE(keywords.empty());
    // Only the last keyword and the absence of the empty one are fixed, not how many searches were
    // sent.
    EXPECT_EQ(keywords.back(), "bj");
    EXPECT_EQ(std::count(keywords.begin(), keywords.end(), ""), 0) << "no request for the empty text";

    screen->searchBarTextDidChange(bar, "");
    EXPECT_EQ(screen->tableView->numberOfSections(), 2);
    EXPECT_EQ(rows(*screen, 1), (Names { "北京", "上海", "广东" }));
}

TEST_F(TLStoreViewControllerTest, AsTheNearbyScreensCityChoiceItHasNoNearbyButtonAndKeepsTheTabBarHidden)
{
    auto plain = finder();
    EXPECT_TRUE(plain->superNavBarView->viewWithTag(SBNavigationBarView::rightButtonTag));
    ASSERT_TRUE(press(plain, SBNavigationBarView::rightButtonTag));
    auto nearby = dynamicCast<TLNearestStoreViewController>(navigation->topViewController());
    ASSERT_TRUE(nearby);
    EXPECT_FALSE(nearby->isLocation);
    navigation->popToViewController(opener, false);

    auto optional = finder(true);
    EXPECT_FALSE(UIDriver::findByText(optional->superNavBarView, "附近门店"));
    // Dropped here so that only calls caused by the back button count; leaving the optional finder
    // must make none.
    tabBarShown.clear();
    ASSERT_TRUE(press(optional, SBNavigationBarView::leftButtonTag));
    EXPECT_EQ(tabBarShown, std::vector<bool> {});
}

}
