/*
 * Drives two search bars through a simulated keyboard, taps and turns of the main loop, and
 * compares what they report with what is expected. A SearchListener writes the delegate calls into
 * one log of strings, while a second vector can collect what the bar hands to micBlock, so
 * comparing whole vectors checks content, order and count together. Text changes reach the
 * delegate when the main loop turns, not while the keys are typed, so a test has to run the loop
 * once before it looks for them.
 */
#include "src/ui/controls/TLCommonSearchBar.h"
#include "src/ui/controls/TLSearchBar.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class SearchBarsTest : public ControlsTest {
protected:
    // Static state of UISearchBar outlives a single test: the title attributes read in the system
    // bar's test come from the class, not from a bar. Resetting in TearDown rather than at the end
    // of a test body makes it happen after a failed ASSERT too.
    void TearDown() override
    {
        UISearchBar::resetForTesting();
        ControlsTest::TearDown();
    }
};

// An entry is a word, a space and the text, so "change " with its trailing space is a change to
// empty text. "cancel" carries no text and has no space.
struct SearchListener : TLCommonSearchBarDelegate {
    std::vector<std::string> log;
    bool takesChanges { true };
    void searchTextShouldBegin(TLCommonSearchBar&, const std::string& text) override { log.push_back("begin " + text); }
    void searchTextChange(TLCommonSearchBar&, const std::string& text) override { log.push_back("change " + text); }
    // Answers whether the delegate wants change reports. With false the bar leaves out more than
    // the delegate call: micBlock hears no changes either and inputStr stays unset.
    bool respondsToSearchTextChange() const override { return takesChanges; }
    void searchTextFinish(TLCommonSearchBar&, const std::string& text) override { log.push_back("search " + text); }
    void searchTextCancel(TLCommonSearchBar&) override { log.push_back("cancel"); }
    void searchBarDidSelectTypeButton(TLCommonSearchBar&, bool isSelectedGoods) override
    {
        log.push_back(isSelectedGoods ? "goods" : "shops");
    }
};

// A base screen that is the bar's delegate, as the search screens are.
class SearchScreen : public SBViewController, public SearchListener { };

// Makes a bar with a requested height of 44, which the bar does not keep. The block stores only
// the pointer to the hook vector, so the vector has to be alive whenever the bar reports. Without
// a hook, micBlock stays as the bar set it up.
Ref<TLCommonSearchBar> makeBar(const Ref<TLCommonSearchBarDelegate>& delegate, std::vector<std::string>* hook = nullptr)
{
    auto bar = std::make_shared<TLCommonSearchBar>();
    bar->initWithFrame(CGRectMake(10, 27, 250, 44), delegate);
    if (hook)
        bar->micBlock = [hook](const std::string& text) { hook->push_back(text); };
    return bar;
}

}

TEST_F(SearchBarsTest, TheBarIsThirtyPointsHighWithItsField)
{
    auto bar = makeBar(std::make_shared<SearchListener>());
    // The requested 44 points become 30. The field starts 10 points in and takes the rest of the
    // width: 250 - 10 = 240.
    EXPECT_EQ(bar->frame(), CGRectMake(10, 27, 250, 30));
    EXPECT_EQ(bar->searchTextField->frame(), CGRectMake(10, 0, 240, 30));
    EXPECT_EQ(UIDriver::textOf(bar->searchTextField), "快速查找商品");
    EXPECT_EQ(bar->searchTextField->returnKeyType, UIReturnKeyType::Search);
    EXPECT_EQ(bar->layer()->cornerRadius, 2);
    EXPECT_EQ(bar->layer()->borderWidth, 0.5);
    EXPECT_TRUE(bar->clipsToBounds());
    // The fixed height holds for later frames too: 40 becomes 30 again, and the field follows the
    // new width with 200 - 10 = 190.
    bar->setFrame(CGRectMake(0, 0, 200, 40));
    EXPECT_EQ(bar->frame(), CGRectMake(0, 0, 200, 30));
    EXPECT_EQ(bar->searchTextField->frame(), CGRectMake(10, 0, 190, 30));
}

