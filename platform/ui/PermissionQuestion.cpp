/*
 * Asks the user for access to guarded data in an alert, records the answer in the shared device
 * profile and tells the waiting callers. A question is shown only while it is due, and further
 * calls for the same kind join the alert already visible. A tap takes the alert from the
 * presenter, stores the new state and then runs the collected callbacks in the order they were
 * added.
 */
#include "platform/ui/PermissionQuestion.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace {

// Positions in alertButtonTitles; the two have to stay in step.
constexpr long refuseIndex = 0;
constexpr long allowIndex = 1;

std::string appName()
{
    auto name = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleDisplayName");
    return name.is_string() ? name.get<std::string>() : std::string("此应用");
}

// What the question says the app would reach, and the usage text the app's Info gives for it.
struct Guarded {
    const char* what;
    const char* usageKey;
};

Guarded guardedOf(PermissionKind kind)
{
    switch (kind) {
    case PermissionKind::Photos:
        return { "您的照片", "NSPhotoLibraryUsageDescription" };
    case PermissionKind::Camera:
        return { "您的相机", "NSCameraUsageDescription" };
    case PermissionKind::Contacts:
        return { "您的通讯录", "NSContactsUsageDescription" };
    case PermissionKind::Location:
        return { "您的位置", "NSLocationWhenInUseUsageDescription" };
    }
    return { "", "" };
}

}

// Answers a reference into the device profile, so tapButtonAtIndex can store the answer through
// it.
PermissionState& PermissionQuestion::stateOf(PermissionKind kind)
{
    auto& device = DeviceProfile::shared();
    switch (kind) {
    case PermissionKind::Photos:
        return device.photosPermission;
    case PermissionKind::Camera:
        return device.cameraPermission;
    case PermissionKind::Contacts:
        return device.contactsPermission;
    case PermissionKind::Location:
        break;
    }
    return device.locationPermission;
}

bool PermissionQuestion::isDue(PermissionKind kind)
{
    const auto& asked = DeviceProfile::shared().askedPermissions;
    // Once a tap has stored an answer, the question is no longer due while that state stays.
    return std::find(asked.begin(), asked.end(), kind) != asked.end()
        && stateOf(kind) == PermissionState::NotDetermined;
}

bool PermissionQuestion::ask(PermissionKind kind, Answer answered)
{
    // On false the callback is dropped without being called, so the caller has to go on by itself.
    if (!isDue(kind))
        return false;
    auto& presenter = AlertPresenter::shared();
    for (auto& alert : presenter.visibleAlerts()) {
        if (auto question = std::dynamic_pointer_cast<PermissionQuestion>(alert); question && question->_kind == kind) {
            question->_answers.push_back(std::move(answered));
            return true;
        }
    }
    presenter.show(std::make_shared<PermissionQuestion>(kind, std::move(answered)));
    return true;
}

PermissionQuestion::PermissionQuestion(PermissionKind kind, Answer answered)
    : _kind(kind)
{
    _answers.push_back(std::move(answered));
}

std::string PermissionQuestion::alertTitle() const { return "“" + appName() + "”想访问" + guardedOf(_kind).what; }

std::string PermissionQuestion::alertMessage() const
{
    auto usage = NSBundle::mainBundle()->objectForInfoDictionaryKey(guardedOf(_kind).usageKey);
    return usage.is_string() ? usage.get<std::string>() : std::string();
}

std::vector<std::string> PermissionQuestion::alertButtonTitles() const { return { "不允许", "好" }; }

void PermissionQuestion::tapButtonAtIndex(long index)
{
    auto& presenter = AlertPresenter::shared();
    // A tap on an alert no longer shown does nothing, so the callbacks are not run a second time.
    if (!presenter.isShown(*this) || (index != refuseIndex && index != allowIndex))
        return;
    // The presenter holds the last reference: keep this alive until the answer is handled.
    auto protectedSelf = presenter.take(*this);
    auto state = index == allowIndex ? PermissionState::Authorized : PermissionState::Denied;
    // Stored before the callbacks run: one that reads the state sees the answer, and one that asks
    // again gets false.
    stateOf(_kind) = state;
    // The callbacks run from a local list, so nothing they do to the question can disturb the
    // loop.
    auto answers = std::move(_answers);
    _answers.clear();
    for (auto& answer : answers) {
        if (answer)
            answer(state);
    }
}
