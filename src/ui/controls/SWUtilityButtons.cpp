/*
 * Decides whether two rows of buttons look alike by walking them position by position and stopping
 * at the first pair that differs.
 */
#include "src/ui/controls/SWUtilityButtons.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"

namespace SWUtilityButtons {

bool sw_isEqualToButtons(
    const std::vector<Ref<UIButton>>& buttons, const std::optional<std::vector<Ref<UIButton>>>& other)
{
    // Checked before the loop, which indexes both lists by one count.
    if (!other || other->size() != buttons.size())
        return false;
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!sw_button(buttons[index], (*other)[index]))
            return false;
    }
    return true;
}

bool sw_button(const Ref<UIButton>& button, const Ref<UIButton>& other)
{
    // Two missing buttons count as different, so a list holding an empty reference does not even
    // equal itself.
    if (!button || !other)
        return false;
    // Images are compared as the same image object, as the platform compares them by identity.
    return sameColor(button->backgroundColor(), other->backgroundColor())
        && button->titleForState(UIControlState::Normal) == other->titleForState(UIControlState::Normal)
        && button->imageForState(UIControlState::Normal) == other->imageForState(UIControlState::Normal)
        && button->imageForState(UIControlState::Selected) == other->imageForState(UIControlState::Selected);
}

}
