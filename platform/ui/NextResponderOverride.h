#pragma once

#include "platform/ui/Forward.h"

// A view whose responder chain goes on from another responder than its superview while one is set: a text view
// keeps the keyboard while an edit menu shows over a cell, and the menu's actions reach that cell. Main thread.
namespace NextResponderOverride {

// Nothing clears it. The responder is held weakly.
void set(const UIView& view, const Ref<UIResponder>& responder);
// The overriding responder; nothing when none is set or it has gone.
Ref<UIResponder> of(const UIView& view);

}
