#include "app/ScreenListing.h"

#include "app/ScreenInFront.h"
#include "app/ShownText.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/testing/ScreenLook.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

namespace {

// A toast as the texts show it: identical toasts stacked at one place are one line with a count.
struct ToastLine {
    std::string text;
    CGPoint centre;
    int count { 0 };
};

std::string joinedToastLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (auto& line : lines)
        text += (text.empty() ? "" : " ") + ShownText::asListed(line);
    return text;
}

// Takes one run of `part` out of `lines`, where it first occurs.
void removeToastRun(std::vector<std::string>& lines, const std::vector<std::string>& part)
{
    if (part.empty())
        return;
    auto run = std::search(lines.begin(), lines.end(), part.begin(), part.end());
    if (run != lines.end())
        lines.erase(run, run + static_cast<std::ptrdiff_t>(part.size()));
}

// A switch, the platform's or the app's own: `texts` lists it on a line of its own, on or off.
bool isSwitch(const Ref<UIView>& view)
{
    return std::dynamic_pointer_cast<UISwitch>(view) || std::dynamic_pointer_cast<TLCSwitch>(view);
}

}

namespace ScreenListing {

void printTexts(std::ostream& out, const Screen& screen)
{
    auto& window = screen.window;
    std::vector<std::string> lines;
    for (auto& part : ScreenInFront::partsInFront(window)) {
        auto partLines = UIDriver::visibleTexts(part);
        lines.insert(lines.end(), partLines.begin(), partLines.end());
    }
    if (auto& panel = screen.panel) {
        auto panelLines = UIDriver::visibleTexts(panel);
        lines.insert(lines.end(), panelLines.begin(), panelLines.end());
    }

    bool isLoading = false;
    std::vector<ToastLine> toasts;
    auto addToast = [&](const Ref<UIView>& view) {
        auto toastLines = UIDriver::visibleTexts(view);
        removeToastRun(lines, toastLines);
        auto bounds = view->bounds();
        auto centre = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
        auto text = joinedToastLines(toastLines);
        auto same = std::find_if(toasts.begin(), toasts.end(),
            [&](const ToastLine& toast) { return toast.text == text && toast.centre == centre; });
        if (same != toasts.end())
            ++same->count;
        else
            toasts.push_back({ text, centre, 1 });
    };
    for (auto& view : UIDriver::findAllByClass(window, "MBProgressHUD")) {
        if (!UIDriver::isVisible(view))
            continue;
        // A text-only indicator is a hint that goes by itself, shown as a toast.
        if (std::static_pointer_cast<MBProgressHUD>(view)->mode() == MBProgressHUDMode::Text)
            addToast(view);
        else
            isLoading = true;
    }
    for (auto& view : UIDriver::findAllByClass(window, "TLToast")) {
        if (UIDriver::isVisible(view))
            addToast(view);
    }

    // A text on several lines is one text, listed on one line as a person names it to `tap`.
    for (auto& line : lines)
        out << ShownText::asListed(line) << '\n';
    if (isLoading)
        out << "[loading]\n";
    for (auto& toast : toasts) {
        out << "[toast] " << toast.text;
        if (toast.count > 1)
            out << " ×" << toast.count;
        out << '\n';
    }
}

std::vector<std::pair<std::string, Ref<UIView>>> pictures(const Screen& screen)
{
    auto& tabBar = screen.tabBar;
    // The labelled controls `texts` lists as buttons, by what a finger there presses.
    std::vector<Ref<UIView>> listedTakers;
    for (auto& [label, control] : labelledControls(screen))
        listedTakers.push_back(UIDriver::tapReceiver(control));
    std::vector<std::pair<std::string, Ref<UIView>>> listed;
    auto add = [&](const Ref<UIView>& root) {
        if (!root)
            return;
        for (auto& picture : UIDriver::tappablePictures(root)) {
            if (tabBar && picture.view->isDescendantOfView(tabBar))
                continue;
            // A labelled control speaks for the pictures in it or under it (a row's tick under its transparent
            // toggle): `texts` lists it by the label; a switch for its track and knob, on a line of its own. A
            // picture that takes the tap of a label inside it (a photo with its circle) stays.
            bool isLabelled = false;
            for (auto each = picture.view; each && !isLabelled; each = each->superview())
                isLabelled = !each->accessibilityLabel.empty() || isSwitch(each);
            auto taker = UIDriver::tapReceiver(picture.view);
            if (!taker)
                taker = UIDriver::coverOf(picture.view);
            bool isListedAsAButton = taker && !taker->accessibilityLabel.empty()
                && std::find(listedTakers.begin(), listedTakers.end(), taker) != listedTakers.end();
            if (!isLabelled && !isListedAsAButton)
                listed.emplace_back(picture.name, picture.view);
        }
    };
    add(screen.window);
    add(screen.panel);
    return listed;
}

std::vector<std::pair<std::string, Ref<UIView>>> labelledControls(const Screen& screen)
{
    auto& tabBar = screen.tabBar;
    std::vector<std::pair<std::string, Ref<UIView>>> listed;
    std::vector<Ref<UIView>> receivers;
    std::map<std::string, int> counts;
    auto add = [&](const Ref<UIView>& root) {
        if (!root)
            return;
        for (auto& view : UIDriver::findAllByClass(root, "UIView")) {
            auto& label = view->accessibilityLabel;
            if (label.empty() || label == SBNavigationBarView::backArrowLabel || !UIDriver::isInSight(view)
                || (tabBar && view->isDescendantOfView(tabBar)) || !UIDriver::visibleTexts(view).empty())
                continue;
            // What a finger there presses: one line for a control, whichever of its parts carries the label.
            auto receiver = UIDriver::tapReceiver(view);
            if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end())
                continue;
            receivers.push_back(receiver);
            // Like controls (a grid's selection circles) are told apart by their place in the list, as pictures are.
            int count = ++counts[label];
            listed.emplace_back(count == 1 ? label : label + " " + std::to_string(count), view);
        }
    };
    add(screen.window);
    add(screen.panel);
    return listed;
}

