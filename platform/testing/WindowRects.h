#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <unordered_map>

class UIView;

// A view's bounds in its window's coordinates (the root's for a view on no window), as convertRectToView gives them.
// While a WindowRectsKept lives on the thread, each view's rectangle is worked out once: a listing of a screen asks
// what covers each text or picture it meets, which goes over the same later views, each up its chain of holders, again
// and again. A listing moves nothing, but it may lay the window out (asking whether a view is seen does): the kept
// rectangles are forgotten whenever views have laid out their subviews since.
CGRect windowRectOf(const UIView& view);

// Keeps the rectangles windowRectOf works out while it lives; one made while another lives leaves it in charge.
class WindowRectsKept {
public:
    WindowRectsKept();
    ~WindowRectsKept();
    WindowRectsKept(const WindowRectsKept&) = delete;
    WindowRectsKept& operator=(const WindowRectsKept&) = delete;

    struct Kept {
        std::uint64_t layoutPasses { 0 };
        std::unordered_map<const UIView*, CGRect> rects;
    };

private:
    bool _owns;
    Kept _kept;
};
