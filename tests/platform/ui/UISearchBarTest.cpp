/*
 * Checks the search bar through its view tree and through driven taps and keys. Before each test a
 * new bar goes into a key window, and its parts are reached by position: the content view comes
 * first, and the field is that view's second child. A listener turns delegate calls into strings,
 * so one comparison covers which calls came, with what text and in what order.
 */
#include "platform/ui/UISearchBar.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIResponder.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UISearchBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        bar = std::make_shared<UISearchBar>();
        bar->initWithFrame(CGRectMake(0, 64, 320, 44));
        window->addSubview(bar);
    }
    void TearDown() override
    {
        // The window and bar still exist at this point, because the fixture's members are
        // destroyed only after TearDown.
        if (auto responder = UIResponder::currentFirstResponder())
            responder->resignFirstResponder();
        Keyboard::shared().resetForTesting();
        // The title look is set through a static function, so it is not tied to one bar and has to
        // be cleared between tests.
        UISearchBar::resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    // front() needs at least one subview, so this relies on initWithFrame having built the content
    // view.
    Ref<UIView> content() const { return bar->subviews().front(); }

    Ref<UIWindow> window;
    Ref<UISearchBar> bar;
};

struct SearchListener : UISearchBarDelegate {
    std::vector<std::string> log;
    void searchBarTextDidChange(UISearchBar&, const std::string& searchText) override
    {
        log.push_back("change " + searchText);
    }
    void searchBarSearchButtonClicked(UISearchBar& bar) override { log.push_back("search " + bar.text()); }
    void searchBarCancelButtonClicked(UISearchBar&) override { log.push_back("cancel"); }
};

}

TEST_F(UISearchBarTest, TheContentViewHoldsTheBackgroundAndTheField)
{
    auto parts = content()->subviews();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<UIImageView>(parts[0]));
    auto field = std::dynamic_pointer_cast<UITextField>(parts[1]);
    ASSERT_TRUE(field);
    bar->setPlaceholder("搜索门店");
    EXPECT_EQ(UIDriver::textOf(field), "搜索门店");
    window->layoutIfNeeded();
    EXPECT_EQ(content()->frame(), CGRectMake(0, 0, 320, 44));
    // The margin is 8 points on each side: 320 - 2 * 8 = 304 wide and 44 - 2 * 8 = 28 high.
    EXPECT_EQ(field->frame(), CGRectMake(8, 8, 304, 28));
}

TEST_F(UISearchBarTest, TheCancelButtonComesAndGoesWithTheAppWideTitleLook)
{
    UISearchBar::setBarButtonItemTitleTextAttributes({ { UITextAttributeTextColor, Value(UIColor::redColor()) },
                                                         { UITextAttributeFont, Value(UIFont::systemFontOfSize(15)) } },
        UIControlState::Normal);
    bar->setShowsCancelButton(true, false);
    window->layoutIfNeeded();
    auto cancel = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(bar, "取消"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->superview(), content());
    EXPECT_EQ(cancel->frame(), CGRectMake(270, 0, 50, 44));
    EXPECT_TRUE(sameColor(cancel->titleColorForState(UIControlState::Normal), UIColor::redColor()));
    EXPECT_EQ(cancel->titleLabel()->font()->pointSize(), 15);
    // With the field still starting at 8, it ends at 8 + 262 = 270, the button's left edge.
    EXPECT_EQ(bar->subviews().front()->subviews()[1]->frame().size.width, 262) << "the field ends before it";

    auto listener = std::make_shared<SearchListener>();
    bar->delegate = listener;
    ASSERT_TRUE(UIDriver::tap(cancel));
    EXPECT_EQ(listener->log, std::vector<std::string> { "cancel" });

    bar->setShowsCancelButton(false, true);
    // The hide was asked for with animation, yet the button has to be gone without the clock
    // moving. The local reference keeps it alive to be asked.
    EXPECT_FALSE(cancel->superview());
    EXPECT_FALSE(bar->showsCancelButton());
}

TEST_F(UISearchBarTest, TheDelegateHearsTheTextAndTheSearchKey)
{
    auto listener = std::make_shared<SearchListener>();
    bar->delegate = listener;
    auto field = content()->subviews()[1];
    ASSERT_TRUE(UIDriver::typeText(field, "万达"));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    // Each typed character gives a change call with the whole text so far.
    EXPECT_EQ(listener->log, (std::vector<std::string> { "change 万", "change 万达", "search 万达" }));
    EXPECT_EQ(bar->text(), "万达");
}