std::vector<std::pair<std::string, std::vector<std::string>>> selectedControls(const Screen& screen)
{
    auto& tabBar = screen.tabBar;
    std::vector<std::pair<std::string, std::vector<std::string>>> controls;
    std::function<void(const Ref<UIView>&, std::vector<std::string>&)> picturesIn
        = [&](const Ref<UIView>& view, std::vector<std::string>& names) {
              if (view->isHidden() || view->alpha() <= 0)
                  return;
              if (auto picture = std::dynamic_pointer_cast<UIImageView>(view); picture && picture->image())
                  names.push_back(picture->image()->name());
              for (auto& subview : view->subviews())
                  picturesIn(subview, names);
          };
    std::function<void(const Ref<UIView>&)> walk = [&](const Ref<UIView>& view) {
        if (!view || view == tabBar || view->isHidden())
            return;
        auto control = std::dynamic_pointer_cast<UIControl>(view);
        if (control && control->isSelected() && !view->accessibilityLabel.empty() && UIDriver::isInSight(view)) {
            std::vector<std::string> names;
            for (auto& subview : view->subviews())
                picturesIn(subview, names);
            controls.emplace_back(view->accessibilityLabel, std::move(names));
            return;
        }
        for (auto& subview : view->subviews())
            walk(subview);
    };
    walk(screen.window);
    walk(screen.panel);
    return controls;
}

}

