#include "platform/testing/ScreenLintLayoutRules.h"

#include "platform/core/Text.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIViewControllerTransitioning.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Points: less is a rounding of frames, not something a person sees or misses with a finger.
constexpr double layoutRulesSlack = 1;
// The height of a screen's bar, status bar included: a control of the bar's left end is its way back.
constexpr double layoutRulesBarHeight = 64;
constexpr double layoutRulesBarLeftEnd = 80;

// A view as drawn: where it lies on the screen, what of it the clipping ancestors and the screen let show, its path
// from the root and its place in the painting order.
struct LaidView {
    Ref<UIView> view;
    CGRect onScreen;
    CGRect shown;
    std::string path;
    size_t order;
    // Drawn away from its frame for now (a transform, an animation in flight).
    bool isPlacedElsewhere;
};

std::string layoutRulesDescribe(const CGRect& rect)
{
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g %gx%g", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    return text;
}

void collectLaidViews(std::vector<LaidView>& views, const Ref<UIView>& view, CGRect clip, const std::string& path,
    const CGRect& screen, bool isPlacedElsewhere)
{
    if (view->isHidden() || view->alpha() < 0.01)
        return;
    isPlacedElsewhere = isPlacedElsewhere || !CATransform3DIsIdentity(view->layer()->transform)
        || !view->layer()->animationKeys().empty();
    auto onScreen = view->convertRectToView(view->bounds(), nullptr);
    auto shown = CGRectIntersection(CGRectIntersection(onScreen, clip), screen);
    views.push_back({ view, onScreen, shown, path, views.size(), isPlacedElsewhere });
    if (view->clipsToBounds())
        clip = CGRectIntersection(clip, onScreen);
    if (CGRectIsEmpty(clip))
        return;
    auto& subviews = view->subviews();
    for (size_t index = 0; index < subviews.size(); ++index)
        collectLaidViews(views, subviews[index], clip, path + "/" + ScreenLint::pathStepOf(*subviews[index], index),
            screen, isPlacedElsewhere);
}

bool isSeen(const CGRect& shown)
{
    return !CGRectIsNull(shown) && shown.size.width > layoutRulesSlack && shown.size.height > layoutRulesSlack;
}

bool isInsideButton(const UIView& view)
{
    for (auto above = view.superview(); above; above = above->superview()) {
        if (dynamic_cast<UIButton*>(above.get()))
            return true;
    }
    return false;
}

// Where a label's words lie on the screen: its text's measured size placed in its frame as its alignment places it,
// centred down the frame.
CGRect wordsOf(const UILabel& label, const CGRect& onScreen)
{
    auto size = TextMetrics::sizeWithFont(label.text(), label.font(),
        CGSize { onScreen.size.width, label.numberOfLines == 1 ? label.font()->lineHeight() : onScreen.size.height },
        NSLineBreakMode::ByWordWrapping);
    double width = std::min(size.width, onScreen.size.width);
    double height = std::min(size.height, onScreen.size.height);
    double x = onScreen.origin.x;
    if (label.textAlignment() == NSTextAlignment::Center)
        x += (onScreen.size.width - width) / 2;
    else if (label.textAlignment() == NSTextAlignment::Right)
        x += onScreen.size.width - width;
    return CGRectMake(x, onScreen.origin.y + (onScreen.size.height - height) / 2, width, height);
}

// A button's picture lies partly outside its bounds (image insets that push it past an edge): it is drawn where the
// button takes no tap.
void lintPictureOutsideControl(std::vector<LintFinding>& findings, const LaidView& laid)
{
    auto* button = dynamic_cast<UIButton*>(laid.view.get());
    if (!button || laid.isPlacedElsewhere || !button->currentImage() || button->currentImage()->size().width <= 0)
        return;
    auto picture = button->imageView();
    if (!picture || picture->isHidden() || picture->superview().get() != button)
        return;
    auto frame = picture->frame();
    auto bounds = button->bounds();
    auto onScreen = picture->convertRectToView(picture->bounds(), nullptr);
    if (!isSeen(CGRectIntersection(onScreen, laid.shown.size.width > 0 ? onScreen : laid.shown)))
        return;
    bool isOutside = frame.origin.x < bounds.origin.x - layoutRulesSlack
        || frame.origin.y < bounds.origin.y - layoutRulesSlack
        || CGRectGetMaxX(frame) > CGRectGetMaxX(bounds) + layoutRulesSlack
        || CGRectGetMaxY(frame) > CGRectGetMaxY(bounds) + layoutRulesSlack;
    if (isOutside)
        findings.push_back({ "picture-outside-control", laid.path,
            "its picture at " + layoutRulesDescribe(frame) + " runs outside its bounds "
                + layoutRulesDescribe(bounds) });
}

