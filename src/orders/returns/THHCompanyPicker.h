#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class CustomPickerView;
class CustomPickerViewDelegate;
class UITextField;

// The express company picker and the waybill field of the returns shipment and postage forms.
namespace THHCompanyPicker {

// The picker over the app's key window (made on first use, the screen's size), with one column of names,
// standing on `chosen` when it is given and on the first name otherwise. It goes with the owner's screen.
void show(const Ref<NSObject>& owner, Ref<CustomPickerView>& picker, const std::vector<std::string>& names,
    const std::string& chosen, const WeakRef<CustomPickerViewDelegate>& delegate);
// Takes the picker off the window and forgets it, so the next tap makes a new one.
void drop(Ref<CustomPickerView>& picker);

// A waybill number keeps at most 15 UTF-16 units; the cut never leaves half of a character that takes two.
inline constexpr size_t maximumWaybillLength = 15;
void cutWaybill(UITextField& field);

}
