#include "platform/testing/UIDriver.h"

#include "platform/core/Clock.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Below this alpha a view is invisible and takes no touches, as on the platform.
constexpr double invisibleAlpha = 0.01;

void visit(const Ref<UIView>& view, const std::function<void(const Ref<UIView>&)>& visitor)
{
    visitor(view);
    for (auto& subview : view->subviews())
        visit(subview, visitor);
}

std::vector<Ref<UIView>> collect(const Ref<UIView>& root, const std::function<bool(const UIView&)>& matches)
{
    std::vector<Ref<UIView>> found;
    if (!root)
        return found;
    visit(root, [&](const Ref<UIView>& view) {
        if (matches(*view))
            found.push_back(view);
    });
    return found;
}

CGRect rectInWindow(const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); }

// The title label of a button shows the button's own text: it is read once, as the button's.
bool isButtonTitleLabel(const Ref<UIView>& parent, const Ref<UIView>& subview)
{
    auto button = std::dynamic_pointer_cast<UIButton>(parent);
    return button && subview == button->titleLabel();
}

void collectVisibleTexts(const Ref<UIView>& view, std::optional<CGRect> clip, std::vector<std::string>& texts)
{
    if (view->isHidden() || view->alpha() < invisibleAlpha)
        return;
    auto rect = rectInWindow(*view);
    auto shown = clip ? CGRectIntersection(rect, *clip) : rect;
    if (!CGRectIsEmpty(shown)) {
        if (auto text = UIDriver::textOf(view); !text.empty())
            texts.push_back(std::move(text));
    }
    if (view->clipsToBounds())
        clip = clip ? CGRectIntersection(*clip, rect) : rect;
    for (auto& subview : view->subviews()) {
        if (!isButtonTitleLabel(view, subview))
            collectVisibleTexts(subview, clip, texts);
    }
}

void dumpView(const Ref<UIView>& view, int depth, std::string& output)
{
    output += std::string(static_cast<size_t>(depth) * 2, ' ') + view->className() + " "
        + NSStringFromCGRect(view->frame());
    if (auto text = UIDriver::textOf(view); !text.empty())
        output += " \"" + text + "\"";
    if (view->isHidden())
        output += " hidden";
    output += "\n";
    for (auto& subview : view->subviews())
        dumpView(subview, depth + 1, output);
}

// The view of a visible window in front of `window` that would take a touch at the point (in `window`'s
// coordinates), or nullptr. Windows share the screen's coordinates through their frames.
Ref<UIView> coveringWindow(const UIWindow& window, CGPoint location)
{
    auto windows = UIApplication::sharedApplication()->windows();
    auto found = std::find_if(
        windows.begin(), windows.end(), [&](const Ref<UIWindow>& each) { return each.get() == &window; });
    if (found == windows.end())
        return nullptr;
    auto onScreen = CGPointMake(location.x + window.frame().origin.x, location.y + window.frame().origin.y);
    for (auto above = found + 1; above != windows.end(); ++above) {
        auto& front = *above;
        front->layoutIfNeeded();
        auto point = CGPointMake(onScreen.x - front->frame().origin.x, onScreen.y - front->frame().origin.y);
        if (auto hit = front->hitTest(point, nullptr))
            return hit;
    }
    return nullptr;
}

Error failure(std::string message) { return Error { ErrorKind::NotFound, std::move(message) }; }

void deliver(UIWindow& window, const Ref<UITouch>& touch, UITouchPhase phase, CGPoint location)
{
    touch->setPhase(phase);
    touch->setLocationInWindow(location);
    touch->setTimestamp(Clock::monotonicNow());
    UIEvent event { touch->timestamp(), { touch } };
    window.sendEvent(event);
}

}

std::string UIDriver::textOf(const Ref<UIView>& view)
{
    if (auto button = std::dynamic_pointer_cast<UIButton>(view))
        return button->displayedTitle();
    if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
        if (auto attributed = label->attributedText())
            return attributed->string();
        return label->text();
    }
    return {};
}

std::vector<Ref<UIView>> UIDriver::findAllByText(const Ref<UIView>& root, std::string_view text)
{
    std::vector<Ref<UIView>> found;
    if (!root)
        return found;
    visit(root, [&](const Ref<UIView>& view) {
        if (textOf(view) == text)
            found.push_back(view);
    });
    return found;
}