// The text input being typed into lies under the keyboard: the person types into what they cannot see.
void lintFieldUnderKeyboard(std::vector<LintFinding>& findings, const LaidView& laid)
{
    auto& keyboard = Keyboard::shared();
    // While the keyboard rises its list lifts the field along with it: judged once the keyboard is up.
    if (!keyboard.isVisible() || keyboard.isMoving() || keyboard.input() != laid.view || laid.isPlacedElsewhere)
        return;
    auto cover = keyboard.frame();
    auto under = CGRectIntersection(laid.onScreen, cover);
    if (isSeen(under) && under.size.height > std::min(laid.onScreen.size.height / 2, 10.0))
        findings.push_back({ "field-under-keyboard", laid.path,
            "typed into at " + layoutRulesDescribe(laid.onScreen) + " under the keyboard at "
                + layoutRulesDescribe(cover) });
}

// A web view showing a page with words, none of which lies anywhere a person sees.
void lintBlankPage(std::vector<LintFinding>& findings, const LaidView& laid, const std::vector<LaidView>& views)
{
    auto* page = dynamic_cast<UIWebView*>(laid.view.get());
    if (!page || page->isLoading() || !isSeen(laid.shown) || laid.isPlacedElsewhere)
        return;
    if (::Text::trimWhitespaceAndNewlines(UIWebViewPage::plainTextOf(page->pageHTML())).empty())
        return;
    bool showsWords = std::any_of(views.begin(), views.end(), [&](const LaidView& inside) {
        auto* label = dynamic_cast<UILabel*>(inside.view.get());
        return label && !label->text().empty() && inside.view->isDescendantOfView(laid.view)
            && isSeen(CGRectIntersection(inside.shown, laid.shown));
    });
    if (!showsWords)
        findings.push_back(
            { "blank-page", laid.path, "its page holds words and shows none at " + layoutRulesDescribe(laid.shown) });
}

// Whether a button draws a ground of its own that hides what lies under its frame.
bool hasGroundOfItsOwn(const UIButton& button)
{
    auto colour = button.backgroundColor();
    return (colour && colour->alpha() * button.alpha() >= 0.95) || button.currentBackgroundImage();
}

// Whether the text is one a button laid over it leaves alone: a passing toast or indicator; content of a list the
// button lies outside of, which scrolls under a bar or panel fixed over it; or a text that a panel holding the button
// hides whole (a sheet laid over another), which is the panel's affair, not the button's.
bool isPassedOver(const UIView& text, const UIView& button, const CGRect& words)
{
    for (auto above = text.superview(); above; above = above->superview()) {
        std::string_view name = above->className();
        if (name == "MBProgressHUD" || name.find("Toast") != std::string_view::npos)
            return true;
        if (dynamic_cast<UIScrollView*>(above.get()) && !button.isDescendantOfView(above))
            return true;
    }
    for (auto above = button.superview(); above; above = above->superview()) {
        if (text.isDescendantOfView(above))
            break;
        auto colour = above->backgroundColor();
        if (colour && colour->alpha() >= 0.95
            && CGRectContainsRect(above->convertRectToView(above->bounds(), nullptr), words))
            return true;
    }
    return false;
}

