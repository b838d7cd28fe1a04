#pragma once

#include "src/catalog/filter/TLFFilterAddressVC.h"

#include <string>

// What the filter panel's pickers share.
namespace FilterPickerSupport {
// The back button at the top of a picker: the back arrow and the title in dark grey, 14 points.
Ref<TLBButton> makeBackButton(const CGRect& frame, const std::string& title, const TLBControlAction& action);
// Makes the area the preferred delivery area (no app-wide notice), marks the query changed and tells the
// delegate when it is still there.
void choose(const TLAddressModel& area, const WeakRef<TLFFilterChangeInventoryAddressDelegate>& delegate);
}