TEST_F(SearchBarsTest, OnlyABaseScreenGetsTheMaskThatEndsTheSearch)
{
    auto listener = std::make_shared<SearchListener>();
    // This listener is a delegate but not an SBViewController, so there is no screen view to lay a
    // mask over and the mask stays null.
    auto plain = makeBar(listener);
    EXPECT_FALSE(plain->mask);

    auto screen = std::make_shared<SearchScreen>();
    window()->addSubview(screen->view());
    auto bar = makeBar(screen);
    window()->addSubview(bar);
    ASSERT_TRUE(bar->mask);
    EXPECT_EQ(bar->mask->superview(), screen->view());
    // The mask belongs to the screen's view, not to the bar, and covers it from y 64 down to 64 +
    // 504 = 568.
    EXPECT_EQ(bar->mask->frame(), CGRectMake(0, 64, 320, 504));
    // Until the keyboard is up the mask must let touches through, or it would block the screen's
    // content while nobody is searching.
    EXPECT_FALSE(bar->mask->userInteractionEnabled);

    ASSERT_TRUE(UIDriver::showKeyboard(bar->searchTextField));
    EXPECT_TRUE(bar->mask->userInteractionEnabled);
    // One tap has to do three things: hide the keyboard, switch the mask off again and report the
    // cancel. The log's "begin " came from the keyboard showing with an empty field.
    ASSERT_TRUE(UIDriver::tap(bar->mask));
    EXPECT_FALSE(Keyboard::shared().isVisible());
    EXPECT_FALSE(bar->mask->userInteractionEnabled);
    EXPECT_EQ(screen->log, (std::vector<std::string> { "begin ", "cancel" }));
}

TEST_F(SearchBarsTest, EachDistinctTextIsReportedOnceAndTheClearingOnce)
{
    auto listener = std::make_shared<SearchListener>();
    std::vector<std::string> hook;
    auto bar = makeBar(listener, &hook);
    window()->addSubview(bar);
    // A person's keys, a turn of the main loop each.
    auto turn = [] { NSRunLoop::mainRunLoop().runOnce(); };
    // One key for each turn, so that "a" and "ab" are reported separately; typed within one turn
    // they would arrive as a single change.
    for (const char* key : { "a", "b" }) {
        ASSERT_TRUE(UIDriver::typeText(bar->searchTextField, key));
        turn();
    }
    for (int key = 0; key < 2; ++key) {
        ASSERT_TRUE(UIDriver::deleteBackward(bar->searchTextField, 1));
        turn();
    }
    // The notification is posted although the text is still empty. The delegate must not get a
    // second "change ", but the hook does hear the extra "", which is the sixth and last entry
    // expected below.
    NSNotificationCenter::defaultCenter().postNotificationName(UITextFieldTextDidChangeNotification);
    turn();
    EXPECT_EQ(listener->log, (std::vector<std::string> { "begin ", "change a", "change ab", "change a", "change " }));
    // Cleared text is recorded as an empty string, which differs from the unset inputStr of a bar
    // that has recorded nothing.
    EXPECT_EQ(bar->inputStr, std::string());
    // The hook hears the keyboard coming up, then every turn's changes.
    EXPECT_EQ(hook, (std::vector<std::string> { "", "a", "ab", "a", "", "" }));

    // Keys of one turn are reported once, with the text they leave, when the turn ends; so is a text they leave as
    // it was, reported as nothing new.
    listener->log.clear();
    ASSERT_TRUE(UIDriver::typeText(bar->searchTextField, "手机壳"));
    EXPECT_TRUE(listener->log.empty());
    turn();
    ASSERT_TRUE(UIDriver::typeText(bar->searchTextField, "x"));
    ASSERT_TRUE(UIDriver::deleteBackward(bar->searchTextField, 1));
    turn();
    EXPECT_EQ(listener->log, (std::vector<std::string> { "change 手机壳" }));
}

TEST_F(SearchBarsTest, WithoutChangeReportsTheHookHearsNoChanges)
{
    auto listener = std::make_shared<SearchListener>();
    // Switched off before the bar exists, so the result does not depend on whether the bar asks
    // once when it is set up or at a later change.
    listener->takesChanges = false;
    std::vector<std::string> hook;
    auto bar = makeBar(listener, &hook);
    window()->addSubview(bar);
    ASSERT_TRUE(UIDriver::typeText(bar->searchTextField, "ab"));
    NSRunLoop::mainRunLoop().runOnce();
    // If changes reached the hook, it would read "" and then "ab" after this turn of the loop.
    EXPECT_EQ(hook, std::vector<std::string> { "" }) << "only the keyboard's coming up";
    EXPECT_FALSE(bar->inputStr);
}

