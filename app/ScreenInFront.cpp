#include "app/ScreenInFront.h"

#include "platform/testing/ScreenLook.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Whether the view hides all the window shows before it in the tree: visible, opaque to the last of its ancestors, and
// laid over the whole window (a photo viewer over the feed it was opened from).
bool hidesTheWindowBehind(const Ref<UIView>& view, const UIWindow& window)
{
    auto fill = view->backgroundColor();
    if (!fill || fill->patternImage() || fill->alpha() < 1)
        return false;
    auto shown = windowRectOf(*view);
    for (auto each = view; each; each = each->superview()) {
        if (each->isHidden() || each->alpha() < 1)
            return false;
        if (each != view && each->clipsToBounds())
            shown = CGRectIntersection(shown, windowRectOf(*each));
    }
    auto whole = window.bounds();
    if (!CGRectContainsRect(shown, whole))
        return false;
    // A sheet that shows a picture of the screen as big as the screen (a snapshot it shrinks or dims) lets the person
    // see what it lies over.
    for (auto& subview : view->subviews()) {
        if (subview->isKindOfClass("UIImageView") && !subview->isHidden() && subview->bounds().size == whole.size)
            return false;
    }
    return true;
}

// The keys of a keyboard that has no letters, by the keyboard's name; nothing for a keyboard with every key.
std::optional<std::pair<std::string_view, std::string_view>> keysOfAPad(UIKeyboardType type)
{
    using Keys = std::pair<std::string_view, std::string_view>;
    switch (type) {
    case UIKeyboardType::NumberPad:
        return Keys { "number pad", "0123456789" };
    case UIKeyboardType::DecimalPad:
        return Keys { "decimal pad", "0123456789." };
    case UIKeyboardType::PhonePad:
        return Keys { "phone pad", "0123456789+*#,;" };
    default:
        return std::nullopt;
    }
}

}

namespace ScreenInFront {

std::vector<Ref<UIView>> partsInFront(const Ref<UIWindow>& window)
{
    if (!window)
        return {};
    Ref<UIView> front;
    std::function<void(const Ref<UIView>&)> walk = [&](const Ref<UIView>& view) {
        if (view->isHidden() || view->alpha() <= 0)
            return;
        if (view != window && hidesTheWindowBehind(view, *window))
            front = view;
        for (auto& subview : view->subviews())
            walk(subview);
    };
    walk(window);
    if (!front)
        return { window };
    std::vector<Ref<UIView>> parts { front };
    for (auto child = front; child != window && child->superview(); child = child->superview()) {
        auto siblings = child->superview()->subviews();
        auto after = std::find(siblings.begin(), siblings.end(), child);
        if (after != siblings.end())
            parts.insert(parts.end(), std::next(after), siblings.end());
    }
    return parts;
}

std::string keyMissingFromTheKeyboard(const Ref<UIView>& input, std::string_view text)
{
    auto* traits = dynamic_cast<TextInput*>(input.get());
    auto pad = traits && !traits->inputView ? keysOfAPad(traits->keyboardType) : std::nullopt;
    if (!pad)
        return {};
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        auto character = text.substr(at, length);
        if (length > 1 || pad->second.find(character) == std::string_view::npos)
            return "the field's " + std::string(pad->first) + " has no key for \"" + std::string(character)
                + "\": it types only " + std::string(pad->second);
        at += length;
    }
    return {};
}

}