// A titled button laid over part of a text of the screen: its ground or its title lies over the words.
void lintButtonsOverTexts(std::vector<LintFinding>& findings, const std::vector<LaidView>& views)
{
    for (auto& laidButton : views) {
        auto* button = dynamic_cast<UIButton*>(laidButton.view.get());
        if (!button || laidButton.isPlacedElsewhere || !isSeen(laidButton.shown)
            || ::Text::trimWhitespaceAndNewlines(button->currentTitle()).empty())
            continue;
        auto title = button->titleLabel();
        auto titleWords = title && !title->isHidden()
            ? wordsOf(*title, title->convertRectToView(title->bounds(), nullptr))
            : CGRectNull;
        auto covered = hasGroundOfItsOwn(*button) ? laidButton.shown : CGRectIntersection(titleWords, laidButton.shown);
        if (!isSeen(covered))
            continue;
        for (auto& laidText : views) {
            if (laidText.order >= laidButton.order)
                break;
            auto* label = dynamic_cast<UILabel*>(laidText.view.get());
            if (!label || laidText.isPlacedElsewhere || ::Text::trimWhitespaceAndNewlines(label->text()).empty()
                || isInsideButton(*label) || !isSeen(laidText.shown))
                continue;
            auto words = CGRectIntersection(wordsOf(*label, laidText.onScreen), laidText.shown);
            if (isSeen(CGRectIntersection(words, covered)) && !isPassedOver(*label, *button, words)) {
                findings.push_back({ "button-over-text", laidButton.path,
                    "titled \"" + button->currentTitle() + "\", laid over " + laidText.path });
                break;
            }
        }
    }
}

// A veil still sliding or fading in counts when `evenMoving`: it dims the screen under it all the same.
// A dark translucent ground: what dims the views under it.
bool isShade(const LaidView& laid, bool evenMoving = false)
{
    auto colour = laid.view->backgroundColor();
    if (!colour || colour->patternImage() || (laid.isPlacedElsewhere && !evenMoving))
        return false;
    double alpha = colour->alpha() * laid.view->alpha();
    bool isDark = colour->red() < 0.3 && colour->green() < 0.3 && colour->blue() < 0.3;
    return isDark && alpha >= 0.05 && alpha < 0.95;
}

bool isDimmingVeil(const LaidView& laid, const CGRect& screen, bool evenMoving = false)
{
    return isShade(laid, evenMoving)
        && laid.shown.size.width * laid.shown.size.height >= screen.size.width * screen.size.height * 0.4;
}

// A tab bar: the platform's, or a bar of the screen's width at its foot holding controls of its own (a module's own
// tabs).
bool isTabBar(const LaidView& laid, const std::vector<LaidView>& views, const CGRect& screen)
{
    if (dynamic_cast<UITabBar*>(laid.view.get()))
        return true;
    auto height = laid.shown.size.height;
    if (laid.shown.size.width < screen.size.width - layoutRulesSlack || height < 40 || height > 64
        || std::abs(CGRectGetMaxY(laid.shown) - CGRectGetMaxY(screen)) > layoutRulesSlack
        || dynamic_cast<UIControl*>(laid.view.get()))
        return false;
    auto controls = std::count_if(views.begin(), views.end(), [&](const LaidView& inside) {
        auto* control = dynamic_cast<UIControl*>(inside.view.get());
        return control && control->isEnabled() && inside.view->isDescendantOfView(laid.view) && isSeen(inside.shown);
    });
    return controls >= 2;
}

// The pop-up a veil belongs to: the view holding the veil and the panel it sets off, unless that is a screen's own
// view or a window, where the veil lies over the screen itself.
Ref<UIView> popUpOfVeil(const UIView& veil)
{
    auto holder = veil.superview();
    if (!holder || dynamic_cast<UIWindow*>(holder.get())
        || std::dynamic_pointer_cast<UIViewController>(holder->nextResponder()))
        return nullptr;
    return holder;
}

