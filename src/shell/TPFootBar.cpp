/*
 * Keeps one button highlighted and reports selections, in an order that depends on their source. A
 * tap moves the highlight first and then tells the delegate; a selection by program tells the
 * delegate first and moves the highlight afterwards. The counter _highlightMoves lets the second
 * path notice that the delegate placed the highlight during the call.
 */
#include "src/shell/TPFootBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"

TULO_REGISTER_CLASS(TPFootBar)

void TPFootBar::drawNecessaryView() { }

long TPFootBar::selectedTag() const
{
    auto selected = selectedBtn.lock();
    return selected ? static_cast<long>(selected->tag) : firstTabTag;
}

// A view that has the tag but is not a button also gives nothing, because the cast fails.
Ref<UIButton> TPFootBar::buttonWithTag(long tag) const { return dynamicCast<UIButton>(viewWithTag(tag)); }

void TPFootBar::buttonClickAction(UIControl& sender)
{
    auto button = dynamicCast<UIButton>(sender.self<UIControl>());
    if (!button)
        return;
    // The listener may replace the bar and drop the last reference to it, so the bar holds itself
    // until the call returns.
    auto protectedSelf = self<TPFootBar>();
    // Must be read before the highlight moves, since setSelectBtnState overwrites selectedBtn.
    auto lastTag = selectedTag();
    setSelectBtnState(button);
    if (auto listener = delegate.lock())
        listener->bottomViewIndexDelegate(static_cast<long>(button->tag), lastTag);
}

void TPFootBar::setBottomBtnClicked(long tag)
{
    auto button = buttonWithTag(tag);
    if (!button)
        return;
    auto protectedSelf = self<TPFootBar>();
    auto lastTag = selectedTag();
    auto highlightMovesBefore = _highlightMoves;
    if (auto listener = delegate.lock())
        listener->bottomViewIndexDelegate(static_cast<long>(button->tag), lastTag);
    // A listener that placed the highlight itself (a refused selection puts it back) has the last word.
    if (_highlightMoves != highlightMovesBefore || button == selectedBtn.lock())
        return;
    setSelectBtnState(button);
}

void TPFootBar::setBottomBtnUIClicked(long tag)
{
    // Counted even when the highlight is already in place. Say 100 is lit, 102 is chosen by
    // program, and the listener refuses by asking for 100 again: no button changes, yet the count
    // differs, so setBottomBtnClicked leaves 102 unlit.
    ++_highlightMoves;
    auto button = buttonWithTag(tag);
    if (button && button != selectedBtn.lock())
        setSelectBtnState(button);
}

void TPFootBar::setSelectBtnState(const Ref<UIButton>& button)
{
    ++_highlightMoves;
    // Unselecting comes first, so passing the button that is already selected still leaves it
    // selected. Passing null just clears the highlight.
    if (auto previous = selectedBtn.lock())
        previous->setSelected(false);
    selectedBtn = button;
    if (button)
        button->setSelected(true);
}
