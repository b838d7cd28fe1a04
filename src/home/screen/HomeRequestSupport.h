#pragma once

#include <string>

// What the home side requests read of the device and the stored area.
namespace HomeRequestSupport {

// The device id; "" when the device has none.
std::string deviceId();
// The install channel; "" when unknown.
std::string installChannel();
// The division code of the stored area's district; "" when none is stored.
std::string storedDistrictCode();

}