// A dimming veil that leaves the tab bar bright and live beside its pop-up: ending at the bar's edge, or laid under a
// bar drawn over it (a tap on a tab leaves the pop-up for another tab). The pop-up's own bar of buttons (a sheet's
// 加入购物车 and 立即购买) is what the veil sets off, not a bar it leaves out.
void lintVeilsShortOfBars(std::vector<LintFinding>& findings, const std::vector<LaidView>& views, const CGRect& screen)
{
    for (auto& veil : views) {
        if (!isDimmingVeil(veil, screen))
            continue;
        auto popUp = popUpOfVeil(*veil.view);
        for (auto& bar : views) {
            if (!bar.view->userInteractionEnabled || !isSeen(bar.shown) || bar.view->isDescendantOfView(veil.view)
                || (popUp && bar.view->isDescendantOfView(popUp)) || !isTabBar(bar, views, screen))
                continue;
            auto across = std::min(CGRectGetMaxX(veil.shown), CGRectGetMaxX(bar.shown))
                - std::max(CGRectGetMinX(veil.shown), CGRectGetMinX(bar.shown));
            bool touches = std::abs(CGRectGetMaxY(veil.shown) - CGRectGetMinY(bar.shown)) <= layoutRulesSlack
                || std::abs(CGRectGetMinY(veil.shown) - CGRectGetMaxY(bar.shown)) <= layoutRulesSlack
                || (bar.order > veil.order && CGRectContainsRect(veil.shown, bar.shown));
            // The veil laid over the bar too, or a shade of its own over the bar that takes the tabs' touches (one
            // laid in the bar goes where the bar goes, sliding in or out with it).
            bool isCovered = std::any_of(views.begin(), views.end(), [&](const LaidView& other) {
                return other.order > bar.order && isShade(other, other.view->isDescendantOfView(bar.view))
                    && other.view->userInteractionEnabled
                    && CGRectContainsRect(CGRectInset(other.shown, -layoutRulesSlack, -layoutRulesSlack), bar.shown);
            });
            if (touches && across > bar.shown.size.width / 2 && !isCovered)
                findings.push_back({ "veil-short-of-bar", veil.path, "ends at the tab bar " + bar.path });
        }
    }
}

// How far a control's ink stands out from what lies under it: the screen drawn with it and without it at two pixels a
// point, over its box; of the pixels it changes, the ratio that a tenth of them reach (the core of a thin chevron's
// stroke, not its softened edges), and the colours of the pixel that gives it ("#9a9a9a on #2b3a55"). Nothing drawn
// stands out 1:1.
constexpr double wayOutScale = 2;

std::pair<double, std::string> inkContrastOf(const Bitmap& drawn, const Bitmap& ground, const CGRect& pointBox)
{
    auto box = CGRectMake(pointBox.origin.x * wayOutScale, pointBox.origin.y * wayOutScale,
        pointBox.size.width * wayOutScale, pointBox.size.height * wayOutScale);
    int left = std::max(0, static_cast<int>(std::ceil(box.origin.x)));
    int top = std::max(0, static_cast<int>(std::ceil(box.origin.y)));
    int right = std::min(drawn.width(), static_cast<int>(std::floor(CGRectGetMaxX(box))));
    int bottom = std::min(drawn.height(), static_cast<int>(std::floor(CGRectGetMaxY(box))));
    struct Changed {
        double ratio;
        RGBA ink;
        RGBA under;
    };
    std::vector<Changed> changed;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            auto ink = drawn.pixel(x, y);
            auto under = ground.pixel(x, y);
            if (ink.red == under.red && ink.green == under.green && ink.blue == under.blue)
                continue;
            double one[3] = { ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0 };
            double other[3] = { under.red / 255.0, under.green / 255.0, under.blue / 255.0 };
            changed.push_back({ ScreenLint::contrastRatio(one, other), ink, under });
        }
    }
    if (changed.size() < 4)
        return { 1, {} };
    auto fifth = changed.begin() + static_cast<long>(changed.size() / 10);
    std::nth_element(changed.begin(), fifth, changed.end(),
        [](const Changed& a, const Changed& b) { return a.ratio > b.ratio; });
    char pair[40];
    std::snprintf(pair, sizeof pair, "#%02x%02x%02x on #%02x%02x%02x", fifth->ink.red, fifth->ink.green,
        fifth->ink.blue, fifth->under.red, fifth->under.green, fifth->under.blue);
    // A control that carries a ground of its own (a white arrow on a dark disc) reads on itself wherever it lies:
    // its lightest and darkest pixels, past the softened few, apart by as much.
    std::vector<std::pair<double, RGBA>> lightness;
    for (auto& pixel : changed) {
        double colour[3] = { pixel.ink.red / 255.0, pixel.ink.green / 255.0, pixel.ink.blue / 255.0 };
        double black[3] = { 0, 0, 0 };
        lightness.push_back({ ScreenLint::contrastRatio(colour, black), pixel.ink });
    }
    std::sort(lightness.begin(), lightness.end(), [](auto& a, auto& b) { return a.first < b.first; });
    auto& darkest = lightness[lightness.size() / 50];
    auto& lightest = lightness[lightness.size() - 1 - lightness.size() / 50];
    double own = lightest.first / darkest.first;
    if (own > fifth->ratio) {
        std::snprintf(pair, sizeof pair, "#%02x%02x%02x on #%02x%02x%02x", lightest.second.red,
            lightest.second.green, lightest.second.blue, darkest.second.red, darkest.second.green,
            darkest.second.blue);
        return { own, pair };
    }
    return { fifth->ratio, pair };
}

