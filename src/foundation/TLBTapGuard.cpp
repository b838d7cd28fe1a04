/*
 * Keeps a held flag and a take counter in shared state, so a releaser can outlive the guard and
 * frees only the hold it was made for.
 */
#include "src/foundation/TLBTapGuard.h"

TLBTapGuard::TLBTapGuard()
    : _state(std::make_shared<State>())
{
}

bool TLBTapGuard::take()
{
    if (_state->isHeld)
        return false;
    _state->isHeld = true;
    ++_state->hold;
    return true;
}

void TLBTapGuard::release() { _state->isHeld = false; }

bool TLBTapGuard::isHeld() const { return _state->isHeld; }

std::function<void()> TLBTapGuard::holdAfresh()
{
    // The release comes first because take refuses while held, and the old number would stay
    // current.
    release();
    take();
    return releaser();
}

std::function<void()> TLBTapGuard::releaser() const
{
    return [state = _state, hold = _state->hold] {
        if (state->hold == hold)
            state->isHeld = false;
    };
}
