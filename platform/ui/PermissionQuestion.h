#pragma once

#include "platform/core/DeviceProfile.h"
#include "platform/ui/AlertPresenter.h"

#include <functional>
#include <string>
#include <vector>

// The system's question on the first use of a guarded service, as a phone asks it: "“途洛”想访问您的通讯录" with
// "不允许" and "好". The answer is kept in the device profile, so the question comes once; the app hears it from the
// service that asked. A permission the device does not ask for (not in DeviceProfile::askedPermissions, as in tests)
// is left undecided to the service's own scripted answer. Shown through the AlertPresenter, which keeps
// it alive while it is shown. Main thread only.
class PermissionQuestion final : public PresentedAlert {
public:
    using Answer = std::function<void(PermissionState)>;

    // Whether the first use of `kind` now puts the question: the device asks and the permission is undecided.
    static bool isDue(PermissionKind kind);
    // Puts the question when it is due; `answered` runs once with the person's answer, after the profile holds it. A
    // question about the same permission already on screen takes the new caller too. False when nothing was asked.
    static bool ask(PermissionKind kind, Answer answered);
    static PermissionState& stateOf(PermissionKind kind);

    PermissionQuestion(PermissionKind kind, Answer answered);

    std::string alertTitle() const override;
    std::string alertMessage() const override;
    std::vector<std::string> alertButtonTitles() const override;
    void tapButtonAtIndex(long index) override;

private:
    PermissionKind _kind;
    std::vector<Answer> _answers;
};
