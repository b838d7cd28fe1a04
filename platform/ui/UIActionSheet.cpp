/*
 * Keeps the button titles in one list whose positions are the button indices, and asks
 * AlertPresenter whether the sheet is shown instead of storing that. A tap goes through
 * tapButtonAtIndex, which reports the click and then joins the path of a dismissal by program,
 * dismissWithClickedButtonIndex. Both do nothing while the sheet isn't shown.
 */
#include "platform/ui/UIActionSheet.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIActionSheet)

void UIActionSheet::initWithTitle(const std::string& title, const WeakRef<UIActionSheetDelegate>& delegate,
    const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& destructiveButtonTitle,
    const std::vector<std::string>& otherButtonTitles)
{
    initWithFrame(CGRectZero);
    this->title = title;
    this->delegate = delegate;
    // The order of adding sets the indices: a destructive title, two others and a cancel title get
    // 0, 1, 2 and 3.
    if (destructiveButtonTitle)
        destructiveButtonIndex = addButtonWithTitle(*destructiveButtonTitle);
    for (auto& other : otherButtonTitles)
        addButtonWithTitle(other);
    if (cancelButtonTitle)
        cancelButtonIndex = addButtonWithTitle(*cancelButtonTitle);
}

long UIActionSheet::addButtonWithTitle(const std::string& title)
{
    _buttonTitles.push_back(title);
    return numberOfButtons() - 1;
}

std::string UIActionSheet::buttonTitleAtIndex(long index) const
{
    if (index < 0 || index >= numberOfButtons())
        return {};
    return _buttonTitles[index];
}

long UIActionSheet::firstOtherButtonIndex() const
{
    for (long index = 0; index < numberOfButtons(); ++index) {
        if (index != cancelButtonIndex && index != destructiveButtonIndex)
            return index;
    }
    return -1;
}

bool UIActionSheet::isVisible() const { return AlertPresenter::shared().isShown(*this); }

void UIActionSheet::showInView(const Ref<UIView>& view)
{
    _hostView = view;
    AlertPresenter::shared().show(self<UIActionSheet>());
}

void UIActionSheet::dismissWithClickedButtonIndex(long buttonIndex, bool)
{
    if (!isVisible())
        return;
    // The presenter holds the last reference to a shown sheet.
    auto protectedSelf = self<UIActionSheet>();
    if (auto delegate = this->delegate.lock())
        delegate->actionSheetWillDismissWithButtonIndex(*this, buttonIndex);
    AlertPresenter::shared().remove(*this);
    // Locked afresh, since the delegate may have been released or replaced during the willDismiss
    // call.
    if (auto delegate = this->delegate.lock())
        delegate->actionSheetDidDismissWithButtonIndex(*this, buttonIndex);
}

void UIActionSheet::tapButtonAtIndex(long index)
{
    if (!isVisible() || index < 0 || index >= numberOfButtons())
        return;
    auto protectedSelf = self<UIActionSheet>();
    if (auto delegate = this->delegate.lock())
        delegate->actionSheetClickedButtonAtIndex(*this, index);
    // A delegate that already dismissed the sheet in its click handler makes this call return
    // early, so the dismissal isn't reported twice.
    dismissWithClickedButtonIndex(index, true);
}
