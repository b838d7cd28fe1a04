#pragma once

#include "src/shell/Forward.h"

#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

// What a bottom bar tells its manager for every selection, refused ones included: the tag chosen and the tag
// selected before it (tags 100 to 104).
class APPBottomViewIndexDelegate {
public:
    virtual ~APPBottomViewIndexDelegate() = default;
    virtual void bottomViewIndexDelegate(long tag, long lastSelectedTabIndex) = 0;
};

// The base of the bottom bars: buttons tagged from 100, one of them highlighted, reporting each selection to
// the delegate. The base itself draws nothing. Main thread only.
class TPFootBar : public UIView {
    TULO_OBJECT(TPFootBar, UIView)
public:
    // The tag of the first tab; the others follow.
    static constexpr long firstTabTag = 100;

    // Builds the bar's views, once, after the manager has set the arrays; the base draws nothing.
    virtual void drawNecessaryView();

    // A selection by a tap: the highlight moves to the button, then the delegate hears (its tag, the tag
    // selected before, or 100 when none was).
    virtual void buttonClickAction(UIControl& sender);
    // A selection by program: the delegate hears (tag, the tag selected before), and only then the highlight
    // moves to that button, unless the delegate moved it meanwhile (a refused selection keeps the highlight
    // where the refusal put it). A tag without a button selects nothing.
    virtual void setBottomBtnClicked(long tag);
    // Moves only the highlight, telling no one.
    void setBottomBtnUIClicked(long tag);
    // Unselects the selected button and selects this one.
    void setSelectBtnState(const Ref<UIButton>& button);

    // The background image view; the base bar has none.
    Ref<UIImageView> imgvBg;
    // The arrays the manager gives, each may be missing: titles, then the image names of the normal and the
    // selected state.
    std::optional<std::vector<std::string>> aryTitle;
    std::optional<std::vector<std::string>> aryUnSelectImages;
    std::optional<std::vector<std::string>> arySelectImages;
    WeakRef<APPBottomViewIndexDelegate> delegate;
    // Nothing until the first selection.
    WeakRef<UIButton> selectedBtn;

protected:
    // The tag of the selected button, or the first tab's when none is.
    long selectedTag() const;
    // The button with the tag among the bar's views; nothing when there is none.
    Ref<UIButton> buttonWithTag(long tag) const;

private:
    // Counts every placing of the highlight, so a selection can tell whether its listener placed it.
    unsigned long _highlightMoves { 0 };
};
