#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

// What the user allows a notification to do: bits to combine.
enum UIUserNotificationType : unsigned {
    UIUserNotificationTypeNone = 0,
    UIUserNotificationTypeBadge = 1 << 0,
    UIUserNotificationTypeSound = 1 << 1,
    UIUserNotificationTypeAlert = 1 << 2,
};
// The same bits under the older systems' name.
using UIRemoteNotificationType = UIUserNotificationType;

// The system's push service: the app registers its notification types and asks for a device token; the service
// answers through the application delegate on a later turn of the main run loop, with a token or an error.
// Headless there is neither a user to answer the permission prompt nor a service to hand out tokens: both
// answers are scripted, and without a script nothing answers (the permission stays undetermined, no token
// comes). Every call is recorded in order. Main thread only.
class PushService final : public NSObject {
    TULO_OBJECT(PushService, NSObject)
public:
    static Ref<PushService> shared();

    // Before system 8: types and token request in one call.
    void registerForRemoteNotificationTypes(unsigned types);
    // From system 8: the types the app wants to use (no categories), then the token request.
    void registerUserNotificationSettings(unsigned types);
    void registerForRemoteNotifications();
    // The types the user allowed so far; none before an answer.
    unsigned currentUserNotificationTypes() const { return _grantedTypes; }

    // Scripted answers. The user allows exactly these of the requested types (the device profile's
    // notification permission follows: authorised for any type, denied for none).
    void setScriptedAllowedTypes(std::optional<unsigned> types) { _scriptedAllowedTypes = types; }
    // The service answers a token request with these raw bytes, or with a failure.
    void setScriptedDeviceToken(const std::string& tokenBytes);
    void setScriptedRegistrationError(const std::string& message);

    // "registerForRemoteNotificationTypes:7", "registerUserNotificationSettings:7",
    // "registerForRemoteNotifications", in the order they came.
    const std::vector<std::string>& calls() const { return _calls; }
    // Forgets the calls, the scripts and the allowed types.
    void resetForTesting();

private:
    void allow(unsigned requestedTypes);
    void answerTokenRequest();

    std::vector<std::string> _calls;
    std::optional<unsigned> _scriptedAllowedTypes;
    std::optional<std::string> _scriptedToken;
    std::optional<std::string> _scriptedError;
    unsigned _grantedTypes { UIUserNotificationTypeNone };
};