TEST_F(SearchBarsTest, TheSearchKeyReportsTheTextAndKeepsTheKeyboard)
{
    auto listener = std::make_shared<SearchListener>();
    std::vector<std::string> hook;
    auto bar = makeBar(listener, &hook);
    window()->addSubview(bar);
    ASSERT_TRUE(UIDriver::typeText(bar->searchTextField, "手机"));
    NSRunLoop::mainRunLoop().runOnce();
    // Drops the entries from the keyboard and the typing, so that what follows comes from the
    // search key alone.
    hook.clear();
    ASSERT_TRUE(UIDriver::pressReturn(bar->searchTextField));
    EXPECT_EQ(listener->log.back(), "search 手机");
    EXPECT_EQ(hook, std::vector<std::string> { "手机" });
    // The search key must not end editing: the field stays first responder, so the text can be
    // corrected and searched again.
    EXPECT_TRUE(bar->searchTextField->isFirstResponder());
    EXPECT_TRUE(Keyboard::shared().isVisible());

    // Cancelling from code with the keyboard down still reports, and keeps the text.
    ASSERT_TRUE(UIDriver::hideKeyboard());
    // Cleared after the keyboard went down, so whatever hiding it reported is not mistaken for the
    // effect of searchCancel().
    hook.clear();
    bar->searchCancel();
    EXPECT_EQ(listener->log.back(), "cancel");
    // The hook gets an empty string for a cancel, not the field's text, which is still "手机".
    EXPECT_EQ(hook, std::vector<std::string> { "" });
    EXPECT_EQ(bar->searchTextField->text(), "手机");
}

TEST_F(SearchBarsTest, TheMixedBarSwitchesBetweenGoodsAndShops)
{
    auto listener = std::make_shared<SearchListener>();
    auto bar = std::make_shared<TLCommonSearchBar>();
    bar->initMixedBarWithFrame(CGRectMake(0, 0, 250, 30), listener);
    window()->addSubview(bar);
    EXPECT_TRUE(bar->isSelectedGoods);
    // The field begins 6 points after the 58 point button and ends at 64 + 182 = 246, leaving 4
    // points free at the right edge of 250.
    EXPECT_EQ(bar->searchTextField->frame(), CGRectMake(64, 0, 182, 30));
    // The bar holds its type button weakly, so it is locked here and kept for the taps below.
    auto typeButton = bar->searchTypeButton.lock();
    ASSERT_TRUE(typeButton);
    EXPECT_EQ(typeButton->frame(), CGRectMake(0, 0, 58, 30));
    EXPECT_EQ(imageName(typeButton->imageForState(UIControlState::Normal)), "icon_Arrow2_new");

    // The bar starts on goods, so the first tap moves to shops and the second moves back. Both the
    // caption and the report name the choice after the tap, not the one before it.
    ASSERT_TRUE(UIDriver::tap(typeButton));
    EXPECT_EQ(UIDriver::textOf(typeButton), "店铺");
    ASSERT_TRUE(UIDriver::tap(typeButton));
    EXPECT_EQ(UIDriver::textOf(typeButton), "商品");
    EXPECT_EQ(listener->log, (std::vector<std::string> { "shops", "goods" }));
}

TEST_F(SearchBarsTest, TheSystemBarShowsItsCancelButtonInTheAppsStyle)
{
    auto bar = std::make_shared<TLSearchBar>();
    bar->initWithFrame(CGRectMake(0, 0, 320, 44));
    window()->addSubview(bar);
    EXPECT_TRUE(sameColor(bar->backgroundColor(), UIColor::clearColor()));
    // The bar's parts sit one level down, inside its first subview, so that container's children
    // are the ones to look through.
    for (auto& part : bar->subviews().front()->subviews())
        EXPECT_FALSE(std::dynamic_pointer_cast<UIImageView>(part)) << "the background image view is gone";
    auto field = std::dynamic_pointer_cast<UITextField>(UIDriver::findByClass(bar, "UITextField"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::WhileEditing);

    // A null chosen colour means the default: the button must then be shown in fieldText.
    struct Case {
        const char* name;
        Ref<UIColor> chosen;
        Ref<UIColor> shown;
    };
    const Case cases[] = {
        { "default", nullptr, ControlStyle::fieldText() },
        { "chosen", ControlStyle::red(), ControlStyle::red() },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The colour is set while the button is hidden, so it has to be remembered and applied
        // when the button appears.
        bar->setCancelBtnColor(row.chosen);
        bar->setShowsCancelButton(true, true);
        auto cancel = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(bar, "取消"));
        ASSERT_TRUE(cancel);
        EXPECT_TRUE(sameColor(cancel->titleColorForState(UIControlState::Normal), row.shown));
        EXPECT_TRUE(sameFont(cancel->titleLabel()->font(), UIFont::systemFontOfSize(15)));
        EXPECT_FALSE(cancel->backgroundImageForState(UIControlState::Highlighted));
        // The colour is also found in the attributes shared through the class. The second row
        // shows that a later choice replaces the earlier one there.
        auto appWide = UISearchBar::barButtonItemTitleTextAttributes(UIControlState::Normal);
        EXPECT_TRUE(sameColor(appWide[UITextAttributeTextColor].objectAs<UIColor>(), row.shown));
        // Hiding the button takes its text out of the bar, so the next row looks up its own button
        // instead of reusing this one.
        bar->setShowsCancelButton(false, true);
        EXPECT_FALSE(UIDriver::findByText(bar, "取消"));
    }
}
