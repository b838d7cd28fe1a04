/*
 * Builds small screens in a 320 by 568 window and checks what the layout linter reports for them.
 * The table test gives each row a fresh window, lets the row add its views, then compares the
 * names of the rules found, in order, with the row's list; an empty list means the screen has to
 * pass. The second test pushes or presents a bare screen and counts the findings about a missing
 * way out. Application, keyboard and clock are shared by the whole process, so the window helper
 * resets the first two before a screen is built, and the tests reset the application once more
 * when they end.
 */
#include "platform/testing/ScreenLintLayoutRules.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The resets have to come before the window is made key: they clear what an earlier row left on
// the shared application and keyboard, so a raised keyboard or an old window cannot add findings
// to the next row.
Ref<UIWindow> layoutRulesWindow()
{
    UIApplication::sharedApplication()->resetForTesting();
    Keyboard::shared().resetForTesting();
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->setBackgroundColor(UIColor::whiteColor());
    window->makeKeyAndVisible();
    return window;
}

// The parent holds the label once it is added, so callers that change nothing more drop the
// result. At 14 points a Chinese character takes 14 points of width, which is how the rows place
// texts under or clear of a button.
Ref<UILabel> layoutRulesLabel(UIView& parent, const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText(text);
    parent.addSubview(label);
    return label;
}

// A custom button brings no background or picture of its own, so it covers and shows just what the
// row then sets on it.
Ref<UIButton> layoutRulesButton(UIView& parent, const CGRect& frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    parent.addSubview(button);
    return button;
}

// 40 pixels at a scale of 2 make a picture of 20 by 20 points, the size the inset row counts with.
Ref<UIImage> layoutRulesPicture()
{
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(40, 40, RGBA { 200, 0, 0, 255 }), 2);
}

// Half-transparent black, the dimming laid behind a pop-up. The veil is returned so that a row can
// put a card inside it.
Ref<UIView> layoutRulesVeil(UIView& parent, const CGRect& frame)
{
    auto veil = std::make_shared<UIView>();
    veil->initWithFrame(frame);
    veil->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    parent.addSubview(veil);
    return veil;
}

// A web view that keeps its page where it was laid out, whatever size it is given.
class LayoutRulesFrozenWebView : public UIWebView {
public:
    // Goes past the web view's own layout to the plain view's, so the pass that layoutRulesOf
    // forces does not fit the page and its scroll view to the new frame.
    void layoutSubviews() override { UIView::layoutSubviews(); }
};

// Gives back the rule names alone, in the order found and with repeats kept, so a rule that fires
// twice does not compare equal to one that fires once.
std::vector<std::string> layoutRulesOf(const Ref<UIView>& root)
{
    // The rules look at frames, so pending layout has to be done before they run.
    root->layoutIfNeeded();
    std::vector<LintFinding> findings;
    // The name given here starts the path of the findings, and the rectangle is the visible
    // screen; it has to stay equal to the window's frame in layoutRulesWindow.
    ScreenLintLayoutRules::addFindingsOfTree(findings, root, "UIWindow[0]", CGRectMake(0, 0, 320, 568));
    std::vector<std::string> rules;
    for (auto& finding : findings) {
        rules.push_back(finding.rule);
        // Setting LINTDEBUG in the environment, to whatever value, also prints the path and detail
        // that the returned names leave out. Useful when a row fails and the rule name does not
        // tell which view caused it.
        if (getenv("LINTDEBUG"))
            fprintf(stderr, "  %s %s %s\n", finding.rule.c_str(), finding.path.c_str(), finding.detail.c_str());
    }
    return rules;
}

}

