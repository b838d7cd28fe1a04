#pragma once

#include "platform/ui/Forward.h"

#include <string>

// The look of the pill segments of the segmented controls: end images from the bundle, stretchable with a left cap
// of 6 and a top cap of 10, the normal one for the normal state and the lit one for the selected state; titles in
// RGB 73/77/85, white when selected, in the system font of 14.
namespace SegmentStyle {

enum class End { Left, Right };

void applyTitle(UIButton& button, const std::string& title);
void applyEndImages(UIButton& button, End end);

}
