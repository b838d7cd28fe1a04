#pragma once

#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <string>
#include <string_view>
#include <vector>

// A system alert or action sheet as the presenter shows it: a title, a message and buttons by index.
class PresentedAlert {
public:
    virtual ~PresentedAlert() = default;

    virtual std::string alertTitle() const = 0;
    // Empty for an action sheet.
    virtual std::string alertMessage() const = 0;
    // In index order.
    virtual std::vector<std::string> alertButtonTitles() const = 0;
    // The field an alert that asks for a text types into, drawn between its message and its buttons with the
    // keyboard under it; nullptr for an alert that asks for none.
    virtual Ref<UITextField> alertTextField() { return nullptr; }
    // A user's tap on the button: the delegate hears of the click and the alert goes away. Indexes out of
    // range, and taps on an alert that is not shown, do nothing.
    virtual void tapButtonAtIndex(long index) = 0;
};

// The system alerts and action sheets on screen, oldest first; the last one is on top and is the one the
// user can tap. Alerts are not views of any window: tests and the app runner read them here. Main thread
// only.
class AlertPresenter {
public:
    static AlertPresenter& shared();

    const std::vector<Ref<PresentedAlert>>& visibleAlerts() const { return _alerts; }
    // nullptr when none is shown.
    Ref<PresentedAlert> topAlert() const;
    // Taps the first button of the top alert with that title; fails when no alert is shown or the top one has
    // no such button.
    Status tapButton(std::string_view title);

    // Drops every alert without telling their delegates.
    void resetForTesting();

    // For the alerts: show puts an alert on top (once), remove takes it away.
    void show(const Ref<PresentedAlert>& alert);
    void remove(const PresentedAlert& alert);
    // Removes the alert and hands back the presenter's reference to it (nullptr when it was not shown): an alert
    // answering its own button holds it so that it outlives the handling.
    Ref<PresentedAlert> take(const PresentedAlert& alert);
    bool isShown(const PresentedAlert& alert) const;

private:
    AlertPresenter() = default;

    std::vector<Ref<PresentedAlert>> _alerts;
};
