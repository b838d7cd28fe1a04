#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <memory>
#include <vector>

enum class UIGestureRecognizerState;
enum class UITouchPhase;

// Where the touches of the window meet the gesture recognizers: it hands each touch first to the recognizers
// of the touched view and its ancestors, settles which of them may leave the possible state (waiting for
// failures, delegates, exclusion), cancels or holds back the views' share of the touches, and resets the
// recognizers when their gesture is over. Recognizers and touches are known weakly. Main thread only.
class GestureArena {
public:
    static GestureArena& shared();

    GestureArena(const GestureArena&) = delete;
    GestureArena& operator=(const GestureArena&) = delete;

    // Feeds the event's touches (whose views hit testing has set) to the recognizers and answers the touches
    // the touched views get now, in the event's order. Touches on views without recognizers all pass.
    UITouchSet routeEvent(const UIEvent& event);

    // From a recognizer that asks to move its state, during an event or later (a timer).
    void recognizerRequestsState(UIGestureRecognizer& recognizer, UIGestureRecognizerState state);
    // From a recognizer that was disabled: it leaves its gesture.
    void recognizerWasDisabled(UIGestureRecognizer& recognizer);

    // Forgets every touch and gesture in progress.
    void resetForTesting();

private:
    struct TouchRecord {
        WeakRef<UITouch> touch;
        const UITouch* key { nullptr };
        std::vector<WeakRef<UIGestureRecognizer>> recognizers;
        bool isDown { true };
        bool viewSawBegan { false };
        bool viewSawEnd { false };
        bool cancelledForView { false };
        // Phases kept from the view while a recognizer that delays the touch's beginning may still recognise.
        bool isHeld { false };
        std::vector<UITouchPhase> heldPhases;
    };

    GestureArena() = default;

    TouchRecord* recordOf(const UITouch& touch);
    std::vector<Ref<UIGestureRecognizer>> recognizersForNewTouch(UITouch& touch);
    void tryToLeavePossible(UIGestureRecognizer& recognizer, UIGestureRecognizerState state);
    void fail(UIGestureRecognizer& recognizer);
    void resolveWaitingOn(UIGestureRecognizer& recognizer);
    bool isActive(const UIGestureRecognizer& recognizer) const;
    bool mayRecogniseTogether(UIGestureRecognizer& a, UIGestureRecognizer& b) const;
    bool isKeptFromControl(UIGestureRecognizer& recognizer) const;
    void cancelTouchesInViews(UIGestureRecognizer& recognizer);
    // Releases held touches whose delaying recognizers have failed, resets the recognizers whose gesture is over
    // and forgets lifted touches; only at the outermost level of a nested settling.
    void settle();
    void deliverToView(TouchRecord& record, UITouchPhase phase);

    // Shared so that a record stays put while views and actions called from it run.
    std::vector<std::shared_ptr<TouchRecord>> _records;
    std::vector<WeakRef<UIGestureRecognizer>> _active;
    int _depth { 0 };
};