bool isWayOutWord(std::string_view words)
{
    for (std::string_view known : { "返回", "关闭", "取消", "完成", "close", "back" }) {
        if (words == known)
            return true;
    }
    // A result page's next steps lead out of it too: back to the home page or the shop, or to the order it made.
    for (std::string_view known : { "返回首页", "返回商城", "回到首页", "再逛逛", "继续购物", "查看订单" }) {
        if (words == known)
            return true;
    }
    return false;
}

bool isWayOut(const LaidView& laid)
{
    auto* control = dynamic_cast<UIControl*>(laid.view.get());
    if (!control || !control->isEnabled() || !control->userInteractionEnabled || !isSeen(laid.shown))
        return false;
    for (auto above = laid.view->superview(); above; above = above->superview()) {
        if (!above->userInteractionEnabled)
            return false;
    }
    auto* button = dynamic_cast<UIButton*>(control);
    if (isWayOutWord(::Text::trimWhitespace(control->accessibilityLabel))
        || (button && isWayOutWord(::Text::trimWhitespace(button->currentTitle()))))
        return true;
    // The left end of the screen's bar holds its way back, whatever it shows (an arrow, a cross, a word).
    bool drawsSomething = !button || button->currentImage() || button->currentBackgroundImage()
        || !button->currentTitle().empty() || !control->subviews().empty();
    return drawsSomething && laid.shown.origin.y < layoutRulesBarHeight
        && CGRectGetMaxY(laid.shown) <= layoutRulesBarHeight + layoutRulesSlack
        && laid.shown.origin.x < layoutRulesBarLeftEnd;
}

}

void ScreenLintLayoutRules::addFindingsOfTree(
    std::vector<LintFinding>& findings, const Ref<UIView>& root, const std::string& rootPath, const CGRect& screen)
{
    std::vector<LaidView> views;
    collectLaidViews(views, root, CGRectMake(-1e6, -1e6, 2e6, 2e6), rootPath, screen, false);
    for (auto& laid : views) {
        lintPictureOutsideControl(findings, laid);
        lintFieldUnderKeyboard(findings, laid);
        lintBlankPage(findings, laid, views);
    }
    lintButtonsOverTexts(findings, views);
    lintVeilsShortOfBars(findings, views, screen);
}

