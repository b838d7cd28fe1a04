/*
 * Answers push registration from a script. Both ways of registering types meet in allow, which
 * turns the scripted permission into a grant and updates the device profile. Both ways of asking
 * for a token meet in answerTokenRequest, which queues the delegate call on the main queue. Token
 * and error exclude each other because each setter clears the other.
 */
#include "platform/kits/PushService.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Result.h"
#include "platform/ui/UIApplication.h"

TULO_REGISTER_CLASS(PushService, TULO_SHARED(&PushService::shared))

Ref<PushService> PushService::shared()
{
    static const auto instance = std::make_shared<PushService>();
    return instance;
}

void PushService::registerForRemoteNotificationTypes(unsigned types)
{
    _calls.push_back("registerForRemoteNotificationTypes:" + std::to_string(types));
    allow(types);
    answerTokenRequest();
}

void PushService::registerUserNotificationSettings(unsigned types)
{
    _calls.push_back("registerUserNotificationSettings:" + std::to_string(types));
    allow(types);
}

void PushService::registerForRemoteNotifications()
{
    _calls.emplace_back("registerForRemoteNotifications");
    answerTokenRequest();
}

void PushService::setScriptedDeviceToken(const std::string& tokenBytes)
{
    _scriptedToken = tokenBytes;
    _scriptedError.reset();
}

void PushService::setScriptedRegistrationError(const std::string& message)
{
    _scriptedError = message;
    _scriptedToken.reset();
}

void PushService::resetForTesting()
{
    _calls.clear();
    _scriptedAllowedTypes.reset();
    _scriptedToken.reset();
    _scriptedError.reset();
    _grantedTypes = UIUserNotificationTypeNone;
}

void PushService::allow(unsigned requestedTypes)
{
    // Without a script the earlier grant and the profile's permission stay as they were.
    if (!_scriptedAllowedTypes)
        return;
    // Replaces the last grant instead of adding to it: requested 7 with 5 allowed grants 5, and a
    // later request for 2 grants 0, which the profile shows as denied.
    _grantedTypes = requestedTypes & *_scriptedAllowedTypes;
    DeviceProfile::shared().notificationPermission
        = _grantedTypes != UIUserNotificationTypeNone ? PermissionState::Authorized : PermissionState::Denied;
}

void PushService::answerTokenRequest()
{
    if (!_scriptedToken && !_scriptedError)
        return;
    // Copied now, so a new script or a reset before the block runs doesn't change this answer.
    auto token = _scriptedToken;
    auto error = _scriptedError;
    DispatchQueue::main()->async([token, error] {
        auto application = UIApplication::sharedApplication();
        // Looked up when the block runs, so a delegate set after the request still hears the
        // answer.
        auto delegate = application->delegate();
        if (!delegate)
            return;
        if (token)
            delegate->applicationDidRegisterForRemoteNotificationsWithDeviceToken(*application, *token);
        else
            delegate->applicationDidFailToRegisterForRemoteNotificationsWithError(
                *application, Error { ErrorKind::Transport, *error });
    });
}
