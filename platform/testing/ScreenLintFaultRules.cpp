#include "platform/testing/ScreenLintWalk.h"

#include "platform/core/Text.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITextField.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

// The rules of faults a person meets on the way through a screen rather than in its drawing: what a bar hides for
// good or lets show through, the caret out of sight, a pay control on a lapsed order, a screen's one faint message, a
// page that says one small thing and nothing else, and a toast that repeats what the screen shows.
namespace ScreenLintWalk {

namespace {

    // The height of a screen's bar, status bar included: what lies below it is the screen's content.
    constexpr double faultRulesBarHeight = 64;
    constexpr double faultRulesTabBarHeight = 49;

    bool isSeenBox(const CGRect& box) { return !CGRectIsNull(box) && box.size.width > slack && box.size.height > slack; }

    // The list a view scrolls in, if any.
    Ref<UIScrollView> scrollerOf(const UIView& view)
    {
        for (auto above = view.superview(); above; above = above->superview()) {
            if (auto scroller = std::dynamic_pointer_cast<UIScrollView>(above))
                return scroller;
        }
        return nullptr;
    }

    // Whether a list can still move its content up: the rows under a bar at its foot come above it with a finger.
    bool canScrollUp(const UIScrollView& scroller)
    {
        if (!scroller.scrollEnabled)
            return false;
        auto furthest
            = scroller.contentSize().height + scroller.contentInset().bottom - scroller.bounds().size.height;
        return scroller.contentOffset().y < furthest - slack;
    }

    // Whether a list the view lies in can bring it up: a row of a list inside a page that scrolls up is brought up by
    // the page.
    bool canAnyScrollUp(const UIView& view)
    {
        for (auto above = view.superview(); above; above = above->superview()) {
            if (auto* scroller = dynamic_cast<UIScrollView*>(above.get()); scroller && canScrollUp(*scroller))
                return true;
        }
        return false;
    }

    // Whether a view drawn later hides the box whole where it lies (an opaque ground or a picture over all of it),
    // or blurs it (a frosted bar).
    bool isHiddenLater(const Walk& walk, const UIView& view, size_t order, const CGRect& box)
    {
        auto covers = [&](const Picture& later, bool isWhole) {
            return later.order > order && !view.isDescendantOfView(later.view)
                && (isWhole ? CGRectContainsRect(CGRectInset(later.shown, -slack, -slack), box)
                            : CGRectIntersectsRect(later.shown, box));
        };
        return std::any_of(walk.grounds.begin(), walk.grounds.end(), [&](auto& ground) { return covers(ground, true); })
            || std::any_of(
                walk.pictures.begin(), walk.pictures.end(), [&](auto& picture) { return covers(picture, true); })
            || std::any_of(walk.frosted.begin(), walk.frosted.end(), [&](auto& frost) { return covers(frost, false); });
    }

    std::string wordsOf(const UILabel& label) { return ::Text::trimWhitespaceAndNewlines(label.text()); }

    bool isInTabBar(const UIView& view)
    {
        for (const UIView* above = &view; above; above = above->superview().get()) {
            if (dynamic_cast<const UITabBar*>(above))
                return true;
        }
        return false;
    }

    // Where a text's words show, if a person sees them now.
    std::optional<CGRect> seenWordsOf(const Walk& walk, const Text& text)
    {
        auto box = CGRectIntersection(textBox(*text.label), text.shown);
        if (text.isPlacedElsewhere || !isSeenBox(box) || isOutOfSight(walk, *text.label, text.order, box))
            return std::nullopt;
        return box;
    }

    // Words that offer to pay, on a control.
    bool isPayWord(std::string_view words)
    {
        for (std::string_view word : { "去支付", "立即支付", "确认支付", "继续支付", "马上支付", "支付", "去付款",
                 "立即付款", "付款", "确认付款" }) {
            if (words == word)
                return true;
        }
        return false;
    }

    // Words that say an order can be paid no more: timed out, closed, expired or cancelled. A warning that it will
    // lapse (请在15分钟内完成支付，超时订单将自动取消) says the opposite.
    bool saysLapsed(const std::string& words, bool isOrdersOwn)
    {
        static const std::regex lapsed("已超时|超时关闭|过期关闭|已过期|已失效|已关闭|交易关闭|订单关闭|超时订单取消");
        static const std::regex cancelled("已取消|取消订单成功");
        static const std::regex warning("将|请在|自动|剩余|后关闭|后取消|内完成");
        if (std::regex_search(words, warning))
            return false;
        return std::regex_search(words, lapsed) || (isOrdersOwn && std::regex_search(words, cancelled));
    }

