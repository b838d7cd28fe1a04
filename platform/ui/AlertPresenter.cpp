/*
 * Keeps the shown alerts in one list and tells them apart by address, so two with equal texts stay
 * distinct. tapButton turns a title into an index and leaves the rest, including taking the alert
 * off the list, to the alert's own handler.
 */
#include "platform/ui/AlertPresenter.h"

#include <algorithm>

AlertPresenter& AlertPresenter::shared()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* presenter = new AlertPresenter;
    return *presenter;
}

Ref<PresentedAlert> AlertPresenter::topAlert() const { return _alerts.empty() ? nullptr : _alerts.back(); }

Status AlertPresenter::tapButton(std::string_view title)
{
    // This reference keeps the alert alive through its handler, which may take it off the list.
    auto alert = topAlert();
    if (!alert)
        return Error { ErrorKind::NotFound, "no alert is shown" };
    auto titles = alert->alertButtonTitles();
    auto found = std::find(titles.begin(), titles.end(), title);
    if (found == titles.end())
        return Error { ErrorKind::NotFound, "the alert has no button \"" + std::string(title) + "\"" };
    alert->tapButtonAtIndex(static_cast<long>(found - titles.begin()));
    return Status::success();
}

void AlertPresenter::resetForTesting() { _alerts.clear(); }

void AlertPresenter::show(const Ref<PresentedAlert>& alert)
{
    // An alert already shown keeps its place in the order, and null is ignored.
    if (alert && !isShown(*alert))
        _alerts.push_back(alert);
}

void AlertPresenter::remove(const PresentedAlert& alert)
{
    std::erase_if(_alerts, [&](const Ref<PresentedAlert>& shown) { return shown.get() == &alert; });
}

Ref<PresentedAlert> AlertPresenter::take(const PresentedAlert& alert)
{
    Ref<PresentedAlert> taken;
    for (auto& shown : _alerts) {
        if (shown.get() == &alert)
            taken = shown;
    }
    // Erasing comes after the copy, because the list may hold the last reference.
    remove(alert);
    return taken;
}

bool AlertPresenter::isShown(const PresentedAlert& alert) const
{
    return std::any_of(
        _alerts.begin(), _alerts.end(), [&](const Ref<PresentedAlert>& shown) { return shown.get() == &alert; });
}
