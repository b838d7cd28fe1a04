/*
 * Loads a city's stores by district and checks how the list unfolds, what its rows show and which
 * stores it hands to the map. The list helper sets the reply, pushes the screen and waits until
 * its request is over, so each test starts with a finished screen. Row 0 of a section is the
 * district's header and its stores follow from row 1, which is why tests tap row 0 before they
 * read or tap a store.
 */
#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/stores/TLStoreListViewController.h"
#include "src/checkout/stores/TLStoreMapViewController.h"
#include "src/ui/base/SBNavigationBarView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// The districts differ on purpose: the first has two stores, one of them without a phone and with
// an empty address; the second has one store with a long address and no coordinates; the third has
// a string where its list should be. That makes three stores in all.
const char* const storeListReply = R"({"isSuccess":"Y","divisionList":[
    {"divisionName":"朝阳区","storeList":[
        {"storeName":"途洛朝阳门店","storeAddress":"北京市朝阳区建国路88号","storeTel":"010-1","storeLatitude":"39.9","storeLongitude":"116.4"},
        {"storeName":"云桥店","storeAddress":"","storeLatitude":"39.8","storeLongitude":"116.3"}]},
    {"divisionName":"海淀区","storeList":[
        {"storeName":"途洛中关村店","storeAddress":"北京市海淀区中关村大街十五号地下一层东侧通道尽头靠近地铁出口的商铺","storeTel":"010-2"}]},
    {"divisionName":"丰台区","storeList":"none"}]})";

class TLStoreListViewControllerTest : public StoreScreenTest {
protected:
    Ref<TLStoreListViewController> list(const std::string& replyBody)
    {
        // The reply has to be in place before the push, since showing the screen sends the
        // request.
        reply("/store/divisionStore.jsp", replyBody);
        auto screen = std::make_shared<TLStoreListViewController>();
        screen->parentDivisionCode = "1101";
        screen->cityName = "北京市";
        screen->prop27 = "我的途洛:城市列表";
        push(screen);
        // Waits for the request to end, not for a table, because a city without stores never gets
        // one.
        EXPECT_TRUE(TestSupport::runUntil([&] { return !screen->reqStoreList; }, 3));
        return screen;
    }

    static std::string text(const Ref<UITableViewCell>& cell, long long tag)
    {
        return UIDriver::textOf(cell->contentView()->viewWithTag(tag));
    }

    void tapRow(TLStoreListViewController& screen, long section, long row)
    {
        ASSERT_TRUE(UIDriver::selectRow(screen.tableView, NSIndexPath::indexPathForRow(row, section)));
    }

    // Gives null when the screen on top is not the map, so callers assert the result before using
    // it.
    Ref<TLStoreMapViewController> openedMap()
    {
        TestSupport::settleNetwork();
        return dynamicCast<TLStoreMapViewController>(navigation->topViewController());
    }
};

TEST_F(TLStoreListViewControllerTest, DistrictsOpenAndShutOnTheirOwn)
{
    auto screen = list(storeListReply);
    EXPECT_EQ(bodies(), (std::vector<Json> { { { "parentDivisionCode", "1101" }, { "coordinateName", "google" } } }));
    ASSERT_TRUE(screen->tableView);
    auto& table = *screen->tableView;
    EXPECT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(text(table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)), 501), "北京市 - 海淀区");

    tapRow(*screen, 0, 0);
    tapRow(*screen, 1, 0);
    tapRow(*screen, 2, 0);
    tapRow(*screen, 0, 0);
    // The first district was tapped twice and is shut again, while the others stay open: opening
    // one does not shut another. Open districts count their header plus their stores, so the
    // second has two rows.
    EXPECT_EQ(screen->rowStatus, (std::vector<std::string> { "0", "1", "1" }));
    EXPECT_EQ(table.numberOfRowsInSection(0), 1);
    EXPECT_EQ(table.numberOfRowsInSection(1), 2);
    EXPECT_EQ(table.numberOfRowsInSection(2), 1) << "a district whose stores are no list shows its header alone";
}

TEST_F(TLStoreListViewControllerTest, StoreRowsShowAddressPhoneAndHeight)
{
    auto screen = list(storeListReply);
    tapRow(*screen, 0, 0);
    auto& table = *screen->tableView;
    auto first = table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    auto second = table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(text(first, 513), "Tel:010-1");
    // The store has no storeTel key, and the label keeps its prefix with nothing after it.
    EXPECT_EQ(text(second, 513), "Tel:");
    EXPECT_FALSE(first->contentView()->viewWithTag(514)->isHidden());
    EXPECT_TRUE(second->contentView()->viewWithTag(514)->isHidden()) << "no location icon without an address";

    // The second district must be open too, or its row 1 would not exist when its height is asked
    // for.
    tapRow(*screen, 1, 0);
    auto oneLine = screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    auto longAddress = screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 1));
    EXPECT_EQ(oneLine, TLStoreListViewController::storeRowHeight("北京市朝阳区建国路88号"));
    // A store row is 65 points plus 17 for each line of its address, so one line gives 82 and two
    // give 99. A header is 45 whatever its district holds.
    EXPECT_EQ(*oneLine, 65 + 17);
    EXPECT_EQ(*longAddress, 65 + 2 * 17) << "the address wraps onto a second line";
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 45);
}

TEST_F(TLStoreListViewControllerTest, AStoreOpensAloneAndTheMapModeShowsEveryStore)
{
    auto screen = list(storeListReply);
    tapRow(*screen, 1, 0);
    // Row 1 is the district's first store. It has no coordinates in the reply and still opens the
    // map.
    tapRow(*screen, 1, 1);
    auto single = openedMap();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->dataArray.size(), 1u);
    EXPECT_EQ(single->dataArray[0]["storeName"], "途洛中关村店");
    navigation->popViewControllerAnimated(false);

    ASSERT_TRUE(press(screen, SBNavigationBarView::rightButtonTag));
    auto all = openedMap();
    ASSERT_TRUE(all);
    // Two stores from the first district and one from the second, though only the second was
    // unfolded; the district without a proper list adds none.
    EXPECT_EQ(all->dataArray.size(), 3u);
}

TEST_F(TLStoreListViewControllerTest, TheMapModeOpensNothingWithoutStores)
{
    // One district has an empty list and the other no storeList key, so there are districts to
    // show but no store for the map.
    auto screen = list(
        R"({"isSuccess":"Y","divisionList":[{"divisionName":"朝阳区","storeList":[]},{"divisionName":"海淀区"}]})");
    ASSERT_TRUE(press(screen, SBNavigationBarView::rightButtonTag));
    TestSupport::settleNetwork();
    EXPECT_EQ(navigation->topViewController(), screen);
}

// A city the store has no stores in says so, whatever shape its empty answer takes.
TEST_F(TLStoreListViewControllerTest, ACityWithoutStoresSaysSo)
{
    // The district list is in turn an empty array, missing, and an object where an array is
    // expected; all three must end in the same text and no table.
    for (const char* body :
        { R"({"isSuccess":"Y","divisionList":[]})", R"({"isSuccess":"Y"})", R"({"isSuccess":"Y","divisionList":{}})" }) {
        SCOPED_TRACE(body);
        auto screen = list(body);
        TestSupport::settleNetwork();
        EXPECT_TRUE(UIDriver::findByText(screen->view(), TLStoreListViewController::noStoreText));
        EXPECT_FALSE(screen->tableView);
        // Takes the screen off the stack so that the next body starts from the same place.
        navigation->popViewControllerAnimated(false);
    }
}

}