    bool isInsideControl(const UIView& view)
    {
        for (auto above = view.superview(); above; above = above->superview()) {
            if (dynamic_cast<UIControl*>(above.get()))
                return true;
        }
        return false;
    }

    // The control a text titles: the button whose title it is, or the control it lies in.
    UIControl* controlOf(const UILabel& label)
    {
        for (auto above = label.superview(); above; above = above->superview()) {
            if (auto* control = dynamic_cast<UIControl*>(above.get()))
                return control;
        }
        return nullptr;
    }

    // Whether a control takes a finger now: enabled, and it and every view above it take touches.
    bool isLive(const UIControl& control)
    {
        if (!control.isEnabled())
            return false;
        for (const UIView* view = &control; view; view = view->superview().get()) {
            if (!view->userInteractionEnabled || !isDrawn(*view))
                return false;
        }
        return true;
    }

}

// A text under a frosted bar (a translucent tab bar) is blurred and veiled: not read, so not judged for contrast. It is
// a finding where no finger brings it above the bar: it lies on a screen that does not scroll, or at the end of a list
// that can move up no further. A screen still sliding in is judged once it lands: one that hides the tab bar as it
// appears (the top-up page over its pay bar) lies under it only while it moves, when no finger reaches it.
void lintFrostedBars(Walk& walk)
{
    std::set<size_t> underBars;
    for (auto& frost : walk.frosted) {
        if (frost.isPlacedElsewhere || !isSeenBox(frost.shown))
            continue;
        for (size_t index = 0; index < walk.texts.size(); ++index) {
            auto& text = walk.texts[index];
            if (text.order >= frost.order || text.isPlacedElsewhere || text.label->isDescendantOfView(frost.view))
                continue;
            auto box = CGRectIntersection(textBox(*text.label), text.shown);
            auto under = CGRectIntersection(box, frost.shown);
            if (!isSeenBox(box) || !isSeenBox(under)
                || under.size.width * under.size.height < box.size.width * box.size.height * 0.3)
                continue;
            underBars.insert(index);
            auto scroller = scrollerOf(*text.label);
            if (walk.isInTransition || canAnyScrollUp(*text.label))
                continue;
            walk.findings.push_back({ "under-frosted-bar", text.path,
                "its words at " + describe(box) + " lie under the frosted bar " + frost.path
                    + (scroller ? ", at the end of a list that moves no further" : ", where nothing scrolls") });
        }
    }
    std::erase_if(walk.textsToJudge, [&](size_t index) { return underBars.count(index) > 0; });
}

// A bar of the screen's foot (a total and its button) whose ground lets the list under it show through: the rows'
// words run between and under the bar's own, as no person can read.
void lintRowsThroughBars(Walk& walk)
{
    for (auto& bar : walk.footBars) {
        if (bar.isPlacedElsewhere || scrollerOf(*bar.view))
            continue;
        bool holdsWords = std::any_of(walk.texts.begin(), walk.texts.end(),
            [&](const Text& text) { return text.label->isDescendantOfView(bar.view); });
        if (!holdsWords)
            continue;
        for (auto& text : walk.texts) {
            if (text.order >= bar.order || text.isPlacedElsewhere || text.label->isDescendantOfView(bar.view))
                continue;
            auto scroller = scrollerOf(*text.label);
            if (!scroller || bar.view->isDescendantOfView(scroller))
                continue;
            auto under = CGRectIntersection(CGRectIntersection(textBox(*text.label), text.shown), bar.shown);
            if (!isSeenBox(under) || isHiddenLater(walk, *text.label, text.order, under))
                continue;
            walk.findings.push_back({ "rows-through-bar", bar.path,
                "the list's \"" + wordsOf(*text.label) + "\" shows through it at " + describe(under) });
            break;
        }
    }
}

// The field being typed into shows the beginning of a text longer than its box, so the caret at its end, where the
// person types, is out of sight.
void lintCaretOutOfSight(Walk& walk)
{
    for (auto& input : walk.inputs) {
        auto* field = dynamic_cast<UITextField*>(input.view.get());
        if (!field || input.isPlacedElsewhere || !isSeenBox(input.shown) || !field->font())
            continue;
        // An empty field shows its placeholder from its start, where the caret stands.
        auto text = field->displayedText();
        if (text.empty() || field->text().empty())
            continue;
        auto box = field->textRectForBounds(field->bounds());
        auto width = TextMetrics::sizeWithFont(text, field->font()).width;
        // What the field shows of its text: its end when it runs the text left to the caret.
        if (width - field->textScrollOffset() > box.size.width + slack) {
            char detail[160];
            std::snprintf(detail, sizeof detail,
                "typed at the end of a text %.0f points long, it shows its beginning in %.0f points", width,
                box.size.width);
            walk.findings.push_back({ "caret-out-of-sight", input.path, detail });
        }
    }
}

// A control that offers to pay, live, on an order the screen says has lapsed: in its own row when it lies in a list's
// row, or anywhere on the screen outside the rows (a notice, a toast), but the controls' own titles (a filter tab
// named 已取消).
void lintLivePayOnLapsed(Walk& walk)
{
    for (auto& pay : walk.texts) {
        if (!isPayWord(wordsOf(*pay.label)) || pay.isPlacedElsewhere || !isSeenBox(pay.shown))
            continue;
        auto* control = controlOf(*pay.label);
        // Seen, for a toast passing over the screen does not hide it; a pop-up's veil over it does.
        auto box = CGRectIntersection(textBox(*pay.label), pay.shown);
        bool isVeiled = std::any_of(walk.veils.begin(), walk.veils.end(), [&](const Picture& veil) {
            return veil.order > pay.order && CGRectContainsRect(CGRectInset(veil.shown, -slack, -slack), box);
        });
        if (!control || !isLive(*control) || isVeiled || isHiddenLater(walk, *pay.label, pay.order, box))
            continue;
        auto* row = cellOf(*control);
        for (auto& said : walk.texts) {
            if (&said == &pay || !isSeenBox(said.shown) || isInsideControl(*said.label))
                continue;
            // Its own row, or what the screen says outside the rows (a notice, a toast: "超时订单取消" said of the
            // orders it lists).
            auto* saidRow = cellOf(*said.label);
            if (saidRow && saidRow != row)
                continue;
            if (saysLapsed(wordsOf(*said.label), saidRow != nullptr)) {
                walk.findings.push_back({ "live-pay-on-lapsed", pay.path,
                    "\"" + wordsOf(*pay.label) + "\" takes a tap beside \"" + wordsOf(*said.label) + "\"" });
                break;
            }
        }
    }
}

// A screen whose content under its bar's title is one text, and that text too faint to read: the whole of what the page says (an order
// closed, nothing found) is lost, whatever colour the store gives its notes.
void lintFaintMessage(Walk& walk)
{
    const Text* message = nullptr;
    size_t count = 0;
    bool hasTitle = false;
    for (auto& text : walk.texts) {
        auto box = CGRectIntersection(textBox(*text.label), text.shown);
        if (text.isPlacedElsewhere || !isSeenBox(box) || isOutOfSight(walk, *text.label, text.order, box))
            continue;
        if (CGRectGetMaxY(box) <= faultRulesBarHeight) {
            hasTitle = true;
            continue;
        }
        // The bar's own words, and what lies in a tab bar's place at the foot (its titles, a badge), are no message.
        if (box.origin.y < faultRulesBarHeight || box.origin.y >= CGRectGetMaxY(walk.screen) - faultRulesTabBarHeight)
            continue;
        message = &text;
        ++count;
    }
    // A screen under its bar's title that says one thing: not a control's title (a button, a tab's badge), nor a hint
    // or a count beside a field being filled in.
    if (count != 1 || !hasTitle || walk.fieldsShown > 0 || isInsideControl(*message->label))
        return;
    for (size_t index = 0; index < walk.findings.size(); ++index) {
        auto& finding = walk.findings[index];
        if (finding.rule == "low-contrast" && finding.path == message->path) {
            walk.findings.push_back({ "faint-message", message->path, "the screen's one message, " + finding.detail });
            return;
        }
    }
}

// A page that says one small thing and nothing else between its bar and its foot: one line or two in a body text's size,
// no picture, no control, no field (a lapsed transfer's 订单已取消 alone on a grey page). A person who lands there is
// told the least a screen can tell, and offered nothing to do next. Judged of a screen at rest: none while it moves or
// a progress indicator passes over it, nor over a web page, whose words the page draws.
void lintBarePage(Walk& walk)
{
    constexpr double smallestHeadline = 18;
    constexpr double signSide = 10;
    if (walk.isMoving || !walk.indicators.empty() || walk.holdsPage || walk.fieldsShown > 0
        || Keyboard::shared().isVisible())
        return;
    auto isContent = [&](const UIView& view, const CGRect& box) {
        return box.origin.y >= faultRulesBarHeight - slack && !isInTabBar(view);
    };
    const Text* message = nullptr;
    bool hasTitle = false;
    for (auto& text : walk.texts) {
        auto box = seenWordsOf(walk, text);
        if (!box)
            continue;
        if (CGRectGetMaxY(*box) <= faultRulesBarHeight + slack) {
            hasTitle = true;
            continue;
        }
        if (!isContent(*text.label, *box))
            continue;
        if (message || isInsideControl(*text.label))
            return;
        message = &text;
    }
    if (!message || !hasTitle)
        return;
    auto font = message->label->font();
    auto lines = inkOf(*message->label).size();
    if ((font && font->pointSize() >= smallestHeadline) || lines > 2)
        return;
    // A picture (an empty list's drawing, a tick) or a control of the content tells or offers more.
    for (auto* views : { &walk.pictures, &walk.titledButtons }) {
        for (auto& picture : *views) {
            if (!picture.isPlacedElsewhere && picture.shown.size.width > signSide && picture.shown.size.height > signSide
                && isContent(*picture.view, picture.shown)
                && !isOutOfSight(walk, *picture.view, picture.order, picture.shown))
                return;
        }
    }
    // Nor does what the page draws of its own (a gesture lock's grid of dots): the screen drawn without its texts is
    // one colour under the bar but for lines as thin as a row's separator.
    auto& drawn = walk.groundPicture();
    int top = static_cast<int>(std::ceil(faultRulesBarHeight));
    int bottom = std::min(drawn.height(), static_cast<int>(std::floor(CGRectGetMaxY(walk.screen))));
    if (drawn.width() == 0 || bottom <= top)
        return;
    auto ground = drawn.pixel(drawn.width() / 2, (top + bottom) / 2);
    int marked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            auto pixel = drawn.pixel(x, y);
            marked += std::abs(pixel.red - ground.red) + std::abs(pixel.green - ground.green)
                    + std::abs(pixel.blue - ground.blue)
                > 24;
        }
    }
    if (marked > drawn.width() * (bottom - top) / 100)
        return;
    walk.findings.push_back({ "bare-page", message->path,
        "the page says only \"" + wordsOf(*message->label) + "\" under its bar: no picture, no control, nothing else" });
}

