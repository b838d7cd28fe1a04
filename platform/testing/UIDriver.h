#pragma once

#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// Drives the headless screen as a user would: finds views, taps them through hit testing, reads what is
// visible, taps alert buttons. Searches run depth first from the given view, the view itself first, then its
// subviews back to front. Main thread only.
class UIDriver {
public:
    // The text a view shows: a label's text, a button's current title; empty for views that show none.
    static std::string textOf(const Ref<UIView>& view);

    static std::vector<Ref<UIView>> findAllByText(const Ref<UIView>& root, std::string_view text);
    // The first view that shows exactly this text, or nullptr.
    static Ref<UIView> findByText(const Ref<UIView>& root, std::string_view text);
    static Ref<UIView> findByAccessibilityLabel(const Ref<UIView>& root, std::string_view label);
    static Ref<UIView> findByTag(const Ref<UIView>& root, long long tag);
    // Views of the class or of a subclass of it.
    static std::vector<Ref<UIView>> findAllByClass(const Ref<UIView>& root, std::string_view className);
    static Ref<UIView> findByClass(const Ref<UIView>& root, std::string_view className);

    // True when the view could be seen: in a visible window, neither it nor an ancestor hidden or fully
    // transparent, not empty, and not wholly outside a clipping ancestor.
    static bool isVisible(const Ref<UIView>& view);

    // A finger down and up at the view's centre, delivered by its window through hit testing. Fails, and
    // delivers nothing, when the view cannot be seen or something else would take the touch: the view that
    // hit testing finds must be the view, inside it, or, for a view that takes no touches itself (a label),
    // the ancestor that holds it; and no visible window in front of the view's window may take the touch.
    static Status tap(const Ref<UIView>& view);
    // Taps the first visible view that shows the text and can be tapped.
    static Status tapText(const Ref<UIView>& root, std::string_view text);
    // Taps the button with that title on the topmost system alert or action sheet.
    static Status tapAlertButton(std::string_view title);

    // Every text that can be seen, whole (not cut to the lines shown), in tree order, after a layout pass. A
    // hidden or fully transparent view hides its whole tree; a view outside its clipping ancestors' bounds
    // shows nothing of itself.
    static std::vector<std::string> visibleTexts(const Ref<UIView>& root);
    // The tree as indented text, one view a line: class, frame as "{{x, y}, {w, h}}", the text in quotes,
    // "hidden" for a hidden view.
    static std::string dump(const Ref<UIView>& root);
};
