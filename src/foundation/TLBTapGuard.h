#pragma once

#include <functional>
#include <memory>

// One intent in flight at a time: a control that creates an order, pays, binds, applies, deposits, withdraws,
// cancels or submits takes the guard before it sends, and the send's end releases it, whatever the end was
// (success, refusal, transfer failure, cancel, expired session). A copy shares the same state, so a callback may
// hold one without holding the screen. Main thread.
class TLBTapGuard {
public:
    TLBTapGuard();

    // Takes the guard for one intent: false, and nothing should be sent, while an earlier intent holds it.
    bool take();
    void release();
    bool isHeld() const;
    // A block that releases the hold taken last, and only that one: an older send that ends late (one called
    // off and replaced) cannot free a newer intent's hold. Running it twice releases once.
    std::function<void()> releaser() const;
    // Takes the guard afresh for a send about to start, superseding any earlier hold, and answers the releaser of
    // this hold: a paged list holds it while a page is on its way.
    std::function<void()> holdAfresh();

private:
    struct State {
        bool isHeld { false };
        unsigned long long hold { 0 }; // Counts takes, so a releaser knows its own.
    };
    std::shared_ptr<State> _state;
};
