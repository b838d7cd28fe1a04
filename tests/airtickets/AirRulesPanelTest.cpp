// The order detail's rule panel: its rows with and without rules, the heights of long and missing texts, the
// dimmed area that keeps it open and the 0.37-second slides.

#include "tests/airtickets/AirTestSupport.h"

#include "src/airtickets/lists/TLFJPTuiQianCell.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/orders/TLFJPTuiGaIQianView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"

#include <gtest/gtest.h>

// The fixture freezes time on a manual clock and puts a full-screen key window behind an
// application delegate that names it. The test never hands that window to the panel, yet expects
// it as the panel's superview, so it has to be reachable through the application before a panel is
// shown. Slides move on only when the test advances the clock, which is what lets it look at a
// panel just before and just after a slide ends.
class AirRulesPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpSandbox("AirRulesPanelTest");
        Clock::useManual(1709000000);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<AirTestSupport::AppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        window->setHidden(true);
        // The delegate holds on to this test's window, so it is taken off the application before
        // the next test sets up its own.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TestSupport::tearDownSandbox();
    }

    std::shared_ptr<AirTestSupport::AppDelegate> appDelegate;
    Ref<UIWindow> window;
};

TEST_F(AirRulesPanelTest, ThePanelShowsTheRulesUntilItsCloseButton)
{
    auto empty = std::make_shared<TLFJPTuiGaIQianView>();
    empty->init();
    // The panel waits at y 568 and comes to rest at 568 - 275 = 293, so the slide covers exactly
    // its own height.
    EXPECT_EQ(empty->frame().origin.y, 568);
    EXPECT_EQ(empty->frame().size.height, 275);
    empty->showTuiGaIQianViewWith(nullptr);
    // Half a second outlasts the 0.37-second slide, so the panel is at rest before it is
    // questioned and closed.
    Clock::advance(0.5);
    EXPECT_EQ(empty->tableViewNumberOfRowsInSection(*empty->tabvTuiGaiInf, 0), 0);
    auto sender = UIButton::buttonWithType(UIButtonType::Custom);
    empty->close(*sender);
    Clock::advance(0.5);

    auto rules = std::make_shared<TLFJPTuiQianMod>();
    rules->ggtj = "起飞前2小时免费更改";
    // Two of the three rules are filled in: the first fits a short text, the second has to wrap
    // over many lines, and the third stays unset to stand for a missing text.
    rules->tptj = std::string(600, 'x');
    auto panel = std::make_shared<TLFJPTuiGaIQianView>();
    // The 10 by 10 frame is deliberately unlike the panel's real place; the y of 293 below must
    // come out regardless of it.
    panel->initWithFrame(CGRectMake(5, 5, 10, 10));
    panel->showTuiGaIQianViewWith(rules);
    EXPECT_EQ(panel->superview(), window);
    Clock::advance(0.38);
    EXPECT_EQ(panel->frame().origin.y, 568 - 275);
    auto texts = UIDriver::visibleTexts(window);
    // A record gives three rows even though one of its rules is missing, while no record at all
    // gave none above.
    EXPECT_EQ(panel->tableViewNumberOfRowsInSection(*panel->tabvTuiGaiInf, 0), 3);
    for (const char* text : { "退改签说明", "更改条件", "退票条件", "起飞前2小时免费更改" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    auto& table = *panel->tabvTuiGaiInf;
    // The last row's rule was never set, and the row still keeps a height of 60.
    EXPECT_EQ(panel->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, 0)), 60);
    // A long rule gets the height of all its lines with their spacing.
    auto row = std::dynamic_pointer_cast<TLFJPTuiQianCell>(
        panel->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(row);
    // The height is computed apart from the cell, so the two are held together here: the bottom
    // edge of the content label plus a margin of 15.
    EXPECT_EQ(panel->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)),
        row->labContent->frame().origin.y + row->labContent->frame().size.height + 15);
    EXPECT_GT(row->labContent->frame().size.height, 100);

    // The dimmed area takes the tap and the panel stays.
    ASSERT_TRUE(UIDriver::tapAt(panel->bottomAlphaView, CGPointMake(160, 100)));
    // A whole second is well past the slide time; had the tap started a close, the panel would be
    // off the window by now.
    Clock::advance(1);
    EXPECT_EQ(panel->superview(), window);
    panel->close(*sender);
    // The two steps of 0.36 and 0.02 seconds put the checks on either side of 0.37: the panel
    // stays on the window for the whole slide and is removed at its end.
    Clock::advance(0.36);
    EXPECT_EQ(panel->superview(), window);
    Clock::advance(0.02);
    EXPECT_FALSE(panel->superview());
    EXPECT_FALSE(panel->bottomAlphaView->superview());
}