void ScreenLintLayoutRules::addWayOutFindings(std::vector<LintFinding>& findings)
{
    auto window = UIApplication::sharedApplication()->keyWindow();
    auto screen = window ? window->rootViewController() : nullptr;
    // The screen in front: down the presented screens, the stacks and the selected tabs. It needs a way out when it
    // was pushed on a stack or presented over another screen.
    bool needsWayOut = false;
    for (int depth = 0; screen && depth < 32; ++depth) {
        if (auto presented = screen->presentedViewController()) {
            screen = presented;
            needsWayOut = true;
        } else if (auto stack = std::dynamic_pointer_cast<UINavigationController>(screen)) {
            auto top = stack->topViewController();
            if (!top)
                break;
            needsWayOut = needsWayOut || stack->viewControllers().size() > 1;
            screen = top;
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(screen)) {
            auto selected = tabs->selectedViewController();
            if (!selected)
                break;
            screen = selected;
        } else {
            // A container of the app's own (the tabs' root, holding a stack for each tab): the child it shows, the
            // last one whose view is in the window.
            Ref<UIViewController> shown;
            for (auto& child : screen->childViewControllers()) {
                if (child->isViewLoaded() && child->view()->window() && !child->view()->isHidden())
                    shown = child;
            }
            if (!shown)
                break;
            screen = shown;
        }
    }
    if (!needsWayOut || !screen || !screen->isViewLoaded() || !screen->view()->window())
        return;
    // A system alert in front holds every touch and is left by its own buttons: the screen's way out waits under it.
    bool isUnderAlert = !AlertPresenter::shared().visibleAlerts().empty();
    auto view = screen->view();
    // A screen still sliding in is judged once it lands: pushed, popped, presented or dismissed, it builds what it
    // builds on appearing (a bar with its back arrow) when the move has ended.
    if (ViewControllerTransitions::isAnyInFlight())
        return;
    for (auto above = view; above; above = above->superview()) {
        if (!above->layer()->animationKeys().empty())
            return;
    }
    auto bounds = UIScreen::mainScreen()->bounds();
    std::vector<LaidView> views;
    auto windows = UIApplication::sharedApplication()->windows();
    for (size_t index = 0; index < windows.size(); ++index)
        collectLaidViews(views, windows[index], CGRectMake(-1e6, -1e6, 2e6, 2e6),
            ScreenLint::pathStepOf(*windows[index], index), bounds, false);
    std::vector<const LaidView*> waysOut;
    for (auto& laid : views) {
        if (isWayOut(laid))
            waysOut.push_back(&laid);
    }
    if (waysOut.empty()) {
        findings.push_back({ "no-way-out", std::string(screen->className()),
            "pushed or presented, and shows no way back or out" });
        return;
    }
    if (isUnderAlert)
        return;
    // The screen's ways out as a person sees them: each drawn over what lies under it, the best of them at 3:1 at
    // least (WCAG's least for a control's ink), else the one way out is all but lost on its ground.
    constexpr double wayOutContrast = 3;
    auto drawn = LayerRenderer::renderWindows(wayOutScale, LayerRenderer::Texts::Drawn);
    double best = 0;
    const LaidView* clearest = nullptr;
    std::string colours;
    for (auto* way : waysOut) {
        if (way->isPlacedElsewhere)
            return;
        // A way out under a pop-up's veil is not the screen's way out for now (the pop-up in front has its own), and
        // one under a view drawn over it is not seen at all.
        bool isUnder = std::any_of(views.begin(), views.end(), [&](const LaidView& later) {
            return later.order > way->order && !later.view->isDescendantOfView(way->view)
                && ((isDimmingVeil(later, bounds, true) && CGRectIntersectsRect(later.shown, way->shown))
                    || (later.view->backgroundColor() && later.view->backgroundColor()->alpha() >= 0.95
                        && CGRectContainsRect(later.shown, way->shown)));
        });
        if (isUnder)
            continue;
        auto ground = LayerRenderer::renderWindows(wayOutScale, LayerRenderer::Texts::Drawn, { way->view.get() });
        auto [ratio, pair] = inkContrastOf(drawn, ground, way->shown);
        if (pair.empty())
            continue;
        if (ratio >= best) {
            best = ratio;
            clearest = way;
            colours = pair;
        }
    }
    if (best >= wayOutContrast || !clearest)
        return;
    char detail[200];
    std::snprintf(detail, sizeof detail, "its only way out at %s stands out %.2f:1 from its ground, below 3:1%s%s",
        layoutRulesDescribe(clearest->shown).c_str(), best, colours.empty() ? "" : ", ", colours.c_str());
    findings.push_back({ "faint-way-out", clearest->path, detail });
}
