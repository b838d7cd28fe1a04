#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// One look at the screen: the driver's listing of what a person sees, or the search for what a tap reaches, asks the
// same questions of the same still views again and again (where each lies in its window, what opaque view covers it,
// what takes a tap on it). While a ScreenLook lives on the thread their answers are worked out once and kept.
//
// What is kept can never outlive a change of what it was read from: it is forgotten whenever views change their
// geometry, visibility, fill or subviews, or lay out (viewChangesSoFar), whenever the clock moves, and whenever the
// driver delivers a touch or the runner turns the loop (forgetWhatWasSeen). What else an answer rests on (an alert, the
// keyboard, a control enabled) changes only by what a touch or the loop runs: a look is made only around reading, where
// nothing else runs, and ends with its scope.
class ScreenLook {
public:
    ScreenLook();
    ~ScreenLook();
    ScreenLook(const ScreenLook&) = delete;
    ScreenLook& operator=(const ScreenLook&) = delete;

    // The look in force on this thread (the outermost one made), up to date with the views; nullptr outside a look.
    static ScreenLook* current();
    // Drops what the look in force keeps: something ran that may have changed the screen in ways no counter sees.
    static void forgetWhatWasSeen();

    // Each kept answer by the view it is about. A view leaves its tree only by a change that is counted, so within
    // one reading of the views the address names the view.
    std::unordered_map<const UIView*, CGRect> rects;
    // The part of the window that the view's clipping holders, and the view itself when it clips, leave in sight.
    std::unordered_map<const UIView*, CGRect> clips;
    std::unordered_map<const UIView*, Ref<UIView>> covers;
    // What takes a tap on the view (UIDriver::tapReceiver).
    std::unordered_map<const UIView*, Ref<UIView>> receivers;
    // The views of the view's tree in the order a search walks them, the view first.
    std::unordered_map<const UIView*, std::vector<Ref<UIView>>> treeViews;
    // What holds every view of the view's branch that may hide what lies beneath it.
    std::unordered_map<const UIView*, CGRect> hidersExtents;

private:
    void forget();

    bool _owns;
    std::uint64_t _viewChanges { 0 };
    double _clockNow { 0 };
};

// A view's bounds in its window's coordinates (the root's for a view on no window), as convertRectToView gives them,
// kept for the look in force.
CGRect windowRectOf(const UIView& view);

// Lays out the view's window, or the view when it is on none, as layoutIfNeeded does; a tree found with nothing to lay
// out is not walked again until a view asks for layout. Every look at a candidate view lays out its window first.
void layOutWindowOf(const Ref<UIView>& view);
