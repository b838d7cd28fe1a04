#pragma once

#include <string>

// What the home side requests read of the device and the stored area.
namespace HomeRequestSupport {

// The device id; "" when the device has none.
std::string deviceId();
// The install channel; "" when unknown.
std::string installChannel();
// The "divisionCode" of the stored area's district, when the stored area is a non-empty dictionary and the code
// is a text; "" otherwise.
std::string storedDistrictCode();

}
