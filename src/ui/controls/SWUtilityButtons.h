#pragma once

#include "platform/ui/Forward.h"

#include <optional>
#include <vector>

// Comparing arrays of utility buttons by their look, so that setting an equal array rebuilds nothing.
namespace SWUtilityButtons {

// False for no other array or another count; true for two empty arrays; otherwise true when the buttons at each
// position look the same.
bool sw_isEqualToButtons(
    const std::vector<Ref<UIButton>>& buttons, const std::optional<std::vector<Ref<UIButton>>>& other);
// Both present, with equal background colours, normal titles, normal images and selected images (two missing
// values count as equal).
bool sw_button(const Ref<UIButton>& button, const Ref<UIButton>& other);

}
