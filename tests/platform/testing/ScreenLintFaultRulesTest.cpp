// The faults a person meets on the way through a screen, each planted beside its mend: a text a frosted bar hides for
// good, a list's rows through a bar, the caret of the field typed into out of sight, a pay control live on a lapsed
// order, a screen's one message too faint, a page that says one small line and nothing else, a toast that repeats the
// screen, and (with the layout rules) a way out that cannot be seen.

#include "platform/testing/ScreenLint.h"
#include "platform/testing/ScreenLintLayoutRules.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Resets the shared application and keyboard before making the window, so a keyboard raised or a
// window shown by one case does not reach the next. The frame is the same 320 by 568 that
// faultRulesOf passes to the lint, and makeKeyAndVisible puts the window in front for the calls
// that take no window.
Ref<UIWindow> faultRulesWindow()
{
    UIApplication::sharedApplication()->resetForTesting();
    Keyboard::shared().resetForTesting();
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->setBackgroundColor(UIColor::whiteColor());
    window->makeKeyAndVisible();
    return window;
}

// Black 14-point text is the readable default. The label is returned so that a case can spoil or
// mend one thing, its colour or its font, after it has joined the tree.
Ref<UILabel> faultRulesLabel(UIView& parent, const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(UIColor::blackColor());
    label->setText(text);
    parent.addSubview(label);
    return label;
}

// White words on the button's own opaque red, so its title reads the same whatever ground the case
// gives the screen.
Ref<UIButton> faultRulesButton(UIView& parent, const CGRect& frame, const std::string& title)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->setBackgroundColor(UIColor::colorWithRed(0.7, 0.1, 0.1, 1));
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitle(title, UIControlState::Normal);
    parent.addSubview(button);
    return button;
}

// The list runs from 64 down to 568, so a bar placed at 519 lies over its last 49 points. A
// content height above 504 leaves it room to scroll: 1200 gives 696 points of travel.
Ref<UIScrollView> faultRulesList(UIView& parent, double contentHeight)
{
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 64, 320, 504));
    list->setContentSize(CGSizeMake(320, contentHeight));
    parent.addSubview(list);
    return list;
}

// The pay button is added to the row either way and only hidden when showsPay is false, so a rule
// that looked for the button without asking whether it shows would report the wrong row.
Ref<UITableViewCell> faultRulesRow(UIView& parent, double top, const std::string& state, bool showsPay)
{
    auto row = std::make_shared<UITableViewCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "order");
    row->setFrame(CGRectMake(0, top, 320, 60));
    faultRulesLabel(*row->contentView(), CGRectMake(10, 10, 100, 20), "长安夜行");
    faultRulesLabel(*row->contentView(), CGRectMake(10, 32, 200, 20), state);
    auto pay = faultRulesButton(*row->contentView(), CGRectMake(220, 12, 80, 36), "去支付");
    pay->setHidden(!showsPay);
    parent.addSubview(row);
    return row;
}

// The bar fills 519 to 568, the foot of the window. Its label ends at x 120 and its button starts
// at 230, which leaves a gap where a list's text at 130 to 210 can show through when the ground is
// clear.
Ref<UIView> faultRulesFootBar(UIView& parent, const Ref<UIColor>& ground)
{
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 519, 320, 49));
    bar->setBackgroundColor(ground);
    faultRulesLabel(*bar, CGRectMake(10, 14, 110, 20), "合计：¥60.00");
    faultRulesButton(*bar, CGRectMake(230, 5, 80, 39), "确认支付");
    parent.addSubview(bar);
    return bar;
}

Ref<UIImage> faultRulesArrow(RGBA ink)
{
    // A chevron's stroke: a thin diagonal pair of lines on a clear ground.
    auto pixels = std::make_shared<Bitmap>(36, 42, RGBA { 0, 0, 0, 0 });
    // The upper stroke runs from (24, 3) down left to (7, 20) and the lower one from (7, 21) down
    // right to (24, 38). Each is four pixels wide, so the furthest pixel is at x 27, inside the 36
    // by 42 bitmap.
    for (int step = 0; step < 18; ++step) {
        for (int thickness = 0; thickness < 4; ++thickness) {
            pixels->setPixel(24 - step + thickness, 3 + step, ink);
            pixels->setPixel(7 + step + thickness, 21 + step, ink);
        }
    }
    return UIImage::imageWithBitmap(pixels, 2);
}