// Each screen shows one fault beside the same thing done right, so a rule that fires too widely fails as surely as one
// that does not fire.
TEST(ScreenLintLayoutRules, EachRuleFindsItsFaultAndOnlyIt)
{
    using Rules = std::vector<std::string>;
    // The build step gets a window that is already key and visible. The expected list is compared
    // whole: order and number of findings count, not just which rules appear.
    struct Case {
        const char* name;
        std::function<void(UIWindow&)> build;
        Rules expected;
    } cases[] = {
        { "a picture pushed outside its button by its insets",
            [](UIWindow& root) {
                // A 20-point picture in a 40-point button: inset by 10 it sits in the middle, inset by -24 on its
                // left it sits 14 points left of the button, where no tap reaches the button.
                auto inside = layoutRulesButton(root, CGRectMake(20, 100, 40, 40));
                inside->setImage(layoutRulesPicture(), UIControlState::Normal);
                // Ten points off each side of the 40-point button leave 20 by 20, exactly the
                // picture's size.
                inside->setImageEdgeInsets(UIEdgeInsetsMake(10, 10, 10, 10));
                auto outside = layoutRulesButton(root, CGRectMake(100, 100, 40, 40));
                outside->setImage(layoutRulesPicture(), UIControlState::Normal);
                // Left -24 with right 24 moves the picture's area without resizing it, from
                // 100..140 to 76..116. The 20-point picture centred there spans 86..106, so 14 of
                // its points stand left of the button's edge at 100.
                outside->setImageEdgeInsets(UIEdgeInsetsMake(10, -24, 10, 24));
            },
            Rules { "picture-outside-control" } },
        { "a field typed into under the keyboard",
            [](UIWindow& root) {
                auto above = std::make_shared<UITextField>();
                above->initWithFrame(CGRectMake(10, 100, 300, 30));
                root.addSubview(above);
                auto under = std::make_shared<UITextField>();
                under->initWithFrame(CGRectMake(10, 450, 300, 30));
                root.addSubview(under);
                // The higher field is tried first: once the clock has run through the keyboard's
                // animation, a field at 100 to 130 has to pass with the keyboard fully up. These
                // checks stand inside the build step because they concern states the final check
                // after it no longer sees.
                above->becomeFirstResponder();
                Clock::advance(Keyboard::animationDuration);
                EXPECT_TRUE(layoutRulesOf(std::static_pointer_cast<UIView>(root.self<UIWindow>())).empty());
                // Moving the focus starts a new animation on the test clock, which stands still
                // until it is advanced. That makes the moment in between testable: nothing is
                // expected before the second advance, and the finding comes after it.
                under->becomeFirstResponder();
                // Still rising, the keyboard covers nothing for good yet.
                EXPECT_TRUE(layoutRulesOf(std::static_pointer_cast<UIView>(root.self<UIWindow>())).empty());
                Clock::advance(Keyboard::animationDuration);
            },
            Rules { "field-under-keyboard" } },
        { "a web page whose words lie in a scroll view of no size",
            [](UIWindow& root) {
                auto sized = std::make_shared<UIWebView>();
                sized->initWithFrame(CGRectMake(0, 64, 320, 200));
                sized->loadHTMLString("<p>智能手环第二代</p>", "");
                root.addSubview(sized);
                // Made with a zero frame, its page laid out then, and given its place without a layout.
                auto blank = std::make_shared<LayoutRulesFrozenWebView>();
                blank->initWithFrame(CGRectZero);
                blank->loadHTMLString("<p>智能手环第二代</p>", "");
                root.addSubview(blank);
                // Both pages have to finish loading before the frames below change, since the
                // blank one is meant to have laid out its words at zero size.
                TestSupport::runUntil([&] { return !sized->isLoading() && !blank->isLoading(); });
                // The mask is cleared before the web view gets its size; otherwise resizing the
                // parent could stretch the scroll view along with it. Setting the scroll view's
                // frame to zero afterwards leaves words in the page and no room to show them.
                blank->scrollView()->autoresizingMask = UIViewAutoresizingNone;
                blank->setFrame(CGRectMake(0, 300, 320, 200));
                blank->scrollView()->setFrame(CGRectZero);
                // An empty page holds no words to show.
                auto empty = std::make_shared<UIWebView>();
                empty->initWithFrame(CGRectMake(0, 520, 320, 40));
                root.addSubview(empty);
            },
            Rules { "blank-page" } },
        { "a titled button over a text",
            [](UIWindow& root) {
                layoutRulesLabel(root, CGRectMake(10, 100, 200, 20), "影片已取消，退款将原路返回");
                // The text's 13 characters run from 10 to about 192, so the white button at
                // 60..140 lies right over the middle of them.
                auto over = layoutRulesButton(root, CGRectMake(60, 95, 80, 30));
                over->setTitle("去支付", UIControlState::Normal);
                over->setBackgroundColor(UIColor::whiteColor());
                // Beside its text, and a clear button over a text's empty end, cover nothing.
                layoutRulesLabel(root, CGRectMake(10, 200, 200, 20), "影片已取消");
                auto beside = layoutRulesButton(root, CGRectMake(220, 195, 80, 30));
                beside->setTitle("去支付", UIControlState::Normal);
                beside->setBackgroundColor(UIColor::whiteColor());
                layoutRulesLabel(root, CGRectMake(10, 300, 300, 20), "已取消");
                // This button lies inside the label's frame, which ends at 310, but the three
                // characters end near 52. What counts is where the words are, not how wide their
                // label is.
                auto clear = layoutRulesButton(root, CGRectMake(200, 295, 100, 30));
                clear->setTitle("详情", UIControlState::Normal);
                // A list's rows scroll under the bar fixed over the list's foot.
                auto list = std::make_shared<UIScrollView>();
                list->initWithFrame(CGRectMake(0, 380, 320, 188));
                // The row's text sits at 130 in the list, which is 510..530 in the window, so the
                // bar starting at 519 does lie over it. It passes because the list can scroll the
                // text clear.
                list->setContentSize(CGSizeMake(320, 600));
                root.addSubview(list);
                layoutRulesLabel(*list, CGRectMake(10, 130, 300, 20), "华映 金色手机 5代 ￥3799.00");
                auto bar = layoutRulesButton(root, CGRectMake(0, 519, 320, 49));
                bar->setTitle("去结算(8)", UIControlState::Normal);
                bar->setBackgroundColor(UIColor::redColor());
            },
            Rules { "button-over-text" } },
        { "a veil that stops at the tab bar",
            [](UIWindow& root) {
                auto tabs = std::make_shared<UITabBarController>();
                auto first = std::make_shared<UIViewController>();
                tabs->setViewControllers({ first });
                root.setRootViewController(tabs);
                auto card = std::make_shared<UIView>();
                card->initWithFrame(CGRectMake(20, 100, 280, 200));
                card->setBackgroundColor(UIColor::whiteColor());
                // The tab's screen dimmed down to the tab bar's top edge, 49 points above the foot.
                layoutRulesVeil(*first->view(), CGRectMake(0, 0, 320, 519))->addSubview(card);
            },
            Rules { "veil-short-of-bar" } },
        { "a sheet's own bar of buttons under its veil",
            [](UIWindow& root) {
                // Veil and bar share one parent here, the sheet. The veil ends at 519 where the
                // bar begins, just as in the row before, but the bar belongs to what is on top and
                // is meant to stay bright.
                auto sheet = std::make_shared<UIView>();
                sheet->initWithFrame(root.bounds());
                root.addSubview(sheet);
                layoutRulesVeil(*sheet, CGRectMake(0, 0, 320, 519));
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 519, 320, 49));
                bar->setBackgroundColor(UIColor::whiteColor());
                sheet->addSubview(bar);
                layoutRulesButton(*bar, CGRectMake(0, 0, 160, 49))->setTitle("加入购物车", UIControlState::Normal);
                layoutRulesButton(*bar, CGRectMake(160, 0, 160, 49))->setTitle("立即购买", UIControlState::Normal);
            },
            Rules {} },
        { "a veil under a module's own tab bar",
            [](UIWindow& root) {
                // The veil fills the window, yet the bar is added to the window after it and is
                // therefore drawn over it, undimmed. The order of the two additions makes the
                // fault.
                auto veil = layoutRulesVeil(root, root.bounds());
                auto card = std::make_shared<UIView>();
                card->initWithFrame(CGRectMake(20, 100, 280, 200));
                card->setBackgroundColor(UIColor::whiteColor());
                veil->addSubview(card);
                auto bar = std::make_shared<UIView>();
                bar->initWithFrame(CGRectMake(0, 519, 320, 49));
                bar->setBackgroundColor(UIColor::whiteColor());
                root.addSubview(bar);
                layoutRulesButton(*bar, CGRectMake(0, 0, 160, 49))->setTitle("影片", UIControlState::Normal);
                layoutRulesButton(*bar, CGRectMake(160, 0, 160, 49))->setTitle("影院", UIControlState::Normal);
            },
            Rules { "veil-short-of-bar" } },
        { "a veil down to the tab bar, with its shade over the bar taking the tabs' touches",
            [](UIWindow& root) {
                auto tabs = std::make_shared<UITabBarController>();
                auto first = std::make_shared<UIViewController>();
                tabs->setViewControllers({ first });
                root.setRootViewController(tabs);
                layoutRulesVeil(*first->view(), CGRectMake(0, 0, 320, 519));
                // Lays out the tab controller first, so that the bar has its final bounds when the
                // shade is sized by them.
                root.layoutIfNeeded();
                auto bar = tabs->tabBar();
                layoutRulesVeil(*bar, bar->bounds());
            },
            Rules {} },
        { "a veil over the tab bar too",
            [](UIWindow& root) {
                auto tabs = std::make_shared<UITabBarController>();
                auto first = std::make_shared<UIViewController>();
                tabs->setViewControllers({ first });
                root.setRootViewController(tabs);
                // Added to the window itself after the tab controller's view, so the screen and
                // the bar are dimmed together.
                layoutRulesVeil(root, root.bounds());
            },
            Rules {} },
    };
    // The window is made anew per row, and the trace names the row when a check fails, those
    // inside its build step included.
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto window = layoutRulesWindow();
        row.build(*window);
        EXPECT_EQ(layoutRulesOf(window), row.expected);
    }
    // Leaves no raised keyboard or key window behind for tests that run later in the same process.
    Keyboard::shared().resetForTesting();
    UIApplication::sharedApplication()->resetForTesting();
}

