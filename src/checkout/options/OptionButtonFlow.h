#pragma once

#include "src/ui/base/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"

#include <functional>

#include <string>
#include <vector>

// The option buttons of the checkout screens, laid out left to right from x 10 and 10 apart: 33 high and 74 wide
// while the title, in the system font of 13, is not wider than "增值税发", else the title's width plus 14; a button
// whose right edge plus 10 would pass the screen width starts a new row at x 10, 43 lower. Points.
namespace OptionButtonFlow {

double buttonWidth(const std::string& title);
// The frames of the buttons with the titles, the first row at `top`.
std::vector<CGRect> layout(const std::vector<std::string>& titles, double top, double screenWidth);
// The height the block of buttons takes: 0 without titles, else the last row's top plus 33.
double blockHeight(const std::vector<std::string>& titles, double screenWidth);
// Adds a B31 button per record of the list to the host, laid out from `top`: titled as `title` says, in the system
// font of 13 and grey 102, carrying `parameters` of its record for the action, and selected when the record's
// "selected" is "Y". Answers the buttons in list order.
std::vector<Ref<TLBButton>> addButtons(UIView& host, const Json& records, double top,
    const std::function<std::string(const Json&)>& title, const std::function<Json(const Json&)>& parameters,
    const TLBControlAction& action);
// The checkout screens' bottom bar: the stretched "bar_xia" image along the foot of the screen, 46 high, holding the
// "确定" button of style B20 that sends the action. Added to the host and answered.
Ref<UIView> addConfirmBar(UIView& host, const TLBControlAction& action);
// The screen's table between the navigation bar and the bottom bar, plain and without selection: made once,
// re-framed and reloaded when it is there.
void showTableAboveConfirmBar(SBViewController& screen);

}
