/*
 * Opens the drop-down menu in a window of its own and checks what each way of closing it reports
 * through moreViewBlock. A tapped item is reported once, and only when the 0.3-second closing
 * slide has ended; the close button and the empty panel close the menu without a report. The tests
 * step a controlled clock to look just before and just after that moment.
 */
#include "src/product/TLFPTGDMoreView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TLFPTGDMoreViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override { window->setHidden(true); }

    // Opens a new menu that logs what it reports, and lets the opening slide end.
    Ref<TLFPTGDMoreView> open()
    {
        auto menu = std::make_shared<TLFPTGDMoreView>();
        menu->init();
        // The block writes into the fixture's list, so reports from successive menus add up until
        // a test clears them.
        menu->moreViewBlock = [this](unsigned long index) { reports.push_back(index); };
        menu->showInView(window);
        Clock::advance(0.3);
        return menu;
    }

    Ref<UIWindow> window;
    std::vector<unsigned long> reports;
};

TEST_F(TLFPTGDMoreViewTest, EachItemReportsItsIndexOnceAfterTheClosingSlide)
{
    struct Case {
        const char* item;
        long long tag; // 0: the refresh item.
        unsigned long index;
    };
    // The four tagged items are numbered in order, so the index is the tag minus 1607211459:
    // 1607211462 gives 3. Refresh is reached through its own accessor and reports 4.
    const Case cases[] = { { "home", 1607211459, 0 }, { "category", 1607211460, 1 }, { "messages", 1607211461, 2 },
        { "share", 1607211462, 3 }, { "refresh", 0, 4 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.item);
        // The list outlives each case; without this the second case would still hold the first
        // one's index.
        reports.clear();
        auto menu = open();
        EXPECT_EQ(menu->ctrlBg()->frame().origin.y, 0);
        // The explicit Ref<UIView> gives both branches of the conditional one common type.
        auto item = row.tag ? UIDriver::findByTag(menu, row.tag) : Ref<UIView>(menu->btnRefresh());
        ASSERT_TRUE(item);
        ASSERT_TRUE(UIDriver::tap(item).ok());
        Clock::advance(0.29);
        EXPECT_TRUE(reports.empty()) << "reported before the slide ended";
        EXPECT_EQ(menu->superview(), window);
        Clock::advance(0.01);
        EXPECT_EQ(reports, std::vector<unsigned long> { row.index });
        EXPECT_FALSE(menu->superview());
        // The menu lets go of its block after reporting, and its panel is parked one screen height
        // above the top.
        EXPECT_FALSE(menu->moreViewBlock);
        EXPECT_EQ(menu->ctrlBg()->frame().origin.y, -ControlStyle::screenHeight());
        // A further second would bring out a late second report.
        Clock::advance(1);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(TLFPTGDMoreViewTest, TheCloseButtonAndTheEmptyPanelReportNothing)
{
    auto byButton = open();
    ASSERT_TRUE(UIDriver::tap(byButton->btnClose()).ok());
    Clock::advance(0.3);
    EXPECT_FALSE(byButton->superview());

    auto byPanel = open();
    // Below the close button the panel is empty.
    auto panel = byPanel->ctrlBg();
    // Gives the tap a place to aim at. With interaction off, the spot does not take the touch
    // itself, so it goes to the panel beneath.
    auto spot = std::make_shared<UIView>();
    spot->initWithFrame(CGRectMake(0, 300, 40, 40));
    spot->userInteractionEnabled = false;
    panel->addSubview(spot);
    ASSERT_TRUE(UIDriver::tap(spot).ok());
    Clock::advance(0.3);
    EXPECT_FALSE(byPanel->superview());
    EXPECT_TRUE(reports.empty());
}

TEST_F(TLFPTGDMoreViewTest, TheNewMessageDotStaysHiddenUnlessShown)
{
    auto menu = open();
    auto dot = menu->imgvNewMessage();
    auto messages = UIDriver::findByTag(menu, 1607211461);
    ASSERT_TRUE(messages);
    EXPECT_EQ(dot->superview(), messages);
    EXPECT_TRUE(dot->isHidden());
    EXPECT_FALSE(UIDriver::isVisible(dot));
    // Showing the dot is left to the caller; nothing in opening the menu does it.
    dot->setHidden(false);
    EXPECT_TRUE(UIDriver::isVisible(dot));
    // At the icon's top right corner: the 22-point icon is centred in the item.
    double itemWidth = ControlStyle::screenWidth() / 4;
    // On a 320-point screen an item is 80 wide, so the icon runs from 29 to 51 and the dot's right
    // edge lies at 51.
    EXPECT_DOUBLE_EQ(dot->frame().origin.x, (itemWidth - 22) / 2 + 22 - dot->frame().size.width);
    EXPECT_DOUBLE_EQ(dot->frame().origin.y, dot->frame().size.height);
}

}
