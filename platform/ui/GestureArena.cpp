/*
 * Routes an event's touches in two passes: first the recognizers get their touches in batches,
 * then the touches that were neither cancelled nor held back are returned for the views.
 * Recognizers answer through recognizerRequestsState, where tryToLeavePossible, fail and
 * resolveWaitingOn call one another until a request is granted, refused or left waiting. They
 * share _records, one per touch that found a recognizer, and _active, the recognizers taking part
 * in a gesture. Events and requests raise _depth while they run, so settle does its work only when
 * the outermost one ends.
 */
#include "platform/ui/GestureArena.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <utility>

namespace {

// Such a recognizer takes no new touch, and settle resets it once its touches are gone and nothing
// is pending.
bool isArenaRecognizerOver(UIGestureRecognizerState state)
{
    return state == UIGestureRecognizerState::Ended || state == UIGestureRecognizerState::Cancelled
        || state == UIGestureRecognizerState::Failed;
}

bool isLeavingPossible(UIGestureRecognizerState state)
{
    return state == UIGestureRecognizerState::Began || state == UIGestureRecognizerState::Ended;
}

// A recognizer that has begun or recognised in the current gesture holds its touches against others.
bool holdsTouches(UIGestureRecognizerState state)
{
    return state == UIGestureRecognizerState::Began || state == UIGestureRecognizerState::Changed
        || state == UIGestureRecognizerState::Ended;
}

// Gives strong references to those still alive, in the same order. Loops run over this copy
// because failing a recognizer, or calling its delegate, can change the underlying list.
std::vector<Ref<UIGestureRecognizer>> lockAll(const std::vector<WeakRef<UIGestureRecognizer>>& recognizers)
{
    std::vector<Ref<UIGestureRecognizer>> locked;
    for (auto& weak : recognizers) {
        if (auto recognizer = weak.lock())
            locked.push_back(std::move(recognizer));
    }
    return locked;
}

}

GestureArena& GestureArena::shared()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* arena = new GestureArena;
    return *arena;
}

UITouchSet GestureArena::routeEvent(const UIEvent& event)
{
    struct Batch {
        Ref<UIGestureRecognizer> recognizer;
        UITouchPhase phase;
        UITouchSet touches;
    };

    // Raised until both passes are done, so that a request made from receiveTouches cannot settle,
    // and so reset recognizers or drop records, halfway through the event.
    ++_depth;
    std::vector<Batch> batches;
    for (auto& touch : event.allTouches) {
        if (!touch || touch->phase() == UITouchPhase::Stationary)
            continue;
        auto* record = recordOf(*touch);
        // Only a beginning touch gets a record, so its recognizers are fixed here: one attached to
        // the view later does not join a touch already down.
        if (!record && touch->phase() == UITouchPhase::Began) {
            auto recognizers = recognizersForNewTouch(*touch);
            if (recognizers.empty())
                continue;
            auto created = std::make_shared<TouchRecord>();
            created->touch = touch;
            created->key = touch.get();
            for (auto& recognizer : recognizers) {
                created->recognizers.push_back(recognizer);
                created->isHeld = created->isHeld || recognizer->delaysTouchesBegan;
                if (!isActive(*recognizer))
                    _active.push_back(recognizer);
            }
            _records.push_back(created);
            record = created.get();
        }
        if (!record)
            continue;
        if (touch->phase() == UITouchPhase::Ended || touch->phase() == UITouchPhase::Cancelled)
            record->isDown = false;
        for (auto& recognizer : lockAll(record->recognizers)) {
            // One batch per recognizer and phase: for one recognizer, two fingers that both moved
            // arrive in a single call, while one that moved and one that lifted make two.
            auto batch = std::find_if(batches.begin(), batches.end(),
                [&](const Batch& each) { return each.recognizer == recognizer && each.phase == touch->phase(); });
            if (batch == batches.end())
                batches.push_back({ recognizer, touch->phase(), { touch } });
            else
                batch->touches.push_back(touch);
        }
    }
    for (auto& batch : batches)
        batch.recognizer->receiveTouches(batch.phase, batch.touches, &event);

    UITouchSet forViews;
    for (auto& touch : event.allTouches) {
        if (!touch || touch->phase() == UITouchPhase::Stationary)
            continue;
        auto* record = recordOf(*touch);
        if (!record) {
            forViews.push_back(touch);
            continue;
        }
        if (record->cancelledForView)
            continue;
        // The phase is stored even if the delaying recognizer gave up in this very event: settle
        // below then replays it after the earlier ones, and the caller does not get it a second
        // time.
        if (record->isHeld) {
            record->heldPhases.push_back(touch->phase());
            continue;
        }
        // Noted before the caller has passed the touch on, so the caller must deliver what it
        // gets: cancelTouchesInViews reads these flags to tell whether a view is owed a
        // cancellation.
        if (touch->phase() == UITouchPhase::Began)
            record->viewSawBegan = true;
        else if (touch->phase() == UITouchPhase::Ended || touch->phase() == UITouchPhase::Cancelled)
            record->viewSawEnd = true;
        forViews.push_back(touch);
    }
    --_depth;
    settle();
    return forViews;
}

