#pragma once

#include <string>

// The small picture of a goods promotion type ("cuxiao<n>"), as the goods grids, the shop pages and the scan results
// show it; empty for a type without a picture.
std::string promotionIconName(long long promType);