// A screen pushed on a stack or presented shows a way back or out: an arrow at its bar's left end, or a close. A button
// that agrees to something is no way out.
TEST(ScreenLintLayoutRules, APushedOrPresentedScreenWithoutAWayOutIsFound)
{
    // Here a number of findings is expected rather than names, and the build step gets the view of
    // the pushed or presented screen, not the window.
    struct Case {
        const char* name;
        bool isPresented;
        std::function<void(UIView&)> build;
        size_t findings;
    } cases[] = {
        { "only a button that agrees", false,
            [](UIView& view) { layoutRulesButton(view, CGRectMake(20, 400, 280, 44))->setTitle("授权", UIControlState::Normal); }, 1 },
        { "an arrow at the bar's left end", false,
            [](UIView& view) {
                layoutRulesButton(view, CGRectMake(0, 20, 44, 44))
                    ->setImage(layoutRulesPicture(), UIControlState::Normal);
                layoutRulesButton(view, CGRectMake(20, 400, 280, 44))->setTitle("授权", UIControlState::Normal);
            },
            0 },
        { "an arrow that takes no touch", false,
            [](UIView& view) {
                // Disabled but still drawn: an arrow that can be seen and not tapped must not
                // count as a way back.
                auto arrow = layoutRulesButton(view, CGRectMake(0, 20, 44, 44));
                arrow->setImage(layoutRulesPicture(), UIControlState::Normal);
                arrow->setEnabled(false);
            },
            1 },
        { "a presented screen with its close", true,
            [](UIView& view) {
                // Dark words on the white screen: a custom button's own white title would be a close no one sees.
                auto close = layoutRulesButton(view, CGRectMake(240, 500, 60, 44));
                close->setTitle("关闭", UIControlState::Normal);
                close->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
            },
            0 },
        { "a presented screen with nothing", true, [](UIView&) {}, 1 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto window = layoutRulesWindow();
        auto first = std::make_shared<UIViewController>();
        auto stack = std::make_shared<UINavigationController>();
        stack->initWithRootViewController(first);
        window->setRootViewController(stack);
        auto screen = std::make_shared<UIViewController>();
        if (row.isPresented)
            stack->presentViewController(screen, false);
        else
            stack->pushViewController(screen, false);
        // The condition is never met, so this simply waits out the half second, giving the pushed
        // or presented screen time to settle before its view is filled.
        TestSupport::runUntil([] { return false; }, 0.5);
        row.build(*screen->view());
        window->layoutIfNeeded();
        std::vector<LintFinding> findings;
        // Takes just the list to fill and no root view, so the screen it judges comes from shared
        // application state. That is why the window has to be key and the push or presentation
        // done by now.
        ScreenLintLayoutRules::addWayOutFindings(findings);
        EXPECT_EQ(findings.size(), row.findings);
    }
    // The first screen of a stack is no screen to go back from.
    auto window = layoutRulesWindow();
    // The same stack with nothing pushed on it: a lone root screen without an arrow has to give no
    // finding.
    auto first = std::make_shared<UIViewController>();
    auto stack = std::make_shared<UINavigationController>();
    stack->initWithRootViewController(first);
    window->setRootViewController(stack);
    std::vector<LintFinding> findings;
    ScreenLintLayoutRules::addWayOutFindings(findings);
    EXPECT_TRUE(findings.empty());
    UIApplication::sharedApplication()->resetForTesting();
}