void GestureArena::recognizerRequestsState(UIGestureRecognizer& recognizer, UIGestureRecognizerState state)
{
    auto protectedRecognizer = recognizer.self<UIGestureRecognizer>();
    ++_depth;
    if (!recognizer._pendingStates.empty()) {
        // Still waiting for another recognizer to fail: remember the request, or give up on failure.
        if (state == UIGestureRecognizerState::Failed || state == UIGestureRecognizerState::Cancelled) {
            recognizer._pendingStates.clear();
            fail(recognizer);
        } else if (state != UIGestureRecognizerState::Possible) {
            recognizer._pendingStates.push_back(state);
        }
    } else {
        // Requests that do not fit the current state are ignored, such as Changed while still
        // possible, or anything asked after the gesture is over and before the reset.
        switch (recognizer.state()) {
        case UIGestureRecognizerState::Possible:
            if (isLeavingPossible(state))
                tryToLeavePossible(recognizer, state);
            else if (state == UIGestureRecognizerState::Failed)
                fail(recognizer);
            break;
        case UIGestureRecognizerState::Began:
        case UIGestureRecognizerState::Changed:
            if (state == UIGestureRecognizerState::Changed || state == UIGestureRecognizerState::Ended
                || state == UIGestureRecognizerState::Cancelled)
                recognizer.commitState(state);
            break;
        default:
            break;
        }
    }
    --_depth;
    settle();
}

void GestureArena::recognizerWasDisabled(UIGestureRecognizer& recognizer)
{
    auto protectedRecognizer = recognizer.self<UIGestureRecognizer>();
    ++_depth;
    recognizer._pendingStates.clear();
    // A gesture in progress is cancelled; one still possible fails instead, which also lets
    // recognizers waiting for it go ahead. One that takes no part in a gesture keeps its state.
    if (recognizer.state() == UIGestureRecognizerState::Began
        || recognizer.state() == UIGestureRecognizerState::Changed)
        recognizer.commitState(UIGestureRecognizerState::Cancelled);
    else if (recognizer.state() == UIGestureRecognizerState::Possible && isActive(recognizer))
        fail(recognizer);
    --_depth;
    settle();
}

void GestureArena::resetForTesting()
{
    // Recognizers keep their own states and touches. Call this only between events: inside one,
    // the later --_depth would take the count below zero.
    _records.clear();
    _active.clear();
    _depth = 0;
}

GestureArena::TouchRecord* GestureArena::recordOf(const UITouch& touch)
{
    // The address alone is not enough: a new touch may be allocated where a destroyed one was, so
    // a record whose touch has expired never matches.
    for (auto& record : _records) {
        if (record->key == &touch && !record->touch.expired())
            return record.get();
    }
    return nullptr;
}

std::vector<Ref<UIGestureRecognizer>> GestureArena::recognizersForNewTouch(UITouch& touch)
{
    std::vector<Ref<UIGestureRecognizer>> found;
    for (auto view = touch.view(); view; view = view->superview()) {
        auto recognizers = view->gestureRecognizers();
        for (auto& recognizer : recognizers) {
            if (!recognizer->isEnabled() || isArenaRecognizerOver(recognizer->state()))
                continue;
            if (auto delegate = recognizer->delegate.lock()) {
                if (delegate->gestureRecognizerShouldReceiveTouch(*recognizer, touch) == false)
                    continue;
            }
            found.push_back(recognizer);
        }
    }
    return found;
}

