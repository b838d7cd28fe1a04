#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/Geometry.h"

#include <string>

class UIColor;
class UIControl;
class UIImageView;

// Measures and parts that the filter panel's rows share. The panel is the screen's width less 50 points; chip
// grids have three columns of 28-point chips on a 38-point pitch.
namespace FilterRowLayout {
using ChipAction = TLBTargetAction<UIControl>;

inline constexpr double rowHeight = 44;
inline constexpr double chipPitch = 38;
inline constexpr double chipHeight = 28;

double panelWidth();
// Rows of a three-column grid of n chips.
long rowsOf(size_t count);
// Chip i of a row cell's grid whose first line starts at `top`: (W - 100) / 3 wide, 10 apart, from x 15.
CGRect chipFrame(size_t index, double top);
// A grid-style chip with a 13-point title, tagged with its index.
Ref<TLBButton> makeChip(const CGRect& frame, const ChipAction& action, const std::string& title, size_t index);
Ref<TLBLabel> makeLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize);
// The right-pointing arrow of a row, 9 × 14, vertically centred in the row.
Ref<UIImageView> makeRowArrow(double x, double height);
// Whether the query state's selection holds this value of this condition.
bool isValueSelected(const TLMFilterCon& condition, const TLMFilterVal& value);
}
