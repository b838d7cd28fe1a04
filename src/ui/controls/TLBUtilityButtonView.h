#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

// The tap on one utility button, knowing the button's position in its strip.
class TLBUtilityButtonTapGestureRecognizer : public UITapGestureRecognizer {
    TULO_OBJECT(TLBUtilityButtonTapGestureRecognizer, UITapGestureRecognizer)
public:
    unsigned long buttonIndex { 0 };
};

// The strip of utility buttons of a swipe cell: the buttons side by side at equal widths over its height, each
// reporting its taps to the cell by index.
class TLBUtilityButtonView : public UIView {
    TULO_OBJECT(TLBUtilityButtonView, UIView)
public:
    using ButtonHandler = std::function<void(TLBUtilityButtonTapGestureRecognizer&)>;

    // Points, the width of each button unless given.
    static constexpr double defaultButtonWidth = 80;

    void initWithUtilityButtons(
        const std::vector<Ref<UIButton>>& buttons, const Ref<UITableViewCell>& parentCell, ButtonHandler handler);
    void initWithFrame(const CGRect& frame, const std::vector<Ref<UIButton>>& buttons,
        const Ref<UITableViewCell>& parentCell, ButtonHandler handler);

    Ref<UITableViewCell> parentCell() const { return _parentCell.lock(); }
    const std::vector<Ref<UIButton>>& utilityButtons() const { return _utilityButtons; }
    // The strip's own width: the buttons' count times their width.
    double widthConstraint { 0 };

    void setUtilityButtons(const std::vector<Ref<UIButton>>& buttons);
    void setUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double buttonWidth);
    // Keep and give back the buttons' background colours around a change of the cell's selection.
    void pushBackgroundColors();
    void popBackgroundColors();

    void layoutSubviews() override;

private:
    WeakRef<UITableViewCell> _parentCell;
    ButtonHandler _utilityButtonSelector;
    std::vector<Ref<UIButton>> _utilityButtons;
    std::vector<Ref<UIColor>> _buttonBackgroundColors;
};
