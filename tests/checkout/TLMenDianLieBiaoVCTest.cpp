/*
 * Drives the two store screens of the checkout through their real tables and a faked back end. The
 * chooser gets its stores before it is pushed, saves the tapped one, and only after a successful
 * reply stores its name and returns to the opener. The viewer loads its pick-up points itself and
 * sizes each row to the wrapped address. Requests and navigation finish asynchronously, so each
 * test waits for a visible effect before it checks the outcome.
 */
#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/stores/TLChaKanZiTiMenDianVC.h"
#include "src/checkout/stores/TLMenDianLieBiaoVC.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

namespace {

class TLMenDianLieBiaoVCTest : public StoreScreenTest {
protected:
    // Builds stores S0, S1 and so on, with only index 1 selected, so a test needs at least two
    // stores to have a marked row. The list is handed over before the push, ready for when the
    // view is built.
    Ref<TLMenDianLieBiaoVC> chooser(size_t count)
    {
        Json stores = Json::array();
        for (size_t index = 0; index < count; ++index) {
            stores.push_back({ { "storeId", "S" + std::to_string(index) },
                { "storeName", "门店" + std::to_string(index) }, { "isSelected", index == 1 ? "Y" : "N" } });
        }
        auto screen = std::make_shared<TLMenDianLieBiaoVC>();
        screen->initView(stores, opener);
        push(screen);
        return screen;
    }

    // Taps the transparent button over the row on display.
    void tapRow(TLMenDianLieBiaoVC& screen, long row)
    {
        // A table gives a cell only for a row on display, so a far row must be scrolled to before
        // it is tapped.
        auto cell = screen.tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
        ASSERT_TRUE(cell);
        // The button is found as the last subview, the one drawn on top. Adding another view after
        // it in the cell would break this helper.
        cell->contentView()->subviews().back()->layoutIfNeeded();
        dynamicCast<UIControl>(cell->contentView()->subviews().back())
            ->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    }

    void waitForSave(TLMenDianLieBiaoVC& screen)
    {
        // Both parts are needed: an empty reqSave alone would also be true before the save has
        // started, so at least one request must have reached the back end.
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() >= 1 && !screen.reqSave; }, 3));
    }
};

TEST_F(TLMenDianLieBiaoVCTest, RowsShowTheirOwnStoreAfterScrollingAndATapSavesItAndReturns)
{
    reply("/order/checkout/saveTuloStoreAddress.jsp", R"({"isSuccess":"Y"})");
    auto screen = chooser(30);
    // At 45 points a row this moves 900 points down, far enough to put rows into reused cells and
    // to bring row 22 on display for the tap.
    ASSERT_TRUE(UIDriver::scrollTo(screen->tableView, CGPointMake(0, 45 * 20)));
    auto cells = screen->tableView->visibleCells();
    ASSERT_FALSE(cells.empty());
    for (auto& cell : cells) {
        // The row is asked from the table and not taken from the loop, because the order of the
        // visible cells says nothing about their rows.
        auto row = screen->tableView->indexPathForCell(*cell)->row();
        SCOPED_TRACE(row);
        EXPECT_EQ(UIDriver::textOf(cell->contentView()->viewWithTag(402)), "门店" + std::to_string(row));
        auto mark = dynamicCast<UIImageView>(cell->contentView()->viewWithTag(401));
        // Only row 1 was selected. A reused cell that kept its earlier mark would show red on some
        // other row.
        EXPECT_EQ(mark->image()->name(), row == 1 ? "red_round" : "white_round");
    }

    tapRow(*screen, 22);
    waitForSave(*screen);
    EXPECT_EQ(bodies(), (std::vector<Json> { { { "storeId", "S22" } } }));
    EXPECT_EQ(stored("storeName"), "门店22");
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
}

TEST_F(TLMenDianLieBiaoVCTest, AFailedSaveStaysAndBackLeavesTheStoredName)
{
    // The reply is held back so that the indicator can be examined while the save is still
    // running. This call takes the full path, including the "/mobile" prefix that the reply helper
    // leaves out.
    backEnd.route("POST", "/mobile/order/checkout/saveTuloStoreAddress.jsp",
        FakeReply { .body = R"({"isSuccess":"N","failReason":"门店已停业"})", .isHeld = true });
    TLBTool::setNSUserDefaultsValue("原门店", "storeName");
    auto screen = chooser(3);
    tapRow(*screen, 1);
    EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() == 1; }, 3));
    // The save's indicator and its failure are on the chooser, the screen in front, never on its opener below.
    EXPECT_TRUE(UIDriver::findByClass(screen->view(), "MBProgressHUD"));
    EXPECT_FALSE(UIDriver::findByClass(opener->view(), "MBProgressHUD"));
    backEnd.releaseHeldReplies();
    TestSupport::settleNetwork();
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(window, "门店已停业") != nullptr; }, 3));
    EXPECT_FALSE(UIDriver::findByText(opener->view(), "门店已停业"));
    EXPECT_EQ(navigation->topViewController(), screen);
    // The name is written only after a successful save, so the refusal leaves the earlier one.
    EXPECT_EQ(stored("storeName"), "原门店");

    // Going back must neither store the selected row's name nor send a second save.
    ASSERT_TRUE(press(screen, SBNavigationBarView::leftButtonTag));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    EXPECT_EQ(stored("storeName"), "原门店");
    EXPECT_EQ(backEnd.requests().size(), 1u);
}

TEST_F(TLMenDianLieBiaoVCTest, TheViewerListsThePickUpPointsWithTheirWholeAddress)
{
    // Ninety letters without a space must wrap to at least three lines, which gives a row clearly
    // taller than the short address does.
    std::string longAddress(90, 'a');
    reply("/order/checkout/queryPickingupAdd.jsp",
        Json { { "isSuccess", "Y" },
            { "pickupAddress",
                { { { "tradeName", "自提点一" }, { "phoneNumber", "010-1" }, { "address", "短地址" } },
                    { { "tradeName", "自提点二" }, { "address", longAddress } } } } }
            .dump());
    auto screen = std::make_shared<TLChaKanZiTiMenDianVC>();
    push(screen);
    EXPECT_TRUE(TestSupport::runUntil([&] { return screen->pickupAddress.size() == 2; }, 3));
    EXPECT_EQ(paths(), (std::vector<std::string> { "/mobile/order/checkout/queryPickingupAdd.jsp" }));
    auto& table = *screen->sbTableView;
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);

    // A row is 64 points plus its address text, so the height of a one-line address less 64 gives
    // the height of one line without tying the test to a font.
    auto lineHeight = TLChaKanZiTiMenDianVC::rowHeightForAddress("短地址") - 64;
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 64 + lineHeight);
    auto threeLines = screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(threeLines);
    EXPECT_GE(*threeLines, 64 + 3 * lineHeight);
    auto cell = table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(cell);
    auto address = dynamicCast<UILabel>(cell->contentView()->viewWithTag(303));
    // Turns the row height back into a line count and compares it with the label: a row too low
    // for its text would cut off lines, and one too high would leave a gap.
    EXPECT_EQ(address->displayedLines().size(), static_cast<size_t>((*threeLines - 64) / lineHeight));
    // The second point has no phoneNumber, which must show as empty text.
    EXPECT_EQ(UIDriver::textOf(cell->contentView()->viewWithTag(302)), "");
    // A missing answer counts as true here, so the screen has to refuse the highlight explicitly
    // to pass.
    EXPECT_FALSE(
        screen->tableViewShouldHighlightRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)).value_or(true));
}

}