void GestureArena::tryToLeavePossible(UIGestureRecognizer& recognizer, UIGestureRecognizerState state)
{
    // Must be active before it can wait, since resolveWaitingOn looks for waiting recognizers only
    // in _active.
    if (!isActive(recognizer))
        _active.push_back(recognizer.self<UIGestureRecognizer>());
    // A requirement that takes no part in the gesture, or has failed, is met. One still possible
    // makes this request wait, and one in another state makes this recognizer fail. Say a single
    // tap requires a double tap to fail: its Ended is queued while the double tap is possible, and
    // is tried again from the top once that fails.
    for (auto& required : lockAll(recognizer._requiredToFail)) {
        if (!isActive(*required) || required->state() == UIGestureRecognizerState::Failed)
            continue;
        if (required->state() == UIGestureRecognizerState::Possible) {
            recognizer._pendingStates.push_back(state);
            return;
        }
        fail(recognizer);
        return;
    }
    if (auto delegate = recognizer.delegate.lock()) {
        if (delegate->gestureRecognizerShouldBegin(recognizer) == false) {
            fail(recognizer);
            return;
        }
    }
    if (isKeptFromControl(recognizer)) {
        fail(recognizer);
        return;
    }
    auto others = lockAll(_active);
    // A recognizer already holding a shared touch wins over this one unless a delegate lets both
    // run.
    for (auto& other : others) {
        if (other.get() != &recognizer && holdsTouches(other->state()) && recognizer.sharesTouchWith(*other)
            && !mayRecogniseTogether(recognizer, *other)) {
            fail(recognizer);
            return;
        }
    }

    // The state is set directly, before the others fail: failing them can start recognizers that
    // waited for them, and these must already find this one holding its touches. Observers and
    // actions are told last, when the rivals are out and the views' touches are cancelled.
    auto oldState = std::exchange(recognizer._state, state);
    for (auto& other : others) {
        if (other.get() == &recognizer || other->state() != UIGestureRecognizerState::Possible)
            continue;
        // Requiring this recognizer to fail is enough to lose here, even without a touch in
        // common.
        bool waitsForThis = std::any_of(other->_requiredToFail.begin(), other->_requiredToFail.end(),
            [&](const WeakRef<UIGestureRecognizer>& each) { return each.lock().get() == &recognizer; });
        bool isExcluded = recognizer.sharesTouchWith(*other) && !mayRecogniseTogether(recognizer, *other);
        if (waitsForThis || isExcluded)
            fail(*other);
    }
    if (recognizer.cancelsTouchesInView)
        cancelTouchesInViews(recognizer);
    recognizer.notifyStateObservers(oldState);
    recognizer.sendActions();
}

void GestureArena::fail(UIGestureRecognizer& recognizer)
{
    if (recognizer.state() != UIGestureRecognizerState::Possible)
        return;
    auto protectedRecognizer = recognizer.self<UIGestureRecognizer>();
    recognizer._pendingStates.clear();
    // settle resets only active recognizers, so one that failed outside _active would be passed
    // over there.
    if (!isActive(recognizer))
        _active.push_back(protectedRecognizer);
    recognizer.commitState(UIGestureRecognizerState::Failed);
    resolveWaitingOn(recognizer);
}

void GestureArena::resolveWaitingOn(UIGestureRecognizer& failed)
{
    for (auto& waiting : lockAll(_active)) {
        if (waiting->_pendingStates.empty() || waiting->state() != UIGestureRecognizerState::Possible)
            continue;
        bool waitsForFailed = std::any_of(waiting->_requiredToFail.begin(), waiting->_requiredToFail.end(),
            [&](const WeakRef<UIGestureRecognizer>& each) { return each.lock().get() == &failed; });
        if (!waitsForFailed)
            continue;
        // Taken out first, because tryToLeavePossible queues the request again if another
        // requirement is still possible; the rest then line up behind it in order. Otherwise they
        // are replayed: Began, Began, Ended becomes Began, Changed, Ended. If the first request is
        // refused, the rest are dropped.
        auto states = std::move(waiting->_pendingStates);
        waiting->_pendingStates.clear();
        tryToLeavePossible(*waiting, states.front());
        for (size_t index = 1; index < states.size(); ++index) {
            if (!waiting->_pendingStates.empty()) {
                waiting->_pendingStates.push_back(states[index]);
                continue;
            }
            // A second request to begin, made while waiting, is a change of the gesture that has begun since.
            auto state
                = states[index] == UIGestureRecognizerState::Began ? UIGestureRecognizerState::Changed : states[index];
            auto current = waiting->state();
            bool isInProgress
                = current == UIGestureRecognizerState::Began || current == UIGestureRecognizerState::Changed;
            if (isInProgress
                && !(state == UIGestureRecognizerState::Changed && current == UIGestureRecognizerState::Changed))
                waiting->commitState(state);
        }
    }
}

bool GestureArena::isActive(const UIGestureRecognizer& recognizer) const
{
    return std::any_of(_active.begin(), _active.end(),
        [&](const WeakRef<UIGestureRecognizer>& each) { return each.lock().get() == &recognizer; });
}

bool GestureArena::mayRecogniseTogether(UIGestureRecognizer& a, UIGestureRecognizer& b) const
{
    if (auto delegate = a.delegate.lock()) {
        if (delegate->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(a, b) == true)
            return true;
    }
    if (auto delegate = b.delegate.lock()) {
        if (delegate->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(b, a) == true)
            return true;
    }
    return false;
}

