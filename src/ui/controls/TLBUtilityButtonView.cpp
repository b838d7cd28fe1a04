/*
 * Shares the width of a strip equally among its buttons and passes a tap on one of them, with its
 * index, to a handler. Setting the buttons swaps them together with their tap recognisers and
 * records the wanted width in widthConstraint; the owner reads that and sets the frame, which
 * layoutSubviews then divides.
 */
#include "src/ui/controls/TLBUtilityButtonView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLBUtilityButtonTapGestureRecognizer)
TULO_REGISTER_CLASS(TLBUtilityButtonView)

void TLBUtilityButtonView::initWithUtilityButtons(
    const std::vector<Ref<UIButton>>& buttons, const Ref<UITableViewCell>& parentCell, ButtonHandler handler)
{
    initWithFrame(CGRectZero, buttons, parentCell, std::move(handler));
}

void TLBUtilityButtonView::initWithFrame(const CGRect& frame, const std::vector<Ref<UIButton>>& buttons,
    const Ref<UITableViewCell>& parentCell, ButtonHandler handler)
{
    UIView::initWithFrame(frame);
    widthConstraint = 0;
    // Stored before setUtilityButtons, which makes the cell the target of each tap.
    _parentCell = parentCell;
    _utilityButtonSelector = std::move(handler);
    setUtilityButtons(buttons);
}

void TLBUtilityButtonView::setUtilityButtons(const std::vector<Ref<UIButton>>& buttons)
{
    setUtilityButtons(buttons, defaultButtonWidth);
}

void TLBUtilityButtonView::setUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double buttonWidth)
{
    for (auto& button : _utilityButtons)
        button->removeFromSuperview();
    _utilityButtons = buttons;
    WeakRef<TLBUtilityButtonView> weakSelf = self<TLBUtilityButtonView>();
    for (size_t index = 0; index < _utilityButtons.size(); ++index) {
        auto& button = _utilityButtons[index];
        // A button set here before still carries a recogniser with its old index, and one tap
        // would report twice. The loop runs over a copy because removing changes the button's own
        // list.
        for (auto& recognizer : std::vector<Ref<UIGestureRecognizer>>(button->gestureRecognizers())) {
            if (std::dynamic_pointer_cast<TLBUtilityButtonTapGestureRecognizer>(recognizer))
                button->removeGestureRecognizer(recognizer);
        }
        auto tap = std::make_shared<TLBUtilityButtonTapGestureRecognizer>();
        tap->buttonIndex = index;
        // The view owns the button, the button its recogniser and the recogniser this action: a
        // strong reference would close the ring and keep the view alive.
        tap->addTarget(WeakRef<NSObject>(parentCell()), [weakSelf](UIGestureRecognizer& sender) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->_utilityButtonSelector)
                strongSelf->_utilityButtonSelector(static_cast<TLBUtilityButtonTapGestureRecognizer&>(sender));
        });
        button->addGestureRecognizer(tap);
        addSubview(button);
    }
    widthConstraint = static_cast<double>(_utilityButtons.size()) * buttonWidth;
    setNeedsLayout();
}

void TLBUtilityButtonView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (_utilityButtons.empty())
        return;
    auto size = bounds().size;
    // Three buttons in a strip of 240 get 80 each, at 0, 80 and 160; a strip cut to 180 gives them
    // 60.
    double width = size.width / static_cast<double>(_utilityButtons.size());
    for (size_t index = 0; index < _utilityButtons.size(); ++index)
        _utilityButtons[index]->setFrame(CGRectMake(width * static_cast<double>(index), 0, width, size.height));
}

void TLBUtilityButtonView::pushBackgroundColors()
{
    _buttonBackgroundColors.clear();
    for (auto& button : _utilityButtons)
        _buttonBackgroundColors.push_back(button->backgroundColor());
}

void TLBUtilityButtonView::popBackgroundColors()
{
    // Stops at the shorter list, in case the buttons were replaced since the push.
    for (size_t index = 0; index < _utilityButtons.size() && index < _buttonBackgroundColors.size(); ++index)
        _utilityButtons[index]->setBackgroundColor(_buttonBackgroundColors[index]);
    _buttonBackgroundColors.clear();
}
