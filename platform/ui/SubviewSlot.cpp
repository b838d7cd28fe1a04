/*
 * Swaps the view a slot holds, keeping the slot and the owner's subviews in step.
 */
#include "platform/ui/SubviewSlot.h"

#include "platform/ui/UIView.h"

void replaceSubviewInSlot(UIView& owner, Ref<UIView>& slot, const Ref<UIView>& view, std::optional<long> index)
{
    // A view that has since moved to another parent stays there.
    if (slot && slot->superview().get() == &owner)
        slot->removeFromSuperview();
    slot = view;
    if (!view)
        return;
    // The index counts the subviews left after the old view has gone.
    if (index)
        owner.insertSubview(view, *index);
    else
        owner.addSubview(view);
}