// Lays the window out first, since the lint judges where things have landed. The rule names keep
// the lint's order and its repeats, so comparing them with an expected list checks order and count
// as well as presence.
std::vector<std::string> faultRulesOf(const Ref<UIWindow>& window)
{
    window->layoutIfNeeded();
    std::vector<std::string> rules;
    for (auto& finding : ScreenLint::findingsOf(window, CGSizeMake(320, 568))) {
        rules.push_back(finding.rule);
        // With LINTDEBUG set in the environment, each finding's path and detail are printed too;
        // the returned names alone do not say which view was at fault.
        if (getenv("LINTDEBUG"))
            fprintf(stderr, "  %s %s %s\n", finding.rule.c_str(), finding.path.c_str(), finding.detail.c_str());
    }
    return rules;
}

}

namespace {

// A field that draws its text from its beginning even while it is typed into: the caret at the end runs out of sight.
class FieldShowingItsBeginning : public UITextField {
public:
    // With the offset held at zero the end of a long text stays past the field's edge, even while
    // the caret is there.
    double textScrollOffset() const override { return 0; }
};

}

// Each case builds its views in a fresh window and names the full list of rules expected. A mend
// expects an empty list, so a stray finding of any other rule fails it too.
TEST(ScreenLintFaultRules, EachPlantedFaultIsFoundAndItsMendIsNot)
{
    using Rules = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(UIWindow&)> build;
        Rules expected;
    } cases[] = {
        { "words under a frosted bar where nothing scrolls, and a list's row that scrolls up from under it",
            [](UIWindow& root) {
                // This text sits at 528 to 548 in the window itself, wholly behind the bar at 519
                // to 568, and no scrolling can bring it out.
                faultRulesLabel(root, CGRectMake(10, 528, 120, 20), "仅剩52件");
                auto list = faultRulesList(root, 900);
                // The list is narrowed to the right half so that it does not lie over the fixed
                // text, which ends at x 130.
                list->setFrame(CGRectMake(160, 64, 160, 504));
                // Inside a list that starts at 64, a top of 466 lands at 530, also behind the bar.
                // The content is 900 tall in a 504 frame, so this text can be scrolled up by as
                // much as 396 and must not be reported: one finding is expected, not two.
                faultRulesLabel(*list, CGRectMake(10, 466, 120, 20), "仅剩54件");
                auto bar = std::make_shared<UIToolbar>();
                bar->initWithFrame(CGRectMake(0, 519, 320, 49));
                root.addSubview(bar);
            },
            Rules { "under-frosted-bar" } },
        { "a list's rows through a clear bar at the foot",
            [](UIWindow& root) {
                auto list = faultRulesList(root, 1200);
                // Lands at 534 to 554 in the window, level with the bar's own words and in the gap
                // between its label and its button.
                faultRulesLabel(*list, CGRectMake(130, 470, 80, 20), "星河归途");
                faultRulesFootBar(root, UIColor::clearColor());
            },
            Rules { "rows-through-bar" } },
        { "the same rows under a bar of its own ground",
            [](UIWindow& root) {
                auto list = faultRulesList(root, 1200);
                faultRulesLabel(*list, CGRectMake(130, 470, 80, 20), "星河归途");
                // Nothing but the ground differs from the case before: opaque white hides the row
                // that a clear bar let through.
                faultRulesFootBar(root, UIColor::whiteColor());
            },
            Rules {} },
        { "a long title typed into at its end in a field that keeps showing its beginning, beside one at rest",
            [](UIWindow& root) {
                // 24 full-width characters at 14 points take about 336 points, more than the
                // field's 300, so the end of the title cannot show while the text is drawn from
                // its beginning.
                std::string title = "途洛科技有限公司北京分公司第一营业部财务结算中心";
                for (double top : { 100.0, 150.0 }) {
                    auto field = std::make_shared<FieldShowingItsBeginning>();
                    field->initWithFrame(CGRectMake(10, top, 300, 30));
                    field->setFont(UIFont::systemFontOfSize(14));
                    field->setText(title);
                    root.addSubview(field);
                    // Both fields cut the title off, but only the lower one is being typed into.
                    // One finding is expected, which shows that a field at rest is left alone.
                    if (top == 150)
                        field->becomeFirstResponder();
                }
                // Moves the clock on by the keyboard's animation, so the screen is judged with the
                // keyboard at rest and not partway up.
                Clock::advance(Keyboard::animationDuration);
            },
            Rules { "caret-out-of-sight" } },
        { "a long title typed into a field that shows its end while typed",
            [](UIWindow& root) {
                // The same title and width in a plain UITextField, so the difference in outcome
                // comes from the scroll offset of the base class alone.
                auto field = std::make_shared<UITextField>();
                field->initWithFrame(CGRectMake(10, 100, 300, 30));
                field->setFont(UIFont::systemFontOfSize(14));
                field->setText("途洛科技有限公司北京分公司第一营业部财务结算中心");
                root.addSubview(field);
                field->becomeFirstResponder();
                Clock::advance(Keyboard::animationDuration);
            },
            Rules {} },
        { "an empty field typed into, its long placeholder shown from its start as the caret is",
            [](UIWindow& root) {
                // The placeholder's nine characters take about 126 points in a field of 120, so it
                // is cut off as well. The field holds no text, though, so the caret is at the
                // start and in sight even with the offset fixed at zero.
                auto field = std::make_shared<FieldShowingItsBeginning>();
                field->initWithFrame(CGRectMake(10, 100, 120, 30));
                field->setFont(UIFont::systemFontOfSize(14));
                field->setPlaceholder("请重新输入支付密码");
                root.addSubview(field);
                field->becomeFirstResponder();
                Clock::advance(Keyboard::animationDuration);
            },
            Rules {} },
        { "a short title typed into",
            [](UIWindow& root) {
                auto field = std::make_shared<UITextField>();
                field->initWithFrame(CGRectMake(10, 100, 300, 30));
                field->setFont(UIFont::systemFontOfSize(14));
                // Four characters take about 56 of the field's 300 points, so beginning and caret
                // show together without any scrolling.
                field->setText("途洛科技");
                root.addSubview(field);
                field->becomeFirstResponder();
                Clock::advance(Keyboard::animationDuration);
            },
            Rules {} },
        { "去支付 live on a row that says it lapsed, beside one waiting and one lapsed without it",
            [](UIWindow& root) {
                // Only this row has both a lapsed state and a visible pay button. The rows share
                // one window and one finding is expected, so a row's state must be weighed against
                // its own button and not against a neighbour's.
                faultRulesRow(root, 64, "过期关闭", true);
                faultRulesRow(root, 130, "等待支付", true);
                faultRulesRow(root, 196, "过期关闭", false);
                // A warning that the order will lapse says it has not.
                faultRulesRow(root, 262, "超时订单将自动取消", true);
            },
            Rules { "live-pay-on-lapsed" } },
        { "a screen whose one message is faint",
            [](UIWindow& root) {
                // Grey 0.6 on a ground of 0.95 has a contrast of about 2.5 to 1 by the WCAG
                // formula. The message is expected under two rules, once for its contrast and once
                // for being all the screen has to say; the black title at the top does not count
                // as a message.
                root.setBackgroundColor(UIColor::colorWithWhite(0.95, 1));
                faultRulesLabel(root, CGRectMake(100, 30, 120, 24), "订单支付");
                faultRulesLabel(root, CGRectMake(15, 74, 200, 20), "订单已超时关闭")
                    ->setTextColor(UIColor::colorWithWhite(0.6, 1));
            },
            Rules { "low-contrast", "faint-message" } },
        { "the same faint note among a screen's other texts",
            [](UIWindow& root) {
                root.setBackgroundColor(UIColor::colorWithWhite(0.95, 1));
                faultRulesLabel(root, CGRectMake(100, 30, 120, 24), "订单支付");
                faultRulesLabel(root, CGRectMake(15, 74, 200, 20), "请在1小时内完成支付")
                    ->setTextColor(UIColor::colorWithWhite(0.6, 1));
                // A second, readable text in the body means the faint note is no longer the
                // screen's one message, so only the contrast finding stays.
                faultRulesLabel(root, CGRectMake(15, 110, 200, 20), "支付宝");
            },
            Rules { "low-contrast" } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto window = faultRulesWindow();
        row.build(*window);
        EXPECT_EQ(faultRulesOf(window), row.expected);
    }
    // The last cases may leave a field being typed into and a window in front; both shared objects
    // are cleared for the tests that follow.
    Keyboard::shared().resetForTesting();
    UIApplication::sharedApplication()->resetForTesting();
}