bool isInToast(const UIView& view)
{
    for (const UIView* above = &view; above; above = above->superview().get()) {
        std::string_view name = above->className();
        if (name == "MBProgressHUD" || name.find("Toast") != std::string_view::npos)
            return true;
    }
    return false;
}

// A toast that says what the screen under it already shows (a toast 订单已取消 over a page reading 订单已取消): it tells
// the person nothing, where it should say what just happened.
void lintToastRepeats(Walk& walk)
{
    auto said = [](const UILabel& label) {
        auto words = wordsOf(label);
        for (std::string_view mark : { "。", "！", "!", "." }) {
            while (words.ends_with(mark))
                words.resize(words.size() - mark.size());
        }
        return words;
    };
    for (auto& toast : walk.texts) {
        if (!isInToast(*toast.label) || toast.isPlacedElsewhere || !isSeenBox(toast.shown))
            continue;
        auto words = said(*toast.label);
        if (::Text::toUtf16(words).size() < 2)
            continue;
        for (auto& shown : walk.texts) {
            if (isInToast(*shown.label) || !seenWordsOf(walk, shown) || said(*shown.label) != words)
                continue;
            walk.findings.push_back({ "toast-repeats", toast.path,
                "the toast says \"" + words + "\", as the screen under it does at " + shown.path });
            break;
        }
    }
}

}