namespace {

// A view that takes a tap itself: an enabled control, or a view with an enabled tap gesture.
bool takesTapsItself(const Ref<UIView>& view)
{
    if (auto control = std::dynamic_pointer_cast<UIControl>(view))
        return control->isEnabled();
    for (auto& recognizer : view->gestureRecognizers()) {
        if (recognizer->isEnabled() && recognizer->isKindOfClass("UITapGestureRecognizer"))
            return true;
    }
    return false;
}

bool showsAPicture(const Ref<UIView>& view)
{
    auto button = std::dynamic_pointer_cast<UIButton>(view);
    return button && (button->currentImage() || button->currentBackgroundImage());
}

// A ground nobody sees the screen through (a photo viewer's black) is the view's own, not a backdrop over the screen.
bool hidesTheScreen(const Ref<UIView>& view)
{
    auto fill = view->backgroundColor();
    return fill && fill->alpha() * view->alpha() >= UIDriver::hidingAlpha;
}

// Whether something of the screen is drawn before the view, under it: a backdrop lies over a screen, while the ground
// of a screen that closes its keyboard lies under what the screen shows.
bool liesOverTheScreen(const Ref<UIView>& view)
{
    for (auto child = view; child->superview(); child = child->superview()) {
        const auto& siblings = child->superview()->subviews();
        for (auto& sibling : siblings) {
            if (sibling == child)
                break;
            if (UIDriver::isVisible(sibling))
                return true;
        }
    }
    return false;
}

std::optional<ScreenListing::Backdrop> backdropIn(const Ref<UIWindow>& window)
{
    if (!window || window->isHidden())
        return std::nullopt;
    auto screenBounds = window->bounds();
    auto candidates = UIDriver::findAllByClass(window, "UIView");
    for (auto each = candidates.rbegin(); each != candidates.rend(); ++each) {
        auto& view = *each;
        if (view == window || !CGRectContainsRect(windowRectOf(*view), screenBounds) || !takesTapsItself(view)
            || !view->accessibilityLabel.empty() || !UIDriver::textOf(view).empty()
            || view->isKindOfClass("UIScrollView") || showsAPicture(view) || hidesTheScreen(view)
            || std::dynamic_pointer_cast<UIViewController>(view->nextResponder()) || !UIDriver::isVisible(view)
            || !liesOverTheScreen(view))
            continue;
        // Where a finger meets the backdrop itself, row by row from the top: the middle of the screen, then its edges
        // (a drawer leaves a strip at one side).
        constexpr double step = 20;
        constexpr double edge = 25;
        auto width = CGRectGetWidth(screenBounds);
        for (double y = step * 2; y < CGRectGetHeight(screenBounds) - step; y += step) {
            for (double x : { width / 2, edge, width - edge }) {
                auto place = view->convertPointFromView(CGPointMake(x, y), nullptr);
                auto& keyboard = Keyboard::shared();
                bool isUnderTheKeys = keyboard.isVisible() && window->windowLevel < UIWindowLevelStatusBar
                    && CGRectContainsPoint(keyboard.frame(), view->convertPointToView(place, nullptr));
                if (window->hitTest(CGPointMake(x, y), nullptr) == view && !UIDriver::whatLiesOver(view, place)
                    && !isUnderTheKeys)
                    return ScreenListing::Backdrop { view, place };
            }
        }
    }
    return std::nullopt;
}

}

namespace ScreenListing {

std::vector<std::pair<std::string, bool>> switches(const Screen& screen)
{
    std::vector<std::pair<std::string, bool>> found;
    for (auto& root : { screen.window, screen.panel }) {
        if (!root)
            continue;
        for (auto& view : UIDriver::findAllByClass(root, "UIControl")) {
            auto platformSwitch = std::dynamic_pointer_cast<UISwitch>(view);
            auto ownSwitch = std::dynamic_pointer_cast<TLCSwitch>(view);
            if (!isSwitch(view) || !UIDriver::isInSight(view)
                || (screen.tabBar && view->isDescendantOfView(screen.tabBar)))
                continue;
            // Named as `tap` takes it: by the label that heads its row.
            std::string label = view->accessibilityLabel;
            auto holder = view->superview();
            for (int level = 0; holder && level < 2 && label.empty(); ++level, holder = holder->superview()) {
                for (auto& text : UIDriver::findAllByClass(holder, "UILabel")) {
                    // A label that shows nothing (a row's unused title) heads nothing a person reads.
                    if (!UIDriver::textOf(text).empty() && UIDriver::isInSight(text)
                        && ShownText::fieldBesideLabel(text) == view) {
                        // Read without the colon that leads to the switch ("可用余额 :").
                        label = ShownText::asListed(UIDriver::textOf(text));
                        while (!label.empty() && (label.back() == ' ' || label.back() == ':'))
                            label.pop_back();
                        if (label.ends_with("："))
                            label.resize(label.size() - std::string_view("：").size());
                        break;
                    }
                }
            }
            found.emplace_back(label, platformSwitch ? platformSwitch->isOn() : ownSwitch->isOn());
        }
    }
    return found;
}

std::optional<Backdrop> backdrop(const Screen& screen)
{
    if (auto found = backdropIn(screen.panel))
        return found;
    return backdropIn(screen.window);
}

}
