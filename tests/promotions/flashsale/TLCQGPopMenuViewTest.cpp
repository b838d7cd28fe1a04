/*
 * Opens the flash sale's pop-up menu from a button, taps its entries by their text and checks what
 * ran and when the menu went away. The callbacks write to a log together with whether the menu's
 * cover was up at that moment, which is how the order of callback and closing is seen. The menu
 * shown is shared through TLCPopMenu's static state, so the fixture resets it after each test.
 */
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/promotions/flashsale/TLCQGPopMenuView.h"
#include "src/ui/controls/TLCPopMenu.h"

#include "platform/core/Clock.h"

namespace {

class TLCQGPopMenuViewTest : public FlashSaleViewTest {
protected:
    void SetUp() override
    {
        FlashSaleViewTest::SetUp();
        host = std::make_shared<UIView>();
        host->initWithFrame(CGRectMake(0, 0, 320, 568));
        show(host);
        anchor = TLBButton::getWithFrame(CGRectMake(270, 20, 44, 44));
        host->addSubview(anchor);
    }
    // A menu left open would make the next test's show be ignored, so the shared state is cleared
    // before the base fixture goes down.
    void TearDown() override
    {
        TLCPopMenu::resetForTesting();
        FlashSaleViewTest::TearDown();
    }
    // A callback that notes whether the menu was still up when it ran.
    TLCQGPopMenuView::Callback noting(const std::string& name)
    {
        // cover() is read when the callback runs, not when it is made. The closure holds a plain
        // pointer to the fixture, so it must not be run after the test.
        return [this, name] { log.push_back(name + (TLCPopMenu::cover() ? " while shown" : " after closing")); };
    }
    // Searches the host's views each time, so the result is null as soon as the menu has left the
    // host.
    Ref<TLCQGPopMenuView> menu() const
    {
        return std::dynamic_pointer_cast<TLCQGPopMenuView>(UIDriver::findByClass(host, "TLCQGPopMenuView"));
    }

    Ref<UIView> host;
    Ref<TLBButton> anchor;
    std::vector<std::string> log;
};

TEST_F(TLCQGPopMenuViewTest, EachEntryRunsItsCallbackBeforeTheMenuCloses)
{
    for (const char* entry : { "首页", "我的途洛", "分享" }) {
        SCOPED_TRACE(entry);
        TLCQGPopMenuView::qgPopMenuFromView(anchor, host, noting("首页"), noting("我的途洛"), noting("分享"));
        // Waits out the opening animation, so that the menu has its full size and its entries can
        // be tapped.
        Clock::advance(TLCPopMenu::rollDuration);
        ASSERT_TRUE(menu());
        EXPECT_EQ(menu()->bounds().size, CGSizeMake(105, 117));
        ASSERT_TRUE(UIDriver::tapText(host, entry).ok());
        EXPECT_EQ(log.back(), std::string(entry) + " while shown");
        EXPECT_FALSE(TLCPopMenu::cover()) << "closed at once";
        EXPECT_FALSE(menu());
    }
}

TEST_F(TLCQGPopMenuViewTest, AnEntryWithoutCallbackStillClosesAndASecondShowIsIgnored)
{
    TLCQGPopMenuView::qgPopMenuFromView(anchor, host, nullptr, noting("我的途洛"), nullptr);
    Clock::advance(TLCPopMenu::rollDuration);
    auto first = menu();
    ASSERT_TRUE(first);
    // Shown while the first menu is up. Neither a second view nor the new callback may be taken
    // on: the later tap on 首页 would otherwise log "second".
    TLCQGPopMenuView::qgPopMenuFromView(anchor, host, noting("second"), nullptr, nullptr);
    EXPECT_EQ(UIDriver::findAllByClass(host, "TLCQGPopMenuView").size(), 1u);
    EXPECT_EQ(menu(), first);
    ASSERT_TRUE(UIDriver::tapText(host, "首页").ok());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(TLCPopMenu::cover());
    EXPECT_FALSE(menu());
}

TEST_F(TLCQGPopMenuViewTest, EntriesPutTheIconAndTheTitleInFixedPlaces)
{
    auto button = TLCQGPopMenuButton::qgPopMenuButtonWithFrame(CGRectMake(0, 44, 105, 36), TLBControlAction());
    // The 200 by 50 area differs from the button's own size to show that the icon's place does not
    // depend on it. The icon ends at 9 + 21 = 30, which leaves 10 points before the title at 40.
    EXPECT_EQ(button->imageRectForContentRect(CGRectMake(0, 0, 200, 50)), CGRectMake(9, 8, 21, 21));
    EXPECT_EQ(button->titleRectForContentRect(CGRectMake(0, 0, 105, 36)), CGRectMake(40, 8, 55, 21));
}

}
