#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/NSObject.h"

// The once-a-second countdown that the goods page's rows restart for each new data object.
namespace ProductCountdown {

// Stops and lets go of the running timer, then starts a new one-second tick (common modes) for the delegate.
Ref<TLCTimer> restart(const Ref<TLCTimer>& running, const WeakRef<TLDTimerDelegate>& delegate);
// Whole seconds from now to an end given in milliseconds since 1970 (both truncated); negative once past.
long long secondsUntil(long long endMilliseconds);

}