Ref<UIView> UIDriver::findByText(const Ref<UIView>& root, std::string_view text)
{
    auto found = findAllByText(root, text);
    return found.empty() ? nullptr : found.front();
}

Ref<UIView> UIDriver::findByAccessibilityLabel(const Ref<UIView>& root, std::string_view label)
{
    auto found = collect(root, [&](const UIView& view) { return view.accessibilityLabel == label; });
    return found.empty() ? nullptr : found.front();
}

Ref<UIView> UIDriver::findByTag(const Ref<UIView>& root, long long tag)
{
    return root ? root->viewWithTag(tag) : nullptr;
}

std::vector<Ref<UIView>> UIDriver::findAllByClass(const Ref<UIView>& root, std::string_view className)
{
    return collect(
        root, [&](const UIView& view) { return view.className() == className || view.isKindOfClass(className); });
}

Ref<UIView> UIDriver::findByClass(const Ref<UIView>& root, std::string_view className)
{
    auto found = findAllByClass(root, className);
    return found.empty() ? nullptr : found.front();
}

bool UIDriver::isVisible(const Ref<UIView>& view)
{
    if (!view)
        return false;
    auto window = view->window();
    if (!window)
        return false;
    window->layoutIfNeeded();
    auto shown = rectInWindow(*view);
    for (auto ancestor = view; ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isHidden() || ancestor->alpha() < invisibleAlpha)
            return false;
        if (ancestor != view && ancestor->clipsToBounds())
            shown = CGRectIntersection(shown, rectInWindow(*ancestor));
    }
    return !CGRectIsEmpty(shown);
}

Status UIDriver::tap(const Ref<UIView>& view)
{
    if (!view)
        return Error { ErrorKind::InvalidInput, "no view to tap" };
    auto window = view->window();
    if (!window)
        return failure(std::string(view->className()) + " is in no window");
    if (!isVisible(view))
        return failure(std::string(view->className()) + " cannot be seen");
    auto bounds = view->bounds();
    auto location = view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    auto hit = window->hitTest(location, nullptr);
    if (!hit)
        return failure("nothing takes touches at the centre of " + std::string(view->className()));
    auto reachesView = hit == view || hit->isDescendantOfView(view)
        || (!view->userInteractionEnabled && view->isDescendantOfView(hit));
    if (!reachesView)
        return failure(std::string(hit->className()) + " covers " + view->className());
    if (auto cover = coveringWindow(*window, location))
        return failure(std::string(cover->className()) + " in a window above covers " + view->className());

    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window);
    touch->setView(hit);
    deliver(*window, touch, UITouchPhase::Began, location);
    deliver(*window, touch, UITouchPhase::Ended, location);
    return Status::success();
}

Status UIDriver::tapText(const Ref<UIView>& root, std::string_view text)
{
    std::optional<Status> firstFailure;
    for (auto& view : findAllByText(root, text)) {
        if (!isVisible(view))
            continue;
        auto status = tap(view);
        if (status)
            return status;
        if (!firstFailure)
            firstFailure = status;
    }
    if (firstFailure)
        return *firstFailure;
    return failure("no visible view shows \"" + std::string(text) + "\"");
}

Status UIDriver::tapAlertButton(std::string_view title) { return AlertPresenter::shared().tapButton(title); }

std::vector<std::string> UIDriver::visibleTexts(const Ref<UIView>& root)
{
    std::vector<std::string> texts;
    if (!root)
        return texts;
    for (auto ancestor = root->superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isHidden() || ancestor->alpha() < invisibleAlpha)
            return texts;
    }
    if (auto window = root->window())
        window->layoutIfNeeded();
    else
        root->layoutIfNeeded();
    collectVisibleTexts(root, std::nullopt, texts);
    return texts;
}

std::string UIDriver::dump(const Ref<UIView>& root)
{
    std::string output;
    if (!root)
        return output;
    if (auto window = root->window())
        window->layoutIfNeeded();
    else
        root->layoutIfNeeded();
    dumpView(root, 0, output);
    return output;
}