bool GestureArena::isKeptFromControl(UIGestureRecognizer& recognizer) const
{
    // A one-finger single tap on an outer view gives way to an enabled control under the finger: a
    // tap on a panel fails when a button inside it is touched. A tap attached to the control
    // itself is not held back, nor is a double tap.
    auto* tap = dynamic_cast<UITapGestureRecognizer*>(&recognizer);
    if (!tap || tap->numberOfTapsRequired != 1 || tap->numberOfTouchesRequired != 1)
        return false;
    auto recognizerView = recognizer.view();
    for (auto& touch : recognizer._touches) {
        auto control = dynamicCast<UIControl>(touch->view());
        if (control && control->isEnabled() && control != recognizerView)
            return true;
    }
    return false;
}

void GestureArena::cancelTouchesInViews(UIGestureRecognizer& recognizer)
{
    auto records = _records;
    for (auto& record : records) {
        auto touch = record->touch.lock();
        if (!touch || record->cancelledForView || !recognizer.sawTouch(*touch))
            continue;
        // Set before the view is called, so nested calls skip this touch. If a tap is recognised
        // as the finger lifts, the view has seen only the beginning: it gets touchesCancelled now,
        // and routeEvent then leaves the Ended out.
        record->cancelledForView = true;
        if (record->isHeld) {
            // The view never saw the touch begin, so there is nothing to cancel.
            record->isHeld = false;
            record->heldPhases.clear();
            continue;
        }
        if (!record->viewSawBegan || record->viewSawEnd)
            continue;
        record->viewSawEnd = true;
        if (auto view = touch->view())
            view->touchesCancelled({ touch }, nullptr);
    }
}

void GestureArena::settle()
{
    if (_depth > 0)
        return;
    ++_depth;
    auto records = _records;
    for (auto& record : records) {
        if (!record->isHeld || record->cancelledForView)
            continue;
        auto recognizers = lockAll(record->recognizers);
        // One recognizer that still delays is enough to keep the hold. It ends when each of them
        // has left the possible state, been disabled or been destroyed.
        bool isStillDelayed
            = std::any_of(recognizers.begin(), recognizers.end(), [](const Ref<UIGestureRecognizer>& each) {
                  return each->delaysTouchesBegan && each->isEnabled()
                      && each->state() == UIGestureRecognizerState::Possible;
              });
        if (isStillDelayed)
            continue;
        record->isHeld = false;
        auto phases = std::move(record->heldPhases);
        record->heldPhases.clear();
        for (auto phase : phases)
            deliverToView(*record, phase);
    }
    for (auto& recognizer : lockAll(_active)) {
        if (recognizer->numberOfTouches() > 0 || !recognizer->_pendingStates.empty())
            continue;
        if (recognizer->state() == UIGestureRecognizerState::Possible) {
            // Still deciding between touches (a tap waiting for the next of a series): the lifted touches have
            // told it what they had to.
            recognizer->_touches.clear();
            recognizer->_touchIsDown.clear();
            continue;
        }
        if (isArenaRecognizerOver(recognizer->state())) {
            // Out of _active before the reset: a possible recognizer left there would make others
            // wait for it.
            std::erase_if(_active, [&](const WeakRef<UIGestureRecognizer>& each) {
                auto locked = each.lock();
                return !locked || locked == recognizer;
            });
            recognizer->resetForNextGesture();
        }
    }
    std::erase_if(_active, [](const WeakRef<UIGestureRecognizer>& each) { return each.expired(); });
    // A lifted touch keeps its record while held, so a quick tap's Began and Ended can both be
    // replayed when the delaying recognizer fails later.
    std::erase_if(_records, [](const std::shared_ptr<TouchRecord>& record) {
        return record->touch.expired() || (!record->isDown && !record->isHeld);
    });
    --_depth;
}

void GestureArena::deliverToView(TouchRecord& record, UITouchPhase phase)
{
    // Phases come here after they were held, so the view gets a null event and the live touch,
    // whose own phase may already be a later one. The flags are set before the call so that a
    // cancellation started by the view sees them.
    auto touch = record.touch.lock();
    auto view = touch ? touch->view() : nullptr;
    if (!view)
        return;
    UITouchSet touches { touch };
    switch (phase) {
    case UITouchPhase::Began:
        record.viewSawBegan = true;
        view->touchesBegan(touches, nullptr);
        break;
    case UITouchPhase::Moved:
        view->touchesMoved(touches, nullptr);
        break;
    case UITouchPhase::Ended:
        record.viewSawEnd = true;
        view->touchesEnded(touches, nullptr);
        break;
    case UITouchPhase::Cancelled:
        record.viewSawEnd = true;
        view->touchesCancelled(touches, nullptr);
        break;
    case UITouchPhase::Stationary:
        break;
    }
}
