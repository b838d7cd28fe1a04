#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <functional>

// Drops a caller's view down from under an anchor rectangle, like a menu, over a clear full-screen cover in the
// host; a tap on the cover rolls the view up again, takes everything out and then calls the dismiss block. One
// menu at a time: a pop while one is shown is ignored, its block not kept. Main thread only.
class TLCPopMenu : public NSObject {
    TULO_OBJECT(TLCPopMenu, NSObject)
public:
    using Dismiss = std::function<void()>;

    // Seconds each roll takes.
    static constexpr double rollDuration = 0.5;

    // The anchor in the host's coordinates; the menu is centred under it and kept 10 points off the screen's
    // right edge (the left edge is not guarded).
    static void popFromRect(const CGRect& anchor, const Ref<UIView>& host, const Ref<UIView>& content, Dismiss dismiss);
    // The anchor view's own frame (in its superview's coordinates) as the anchor.
    static void popFrom(
        const Ref<UIView>& anchorView, const Ref<UIView>& host, const Ref<UIView>& content, Dismiss dismiss);
    // The anchor view's superview as the host.
    static void popFrom(const Ref<UIView>& anchorView, const Ref<UIView>& content, Dismiss dismiss);

    // The cover's action: rolls the menu up, then removeAllViews.
    static void coverClick(UIControl& cover);
    // Takes the cover out with everything on it, forgets the menu and then calls the dismiss block, if any.
    static void removeAllViews();

    // The menu shown now; nullptr while idle.
    static Ref<TLBButton> cover();
    static Ref<TLBImageView> container();

    // Back to idle without calling the dismiss block.
    static void resetForTesting();
};
