#pragma once

#include "platform/core/NSObject.h"

#include <optional>

class UIView;

// Puts `view` into one of the owner's slots (a background, an accessory, a side view …): the view the slot held
// leaves the owner when it is still the owner's subview, and `view` goes in at `index` among the owner's
// subviews, or on top without one.
void replaceSubviewInSlot(UIView& owner, Ref<UIView>& slot, const Ref<UIView>& view, std::optional<long> index = {});