namespace {

// A toast of the app's: a dark box of white words laid over the screen.
class FaultRulesToast : public UIView {
    TULO_OBJECT(FaultRulesToast, UIView)
};

// The box covers 400 to 440, well below the page's texts, which end by 130 in the cases that use
// it. It hides none of them, so what it says is the only thing that can be at fault.
void faultRulesToast(UIView& parent, const std::string& text)
{
    auto toast = std::make_shared<FaultRulesToast>();
    toast->initWithFrame(CGRectMake(80, 400, 160, 40));
    toast->setBackgroundColor(UIColor::colorWithWhite(0.1, 1));
    faultRulesLabel(*toast, CGRectMake(10, 10, 140, 20), text)->setTextColor(UIColor::whiteColor());
    parent.addSubview(toast);
}

}

// A page under its bar that says one small line and nothing else, and a toast that says what the screen shows, beside
// their mends: a way on or a picture beside the line, a headline, and a toast that says what just happened.
TEST(ScreenLintFaultRules, ABarePageAndAToastThatRepeatsTheScreenAreFound)
{
    using Rules = std::vector<std::string>;
    // Builds the part the cases share: a title in the bar's place at the top and one 14-point
    // message below it. The message's label is returned so that the headline case can enlarge it.
    auto page = [](UIWindow& root, const std::string& message) {
        root.setBackgroundColor(UIColor::colorWithWhite(0.95, 1));
        faultRulesLabel(root, CGRectMake(100, 30, 120, 24), "订单支付");
        return faultRulesLabel(root, CGRectMake(15, 80, 200, 20), message);
    };
    struct Case {
        const char* name;
        std::function<void(UIWindow&)> build;
        Rules expected;
    } cases[] = {
        { "one small line on a grey page", [&](UIWindow& root) { page(root, "订单已取消"); }, Rules { "bare-page" } },
        { "the line with a way on", [&](UIWindow& root) {
             page(root, "订单已取消");
             // The button is all that is added to the bare page, so it alone clears the finding.
             faultRulesButton(root, CGRectMake(15, 120, 290, 40), "查看订单");
         },
            Rules {} },
        { "the line under an empty list's drawing", [&](UIWindow& root) {
             page(root, "订单已取消");
             auto drawing = std::make_shared<UIImageView>();
             drawing->initWithFrame(CGRectMake(110, 120, 100, 100));
             auto pixels = std::make_shared<Bitmap>(100, 100, RGBA { 200, 80, 80, 255 });
             // A white line across the middle, from x 20 to 79, keeps the picture from being one
             // flat colour.
             for (int x = 20; x < 80; ++x)
                 pixels->setPixel(x, 50, RGBA { 255, 255, 255, 255 });
             drawing->setImage(UIImage::imageWithBitmap(pixels, 1));
             root.addSubview(drawing);
         },
            Rules {} },
        { "the line over a grid of dots the page draws to be traced", [&](UIWindow& root) {
             page(root, "绘制解锁图案");
             // Nine dots in three columns and three rows, 80 points apart: dot 5 is column 2 of
             // row 1, at x 220 and y 280. They are plain views with no text, image or control, and
             // still keep the page from counting as bare.
             for (int dot = 0; dot < 9; ++dot) {
                 auto view = std::make_shared<UIView>();
                 view->initWithFrame(CGRectMake(60 + dot % 3 * 80, 200 + dot / 3 * 80, 40, 40));
                 view->setBackgroundColor(UIColor::colorWithWhite(0.6, 1));
                 root.addSubview(view);
             }
         },
            Rules {} },
        { "a headline said alone", [&](UIWindow& root) { page(root, "支付成功")->setFont(UIFont::systemFontOfSize(20)); },
            Rules {} },
        { "a toast saying what the page shows", [&](UIWindow& root) {
             page(root, "订单已取消");
             // A second line of text keeps the page from being bare, so the toast is the only
             // fault left to find.
             faultRulesLabel(root, CGRectMake(15, 110, 200, 20), "订单号：2026010300001");
             // The toast ends in a full stop that the page's message lacks, so the rule has to
             // match the words without asking for identical strings.
             faultRulesToast(root, "订单已取消。");
         },
            Rules { "toast-repeats" } },
        { "a toast saying what just happened", [&](UIWindow& root) {
             page(root, "订单已取消");
             faultRulesLabel(root, CGRectMake(15, 110, 200, 20), "订单号：2026010300001");
             // The toast shares the words 订单号 with the line above it but says something new, so a
             // few words in common must not count as a repeat.
             faultRulesToast(root, "已复制订单号");
         },
            Rules {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto window = faultRulesWindow();
        row.build(*window);
        // findingsOfScreen takes no window and judges what the application has in front, so the
        // window must already be visible and laid out before the call.
        window->layoutIfNeeded();
        Rules rules;
        for (auto& finding : ScreenLint::findingsOfScreen())
            rules.push_back(finding.rule);
        EXPECT_EQ(rules, row.expected);
    }
    UIApplication::sharedApplication()->resetForTesting();
}

// A screen's only way back, grey on a navy ground, is all but lost; a white arrow, or the grey one on its own dark
// disc, reads. The screen is found in front under a container of the app's own (the tabs' root holding a stack) too.
TEST(ScreenLintFaultRules, AWayOutThatCannotBeSeenIsFound)
{
    // The last field is the number of faint-way-out findings expected. The third case repeats the
    // first one's colours and changes only how deep the screen sits.
    struct Case {
        const char* name;
        RGBA ink;
        bool isUnderContainer;
        size_t faint;
    } cases[] = {
        { "a grey arrow on navy", { 0x66, 0x66, 0x66, 255 }, false, 1 },
        { "a white arrow on navy", { 0xff, 0xff, 0xff, 255 }, false, 0 },
        { "a grey arrow on navy in a tab's stack under the app's own root", { 0x66, 0x66, 0x66, 255 }, true, 1 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto window = faultRulesWindow();
        auto first = std::make_shared<UIViewController>();
        auto stack = std::make_shared<UINavigationController>();
        // The stack starts with a first controller, so the screen pushed later has somewhere to go
        // back to.
        stack->initWithRootViewController(first);
        if (row.isUnderContainer) {
            auto root = std::make_shared<UIViewController>();
            // A plain controller does not place a child's view by itself, so the stack is made its
            // child, sized to its bounds and added to its view by hand.
            root->addChildViewController(stack);
            stack->didMoveToParentViewController(root);
            stack->view()->setFrame(root->view()->bounds());
            root->view()->addSubview(stack->view());
            window->setRootViewController(root);
        } else {
            window->setRootViewController(stack);
        }
        auto screen = std::make_shared<UIViewController>();
        stack->pushViewController(screen, false);
        // The condition never holds, so this runs for the whole 0.5 and the push has settled
        // before the screen is judged.
        TestSupport::runUntil([] { return false; }, 0.5);
        // Against this navy the 0x66 grey has a contrast of about 1.6 to 1 by the WCAG formula,
        // and white about 9.3 to 1.
        screen->view()->setBackgroundColor(UIColor::colorWithRed(0x38 / 255.0, 0x47 / 255.0, 0x68 / 255.0, 1));
        auto arrow = UIButton::buttonWithType(UIButtonType::Custom);
        arrow->setFrame(CGRectMake(0, 20, 44, 44));
        // The button has no title and no ground of its own, so the colour of the arrow's pixels is
        // all that tells the grey case from the white one.
        arrow->setImage(faultRulesArrow(row.ink), UIControlState::Normal);
        screen->view()->addSubview(arrow);
        window->layoutIfNeeded();
        std::vector<LintFinding> findings;
        // Calls the way-out rule directly, so findings of the lint's other rules cannot enter the
        // counts below.
        ScreenLintLayoutRules::addWayOutFindings(findings);
        size_t faint = std::count_if(
            findings.begin(), findings.end(), [](const LintFinding& finding) { return finding.rule == "faint-way-out"; });
        EXPECT_EQ(faint, row.faint);
        // No other kind of finding may appear: the white arrow must leave the list empty, and a
        // faint arrow must not also be reported as something else.
        EXPECT_EQ(findings.size(), faint);
    }
    UIApplication::sharedApplication()->resetForTesting();
}

// A screen pushed with animation shows where it lands at once, while what it does once it has appeared (hiding the tab
// bar over its foot, building its bar's back arrow) waits for the move's end: its foot under the bar and its missing
// way out are judged once it has landed, and found there when they stay.
TEST(ScreenLintFaultRules, AScreenStillSlidingInIsJudgedOnceItLands)
{
    auto window = faultRulesWindow();
    auto first = std::make_shared<UIViewController>();
    auto stack = std::make_shared<UINavigationController>();
    stack->initWithRootViewController(first);
    window->setRootViewController(stack);
    auto screen = std::make_shared<UIViewController>();
    stack->pushViewController(screen, true);
    // The button covers 508 to 568 and the bar added next starts at 519, so 49 of its 60 points
    // end up behind the bar.
    faultRulesButton(*screen->view(), CGRectMake(220, 508, 100, 60), "去支付");
    auto bar = std::make_shared<UIToolbar>();
    bar->initWithFrame(CGRectMake(0, 519, 320, 49));
    window->addSubview(bar);
    auto badge = std::make_shared<UIView>();
    // In the bar's coordinates the badge starts at -5, so it stands at 514 to 532 in the window,
    // partly above the bar and over the button.
    badge->initWithFrame(CGRectMake(260, -5, 18, 18));
    badge->setBackgroundColor(UIColor::colorWithRed(0.94, 0.19, 0.19, 1));
    bar->addSubview(badge);
    window->layoutIfNeeded();
    // Keeps the three rules that depend on the screen having landed and ignores any others.
    // Sorting makes the comparison independent of the order in which the lint finds them.
    auto judged = [] {
        std::vector<std::string> rules;
        for (auto& finding : ScreenLint::findingsOfScreen()) {
            if (finding.rule == "under-frosted-bar" || finding.rule == "covered-button" || finding.rule == "no-way-out")
                rules.push_back(finding.rule);
        }
        std::sort(rules.begin(), rules.end());
        return rules;
    };
    // The clock has not moved since the push, so the slide is still under way and none of the
    // three may be reported yet.
    EXPECT_EQ(judged(), std::vector<std::string> {});
    // Moving the clock by the transition's length ends the slide. Nothing has hidden the bar or
    // added a way back by then, so the same views now give all three findings, one of each.
    Clock::advance(UIViewController::transitionDuration);
    EXPECT_EQ(judged(), (std::vector<std::string> { "covered-button", "no-way-out", "under-frosted-bar" }));
    UIApplication::sharedApplication()->resetForTesting();
}
