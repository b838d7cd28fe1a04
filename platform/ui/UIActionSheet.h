#pragma once

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

// What an action sheet tells its delegate: on a tap, clicked, then willDismiss and didDismiss with the same
// index; on a dismissal by program, only the last two.
class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate() = default;
    virtual void actionSheetClickedButtonAtIndex(UIActionSheet&, long buttonIndex) { }
    virtual void actionSheetWillDismissWithButtonIndex(UIActionSheet&, long buttonIndex) { }
    virtual void actionSheetDidDismissWithButtonIndex(UIActionSheet&, long buttonIndex) { }
};

// The system action sheet: a title and buttons; the destructive button (when there is one) comes first, then
// the other buttons in order, then the cancel button. Shown through the AlertPresenter, which keeps it
// alive while it is shown; the delegate and the view it was shown in are held weakly.
class UIActionSheet : public UIView, public PresentedAlert {
    TULO_OBJECT(UIActionSheet, UIView)
public:
    virtual void initWithTitle(const std::string& title, const WeakRef<UIActionSheetDelegate>& delegate,
        const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& destructiveButtonTitle,
        const std::vector<std::string>& otherButtonTitles);

    std::string title;
    WeakRef<UIActionSheetDelegate> delegate;
    // -1 when there is none.
    long cancelButtonIndex { -1 };
    long destructiveButtonIndex { -1 };

    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return static_cast<long>(_buttonTitles.size()); }
    std::string buttonTitleAtIndex(long index) const;
    // The first button that is neither the cancel nor the destructive button; -1 when none.
    long firstOtherButtonIndex() const;

    bool isVisible() const;
    // Puts the sheet on top of the presenter; showing it again changes nothing.
    void showInView(const Ref<UIView>& view);
    // The view the sheet was last shown in, while it lives.
    Ref<UIView> hostView() const { return _hostView.lock(); }
    void dismissWithClickedButtonIndex(long buttonIndex, bool animated);

    std::string alertTitle() const override { return title; }
    std::string alertMessage() const override { return {}; }
    std::vector<std::string> alertButtonTitles() const override { return _buttonTitles; }
    void tapButtonAtIndex(long index) override;

private:
    std::vector<std::string> _buttonTitles;
    WeakRef<UIView> _hostView;
};
